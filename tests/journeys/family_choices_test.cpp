#include <gmock/gmock.h>

#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/model_delegate.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/children/allowance_item_view.h"
#include "screens/children/allowances_screen.h"
#include "screens/children/child_order_screen.h"
#include "screens/chores/chore_chart_screen.h"
#include "screens/chores/chore_item_check_screen.h"
#include "screens/chores/chores_screen.h"
#include "screens/framework/alert_screen.h"
#include "screens/settings/account_settings_screen.h"
#include "screens/settings/currency_picker_screen.h"
#include "screens/settings/timezone_picker_screen.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// A parent goes through the family's settings by taps, one after another, and after each looks at the screens that
// it governs. The sample family's device, lock open, on a phone.
struct FamilyChoices : testing::Test {
  void SetUp() override {
    app.Start();
    ProfileManager::Instance().Unlock(QString("1234"));
    app.Settle();
  }

  void Tap(QQuickItem* item) {
    app.finger.ScrollTo(item);
    app.device.Advance(1);
    app.finger.Tap(item);
    app.Settle();
  }
  void Tap(const QString& text) {
    app.finger.Tap(text);
    app.Settle();
  }
  template <typename Screen>
  Screen* Main() const {
    return qobject_cast<Screen*>(BaseScreen::FromTransform(app.screens->MainNavigationPanel->CurrentPanel()));
  }
  template <typename Screen>
  Screen* Content() const {
    return qobject_cast<Screen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  UserProfile& Profile() const { return *ProfileManager::Instance().CurrentUser(); }
  QJsonObject Held() { return app.service.Do("/login").toObject(); }

  // Back, as many times as it takes, until the tab bar shows; then its tab.
  void ToTab(const QString& tab) {
    for (int i = 0; i < 6; ++i) {
      if (QQuickItem* button = app.finger.Find(tab); button && !app.finger.Find(Tr("COMMON_BACK"))) {
        Tap(button);
        return;
      }
      QQuickItem* back = app.finger.Find(Tr("COMMON_BACK"));
      if (!back) break;
      Tap(back);
    }
    Tap(tab);
  }
  // The family's settings, reached from the settings tab.
  AccountSettingsScreen* Settings() {
    AccountSettingsScreen* open = Main<AccountSettingsScreen>();
    if (!open) {
      ToTab(Tr("BOTTOM_PANEL_SETTINGS"));
      open = Main<AccountSettingsScreen>();
    }
    if (!open) {
      Tap(Tr("SEETINGS_SCREEN_ACCOUNT_SETTINGS"));
      open = Main<AccountSettingsScreen>();
    }
    // Scrolled down, as the lower cards are made only then.
    if (open) app.finger.ScrollThroughParts(open);
    return open;
  }
  // One switch or option of the family's settings tapped; whatever it says afterwards is read and closed.
  void Choose(Toggle* AccountSettingsScreen::*control) {
    AccountSettingsScreen* settings = Settings();
    ASSERT_TRUE(settings);
    Tap(settings->*control);
    CloseAlert();
  }
  // The same for a switch of one of the cards further down.
  template <typename Part>
  void Choose(QPointer<Part> AccountSettingsScreen::*part, Toggle* Part::*control) {
    AccountSettingsScreen* settings = Settings();
    ASSERT_TRUE(settings && settings->*part);
    Tap((settings->*part)->*control);
    CloseAlert();
  }
  // The text of the alert on top, which its first button then closes; empty without one.
  QString CloseAlert() {
    auto* alert = qobject_cast<AlertScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
    if (!alert) return {};
    QString texts = app.finger.Texts(alert).join('|');
    if (app.finger.Find(Tr("ALERT_SCREEN_OK"), alert)) Tap(Tr("ALERT_SCREEN_OK"));
    return texts;
  }

  // The home list, as the children's tab shows it.
  std::vector<AllowanceItemView*> HomeRows() {
    ToTab(Tr("BOTTOM_PANEL_ALLOWANCES"));
    auto* home = Main<AllowancesScreen>();
    return home ? home->AllowancesScroll->Rows() : std::vector<AllowanceItemView*>{};
  }
  // A child's chores on `day`, opened from the children's tab.
  ChoresScreen* ChoresOn(const QString& child, const TQDate& day) {
    HomeRows();
    Tap(child);
    app.device.Advance(2);
    Tap(Tr("ALLOWANCE_SCREEN_CHORES"));
    auto* chores = Content<ChoresScreen>();
    if (!chores) return nullptr;
    chores->SetCurrentDayChores(day, false);
    app.device.Advance(1);
    return chores;
  }
  static ChoreEventItem* Row(ChoresScreen* chores, const QString& name) {
    ChoreEventItem* found = nullptr;
    chores->ChoresScroll->ForEachItemDo([&](BaseScrollItem* item) {
      if (auto* row = qobject_cast<ChoreEventItem*>(item); row && row->isVisible() && row->Title->Text() == name) {
        found = row;
      }
    });
    return found;
  }
  static QStringList Shown(ChoresScreen* chores) {
    QStringList names;
    for (const ChoreEventInfoPtr& info : chores->ShownChores()) names << info->ChoreName;
    return names;
  }
  // Whether the service holds a child's chore as done on `day`.
  bool StoredDone(const QString& child, const QString& chore, const TQDate& day) {
    const QString date = day.ToIsoDateString();
    const QString key = QString::number(app.service.ChildKey(child));
    const QJsonValue history = app.service.Do("/allowancegetevents", {{"allowancepk", key}});
    for (const QJsonValue event : history["choreevents"].toArray()) {
      if (event["chorename"].toString() == chore && event["date"].toString() <= date &&
          date <= event["enddate"].toString()) {
        return event["done"].toInt() == 1;
      }
    }
    return false;
  }
  // A day of the strip on which a child has `chore` still to do, searching from `from` by `step` days.
  std::optional<TQDate> OpenDayOf(ChoresScreen* chores, const QString& chore, TQDate from, int step) {
    const auto [first, last] = chores->DayRange();
    for (TQDate day = from; first <= day && day <= last; day = day + step) {
      chores->SetCurrentDayChores(day, false);
      app.device.Advance(1);
      for (const ChoreEventInfoPtr& info : chores->ShownChores())
        if (info->ChoreName == chore && !info->Done) return day;
    }
    return std::nullopt;
  }

  RunningApp app;
  const TQDate today = FamilyToday();
};

TEST_F(FamilyChoices, TheHomeListShowsTheMoneyAndTheOrderThatTheFamilyChose) {
  ASSERT_TRUE(Held()["showsavings"].toInt() == 1 && Held()["showribbon"].toInt() == 1);
  const auto totals = [this] {
    QStringList shown;
    for (const AllowanceItemView* row : HomeRows()) shown << row->Total->Text();
    return shown;
  };
  const auto ribbons = [this] {
    int marked = 0;
    for (const AllowanceItemView* row : HomeRows()) marked += row->HasMaxMark();
    return marked;
  };
  ASSERT_THAT(totals(), Not(Contains(QString())));
  ASSERT_EQ(ribbons(), 1);

  Choose(&AccountSettingsScreen::Account, &AccountSettingsAccount::ShowSavings);
  EXPECT_EQ(Held()["showsavings"].toInt(), 0);
  EXPECT_EQ(totals(), QStringList(3, QString())) << "no money on the list";
  Choose(&AccountSettingsScreen::Account, &AccountSettingsAccount::ShowRibbon);
  EXPECT_EQ(ribbons(), 0);
  Choose(&AccountSettingsScreen::Account, &AccountSettingsAccount::ShowSavings);
  Choose(&AccountSettingsScreen::Account, &AccountSettingsAccount::ShowRibbon);
  EXPECT_THAT(totals(), Not(Contains(QString())));
  EXPECT_EQ(ribbons(), 1);

  // Another currency: every balance on the list is written in it at once.
  AccountSettingsScreen* settings = Settings();
  Tap(settings->Account->CurrencyButton);
  auto* picker = Main<CurrencyPickerScreen>();
  ASSERT_TRUE(picker);
  const QString code = picker->Rows().at(1)->key;
  Tap(qobject_cast<CurrencyItem*>(picker->ScrollCurrencies->GetViewItemForIndex(1)));
  ASSERT_EQ(Held()["currency"].toString(), code);
  const ProfileLocale::Currency* currency = ProfileLocale::GetCurrencyForCode(code);
  ASSERT_TRUE(currency);
  for (const AllowanceItemView* row : HomeRows()) {
    const AllowancePtr child = AllowancesManager::Instance().GetAllowance(row->AllowancePk());
    ASSERT_TRUE(child);
    EXPECT_EQ(row->Total->Text(), ProfileLocale::AsCurrency(child->GetAllAccountsTotal()));
    EXPECT_THAT(row->Total->Text().toStdString(), HasSubstr(currency->symbol.toStdString()));
  }

  // The children by name, Z to A, then by their money.
  settings = Settings();
  Tap(settings->Account->ChildOrderButton);
  auto* order = Content<ChildOrderScreen>() ? Content<ChildOrderScreen>() : Main<ChildOrderScreen>();
  ASSERT_TRUE(order);
  Tap(order->NameDescending);
  Tap(order->SaveButton);
  CloseAlert();
  QStringList names;
  for (const AllowanceItemView* row : HomeRows()) names << row->Name->Text();
  EXPECT_EQ(names, QStringList({"Nora", "Maya", "Leo"}));
  settings = Settings();
  Tap(settings->Account->ChildOrderButton);
  order = Content<ChildOrderScreen>() ? Content<ChildOrderScreen>() : Main<ChildOrderScreen>();
  ASSERT_TRUE(order);
  Tap(order->TotalHighestFirst);
  Tap(order->SaveButton);
  CloseAlert();
  Decimal last(1'000'000);
  for (const AllowanceItemView* row : HomeRows()) {
    const Decimal total = AllowancesManager::Instance().GetAllowance(row->AllowancePk())->GetAllAccountsTotal();
    EXPECT_LE(total, last) << row->Name->Text().toStdString();
    last = total;
  }
}

TEST_F(FamilyChoices, TheChoreRulesHoldOnAChildsDays) {
  Profile().chorephotos = ChorePhotoType::NONE;
  ASSERT_EQ(Held()["allowfuturechores"].toInt(), 0);
  const QString bed = "Make your bed";

  // A chore of tomorrow is refused once the lock is closed, until the family allows days to come.
  ProfileManager::Instance().Lock();
  ChoresScreen* chores = ChoresOn("Maya", today + 1);
  ASSERT_TRUE(chores);
  ASSERT_TRUE(Row(chores, bed));
  Tap(Row(chores, bed)->Done);
  EXPECT_THAT(CloseAlert().toStdString(), HasSubstr(Tr("CHORES_FUTURE_NOT_ALLOWED").toStdString()));
  EXPECT_FALSE(StoredDone("Maya", bed, today + 1));
  ProfileManager::Instance().Unlock(QString("1234"));
  Choose(&AccountSettingsScreen::Chores, &AccountSettingsChores::CheckFutureChores);
  ProfileManager::Instance().Lock();
  chores = ChoresOn("Maya", today + 1);
  Tap(Row(chores, bed)->Done);
  EXPECT_EQ(CloseAlert(), QString());
  EXPECT_TRUE(StoredDone("Maya", bed, today + 1));

  // Days gone by likewise.
  ProfileManager::Instance().Unlock(QString("1234"));
  Choose(&AccountSettingsScreen::Chores, &AccountSettingsChores::CheckPastChores);
  ProfileManager::Instance().Lock();
  chores = ChoresOn("Maya", today);
  const std::optional<TQDate> before = OpenDayOf(chores, bed, today - 1, -1);
  ASSERT_TRUE(before) << "a day gone by with the bed left unmade";
  Tap(Row(chores, bed)->Done);
  EXPECT_THAT(CloseAlert().toStdString(), HasSubstr(Tr("CHORES_PAST_NOT_ALLOWED").toStdString()));
  EXPECT_FALSE(StoredDone("Maya", bed, *before));
  ProfileManager::Instance().Unlock(QString("1234"));
  Choose(&AccountSettingsScreen::Chores, &AccountSettingsChores::CheckPastChores);

  // The dishwasher is a reward chore of Leo's today: first it waits for today's required chores, then it hides until
  // they are done, then it may be done in any order.
  const QString dishes = "Empty the dishwasher";
  Choose(&AccountSettingsScreen::Chores, &AccountSettingsChores::CheckRequiredChoresFirst);
  chores = ChoresOn("Leo", today);
  ASSERT_TRUE(Row(chores, dishes));
  Tap(Row(chores, dishes)->Done);
  EXPECT_THAT(CloseAlert().toStdString(), HasSubstr(Tr("CHORES_MUST_DO_REQUIRED_FIRST").toStdString()));
  EXPECT_FALSE(StoredDone("Leo", dishes, today));
  Choose(&AccountSettingsScreen::Chores, &AccountSettingsChores::CheckHideRewardChoresUntilRequiredDone);
  chores = ChoresOn("Leo", today);
  EXPECT_THAT(Shown(chores), Not(Contains(dishes)));
  EXPECT_THAT(Shown(chores), Contains(bed));
  Choose(&AccountSettingsScreen::Chores, &AccountSettingsChores::CheckChoresAnyOrder);
  chores = ChoresOn("Leo", today);
  ASSERT_TRUE(Row(chores, dishes));
  Tap(Row(chores, dishes)->Done);
  EXPECT_EQ(CloseAlert(), QString());
  EXPECT_TRUE(StoredDone("Leo", dishes, today));

  // With photos on, a tick goes by the photo check first.
  Choose(&AccountSettingsScreen::Chores, &AccountSettingsChores::CheckAllowChorePhotos);
  chores = ChoresOn("Leo", today);
  ASSERT_TRUE(Row(chores, bed));
  ASSERT_FALSE(Row(chores, bed)->IsChecked());
  Tap(Row(chores, bed)->Done);
  auto* check = Content<ChoreItemCheckScreen>();
  ASSERT_TRUE(check);
  EXPECT_FALSE(StoredDone("Leo", bed, today)) << "nothing before Apply";
  Tap(check->ApplyButton);
  EXPECT_TRUE(StoredDone("Leo", bed, today));
  Choose(&AccountSettingsScreen::Chores, &AccountSettingsChores::CheckNoChorePhotos);

  // Only parents tick: a locked tick asks for the passcode.
  Choose(&AccountSettingsScreen::Chores, &AccountSettingsChores::CheckParentCheckChores);
  ProfileManager::Instance().Lock();
  chores = ChoresOn("Leo", today);
  const QString dog = "Walk the dog";
  ASSERT_TRUE(Row(chores, dog));
  ASSERT_FALSE(Row(chores, dog)->IsChecked());
  Tap(Row(chores, dog)->Done);
  EXPECT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  app.finger.Type("1234");
  app.Settle();
  EXPECT_TRUE(StoredDone("Leo", dog, today));
}

TEST_F(FamilyChoices, RewardChoresArePaidAtOnceOrWaitForApproval) {
  Profile().chorephotos = ChorePhotoType::NONE;
  const QString dishes = "Empty the dishwasher";
  // All of Leo's money: a payment is shared out between his main account and his goals.
  const auto total = [this] {
    const QJsonObject leo = app.service.Child("Leo");
    Decimal sum = *Decimal::Parse(leo["total"].toString());
    for (const QJsonValue account : leo["extraaccounts"].toArray())
      sum = sum + *Decimal::Parse(account["total"].toString());
    return sum;
  };

  ASSERT_EQ(Held()["autoapprovechores"].toInt(), 0) << "the sample family approves them";
  ChoresScreen* chores = ChoresOn("Leo", today);
  std::optional<TQDate> found = OpenDayOf(chores, dishes, today, -1);
  ASSERT_TRUE(found);
  TQDate day = *found;
  Decimal before = total();
  Tap(Row(chores, dishes)->Done);
  EXPECT_TRUE(StoredDone("Leo", dishes, day));
  EXPECT_EQ(total(), before) << "waits for approval";

  Choose(&AccountSettingsScreen::AutoChores);
  EXPECT_EQ(Held()["autoapprovechores"].toInt(), 1);
  chores = ChoresOn("Leo", today);
  found = OpenDayOf(chores, dishes, day - 1, -1);
  ASSERT_TRUE(found) << "another day gone by with the dishwasher full";
  day = *found;
  before = total();
  Tap(Row(chores, dishes)->Done);
  EXPECT_TRUE(StoredDone("Leo", dishes, day));
  EXPECT_EQ(total(), before + Decimal(75) / Decimal(100)) << "paid at once";
}

TEST_F(FamilyChoices, ThePayDayMovesTheChartsPeriodAndTheTimeZoneMovesToday) {
  // Paid on Mondays instead of Saturdays: the chart brackets Monday 10 to Sunday 16 March.
  AccountSettingsScreen* settings = Settings();
  ASSERT_TRUE(settings->Weekly->IsOn());
  Tap(settings->Weekly);
  ASSERT_TRUE(settings->DayOfWeek->WeekPanel->isVisible());
  Tap("Monday");
  CloseAlert();
  ASSERT_EQ(Held()["allowanceoffset"].toInt(), 0);
  HomeRows();
  Tap(Tr("ALLOWANCES_SCREEN_CHORE_CHART"));
  auto* chart = Content<ChoreChartScreen>();
  ASSERT_TRUE(chart);
  const ChoreChartPeriod period = CurrentChoreChartPeriod(Profile(), today);
  EXPECT_EQ(period.left, TQDate(2025, 3, 10));
  EXPECT_EQ(period.right, TQDate(2025, 3, 16));
  EXPECT_EQ(chart->Period().left, period.left) << "the chart that shows";

  // A zone fourteen hours ahead of the family's: it is tomorrow there, and a child's chores open on that day.
  settings = Settings();
  Tap(settings->Account->TimeZoneButton);
  CloseAlert();
  auto* zones = Main<TimeZonePickerScreen>();
  ASSERT_TRUE(zones);
  const int last = static_cast<int>(zones->Rows().size()) - 1;
  zones->ScrollView->SetScrollToIndex(last);
  app.device.Advance(1);
  auto* row = qobject_cast<TimezoneItem*>(zones->ScrollView->GetViewItemForIndex(last));
  ASSERT_TRUE(row);
  const QString zone = row->DataAs<TimezoneInfo>()->name;
  Tap(row);
  ASSERT_EQ(Held()["timezone"].toString(), zone);
  EXPECT_EQ(FamilyToday(), today + 1) << zone.toStdString();
  ChoresScreen* chores = ChoresOn("Maya", today + 1);
  ASSERT_TRUE(chores);
  const auto [first, lastDay] = chores->DayRange();
  EXPECT_LE(first, today + 1 - 7);
  EXPECT_GE(lastDay, today + 1 + 7) << "the strip stands around the new today";
}

}  // namespace
}  // namespace kelvo
