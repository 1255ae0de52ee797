#include <gmock/gmock.h>

#include "core/allowances_manager.h"
#include "model/profile_locale.h"
#include "robot/pictures/avatars_screen.h"
#include "screens/children/additional_account_edit_popup_menu_screen.h"
#include "screens/children/additional_account_update_screen.h"
#include "screens/children/allowance_accounts_goals_screen.h"
#include "screens/children/allowance_accounts_transfer_screen.h"
#include "screens/children/allowance_screen.h"
#include "screens/children/allowance_update_screen.h"
#include "screens/children/extra_account_order_item.h"
#include "screens/children/punish_screen.h"
#include "screens/children/spend_reward_screen.h"
#include "screens/framework/passcode_screen.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

// The sample family's device with the parental lock closed, used only by taps and keys.
struct AChildsMoney : testing::Test {
  void SetUp() override { app.Start(); }

  template <typename Screen>
  Screen* Content() const {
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
  void Type(QQuickItem* field, const QString& text) {
    app.finger.Tap(field);
    app.finger.Type(text);
  }
  // The amount that the service holds, in the app's money.
  Decimal Held(const QString& field, const QString& account = {}) {
    const QJsonObject child = app.service.Child("Ada");
    if (account.isEmpty()) return *Decimal::Parse(child[field].toString());
    for (const QJsonValue& extra : child["extraaccounts"].toArray()) {
      if (extra["name"].toString() == account) return *Decimal::Parse(extra["total"].toString());
    }
    return Decimal(-1);
  }

  RunningApp app;
};

TEST_F(AChildsMoney, ANewChildGetsAGoalAndHerMoneyMovesAsThePlanSays) {
  // A new child behind the parental passcode, with a drawing of her own and her allowance.
  Tap("Add child");
  ASSERT_TRUE(AsksForAPasscode()) << "adding a child is for parents";
  app.finger.Type("1234");
  app.Settle();
  auto* editor = Content<AllowanceUpdateScreen>();
  ASSERT_TRUE(editor);
  Type(editor->NameInfo, "Ada");
  Tap(editor->PictureButton);
  Tap("Choose an avatar");
  auto* grid = Content<AvatarsScreen>();
  ASSERT_TRUE(grid);
  Tap(grid->Items()[3]);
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
  EXPECT_EQ(Held("total"), Decimal(65) / Decimal(10)) << "10 - 2.50 - 1";

  // Three of it into the kite, from the account's own menu.
  Tap(child->AccountGoalsButton);
  accounts = Content<AllowanceAccountsGoalsScreen>();
  ASSERT_TRUE(accounts);
  ExtraAccountOrderItem* kite = accounts->ExtraAccountsScroll->Items().front();
  app.finger.Tap(kite->EditButton);
  app.device.Advance(AdditionalAccountEditPopupMenuScreen::TIME_SHOW + 0.1);
  auto* menu = qobject_cast<AdditionalAccountEditPopupMenuScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
  ASSERT_TRUE(menu);
  Tap(menu->TransferButton);
  auto* transfer = Content<AllowanceAccountsTransferScreen>();
  ASSERT_TRUE(transfer);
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
  Tap(punish->WithholdUp);
  Tap(punish->ApplyButton);
  EXPECT_EQ(app.service.Child("Ada")["level"].toInt(), -1);

  // What her screen and the home list show agrees with the service, to the cent.
  child = Content<AllowanceScreen>();
  ASSERT_TRUE(child);
  EXPECT_EQ(child->TotalBalance->Text(), ProfileLocale::AsCurrency(Decimal(65) / Decimal(10)));
  const AllowancePtr ada = AllowancesManager::Instance().CurrentAllowance();
  EXPECT_EQ(ada->totalDV, Held("total"));
  EXPECT_EQ(ada->GetAllAccountsTotal(), Decimal(65) / Decimal(10));
  EXPECT_EQ(ada->level, -1);
}

}  // namespace
}  // namespace kelvo
