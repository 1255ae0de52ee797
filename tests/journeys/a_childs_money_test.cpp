/*
 * Plays three journeys through the running app with its sample family: a new child whose money is
 * moved about, a chore ticked with a photo behind passcodes, and children reordered and deleted.
 * Tap() presses and then lets the app settle, so Content() can fetch the screen that the tap
 * opened. Results are compared mainly with what app.service holds and not just with what is on the
 * screen. Each step builds on the balances and screens left by the one before, so the steps can't
 * be reordered freely.
 */
#include <gmock/gmock.h>

#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/forms.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "robot/pictures/avatars_screen.h"
#include "screens/children/additional_account_edit_popup_menu_screen.h"
#include "screens/children/additional_account_update_screen.h"
#include "screens/children/allowance_accounts_goals_screen.h"
#include "screens/children/allowance_accounts_transfer_screen.h"
#include "screens/children/allowance_screen.h"
#include "screens/children/allowance_update_screen.h"
#include "screens/children/child_order_screen.h"
#include "screens/children/extra_account_order_item.h"
#include "screens/children/punish_screen.h"
#include "screens/children/spend_reward_screen.h"
#include "screens/chores/chore_item_check_screen.h"
#include "screens/framework/passcode_screen.h"
#include "support/fake_camera_and_gallery.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

// The sample family's device with the parental lock closed, used only by taps and keys.
struct AChildsMoney : testing::Test {
  void SetUp() override { app.Start(); }

