/*
 * Drives the screens that spend, reward, deduct, withhold and transfer the money of one child, and
 * compares what the screen shows with the requests the local service received and the balances on
 * both sides. The fixture starts on the child's screen, and the helpers put a money screen on top
 * of it. A successful apply is recognised by the child's screen being back, a refusal by its alert
 * and by the count of requests for that path. Answers arrive only while the test device's time
 * runs, so results are read after Settle(), and two calls without it in between both happen before
 * any answer.
 */
#include <gmock/gmock.h>

#include <QJsonArray>

#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "screens/children/allowance_accounts_transfer_screen.h"
#include "screens/children/allowance_screen.h"
#include "screens/children/punish_screen.h"
#include "screens/children/spend_reward_screen.h"
#include "screens/framework/alert_views.h"
#include "support/balances.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

// Maya's screen open on a phone, for the sample family. She has $78.67 in her main account, $134.80 in "New bike" and
// $25.00 in "Paint set".
struct MoneyScreens : testing::Test {
  void SetUp() override {
    app.Start();
    app.finger.Tap("Maya");
    app.device.Advance(6);
  }

  // Null when a screen of another type ends up on top. Settings may be left out for a screen that
  // opens without them, such as the punish screen.
  template <typename Screen>
  Screen* Open(PanelScreens type, const ScreenSettingsPtr& settings = nullptr) {
    app.screens->ShowScreenOnContentPanel(type, ShowType::Right, true, settings);
    app.Settle();
    return Shown<Screen>();
  }
  SpendRewardScreen* OpenSpendReward(SpendRewardScreenSettings::ImpactScreenType type) {
    auto settings = std::make_shared<SpendRewardScreenSettings>();
    settings->Type = type;
    return Open<SpendRewardScreen>(PanelScreens::SpendReward, settings);
  }
  // Both numbers count the extra accounts from 0, with -1 for the main account. The screen's own
  // indexes count the main account as 0, so OpenTransfer(1, -1) gives FromAccountIndex() 2 and
  // ToAccountIndex() 0.
  AllowanceAccountsTransferScreen* OpenTransfer(int from, int to) {
    auto settings = std::make_shared<AllowanceAccountsTransferScreenSettings>();
    settings->FromAccountIndex = from;
    settings->ToAccountIndex = to;
    return Open<AllowanceAccountsTransferScreen>(PanelScreens::AccountTransfer, settings);
  }
  template <typename Screen>
  Screen* Shown() const {
    return qobject_cast<Screen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }

  void Type(TQ_RichInputField* field, const QString& text) {
    app.finger.Tap(field);
    app.finger.Type(text);
  }
  // Picks by the account's name in the open list.
  void Pick(ExtraAccountDropDown* picker, const QString& account) {
    app.finger.Tap(picker);
    app.device.Advance(0.2);
    ASSERT_TRUE(picker->IsOpen());
    for (QQuickItem* entry : picker->Items()) {
      // Trimmed because the main account's name in the sample data ends in a space, so callers can
      // pass "Savings".
      if (static_cast<ExtraAccountDropDownItem*>(entry)->Name->Text().trimmed() == account) app.finger.Tap(entry);
    }
    app.device.Advance(0.2);
    ASSERT_FALSE(picker->IsOpen()) << account.toStdString();
    ASSERT_EQ(picker->CaptionView()->Name->Text().trimmed(), account);
  }
  void Tap(QQuickItem* button) {
    app.finger.Tap(button);
    app.Settle();
  }
  // The message of the alert on top, which is then accepted; empty without one.
  QString TakeAlert() {
    // The last view in the list is taken as the one on top. Only that one is accepted, and any
    // below it stay.
    std::vector<AlertView*> alerts = app.finger.All<AlertView>();
    if (alerts.empty()) return {};
    QString text = alerts.back()->Message->Text();
    app.finger.Tap(alerts.back()->ConfirmButton);
    app.Settle();
    return text;
  }

