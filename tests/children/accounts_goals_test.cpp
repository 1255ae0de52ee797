/*
 * Drives the whole app with a simulated finger and device clock and compares what the accounts
 * screen shows with what the service holds. The fixture starts the app, opens the lock and walks
 * to one child's accounts; its helpers then find rows by their shown names, use the row menu,
 * answer alerts and drag rows. A test usually acts, lets the app settle, and then checks the rows,
 * the stored list and the number of requests. The tests lean on the sample data: Maya starts with
 * "New bike" and then "Paint set", so indexes 0 and 1 mean those two.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include <QJsonArray>
#include <QJsonDocument>

#include "controls/canvas_utility.h"
#include "controls/fields/input_field_mover.h"
#include "controls/selection.h"
#include "controls/theme.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"
#include "screens/children/additional_account_edit_popup_menu_screen.h"
#include "screens/children/additional_account_update_screen.h"
#include "screens/children/allowance_accounts_goals_screen.h"
#include "screens/children/allowance_accounts_transfer_screen.h"
#include "screens/children/allowance_screen.h"
#include "screens/framework/alert_screen.h"
#include "screens/framework/loading_screen.h"
#include "screens/framework/passcode_screen.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

using testing::ElementsAre;

// The sample family signed in on a phone, with Maya's accounts and goals open.
struct AccountsGoals : testing::Test {
  // The lock is opened before the child, because with it closed a dropped row waits for the
  // passcode. Tests about the lock close it again themselves.
  void SetUp() override {
    app.Start();
    if (ProfileManager::Instance().IsLock()) ProfileManager::Instance().Unlock(QString("1234"));
    Open("Maya");
  }

  // A failed ASSERT leaves only this helper, but as SetUp calls it last, gtest then skips the test
  // body, so no test runs on a null screen.
  void Open(const QString& name) {
    app.finger.Tap(name);
    app.device.Advance(6);
    auto* child = qobject_cast<AllowanceScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
    ASSERT_TRUE(child);
    app.finger.Tap(child->AccountGoalsButton);
    app.Settle();
    ASSERT_TRUE(Screen());
  }
  // Null whenever another panel is current, for instance while the editor is open. Tests therefore
  // use it both to reach the screen and to check that it is the one in front.
  AllowanceAccountsGoalsScreen* Screen() const {
    return qobject_cast<AllowanceAccountsGoalsScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  AdditionalAccountUpdateScreen* Editor() const {
    return qobject_cast<AdditionalAccountUpdateScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  // Where a row stands on the screen, lifted or not.
  double Top(const ExtraAccountOrderItem* row) const { return row->mapToItem(Screen(), QPointF(0, 0)).y(); }
  std::vector<ExtraAccountOrderItem*> Rows() const { return Screen()->ExtraAccountsScroll->Items(); }
  // Goes by the name that the row shows, not by the model, and returns the first match or null.
  // Rows are looked up afresh on each call, so the answer fits the list as it is now.
  ExtraAccountOrderItem* Row(const QString& name) const {
    for (ExtraAccountOrderItem* row : Rows()) {
      if (row->Name->Text() == name) return row;
    }
    return nullptr;
  }
  QStringList Shown() const {
    QStringList names;
    for (const ExtraAccountOrderItem* row : Rows()) names << row->Name->Text();
    return names;
  }
  // The accounts as the service holds them now, in their order.
  QJsonArray Held(const QString& child = "Maya") { return app.service.Child(child)["extraaccounts"].toArray(); }
  QStringList HeldNames(const QString& child = "Maya") {
    QStringList names;
    for (const QJsonValue account : Held(child)) names << account["name"].toString();
    return names;
  }
  // A running total since the app started. Tests note it before an action and compare afterwards,
  // so earlier sends don't matter.
  int Sends() const { return static_cast<int>(app.service.Requests("/setallowanceparams").size()); }

  // Another device stores these accounts for Maya, and this one hears of it.
  void StoreElsewhere(const QJsonArray& accounts) {
    // The list goes out whole and its order becomes the stored order, so callers build it from
    // Held() and change that.
    app.service.Do("/setallowanceparams",
                   {{"allowancepk", QString::number(app.service.ChildKey("Maya"))},
                    {"extraaccounts", QJsonDocument(QJsonObject{{"accounts", accounts}}).toJson()}});
    app.Settle();
  }
  void AddEmptyAccountElsewhere(const QString& name) {
    QJsonArray accounts = Held();
    // The entry brings no money with it, so the account is empty. The delete tests need that, as
    // an account with a balance is refused.
    accounts.push_back(QJsonObject{
        {"pk", 0}, {"name", name}, {"goal", "0.00"}, {"autodeposit", "0.00"}, {"image", ""}, {"stopatgoal", 0}});
    StoreElsewhere(accounts);
  }

  // Taps a row's menu button and then one of the menu's choices, once it has unfolded.
  void Choose(const QString& account, Button* AdditionalAccountEditPopupMenuScreen::*choice) {
    // The menu exists only after the tap on the row, so the caller can't pass a button. It passes
    // a pointer to member instead, which is applied to the menu once that is found.
    ExtraAccountOrderItem* row = Row(account);
    ASSERT_TRUE(row) << account.toStdString();
    app.finger.Tap(row->EditButton);
    // Waits a little longer than the unfolding takes, so that the tap meets a menu that is fully
    // open.
    app.device.Advance(AdditionalAccountEditPopupMenuScreen::TIME_SHOW + 0.1);
    auto* menu =
        qobject_cast<AdditionalAccountEditPopupMenuScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
    ASSERT_TRUE(menu);
    app.finger.Tap(menu->*choice);
    app.Settle();
  }
  // Takes the text table's key, not the shown words. It waits only for the alert to close; a test
  // whose answer sets off a request has to call Settle() afterwards.
  void Answer(const QString& button) {
    ASSERT_EQ(app.Top(), PanelScreens::Alert);
    app.finger.Tap(Tr(button));
    app.device.Advance(AlertScreen::kCloseTime + 0.1);
  }
  // The field keeps the focus afterwards, so its editing hasn't ended and the text isn't rounded
  // yet. Tests that want the rounded value tap elsewhere or save.
  void Type(TQ_RichInputField* field, const QString& text) {
    app.finger.Tap(field);
    app.finger.Type(text);
  }
  // Holds a row, drags it by `rows` rows' heights and lets go.
  void Drag(const QString& account, double rows) {
    ExtraAccountOrderItem* row = Row(account);
    ASSERT_TRUE(row);
    const QPointF from = Finger::Middle(row);
    // One row's step is its height plus the gap to the next. With a height of 60 and a gap of 10,
    // 1.3 rows make 1.3 * 70 = 91.
    const double distance = rows * (row->height() + Theme::SpaceSmall);
    app.finger.Press(from);
    // The finger rests before it moves: the hold is what lifts the row.
    app.device.Advance(0.6);
    // Ten even steps, as a real finger would send them; the last, 10/10, lands exactly on the full
    // distance.
    for (int i = 1; i <= 10; ++i) app.finger.MoveTo(from + QPointF(0, distance * i / 10));
    app.device.Advance(0.2);
    app.finger.Release();
    app.Settle();
  }

  // gtest makes a new fixture object for each test, so each test starts an app of its own.
  RunningApp app;
};

// Expected texts are worked out from the model with the same formatter as the screen's, so the
// sample amounts may change without breaking the test. Only the reached goal is pinned to a fixed
// text.
TEST_F(AccountsGoals, ShowsEveryAccountWithItsGoalProgressAndBalance) {
  const AllowancePtr maya = AllowancesManager::Instance().CurrentAllowance();
  ASSERT_TRUE(maya);
  EXPECT_EQ(Screen()->Name->Text(), "Maya");
  EXPECT_EQ(Screen()->PrimayTotal->Text(), ProfileLocale::AsCurrency(maya->totalDV));
  // The loop below goes from accounts to rows and would miss a row without an account, so the
  // counts are compared first.
  ASSERT_EQ(Shown().size(), static_cast<qsizetype>(maya->extraaccounts.size()));
  for (const ExtraAccountPtr& account : maya->extraaccounts) {
    SCOPED_TRACE(account->name.toStdString());
    const ExtraAccountOrderItem* row = Row(account->name);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->balanceText->Text(), ProfileLocale::AsCurrency(account->totalDV));
    // An account without a goal shows empty cells for goal and progress, not a zero.
    EXPECT_EQ(row->savingsgoalText->Text(), account->HasGoal() ? ProfileLocale::AsCurrency(account->goalDV) : "");
    EXPECT_EQ(row->progressText->Text(),
              account->HasGoal() ? QString::number(account->GetProgressPercent()) + "%" : QString());
  }
  EXPECT_EQ(Row("Paint set")->progressText->Text(), "100%") << "the goal that was reached";
  EXPECT_TRUE(Screen()->HeaderPanel->isVisible());
  EXPECT_EQ(Screen()->AdditionalAccountsMessage->Text(), Tr("ALLOWANCE_UPDATE_SCREEN_HOW_TO_REORDER"));

  // The header's cells and the rows' cells line up.
  app.device.Advance(0.2);
  // The widths have to be above zero first: if nothing had been laid out, header and rows would
  // agree on 0 and the comparison would pass for no reason.
  for (int column = 0; column < ColumnWidthSync::kColumns; ++column) {
    EXPECT_GT(Screen()->ColumnWidths()[column], 0) << column;
    for (const ExtraAccountOrderItem* row : Rows())
      EXPECT_EQ(row->ColumnWidths()[column], Screen()->ColumnWidths()[column]);
  }
}

TEST_F(AccountsGoals, OnAPhoneEachNameKeepsALineAndEveryFigureStandsUnderItsHeader) {
  app.device.Advance(0.2);
  // Headers, cells and names have different parents, so their rectangles can be compared only in
  // scene coordinates.
  const auto scene = [](const QQuickItem* item) { return item->mapRectToScene({0, 0, item->width(), item->height()}); };
  const QQuickItem* headers[] = {Screen()->SavingsGoalHeaderElement, Screen()->GoalProgessHeaderElement,
                                 Screen()->AutoDepositHeaderElement, Screen()->AccountBalanceHeaderElement};
  // Without rows the loop would check nothing and still pass.
  ASSERT_FALSE(Rows().empty());
  for (const ExtraAccountOrderItem* row : Rows()) {
    SCOPED_TRACE(row->Name->Text().toStdString());
    // "New bike" once broke after "Ne", squeezed by the four figures beside it.
    EXPECT_FALSE(row->Name->IsTruncated());
    // The limit lies between one line and two. At a size of 20 it is 30, while two lines would
    // need about 40 or more.
    EXPECT_LE(row->Name->height(), row->Name->property("size").toDouble() * 1.5) << "one line";
    // Has to keep the order of `headers`, as the loop pairs the two arrays by index.
    const QQuickItem* cells[] = {row->savingsgoalElement, row->progressElement, row->autodepositElement,
                                 row->balanceElement};
    for (int column = 0; column < 4; ++column) {
      const QRectF cell = scene(cells[column]);
      EXPECT_NEAR(cell.center().x(), scene(headers[column]).center().x(), 1) << column;
      EXPECT_FALSE(cell.intersects(scene(row->Name))) << column;
      EXPECT_TRUE(scene(row).contains(cell)) << column;
    }
  }
}

// Follows one account from the form to the service: the spaces around the name are dropped, the
// goal is rounded to cents (40.555 to 40.56) and the account goes to the end of the list.
TEST_F(AccountsGoals, AddsAnAccountWithTheGoalAsTheFieldRoundsIt) {
  app.finger.Tap(Screen()->AddAccountButton);
  app.Settle();
  AdditionalAccountUpdateScreen* editor = Editor();
  ASSERT_TRUE(editor);
  // There is no stored account to delete yet.
  EXPECT_FALSE(editor->Delete->isVisible());
  Type(editor->NameInfo, "  Telescope ");
  app.finger.Tap(editor->SavingsGoalToggle);
  Type(editor->SavingsGoal, "40.555");
  // Save while the goal is still being typed: the field rounds it first.
  app.finger.Tap(editor->SaveButton);
  app.Settle();

  ASSERT_THAT(HeldNames(), ElementsAre("New bike", "Paint set", "Telescope"));
  EXPECT_EQ(Held().at(2)["goal"].toString(), "40.56");
  // The share's toggle was never switched on, so the share is stored as zero.
  EXPECT_EQ(Held().at(2)["autodeposit"].toString(), "0.00");
  ASSERT_TRUE(Screen()) << "the editor has gone";
  EXPECT_THAT(Shown(), ElementsAre("New bike", "Paint set", "Telescope"));
}

// A quick second tap on "Move money" comes while the transfer slides away, over the button that adds an account: the
// screen sliding back takes no tap until it is in place.
TEST_F(AccountsGoals, ATapWhileTheTransferSlidesAwayOpensNothingUnderIt) {
  Choose("New bike", &AdditionalAccountEditPopupMenuScreen::TransferButton);
  // A QPointer turns null when the panel is destroyed, so the later check on it proves that the
  // transfer is still there and sliding.
  const QPointer<AllowanceAccountsTransferScreen> transfer =
      qobject_cast<AllowanceAccountsTransferScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(transfer);
  Type(transfer->TransferAmountEdit, "1");
  app.finger.Tap(transfer->TransferButton);
  // The current panel changes as soon as the slide begins, not when it ends, so this stops the
  // clock with both screens in view.
  ASSERT_TRUE(app.device.WaitUntil([&] { return app.screens->ContentNavigationPanel->CurrentPanel() != transfer; }));
  // The loading overlay has faded; the transfer still slides.
  app.device.Advance(LoadingScreen::kFadeTime + 0.1);
  // If an overlay were still up, it could swallow the tap, and the test would say nothing about
  // the sliding screen.
  ASSERT_EQ(app.Top(), PanelScreens::Unknown);
  ASSERT_TRUE(transfer);
  const QPointF add = Finger::Middle(Screen()->AddAccountButton);
  // The middle minus half the width is the transfer's left edge. With a middle of 700 and a width
  // of 400 that is 500, and the button's middle has to lie to the left of it.
  ASSERT_GT(Finger::Middle(transfer).x() - transfer->width() / 2, add.x()) << "the button is out in the open";
  app.finger.Tap(add);
  app.Settle();
  EXPECT_EQ(app.service.Requests("/allowancetransfer").size(), 1u);
  EXPECT_FALSE(Editor());
  ASSERT_TRUE(Screen());

  // The counter-check: the same tap works after the slide, so the first one was ignored because of
  // its timing and not because it missed.
  app.finger.Tap(Screen()->AddAccountButton);
  app.Settle();
  EXPECT_TRUE(Editor()) << "once in place, the screen takes taps again";
}

TEST_F(AccountsGoals, TheEditorRefusesEmptyAndTakenNames) {
  app.finger.Tap(Screen()->AddAccountButton);
  app.Settle();
  AdditionalAccountUpdateScreen* editor = Editor();
  ASSERT_TRUE(editor);
  // A name of spaces counts as empty, and letter case makes no difference, so "new BIKE" clashes
  // with "New bike". "savings" is refused although none of Maya's extra accounts is called that.
  const struct {
    const char* name;
    const char* title;
  } cases[] = {{"   ", "ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ALERT_TITLE_EMPTY_NAME"},
               {"new BIKE", "ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ALERT_TITLE_NAME_EXISTS"},
               {"savings", "ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ALERT_TITLE_NAME_EXISTS"}};
  const int sends = Sends();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Sets the whole text instead of typing it, so the refused name of the round before doesn't
    // stay in front.
    editor->NameInfo->SetText(test.name);
    app.finger.Tap(editor->SaveButton);
    app.Settle();
    ASSERT_EQ(app.Top(), PanelScreens::Alert);
    EXPECT_TRUE(app.finger.Texts().contains(Tr(test.title)));
    Answer("ALERT_SCREEN_OK");
  }
  // The refusals come from the app itself: no request went out for any of the names.
  EXPECT_EQ(Sends(), sends);
  EXPECT_EQ(Editor(), editor);
}

// The editor was filled from an older state of the child. Saving must put only the edited
// account's changes into the present state, found by key, or it would rename the wrong account and
// undo the new money.
TEST_F(AccountsGoals, AnEditIsMadeToTheChildAsItIsNowFindingTheAccountByItsKey) {
  const QJsonArray before = Held();
  const int bikeKey = before[0]["pk"].toInt();
  Choose("New bike", &AdditionalAccountEditPopupMenuScreen::EditButton);
  AdditionalAccountUpdateScreen* editor = Editor();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->NameInfo->Text(), "New bike");

  // Meanwhile another device gives Maya money and puts her goals the other way round.
  const Decimal total = AllowancesManager::Instance().CurrentAllowance()->totalDV;
  app.service.Do("/allowancereward", {{"allowancepk", QString::number(app.service.ChildKey("Maya"))},
                                      {"accountpk", "0"},
                                      {"reward", "5.00"},
                                      {"description", "Grandma"}});
  // After the swap, index 0 is "Paint set". A save that went by the row's old index would rename
  // that one.
  StoreElsewhere(QJsonArray{before[1], before[0]});
  // The app has to know of the change before the save; otherwise the test would not show that
  // fresh data is used.
  ASSERT_EQ(AllowancesManager::Instance().CurrentAllowance()->totalDV, total + 5);
  ASSERT_EQ(Editor(), editor);

  editor->NameInfo->SetText("Mountain bike");
  app.finger.Tap(editor->SaveButton);
  app.Settle();

  EXPECT_THAT(HeldNames(), ElementsAre("Paint set", "Mountain bike"));
  // The same key means that the account was changed in place, not removed and added anew.
  EXPECT_EQ(Held().at(1)["pk"].toInt(), bikeKey);
  Decimal held;
  // The service hands out amounts as text in US format, so the text is parsed before the exact
  // comparison.
  ProfileLocale::TryParseUSLocaleDecimal(app.service.Child("Maya")["total"].toString(), held);
  EXPECT_EQ(held, total + 5) << "the money that came meanwhile stays";
  ASSERT_TRUE(Screen());
  EXPECT_THAT(Shown(), ElementsAre("Paint set", "Mountain bike"));
}

// An account that holds money is refused with an alert. An empty one goes after a single yes,
// without passing through the editor.
TEST_F(AccountsGoals, DeletesOnlyAnEmptyAccountAndAtOnce) {
  AddEmptyAccountElsewhere("Kite");
  // Has the open table take in the account that came from outside; Choose() needs its row.
  app.screens->UpdateTopScreens();
  app.Settle();
  ASSERT_THAT(Shown(), ElementsAre("New bike", "Paint set", "Kite"));

  Choose("New bike", &AdditionalAccountEditPopupMenuScreen::DeleteButton);
  EXPECT_TRUE(app.finger.Texts().contains(Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_CHORES_DELETE_NONZERO_ACCOUNT")));
  Answer("ALERT_SCREEN_OK");
  EXPECT_THAT(HeldNames(), ElementsAre("New bike", "Paint set", "Kite"));

  Choose("Kite", &AdditionalAccountEditPopupMenuScreen::DeleteButton);
  Answer("ALERT_SCREEN_YES");
  // Answer() has only closed the alert; the request and the new table still need time.
  app.Settle();
  EXPECT_THAT(HeldNames(), ElementsAre("New bike", "Paint set"));
  EXPECT_THAT(Shown(), ElementsAre("New bike", "Paint set"));
}

// A send depends on where the row lands, not on the drag itself: a fifth of a row falls back to
// its old place, while 1.3 rows carry it past its neighbour.
TEST_F(AccountsGoals, ARowThatLandsInANewPlaceSendsTheNewOrderAndOneDroppedWhereItWasSendsNothing) {
  const int sends = Sends();
  Drag("New bike", 0.2);
  EXPECT_EQ(Sends(), sends);
  EXPECT_THAT(Shown(), ElementsAre("New bike", "Paint set"));

  Drag("New bike", 1.3);
  EXPECT_EQ(Sends(), sends + 1);
  EXPECT_THAT(HeldNames(), ElementsAre("Paint set", "New bike"));
  EXPECT_THAT(Shown(), ElementsAre("Paint set", "New bike"));
}

TEST_F(AccountsGoals, AFailedDeleteIsTakenBackAndDoesNotRideAlongWithTheNextSend) {
  AddEmptyAccountElsewhere("Kite");
  app.screens->UpdateTopScreens();
  app.Settle();
  // Set only after "Kite" is stored, because that store goes to the same endpoint and the refusal
  // is meant for the delete.
  app.service.RefuseNext("/setallowanceparams", -1);
  Choose("Kite", &AdditionalAccountEditPopupMenuScreen::DeleteButton);
  Answer("ALERT_SCREEN_YES");
  app.Settle();
  ASSERT_EQ(app.Top(), PanelScreens::Alert);
  EXPECT_TRUE(app.finger.Texts().contains(Tr("ALLOWANCE_UPDATE_SCREEN_UPDATE_FAILED_TITLE")));
  Answer("ALERT_SCREEN_OK");
  EXPECT_THAT(Shown(), ElementsAre("New bike", "Paint set", "Kite")) << "the table shows what is stored";

  // A new order sends the accounts as the app holds them. Had the failed delete stayed in the
  // app's copy, "Kite" would be missing from this send and vanish from the service too.
  Drag("New bike", 1.3);
  EXPECT_THAT(HeldNames(), ElementsAre("Paint set", "New bike", "Kite"));
}

// A refused add must leave no trace in the child's accounts while the form keeps what was typed.
// If the account lingered there, the second save would fail the check for taken names.
TEST_F(AccountsGoals, AFailedAddLeavesTheEditorAsItWasAndTheTableWithoutTheAccount) {
  app.finger.Tap(Screen()->AddAccountButton);
  app.Settle();
  AdditionalAccountUpdateScreen* editor = Editor();
  ASSERT_TRUE(editor);
  editor->NameInfo->SetText("Telescope");
  app.service.RefuseNext("/setallowanceparams", -1);
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  Answer("ALERT_SCREEN_OK");
  ASSERT_EQ(Editor(), editor) << "the editor stays open";
  EXPECT_EQ(editor->NameInfo->Text(), "Telescope");
  EXPECT_TRUE(editor->ChangesMade());
  // The editor is still the current panel, so the accounts screen can't be.
  EXPECT_EQ(Screen(), nullptr);

  // Saved again, it is not taken for an account that exists.
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  EXPECT_THAT(HeldNames(), ElementsAre("New bike", "Paint set", "Telescope"));
  ASSERT_TRUE(Screen());
  EXPECT_THAT(Shown(), ElementsAre("New bike", "Paint set", "Telescope"));
}

TEST_F(AccountsGoals, AtALockedDropTheRowWaitsLiftedAndGlidesBackWhenThePasscodeIsRefused) {
  // Closed only now, with the screen already open, so that the drop is the first thing to ask for
  // the passcode.
  ProfileManager::Instance().Lock();
  const int sends = Sends();
  ExtraAccountOrderItem* bike = Row("New bike");
  ASSERT_TRUE(bike);
  // Measured before the lift, as this is the height the row has to come back to.
  const double liftedFrom = Top(bike);
  Drag("New bike", 1.3);
  auto* asking = qobject_cast<PasscodeScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
  ASSERT_TRUE(asking);
  // Nothing has moved yet: the row hangs where the finger left it, above the list.
  EXPECT_TRUE(Screen()->Reorder()->IsWaiting());
  EXPECT_EQ(Screen()->Reorder()->DraggedRow(), bike);
  // A lifted row hangs from the screen and not from the list, which is why heights are measured
  // with mapToItem and not with the row's own y.
  EXPECT_EQ(bike->parentItem(), Screen());
  const double leftAt = Top(bike);
  EXPECT_GT(leftAt, liftedFrom + bike->height());

  asking->Cancel();
  // The row glides back frame by frame, and never goes past where it was lifted.
  std::vector<double> path;
  // Ends with the drag or after 120 frames, so a row that never gets home fails the check below
  // instead of hanging the test.
  for (int frame = 0; frame < 120 && Screen()->Reorder()->IsDragging(); ++frame) {
    app.device.RunFrames();
    path.push_back(Top(bike));
  }
  ASSERT_FALSE(Screen()->Reorder()->IsDragging());
  // Counts frames clearly under way, leaving a margin of 1 at both ends. Lifted from 200 and left
  // at 290, a row counts between 201 and 289; a row that jumped would give none.
  const auto between = std::ranges::count_if(path, [&](double y) { return y < leftAt - 1 && y > liftedFrom + 1; });
  EXPECT_GE(between, 5) << "not in one jump";
  // Sorted from large to small: y may only shrink or stay, so the row never swings back down.
  EXPECT_TRUE(std::ranges::is_sorted(path, std::greater<>()));
  app.Settle();
  EXPECT_NEAR(Top(bike), liftedFrom, 1);
  EXPECT_THAT(Shown(), ElementsAre("New bike", "Paint set"));
  EXPECT_EQ(Sends(), sends);

  // Granted, the row goes into the gap and the order is sent once.
  Drag("New bike", 1.3);
  asking = qobject_cast<PasscodeScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
  ASSERT_TRUE(asking);
  EXPECT_EQ(Sends(), sends);
  // The fourth digit completes the passcode; no further tap is needed before the order goes out.
  for (const int digit : {1, 2, 3, 4}) asking->SetNumber(digit);
  app.Settle();
  EXPECT_EQ(Sends(), sends + 1);
  EXPECT_THAT(HeldNames(), ElementsAre("Paint set", "New bike"));
  EXPECT_THAT(Shown(), ElementsAre("Paint set", "New bike"));
}

// Here the passcode is neither given nor cancelled. The waiting row still has to be let go, or the
// list would stay stuck in a drag that nobody can end.
TEST_F(AccountsGoals, ARowHeldForAPasscodeThatGoesUnansweredComesBack) {
  ProfileManager::Instance().Lock();
  const int sends = Sends();
  Drag("New bike", 1.3);
  ASSERT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  // Back from a long pause, the app takes that passcode screen away and shows the screen afresh.
  app.device.PauseFor(3600);
  app.Settle();
  ASSERT_TRUE(Screen());
  EXPECT_FALSE(Screen()->Reorder()->IsDragging());
  // Scrolling has to be back on as well; a row put back with the list still fixed would leave
  // lower accounts out of reach.
  EXPECT_TRUE(Screen()->ExtraAccountsScroll->IsScrollEnabled());
  EXPECT_THAT(Shown(), ElementsAre("New bike", "Paint set"));
  EXPECT_EQ(Sends(), sends);
}

TEST_F(AccountsGoals, TheEditorKeepsSharesWithinBoundsAndStopsAtTheGoalOnlyWithBoth) {
  app.finger.Tap(Screen()->AddAccountButton);
  app.Settle();
  AdditionalAccountUpdateScreen* editor = Editor();
  ASSERT_TRUE(editor);
  // Shares are kept from 0 to 100 with two decimals, and a half goes to the even digit: 12.345
  // lies midway between 12.34 and 12.35 and becomes 12.34, while 12.355 becomes 12.36. Text that
  // is no number counts as 0.
  const struct {
    const char* typed;
    const char* shown;
  } shares[] = {{"150", "100"}, {"-5", "0"}, {"12.345", "12.34"}, {"12.355", "12.36"}, {"ten", "0"}};
  for (const auto& share : shares) {
    editor->OnAutoDepositPercentEndEdit(share.typed);
    EXPECT_EQ(editor->AutoDepositPercent->Text(), share.shown) << share.typed;
  }

  // Stopping at the goal needs both a share and a goal, so the control opens only once both
  // toggles are on.
  EXPECT_FALSE(editor->StopAtGoalFader->isEnabled());
  app.finger.Tap(editor->AutoDepositToggle);
  app.finger.Tap(editor->SavingsGoalToggle);
  ASSERT_TRUE(editor->StopAtGoalFader->isEnabled());
  app.finger.Tap(editor->StopAtGoalToggle);
  ASSERT_TRUE(editor->StopAtGoalToggle->IsOn());
  app.finger.Tap(editor->SavingsGoalToggle);
  EXPECT_FALSE(editor->StopAtGoalToggle->IsOn()) << "no goal to stop at";
  EXPECT_FALSE(editor->StopAtGoalFader->isEnabled());
  // Bringing the goal back opens the control again but doesn't restore the earlier choice.
  app.finger.Tap(editor->SavingsGoalToggle);
  EXPECT_FALSE(editor->StopAtGoalToggle->IsOn()) << "it stays off";

  // With the goal on and nothing to save for, saving is refused.
  editor->NameInfo->SetText("Telescope");
  // The name is filled in first, so that the empty goal is the only reason left to refuse.
  editor->SavingsGoal->SetText("");
  const int sends = Sends();
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  EXPECT_TRUE(app.finger.Texts().contains(Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ALERT_TEXT_GOAL_ZERO")));
  Answer("ALERT_SCREEN_OK");
  EXPECT_EQ(Sends(), sends);
}

TEST_F(AccountsGoals, SharesAboveAHundredAreOnlyWarnedAboutAndOnlyWhenTheShareChanged) {
  // Maya's accounts take 40 and 15 percent.
  app.finger.Tap(Screen()->AddAccountButton);
  app.Settle();
  AdditionalAccountUpdateScreen* editor = Editor();
  ASSERT_TRUE(editor);
  editor->NameInfo->SetText("Telescope");
  app.finger.Tap(editor->AutoDepositToggle);
  // 40 + 15 + 50 makes 105, just enough for the warning.
  editor->AutoDepositPercent->SetText("50");
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  EXPECT_THAT(HeldNames(), ElementsAre("New bike", "Paint set", "Telescope")) << "saved before the warning";
  EXPECT_EQ(Held().at(2)["autodeposit"].toString(), "50.00");
  ASSERT_EQ(app.Top(), PanelScreens::Alert);
  EXPECT_TRUE(app.finger.Texts().contains(Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ALERT_TITLE_AUTODEPOSIT_TOO_BIG")));
  Answer("ALERT_SCREEN_OK");
  app.Settle();
  ASSERT_TRUE(Screen()) << "the warning's OK leaves the editor";

  // Index 2 is the account just added. The sum is still 105, so only the unchanged share keeps the
  // warning away this time.
  Screen()->OnEditExtraAccount(2);
  app.Settle();
  ASSERT_TRUE(Editor());
  app.finger.Tap(Editor()->SaveButton);
  app.Settle();
  EXPECT_NE(app.Top(), PanelScreens::Alert) << "an unchanged share isn't warned about again";
  EXPECT_TRUE(Screen());
}

TEST_F(AccountsGoals, SavingEndsTheEditingOfTheFocusedFieldFirst) {
  Screen()->OnEditExtraAccount(0);
  app.Settle();
  AdditionalAccountUpdateScreen* editor = Editor();
  ASSERT_TRUE(editor);
  Type(editor->AutoDepositPercent, "12.355");
  ASSERT_TRUE(editor->AutoDepositPercent->IsFocused());
  // Held at the service, the send shows what the form looked like as it went.
  const int sends = Sends();
  // With the answer held back the editor can't close, so its fields can still be read after the
  // request has left.
  app.service.FailNext("/setallowanceparams", devserver::Fault::Stall);
  // Called directly and not by a tap on the button, so that no touch elsewhere ends the editing
  // first.
  editor->SaveChanges({});
  ASSERT_TRUE(app.device.WaitUntil([&] { return Sends() == sends + 1; }));
  EXPECT_FALSE(editor->AutoDepositPercent->IsFocused());
  EXPECT_EQ(editor->AutoDepositPercent->Text(), "12.36") << "the field shows what is sent";
  app.service.ReleaseStalled();
  app.Settle();
  EXPECT_EQ(Held().at(0)["autodeposit"].toString(), "12.36");
}

// The second row gets the picture, so one attached by mistake to the first account would show up
// in the checks.
TEST_F(AccountsGoals, ANewPictureGoesWithTheRowItBelongsTo) {
  const QJsonArray before = Held();
  Choose("Paint set", &AdditionalAccountEditPopupMenuScreen::EditButton);
  AdditionalAccountUpdateScreen* editor = Editor();
  ASSERT_TRUE(editor);
  QImage picture(64, 64, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  // Hands the picture straight to the editor, leaving out the camera and the gallery.
  editor->OnPictureChosen(picture);
  EXPECT_FALSE(editor->PictureInfo->isVisible());
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  ASSERT_TRUE(Screen());
  EXPECT_EQ(Held().at(0)["image"], before[0]["image"]);
  EXPECT_NE(Held().at(1)["image"].toString(), "");
  EXPECT_NE(Held().at(1)["image"], before[1]["image"]);
}

// Taps the same spot twice: halfway through the unfolding it must do nothing, and once the menu is
// open it must close it without choosing anything.
TEST_F(AccountsGoals, TheRowMenuUnfoldsInsideTheScreenAndATapBesideItClosesItOnceOpen) {
  app.finger.Tap(Row("New bike")->EditButton);
  app.device.Advance(AdditionalAccountEditPopupMenuScreen::TIME_SHOW / 2);
  auto* menu = qobject_cast<AdditionalAccountEditPopupMenuScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
  ASSERT_TRUE(menu);
  const QPointF beside(Theme::Margin, 2 * Theme::BarHeight);
  app.finger.Tap(beside);
  // Long enough for a closing menu to be gone, so if it is still current the tap really was
  // ignored.
  app.device.Advance(AdditionalAccountEditPopupMenuScreen::TIME_HIDE + 0.1);
  ASSERT_EQ(app.screens->ScreenNavigationPanel->CurrentPanel(), menu) << "still unfolding";

  // Brought into the menu screen's own coordinates, so that its right and bottom edges can be held
  // against the screen's size.
  const QRectF unfolded = menu->MenuPanel->mapRectToItem(menu, QRectF({0, 0}, menu->MenuPanel->size()));
  EXPECT_LE(unfolded.right(), menu->width());
  EXPECT_LE(unfolded.bottom(), menu->height());
  EXPECT_GE(unfolded.height(), 3 * Theme::RowHeight) << "all three choices show";

  const int sends = Sends();
  app.finger.Tap(beside);
  app.Settle();
  EXPECT_NE(app.Top(), PanelScreens::AdditionalAccountEditPopupMenu);
  EXPECT_TRUE(Screen()) << "nothing was chosen";
  EXPECT_EQ(Sends(), sends);
}

TEST_F(AccountsGoals, ThePhonesKeyboardLiftsALowFieldOfTheEditorAndTabFromTheLastFieldLetsItDown) {
  app.finger.Tap(Screen()->AddAccountButton);
  app.Settle();
  AdditionalAccountUpdateScreen* editor = Editor();
  ASSERT_TRUE(editor);
  app.finger.Tap(editor->SavingsGoalToggle);
  const QQuickItem& canvas = CanvasUtility::Instance();
  const auto top = [&] { return editor->SavingsGoal->mapToItem(&canvas, QPointF(0, 0)).y(); };
  const double resting = top();
  // `focus_pos` counts from the bottom, while y counts from the top. If it were 0.7 on a canvas
  // 800 high, the field would come to rest at 0.3 * 800 = 240.
  const double lifted = (1 - InputFieldMover::focus_pos) * canvas.height();
  // A field already near that height would hardly move, and the checks below would show nothing.
  ASSERT_GT(resting, lifted + 100) << "the goal stands low on a phone";

  app.device.Keyboard().SetVisible(true);
  app.finger.Tap(editor->SavingsGoal);
  // Three frames catch the field on its way, below its goal but already above its resting place.
  app.device.RunFrames(3);
  EXPECT_LT(top(), resting);
  EXPECT_GT(top(), lifted) << "it slides";
  app.device.Advance(1);
  EXPECT_NEAR(top(), lifted, 1);

  // The goal is the form's last field.
  app.finger.Key(Qt::Key_Tab);
  app.device.Advance(1);
  // With no next field nothing is selected, and so the form sinks back.
  EXPECT_EQ(Selection::Current(&app.window), nullptr);
  EXPECT_NEAR(top(), resting, 1);
}

}  // namespace
}  // namespace kelvo
