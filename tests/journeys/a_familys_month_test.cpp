#include <gmock/gmock.h>

#include "app/app.h"
#include "controls/canvas_window.h"
#include "controls/fields/tq_rich_input_field.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/model_delegate.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"
#include "screens/children/additional_account_update_screen.h"
#include "screens/children/allowance_accounts_goals_screen.h"
#include "screens/children/allowance_item_view.h"
#include "screens/children/allowance_screen.h"
#include "screens/children/allowance_update_screen.h"
#include "screens/children/allowances_screen.h"
#include "screens/children/spend_reward_screen.h"
#include "screens/chore_editor/multi_chore_assign_screen.h"
#include "screens/chore_editor/multi_chore_edit_screen.h"
#include "screens/chore_editor/multi_chore_select_assignees_screen.h"
#include "screens/chores/chores_screen.h"
#include "screens/framework/passcode_screen.h"
#include "screens/framework/screen_manager.h"
#include "screens/ledger/approve_item.h"
#include "screens/ledger/approve_partial_allowance_screen.h"
#include "screens/ledger/approve_screen.h"
#include "screens/settings/account_settings_screen.h"
#include "screens/settings/period_setup_screen.h"
#include "support/finger.h"
#include "support/local_service.h"

namespace kelvo {
namespace {

constexpr char kLogin[] = "parent@example.com";
constexpr char kPasscode[] = "2580";

// A new family's first four weeks, on one phone against the local service, by taps and keys only: it signs up, adds
// two children, a goal and three chores, and then lives day by day, ticking chores off, approving and spending. The
// money is worked out by hand at the end.
struct AFamilysMonth : testing::Test {
  void SetUp() override {
    app = std::make_unique<App>();
    app->Start();
    finger = std::make_unique<Finger>(device, app->Window());
    Settle();
  }

  void Settle() {
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(device.WaitForAnswers());
      device.Advance(1);
    }
  }
  // A tap, and the parental passcode if that is what comes up.
  void Tap(QQuickItem* item) {
    finger->ScrollTo(item);
    device.Advance(0.5);
    finger->Tap(item);
    Settle();
    if (!finger->All<PasscodeScreen>().empty() && finger->Find(Tr("PASSCODE_SCREEN_ENTER_PARENTAL"))) {
      finger->Type(kPasscode);
      Settle();
    }
  }
  void Tap(const QString& text) {
    QQuickItem* item = finger->Find(text);
    ASSERT_TRUE(item) << text.toStdString() << " among " << finger->Texts().join(" | ").toStdString();
    Tap(item);
  }
  void Type(TQ_RichInputField* field, const QString& text) {
    Tap(field);
    finger->Key(Qt::Key_A, Qt::ControlModifier);
    finger->Key(Qt::Key_Backspace);
    finger->Type(text);
    device.Advance(0.2);
  }
  template <typename Screen>
  Screen* Shown() const {
    for (NavigationController* panel : {app->Screens().ScreenNavigationPanel, app->Screens().ContentNavigationPanel,
                                        app->Screens().MainNavigationPanel}) {
      if (auto* screen = qobject_cast<Screen*>(BaseScreen::FromTransform(panel->CurrentPanel()))) return screen;
    }
    return nullptr;
  }
  // Back, as often as it takes, to the tab bar; then a tab.
  void ToTab(const QString& tab) {
    for (int i = 0; i < 6 && finger->Find(Tr("COMMON_BACK")); ++i) Tap(Tr("COMMON_BACK"));
    Tap(tab);
  }
  AllowanceScreen* OpenChild(const QString& name) {
    ToTab(Tr("BOTTOM_PANEL_ALLOWANCES"));
    Tap(name);
    device.Advance(2);
    return Shown<AllowanceScreen>();
  }

  // All of a child's money as the service holds it, and as the home list shows it.
  Decimal Held(const QString& name, const QString& account = {}) {
    const QJsonObject child = service.Child(name, kLogin);
    Decimal sum = account.isEmpty() ? *Decimal::Parse(child["total"].toString()) : Decimal(0);
    for (const QJsonValue extra : child["extraaccounts"].toArray())
      if (account.isEmpty() || extra["name"].toString() == account)
        sum = sum + *Decimal::Parse(extra["total"].toString());
    return sum;
  }
  QString HomeTotal(const QString& name) {
    ToTab(Tr("BOTTOM_PANEL_ALLOWANCES"));
    for (const AllowanceItemView* row : Shown<AllowancesScreen>()->AllowancesScroll->Rows())
      if (row->Name->Text() == name) return row->Total->Text();
    return {};
  }