  AllowancePtr Maya() { return AllowancesManager::Instance().GetAllowance(app.service.ChildKey("Maya")); }
  // Every balance of Maya's, by account key, as the manager and as the service hold it; they must be the same.
  std::map<int, QString> Balances() { return AgreedBalances(app.service, "Maya"); }
  // The newest entry of Maya's history on the service.
  QJsonObject NewestEvent() {
    // The service lists events from oldest to newest, hence last().
    const QJsonValue events =
        app.service.Do("/allowancegetevents", {{"allowancepk", QString::number(app.service.ChildKey("Maya"))}});
    return events["events"].toArray().last().toObject();
  }
  size_t Sent(const QString& path) const { return app.service.Requests(path).size(); }
  bool ChildScreenIsBack() const { return Shown<AllowanceScreen>() != nullptr; }

  // Account keys as the service knows them, not positions. The bike is key 4 but extra account 0
  // for OpenTransfer, and the paints are key 5 but extra account 1.
  static constexpr int kBike = 4;
  static constexpr int kPaints = 5;
  RunningApp app;
};

TEST_F(MoneyScreens, ASpendFromTheChildsScreenLeavesTheSameBalancesHereAndOnTheService) {
  app.finger.Tap("Spend");
  app.Settle();
  // The Spend button asks for the passcode first, and the spend screen comes up once it is typed.
  app.finger.Type("1234");
  app.Settle();
  SpendRewardScreen* spend = Shown<SpendRewardScreen>();
  ASSERT_TRUE(spend);
  EXPECT_EQ(spend->Title(), "Spend");
  EXPECT_EQ(spend->AccountSelect->CaptionView()->Total->Text(), "$78.67");
  Type(spend->ValueSpendReward, "4.5");
  Type(spend->Description, "Ice cream");
  Tap(spend->Apply);

  ASSERT_TRUE(ChildScreenIsBack());
  // 78.67 - 4.50 = 74.17 in the main account, which has key 0.
  EXPECT_EQ(Balances()[0], "74.17");
  // 78.67 + 134.80 + 25.00 = 238.47 over the three accounts, and 4.50 less is 233.97.
  EXPECT_EQ(Shown<AllowanceScreen>()->TotalBalance->Text(), "$233.97") << "her screen shows all her money, less 4.50";
  EXPECT_EQ(NewestEvent()["desc"].toString(), "Ice cream");
  // "4.5" was typed; the request carries the amount written out with two decimals.
  EXPECT_EQ(app.service.Requests("/allowancespend").back().at("spend"), "4.50");
}

TEST_F(MoneyScreens, RefusedAmountsSendNothingAndSayWhy) {
  using Mode = SpendRewardScreenSettings::ImpactScreenType;
  struct Case {
    Mode mode;
    const char* account;
    const char* typed;
    const char* alert;
    const char* fieldAfter;
  };
  // Text that is no number is treated like an empty field. 500000.01 is one cent over the largest
  // amount accepted, and 25.01 one cent over what the paint set holds. Only this last refusal
  // keeps the amount in the field; the others put it back to 0.00.
  for (const Case& c : std::initializer_list<Case>{
           {Mode::Spend, "Savings", "", "Please enter how much was spent.", "0.00"},
           {Mode::Reward, "Savings", "0", "Please enter how much the reward is.", "0.00"},
           {Mode::Reward, "New bike", "lots", "Please enter how much the reward is.", "0.00"},
           {Mode::Spend, "Savings", "500000.01", "That amount looks too large. Please check it and try again.", "0.00"},
           {Mode::Spend, "Paint set", "25.01", "There isn't that much in Paint set.", "25.01"},
       }) {
    SCOPED_TRACE(c.typed);
    SpendRewardScreen* screen = OpenSpendReward(c.mode);
    Pick(screen->AccountSelect, c.account);
    // Typing can't put every text there; a pasted one can.
    screen->ValueSpendReward->SetText(c.typed);
    Tap(screen->Apply);
    EXPECT_EQ(TakeAlert(), c.alert);
    EXPECT_EQ(screen->ValueSpendReward->Text(), c.fieldAfter);
    EXPECT_EQ(Shown<SpendRewardScreen>(), screen) << "the screen stays";
    // Closes the refused screen, so the next case starts on a fresh one with no amount or account
    // left over.
    screen->BackAction();
    app.Settle();
  }
  // One sum for both paths, since the cases mix spends and rewards.
  EXPECT_EQ(Sent("/allowancespend") + Sent("/allowancereward"), 0u);
}