  template <typename Screen>
  Screen* Content() const {
    // Null when another screen is on top, so the ASSERT_TRUE after a call is also the check that
    // the tap led to the expected screen.
    return qobject_cast<Screen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  bool AsksForAPasscode() { return !app.finger.All<PasscodeScreen>().empty(); }
  void Tap(QQuickItem* item) {
    app.finger.Tap(item);
    app.Settle();
  }
  void Tap(const QString& text) {
    app.finger.Tap(text);
    app.Settle();
  }
  // Types at the end of whatever the field holds, without clearing it and without letting the app
  // settle. The Tap that usually follows does the settling.
  void Type(QQuickItem* field, const QString& text) {
    app.finger.Tap(field);
    app.finger.Type(text);
  }
  // The amount that the service holds, in the app's money.
  Decimal Held(const QString& field, const QString& account = {}) {
    const QJsonObject child = app.service.Child("Ada");
    // Amounts arrive as text. The parse result is dereferenced unchecked, so `field` has to name
    // an amount that Ada's record has. When an account is named, its total is read instead.
    if (account.isEmpty()) return *Decimal::Parse(child[field].toString());
    for (const QJsonValue extra : child["extraaccounts"].toArray()) {
      if (extra["name"].toString() == account) return *Decimal::Parse(extra["total"].toString());
    }
    // No account of that name. -1 keeps this apart from an account that exists and is empty, which
    // gives 0.
    return Decimal(-1);
  }

  RunningApp app;
};

TEST_F(AChildsMoney, ANewChildGetsAGoalAndHerMoneyMovesAsThePlanSays) {
  // A new child behind the parental passcode, with a drawing of her own and her allowance.
  Tap("Add child");
  ASSERT_TRUE(AsksForAPasscode()) << "adding a child is for parents";
  // The prompt takes the fourth digit as the end of the passcode, so no button is tapped.
  app.finger.Type("1234");
  app.Settle();
  auto* editor = Content<AllowanceUpdateScreen>();
  ASSERT_TRUE(editor);
  Type(editor->NameInfo, "Ada");
  Tap(editor->PictureButton);
  Tap("Choose an avatar");
  auto* grid = Content<AvatarsScreen>();
  ASSERT_TRUE(grid);
  // Avatars are numbered from 1, so the item at index 3 is stored as 4.
  Tap(grid->Items()[3]);
  // The field is emptied first because Type() would add the 6 to an amount already there.
  editor->AllowanceInfo->SetText({});
  Type(editor->AllowanceInfo, "6");
  Tap(editor->SaveButton);
  auto* child = Content<AllowanceScreen>();
  ASSERT_TRUE(child) << "her screen opens once she is saved";
  EXPECT_EQ(child->Name->Text(), "Ada");
  EXPECT_EQ(app.service.Child("Ada")["avatar"].toInt(), 4);
  EXPECT_EQ(Held("weekly"), Decimal(6));

  // A savings goal.
  Tap(child->AccountGoalsButton);
  auto* accounts = Content<AllowanceAccountsGoalsScreen>();
  ASSERT_TRUE(accounts);
  Tap(accounts->AddAccountButton);
  auto* account = Content<AdditionalAccountUpdateScreen>();
  ASSERT_TRUE(account);
  Type(account->NameInfo, "Kite");
  Tap(account->SavingsGoalToggle);
  Type(account->SavingsGoal, "20");
  Tap(account->SaveButton);
  // Comparing with the earlier pointer shows that saving goes back to the same list and doesn't
  // open a second one.
  ASSERT_EQ(Content<AllowanceAccountsGoalsScreen>(), accounts);
  EXPECT_EQ(Held("total", "Kite"), Decimal(0));
  Tap("Back");

  // A reward, a spend and a deduction from her main account.
  child = Content<AllowanceScreen>();
  ASSERT_TRUE(child);
  Tap(child->Reward);
  auto* reward = Content<SpendRewardScreen>();
  ASSERT_TRUE(reward);
  Type(reward->ValueSpendReward, "10");
  Type(reward->Description, "Tidy room");
  Tap(reward->Apply);
  Tap(child->Spend);
  auto* spend = Content<SpendRewardScreen>();
  ASSERT_TRUE(spend);
  Type(spend->ValueSpendReward, "2.5");
  Tap(spend->Apply);
  Tap(child->Punish);
  auto* punish = Content<PunishScreen>();
  ASSERT_TRUE(punish);
  Type(punish->DeductValue, "1");
  Tap(punish->ApplyButton);
  // 6.5 is built from whole numbers so that no binary fraction enters the comparison.
  EXPECT_EQ(Held("total"), Decimal(65) / Decimal(10)) << "10 - 2.50 - 1";

  // Three of it into the kite, from the account's own menu.
  Tap(child->AccountGoalsButton);
  accounts = Content<AllowanceAccountsGoalsScreen>();
  ASSERT_TRUE(accounts);
  ExtraAccountOrderItem* kite = accounts->ExtraAccountsScroll->Items().front();
  // The menu opens on the full-screen panel and not on the content panel, so it is waited for by
  // its own show time and fetched without Content().
  app.finger.Tap(kite->EditButton);
  app.device.Advance(AdditionalAccountEditPopupMenuScreen::TIME_SHOW + 0.1);
  auto* menu = qobject_cast<AdditionalAccountEditPopupMenuScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
  ASSERT_TRUE(menu);
  Tap(menu->TransferButton);
  auto* transfer = Content<AllowanceAccountsTransferScreen>();
  ASSERT_TRUE(transfer);
  // The swap turns the direction round, so that the money leaves the main account: 6.50 - 3 = 3.50
  // there and 0 + 3 = 3 in the kite.
  Tap(transfer->SwapButton);
  Type(transfer->TransferAmountEdit, "3");
  Tap(transfer->TransferButton);
  EXPECT_EQ(Held("total"), Decimal(35) / Decimal(10));
  EXPECT_EQ(Held("total", "Kite"), Decimal(3));
  Tap("Back");

  // Her next allowance held back.
  child = Content<AllowanceScreen>();
  ASSERT_TRUE(child);
  Tap(child->Punish);
  punish = Content<PunishScreen>();
  ASSERT_TRUE(punish);
  Tap(punish->WithholdButton);
  // One step up withholds one allowance, which the service holds as level -1. No money moves, so
  // the balances checked below are still those left by the transfer.
  Tap(punish->WithholdUp);
  Tap(punish->ApplyButton);
  EXPECT_EQ(app.service.Child("Ada")["level"].toInt(), -1);

  // What her screen and the home list show agrees with the service, to the cent.
  child = Content<AllowanceScreen>();
  ASSERT_TRUE(child);
  // The balance on her screen covers all accounts, 3.50 + 3 = 6.50, while totalDV below is the
  // main account's 3.50 alone.
  EXPECT_EQ(child->TotalBalance->Text(), ProfileLocale::AsCurrency(Decimal(65) / Decimal(10)));
  const AllowancePtr ada = AllowancesManager::Instance().CurrentAllowance();
  EXPECT_EQ(ada->totalDV, Held("total"));
  EXPECT_EQ(ada->GetAllAccountsTotal(), Decimal(65) / Decimal(10));
  EXPECT_EQ(ada->level, -1);
}

TEST_F(AChildsMoney, MayaTicksHerChoreWithAPhotoAndEachGuardedButtonAsksForTheRightPasscode) {
  // The family takes photos of chores done, guards a child's chores by her passcode, and Maya has one.
  UserDetails family;
  family.SetChildPassChores(true);
  family.SetChorePhotos(ChorePhotoType::ALLOW_PHOTOS);
  // Both updates are answered through callbacks. The count must reach 2 before the first tap, or
  // the journey could start without the photo rule or Maya's pin.
  int saved = 0;
  ProfileManager::Instance().UpdateProfile(family, {[&] { ++saved; }}, {});
  // A copy is edited and sent, so the manager's own record isn't touched by hand.
  Allowance maya(*AllowancesManager::Instance().SortedAllowances().front());
  ASSERT_EQ(maya.name, "Maya");
  maya.pin = "2468";
  AllowancesManager::Instance().UpdateAllowance(maya, {}, {}, {[&] { ++saved; }}, {});
  app.Settle();
  ASSERT_EQ(saved, 2);

  Tap("Maya");
  // The chore card doesn't come up at once, so the clock runs on before IsShowing is checked.
  app.device.Advance(6);
  auto* child = Content<AllowanceScreen>();
  ASSERT_TRUE(child);
  AllowanceChorePanel* card = child->ChorePanel;
  ASSERT_TRUE(card->IsShowing());
  // The chore's name and the room's picture are kept now, because the tick may change what the
  // card and the background show.
  const QString chore = card->Title->Text();
  const QString messyRoom = child->ThemeBack->Source();

  // The box opens the photo check, already ticked; a photo goes along with the tick.
  Tap(card->Done);
  auto* check = Content<ChoreItemCheckScreen>();
  ASSERT_TRUE(check);
  EXPECT_TRUE(check->DoneToggle->IsOn());
  // The picture must be waiting in the fake camera before the button asks for one.
  app.device.Camera().Offer(SamplePhoto("themes/theme_bedroom_clean.svg", {1200, 900}));
  Tap(check->TakePhotoButton);
  Tap(check->ApplyButton);
  app.device.Advance(3);
  QJsonObject done;
  for (const QJsonValue event :
       app.service.Do("/allowancegetevents", {{"allowancepk", QString::number(maya.allowancepk)}})
           .toObject()["choreevents"]
           .toArray()) {
    // Matches by name and tick. If the service has no such event, `done` stays empty and the next
    // check fails.
    if (event["chorename"].toString() == chore && event["done"].toInt() == 1) done = event.toObject();
  }
  EXPECT_FALSE(done.isEmpty()) << "the service holds the tick";
  EXPECT_FALSE(done["imageDone"].toString().isEmpty()) << "and the photo";
  child = Content<AllowanceScreen>();
  ASSERT_TRUE(child);
  EXPECT_NE(child->ThemeBack->Source(), messyRoom) << "the room moves on from the chore's mess";
  EXPECT_TRUE(child->Robot()) << "and the robot stays at work";

  // Behind the closed lock: Edit asks for the parental passcode, Chores for Maya's own.
  ProfileManager::Instance().Lock();
  Tap(child->Edit);
  EXPECT_TRUE(app.finger.Texts().contains("Enter the parental passcode"));
  Tap("Cancel");
  Tap(child->Chores);
  EXPECT_TRUE(app.finger.Texts().contains("Enter Maya's passcode or the parental passcode"));
  app.finger.Type("2468");
  app.Settle();
  EXPECT_EQ(app.screens->ContentNavigationPanel->CurrentPanel()->property("title").toString(), "Chores");
  EXPECT_TRUE(ProfileManager::Instance().IsLock()) << "a child's passcode opens her chores, not the lock";
}

TEST_F(AChildsMoney, TheFamilysOrderIsDraggedIntoPlaceAndAChildIsDeleted) {
  // Unlocked directly, since this journey is about the order and the deletion and no prompt should
  // come up on the way.
  ProfileManager::Instance().Unlock(QString("1234"));
  Tap("Settings");
  Tap("Family settings");
  Tap("Order of the children: My own order");
  auto* order = qobject_cast<ChildOrderScreen*>(app.screens->MainNavigationPanel->CurrentPanel());
  ASSERT_TRUE(order);
  Tap(order->CustomOrder);
  ChildOrderItem* first = order->Rows()[0];
  const QString lifted = first->Name->Text();
  const QPointF from = Finger::Middle(first);
  app.finger.Press(from);
  // The row is held still for a moment before it moves, as a long press lifts it for dragging.
  app.device.Advance(0.6);
  // Ten small moves cover three row heights. From the first of three rows that ends below the last
  // one.
  for (int step = 1; step <= 10; ++step) app.finger.MoveTo(from + QPointF(0, 3 * first->height() * step / 10));
  app.finger.Release();
  app.device.Advance(1);
  Tap(order->SaveButton);
  // The starting order of the names doesn't matter. They are sorted by the order number that the
  // service stored, so the last name is the child in the last place.
  QStringList stored = {"Maya", "Leo", "Nora"};
  std::ranges::stable_sort(stored, {},
                           [this](const QString& name) { return app.service.Child(name)["order"].toInt(); });
  EXPECT_EQ(stored.back(), lifted) << "dragged below the last child";

  Tap("Back");
  Tap("Children");
  Tap("Leo");
  auto* leo = Content<AllowanceScreen>();
  ASSERT_TRUE(leo);
  Tap(leo->Edit);
  auto* editor = Content<AllowanceUpdateScreen>();
  ASSERT_TRUE(editor);
  Tap(editor->Delete);
  Tap("Yes");
  // The manager's list is read after the deletion is confirmed: of the three children two must be
  // left, so nobody else was removed with Leo.
  QStringList left;
  for (const AllowancePtr& child : AllowancesManager::Instance().Allowances()) left << child->name;
  EXPECT_FALSE(left.contains("Leo"));
  EXPECT_EQ(left.size(), 2);
  EXPECT_FALSE(app.finger.Texts().contains("Leo")) << "the home list has let him go";
}

}  // namespace
}  // namespace kelvo