  void AddChild(const QString& name, const QString& weekly) {
    ToTab(Tr("BOTTOM_PANEL_ALLOWANCES"));
    Tap(Tr("ALLOWANCES_SCREEN_ADD_CHILD"));
    auto* editor = Shown<AllowanceUpdateScreen>();
    ASSERT_TRUE(editor);
    Type(editor->NameInfo, name);
    Type(editor->AllowanceInfo, weekly);
    Tap(editor->SaveButton);
    ASSERT_TRUE(Shown<AllowanceScreen>()) << name.toStdString();
  }
  // A new chore from the assignment grid, every day from today unless it is a reward.
  void AddChore(const QString& name, const QStringList& children, const QString& reward = {}) {
    ToTab(Tr("BOTTOM_PANEL_ALLOWANCES"));
    Tap(Tr("ALLOWANCES_SCREEN_ASSIGN_CHORES"));
    auto* grid = Shown<MultiChoreAssignScreen>();
    ASSERT_TRUE(grid);
    Tap(grid->Add);
    auto* editor = Shown<MultiChoreEditScreen>();
    ASSERT_TRUE(editor);
    Type(editor->Name, name);
    Tap(editor->AssigneesToggle);
    Tap(editor->SelectAssignees);
    auto* choose = Shown<MultiChoreSelectAssigneesScreen>();
    ASSERT_TRUE(choose);
    for (MultiChoreSelectAssigneeItem* row : choose->Items())
      if (children.contains(row->nameText->Text())) Tap(row->check);
    Tap(Tr("COMMON_OK"));
    if (!reward.isEmpty()) {
      Tap(editor->OptionsToggle);
      Tap(editor->Reward);
      Type(editor->RewardValue, reward);
    }
    Tap(editor->Save);
    ASSERT_FALSE(Shown<MultiChoreEditScreen>()) << name.toStdString();
  }
  // Ticks a child's chores of today that are named.
  void Tick(const QString& child, const QStringList& chores) {
    OpenChild(child);
    Tap(Tr("ALLOWANCE_SCREEN_CHORES"));
    auto* list = Shown<ChoresScreen>();
    ASSERT_TRUE(list);
    // The list is built again once a tick is saved, so a row is looked up each time.
    const auto row = [list](const QString& chore) -> ChoreEventItem* {
      ChoreEventItem* found = nullptr;
      list->ChoresScroll->ForEachItemDo([&](BaseScrollItem* item) {
        if (auto* view = qobject_cast<ChoreEventItem*>(item); view && view->isVisible() && view->Title->Text() == chore)
          found = view;
      });
      return found;
    };
    for (const QString& chore : chores) {
      ASSERT_TRUE(row(chore)) << child.toStdString() << ": " << chore.toStdString() << " on day " << day;
      if (!row(chore)->IsChecked()) Tap(row(chore)->Done);
      ASSERT_TRUE(row(chore));
      EXPECT_TRUE(row(chore)->IsChecked()) << child.toStdString() << ": " << chore.toStdString() << " on day " << day;
    }
  }
  void Spend(const QString& child, const QString& amount, const QString& what) {
    AllowanceScreen* screen = OpenChild(child);
    ASSERT_TRUE(screen);
    Tap(screen->Spend);
    auto* spend = Shown<SpendRewardScreen>();
    ASSERT_TRUE(spend);
    Type(spend->ValueSpendReward, amount);
    Type(spend->Description, what);
    Tap(spend->Apply);
  }