TEST_F(MoneyScreens, AmountsAreRoundedAsShownBeforeTheyAreCheckedAndSent) {
  SpendRewardScreen* reward = OpenSpendReward(SpendRewardScreenSettings::ImpactScreenType::Reward);
  // Applied while the field still has the keyboard, as a hardware key can.
  Type(reward->ValueSpendReward, "0.004");
  ASSERT_TRUE(reward->ValueSpendReward->IsFocused());
  // Called directly because a tap on the button would first take the focus from the field, which
  // writes the amount out. Here the apply itself has to round 0.004 to 0.00 before it checks.
  reward->OnApplyClick();
  app.Settle();
  EXPECT_EQ(TakeAlert(), "Please enter how much the reward is.") << "0.004 is no money at all";
  EXPECT_EQ(Sent("/allowancereward"), 0u);

  Pick(reward->AccountSelect, "New bike");
  // Half a cent goes up: 2.505 becomes 2.51, and 134.80 + 2.51 = 137.31. The amount sent has to be
  // the rounded one too, or screen and service would drift apart.
  Type(reward->ValueSpendReward, "2.505");
  Tap(reward->Apply);
  EXPECT_TRUE(ChildScreenIsBack());
  EXPECT_EQ(Balances()[kBike], "137.31");
  EXPECT_EQ(app.service.Requests("/allowancereward").back().at("reward"), "2.51");
}

TEST_F(MoneyScreens, TheMainAccountMaySpendIntoDebtAndTheLargestRewardIsSent) {
  SpendRewardScreen* spend = OpenSpendReward(SpendRewardScreenSettings::ImpactScreenType::Spend);
  // 78.67 - 80 = -1.33. No alert comes, unlike for an extra account, where a spend stops at what
  // the account holds.
  Type(spend->ValueSpendReward, "80");
  Tap(spend->Apply);
  EXPECT_EQ(Balances()[0], "-1.33");

  SpendRewardScreen* reward = OpenSpendReward(SpendRewardScreenSettings::ImpactScreenType::Reward);
  EXPECT_EQ(reward->AccountSelect->CaptionView()->Total->Color(), Theme::Neg_Balance_Dark);
  Pick(reward->AccountSelect, "Paint set");
  // Exactly the largest amount accepted; one cent more is refused before anything is sent.
  Type(reward->ValueSpendReward, "500000");
  // Refused by the service, so that the test needn't show such a fortune.
  app.service.RefuseNext("/allowancereward", 500);
  Tap(reward->Apply);
  EXPECT_FALSE(TakeAlert().isEmpty());
  // A refused request is still recorded, so its fields can be read although no money moved.
  const devserver::Fields sent = app.service.Requests("/allowancereward").back();
  EXPECT_EQ(sent.at("reward"), "500000.00");
  // The picked account travels as its key, not as its place in the open list.
  EXPECT_EQ(sent.at("accountpk"), QString::number(kPaints));
  // An empty description is left out of the request instead of being sent as an empty text.
  EXPECT_FALSE(sent.contains("description")) << "nothing to say";
}

TEST_F(MoneyScreens, ADeductionMayEmptyAnExtraAccountBeyondZero) {
  PunishScreen* punish = Open<PunishScreen>(PanelScreens::Punish);
  ASSERT_TRUE(punish);
  // Without settings the screen opens on deducting, with the withhold panel hidden.
  EXPECT_EQ(punish->Type(), PunishScreen::PunishType::Deduct);
  EXPECT_TRUE(punish->DeductButton->IsOn());
  EXPECT_FALSE(punish->WithholdPanel->isVisible());

  for (const auto& [typed, alert] : std::initializer_list<std::pair<const char*, const char*>>{
           {"", "Please enter how much to deduct."},
           {"500000.01", "That amount looks too large. Please check it and try again."}}) {
    punish->DeductValue->SetText(typed);
    Tap(punish->ApplyButton);
    EXPECT_EQ(TakeAlert(), alert);
    EXPECT_EQ(punish->DeductValue->Text(), "0.00");
  }
  EXPECT_EQ(Sent("/allowancededuct"), 0u);

  Pick(punish->AccountSelect, "Paint set");
  // 25.00 - 30 = -5.00. A deduction isn't held to the balance, whereas a spend or a transfer from
  // this same account is refused at 25.01.
  Type(punish->DeductValue, "30");
  Type(punish->Description, "Broken window");
  Tap(punish->ApplyButton);
  EXPECT_TRUE(ChildScreenIsBack());
  EXPECT_EQ(Balances()[kPaints], "-5.00");
  EXPECT_EQ(NewestEvent()["desc"].toString(), "Broken window");
}

TEST_F(MoneyScreens, WithholdingCountsPayDaysAndZeroEndsIt) {
  PunishScreen* punish = Open<PunishScreen>(PanelScreens::Punish);
  app.finger.Tap("Withhold allowance");
  EXPECT_TRUE(punish->WithholdPanel->isVisible());
  EXPECT_FALSE(punish->DeductPanel->isVisible());
  // The sample family is paid weekly, so the count is in weeks.
  EXPECT_EQ(punish->WithholdText->Text(), "Weeks without allowance");
  app.finger.Tap("One more");
  app.finger.Tap("One more");
  Tap(punish->ApplyButton);
  EXPECT_TRUE(ChildScreenIsBack());
  // Two steps up from 0 are stored as a negative level, -2, both in the app and on the service.
  EXPECT_EQ(Maya()->level, -2);
  EXPECT_EQ(app.service.Child("Maya")["level"].toInt(), -2);

  // The earlier screen has been left, so the pointer is fetched again before it is used.
  punish = Open<PunishScreen>(PanelScreens::Punish);
  EXPECT_EQ(punish->WithholdValue->Text(), "2") << "opens with what is withheld";
  app.finger.Tap("Withhold allowance");
  // Three steps down from 2 go 1, 0, 0: the count stops at zero and never turns into a negative
  // one.
  for (int i = 0; i < 3; ++i) punish->OnDownClick();
  EXPECT_EQ(punish->WithholdValue->Text(), "0");
  Tap(punish->ApplyButton);
  EXPECT_EQ(app.service.Requests("/allowancesetlevel").back().at("newlevel"), "0");
  EXPECT_EQ(Maya()->level, 0);

  struct Period {
    AllowanceRepeatTypes period;
    const char* unit;
  };
  punish = Open<PunishScreen>(PanelScreens::Punish);
  for (const Period& p : std::initializer_list<Period>{{AllowanceRepeatTypes::Daily, "Days without allowance"},
                                                       {AllowanceRepeatTypes::Monthly, "Paydays without allowance"},
                                                       {AllowanceRepeatTypes::Invalid, ""}}) {
    // The unit text is worked out when the count changes, so the period is set first and the step
    // up brings the new wording. A period that isn't valid leaves the text empty.
    ProfileManager::Instance().CurrentUser()->allowanceperiod = p.period;
    punish->OnUpClick();
    EXPECT_EQ(punish->WithholdText->Text(), p.unit);
  }
}

TEST_F(MoneyScreens, AFailedRequestKeepsTheScreenAndItsEntries) {
  PunishScreen* punish = Open<PunishScreen>(PanelScreens::Punish);
  // Refuses one request only, so the same tap goes through the second time.
  app.service.RefuseNext("/allowancededuct", 500);
  Type(punish->DeductValue, "3");
  Type(punish->Description, "Lost keys");
  Tap(punish->ApplyButton);
  EXPECT_FALSE(TakeAlert().isEmpty());
  EXPECT_EQ(Shown<PunishScreen>(), punish);
  EXPECT_EQ(punish->DeductValue->Text(), "3.00");
  EXPECT_EQ(punish->Description->Text(), "Lost keys");
  // A loading screen left standing would cover the button that the second try needs.
  EXPECT_FALSE(app.screens->IsLoadingScreenShowing());
  // Still the opening balance after the refusal; the second try takes 3.00 off and leaves 75.67.
  EXPECT_EQ(Balances()[0], "78.67");

  Tap(punish->ApplyButton);
  EXPECT_TRUE(ChildScreenIsBack()) << "tried again";
  EXPECT_EQ(Balances()[0], "75.67");
}