  LocalService service{LocalService::Content::Empty};
  TestDevice device{service.AppOptions()};
  std::unique_ptr<App> app;
  std::unique_ptr<Finger> finger;
  int day = 0;
};

TEST_F(AFamilysMonth, SignUpChildrenChoresFourWeeksAndTheMoneyToTheCent) {
  // Signing up, with a passcode and Saturday as pay day.
  const auto fill = [this](int field, const QString& text) { Type(finger->All<TQ_RichInputField>().at(field), text); };
  // The local service's helpers sign in with its sample password.
  fill(0, kLogin);
  fill(1, LocalService::kPassword);
  fill(2, LocalService::kPassword);
  Tap(Tr("LOGIN_SCREEN_SIGNUP"));
  Tap(Tr("ALERT_SCREEN_YES"));
  Tap(Tr("CREATE_PASSCODE_SCREEN_CREATE_PASSCODE"));
  finger->Type(kPasscode);
  Settle();
  finger->Type(kPasscode);
  Settle();
  auto* period = Shown<PeriodSetupScreen>();
  ASSERT_TRUE(period);
  Tap(period->Week);
  Tap("Saturday");
  Tap(period->Save);
  Tap(Tr("PROMPT_SCREEN_CLOSE"));
  ASSERT_TRUE(Shown<AllowancesScreen>());

  // Pocket money is paid when every required chore was done; reward chores are paid at once.
  ToTab(Tr("BOTTOM_PANEL_SETTINGS"));
  Tap(Tr("SEETINGS_SCREEN_ACCOUNT_SETTINGS"));
  auto* settings = Shown<AccountSettingsScreen>();
  ASSERT_TRUE(settings);
  Tap(settings->AllDone);
  Tap(settings->AutoChores);
  ASSERT_EQ(service.Do("/login", {}, kLogin).toObject()["autoapprove"].toInt(), 2);

  // Two children; Ada saves half of what she gets for a kite.
  AddChild("Ada", "5");
  AddChild("Ben", "3");
  AllowanceScreen* ada = OpenChild("Ada");
  ASSERT_TRUE(ada);
  Tap(ada->AccountGoalsButton);
  auto* accounts = Shown<AllowanceAccountsGoalsScreen>();
  ASSERT_TRUE(accounts);
  Tap(accounts->AddAccountButton);
  auto* kite = Shown<AdditionalAccountUpdateScreen>();
  ASSERT_TRUE(kite);
  Type(kite->NameInfo, "Kite");
  Tap(kite->AutoDepositToggle);
  Type(kite->AutoDepositPercent, "50");
  Tap(kite->SavingsGoalToggle);
  Type(kite->SavingsGoal, "20");
  Tap(kite->SaveButton);

  AddChore("Feed the fish", {"Ada"});
  AddChore("Make your bed", {"Ben"});
  AddChore("Water the plants", {"Ben"}, "0.5");

  // Four weeks. Ada forgets the fish one Tuesday; Ben waters the plants every other day.
  const TQDate first = FamilyToday();
  ASSERT_EQ(first, TQDate(2025, 3, 12));
  int watered = 0;
  for (day = 0; day < 28; ++day) {
    if (first + day != TQDate(2025, 3, 18)) Tick("Ada", {"Feed the fish"});
    QStringList ben{"Make your bed"};
    if (day % 2 == 0) {
      ben << "Water the plants";
      ++watered;
    }
    Tick("Ben", ben);
    if (first + day == TQDate(2025, 3, 26)) Spend("Ada", "3.25", "A book about kites");
    if (first + day == TQDate(2025, 4, 2)) Spend("Ben", "4", "Comic");
    service.NextDay();
    Settle();
  }
  ASSERT_EQ(FamilyToday(), TQDate(2025, 4, 9));

  // Ada's payment of 22 March waits: half of it is approved.
  ada = OpenChild("Ada");
  ASSERT_TRUE(ada);
  Tap(ada->Approve);
  auto* approval = Shown<ApproveScreen>();
  ASSERT_TRUE(approval);
  ApproveItem* waiting = nullptr;
  for (ApproveItem* row : finger->All<ApproveItem>())
    if (row->Info()->IsAllowanceEvent() && !row->Info()->isApproved()) waiting = row;
  ASSERT_TRUE(waiting) << "one payment waits";
  Tap(waiting->Approve);
  auto* part = Shown<ApprovePartialAllowanceScreen>();
  ASSERT_TRUE(part);
  Type(part->AmountApproveEntry, "2.5");
  Tap(part->OKButton);
  Tap(approval->Apply);

  // By hand. Ada: paid 5 on 15 March, 2.50 of 5 for 22 March, 5 on 29 March and 5 on 5 April, 17.50 in all, half of
  // each into the kite; 3.25 spent from her main account.
  const Decimal cent = Decimal(1) / Decimal(100);
  EXPECT_EQ(Held("Ada", "Kite"), 875 * cent);
  EXPECT_EQ(Held("Ada"), 1425 * cent);
  // Ben: four payments of 3 and fourteen waterings of 0.50, less the comic.
  ASSERT_EQ(watered, 14);
  EXPECT_EQ(Held("Ben"), 1500 * cent);
  EXPECT_EQ(HomeTotal("Ada"), ProfileLocale::AsCurrency(1425 * cent));
  EXPECT_EQ(HomeTotal("Ben"), ProfileLocale::AsCurrency(1500 * cent));
}

}  // namespace
}  // namespace kelvo