TEST_F(MoneyScreens, ApplyingTwiceBeforeTheAnswerBooksTheMoneyOnce) {
  SpendRewardScreen* spend = OpenSpendReward(SpendRewardScreenSettings::ImpactScreenType::Spend);
  Type(spend->ValueSpendReward, "1");
  // Both calls are made before any time passes, so the first is still unanswered and the screen
  // itself has to ignore the second. The Tap helper would settle in between and let the screen
  // close.
  spend->OnApplyClick();
  spend->OnApplyClick();
  app.Settle();
  PunishScreen* punish = Open<PunishScreen>(PanelScreens::Punish);
  Type(punish->DeductValue, "2");
  punish->OnApplyClick();
  punish->OnApplyClick();
  app.Settle();
  // From the bike to the main account.
  AllowanceAccountsTransferScreen* transfer = OpenTransfer(0, -1);
  Type(transfer->TransferAmountEdit, "4");
  transfer->OnTransferClicked();
  transfer->OnTransferClicked();
  app.Settle();

  EXPECT_EQ(Sent("/allowancespend"), 1u);
  EXPECT_EQ(Sent("/allowancededuct"), 1u);
  EXPECT_EQ(Sent("/allowancetransfer"), 1u);
  // Main account: 78.67 - 1 - 2 + 4 = 79.67. Bike: 134.80 - 4 = 130.80. Anything booked twice
  // would show here as well as in the counts.
  const std::map<int, QString> balances = Balances();
  EXPECT_EQ(balances.at(0), "79.67");
  EXPECT_EQ(balances.at(kBike), "130.80");
}

TEST_F(MoneyScreens, MoneyMovesOnlyAfterThePasscodeOnceTheLockWasClosedOverTheScreen) {
  using Impact = SpendRewardScreenSettings::ImpactScreenType;
  // The lambdas capture the fixture and the test's locals by reference, which works because they
  // run only in the loop below. Each one fills its screen while unlocked, closes the lock and only
  // then applies.
  const struct {
    const char* path;
    std::function<void()> fillAndApply;
  } cases[] = {
      {"/allowancespend",
       [&] {
         SpendRewardScreen* spend = OpenSpendReward(Impact::Spend);
         Type(spend->ValueSpendReward, "1");
         ProfileManager::Instance().Lock();
         Tap(spend->Apply);
       }},
      {"/allowancereward",
       [&] {
         SpendRewardScreen* reward = OpenSpendReward(Impact::Reward);
         Type(reward->ValueSpendReward, "1");
         ProfileManager::Instance().Lock();
         Tap(reward->Apply);
       }},
      {"/allowancededuct",
       [&] {
         PunishScreen* punish = Open<PunishScreen>(PanelScreens::Punish);
         Type(punish->DeductValue, "1");
         ProfileManager::Instance().Lock();
         Tap(punish->ApplyButton);
       }},
      {"/allowancetransfer",
       [&] {
         AllowanceAccountsTransferScreen* transfer = OpenTransfer(0, -1);
         Type(transfer->TransferAmountEdit, "1");
         ProfileManager::Instance().Lock();
         transfer->OnTransferClicked();
         app.Settle();
       }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.path);
    // Unlocked at the start of each case, so that Lock() really closes the lock over an open
    // screen. The other tests open these screens directly with the lock as it was at the start,
    // and aren't asked for a passcode when they apply.
    ProfileManager::Instance().Unlock("1234");
    test.fillAndApply();
    EXPECT_EQ(app.Top(), PanelScreens::PasscodeEntry) << "the lock was closed while the screen was open";
    EXPECT_EQ(Sent(test.path), 0u);
    app.finger.Type("1234");
    app.Settle();
    // The entry is kept while the passcode is asked for and then sent without a second tap,
    // exactly once.
    EXPECT_EQ(Sent(test.path), 1u) << "and moves once the passcode is given";
  }
}

TEST_F(MoneyScreens, ATransferStartsFromTheGivenAccountAndSwapsBothWays) {
  AllowanceAccountsTransferScreen* transfer = OpenTransfer(1, -1);
  ASSERT_TRUE(transfer);
  EXPECT_EQ(transfer->FromAccountIndex(), 2);
  EXPECT_EQ(transfer->FromAccountSelect->CaptionView()->Name->Text(), "Paint set");
  EXPECT_EQ(transfer->ToAccountIndex(), 0);
  // The accounts given on opening count as the starting point, not as a change; swapping them does
  // count.
  EXPECT_FALSE(transfer->ChangesMade());
  Tap(transfer->SwapButton);
  EXPECT_EQ(transfer->FromAccountSelect->CaptionView()->Name->Text(), "Savings ");
  EXPECT_EQ(transfer->ToAccountSelect->CaptionView()->Name->Text(), "Paint set");
  EXPECT_TRUE(transfer->ChangesMade());
  Tap(transfer->SwapButton);
  EXPECT_EQ(transfer->FromAccountIndex(), 2);
  EXPECT_EQ(transfer->ToAccountIndex(), 0);

  Type(transfer->TransferAmountEdit, "5");
  Type(transfer->Description, "Oops");
  EXPECT_EQ(transfer->TransferAmountEdit->Text(), "5.00") << "written out once the field is left";
  // Leaving with changes asks first; yes makes the transfer.
  transfer->BackAction();
  app.Settle();
  // Two swaps have put the accounts back, so the transfer goes from the paint set to the main
  // account: 25.00 - 5 = 20.00.
  app.finger.Tap(app.finger.All<ConfirmView>().back()->ConfirmButton);
  app.Settle();
  EXPECT_TRUE(ChildScreenIsBack());
  EXPECT_EQ(Balances()[kPaints], "20.00");
}

TEST_F(MoneyScreens, ATransferChecksWhatTheAccountHoldsNowNotWhenTheScreenOpened) {
  AllowanceAccountsTransferScreen* transfer = OpenTransfer(1, -1);
  // Another of the family's devices spends most of the paint money meanwhile.
  app.service.Do("/allowancespend", {{"allowancepk", QString::number(app.service.ChildKey("Maya"))},
                                     {"accountpk", QString::number(kPaints)},
                                     {"spend", "20.00"}});
  app.Settle();
  // Makes sure that the manager has the new balance before the screen is judged by it.
  ASSERT_EQ(Maya()->GetAccountTotal(kPaints), 5);
  EXPECT_EQ(transfer->FromAccountSelect->CaptionView()->Total->Text(), "$5.00");
  // 10 would have fitted into the 25.00 the screen opened with, but not into the 5.00 that is
  // there now.
  Type(transfer->TransferAmountEdit, "10");
  Tap(transfer->TransferButton);
  EXPECT_EQ(TakeAlert(), "There isn't that much in Paint set.");
  EXPECT_EQ(Sent("/allowancetransfer"), 0u);
}

TEST_F(MoneyScreens, ATransferMayEmptyItsSourceButNeverOverdrawIt) {
  AllowanceAccountsTransferScreen* transfer = OpenTransfer(1, -1);
  for (const auto& [typed, alert] :
       std::initializer_list<std::pair<const char*, const char*>>{{"25.01", "There isn't that much in Paint set."},
                                                                  {"0", "Please enter how much to move."},
                                                                  {"", "Please enter how much to move."}}) {
    transfer->TransferAmountEdit->SetText(typed);
    Tap(transfer->TransferButton);
    EXPECT_EQ(TakeAlert(), alert) << typed;
  }
  Pick(transfer->ToAccountSelect, "Paint set");
  // A valid amount, so that the refusal can only come from both sides being the same account.
  transfer->TransferAmountEdit->SetText("1");
  Tap(transfer->TransferButton);
  EXPECT_EQ(TakeAlert(), "Please choose two different accounts.");
  EXPECT_EQ(Sent("/allowancetransfer"), 0u);

  Pick(transfer->ToAccountSelect, "New bike");
  // Exactly the balance is accepted, one cent more was refused above. The paint set ends at 0.00
  // and the bike at 134.80 + 25 = 159.80.
  Type(transfer->TransferAmountEdit, "25");
  Tap(transfer->TransferButton);
  EXPECT_TRUE(ChildScreenIsBack());
  const std::map<int, QString> balances = Balances();
  EXPECT_EQ(balances.at(kPaints), "0.00");
  EXPECT_EQ(balances.at(kBike), "159.80");
  EXPECT_FALSE(app.service.Requests("/allowancetransfer").back().contains("description"));
}

}  // namespace
}  // namespace kelvo
