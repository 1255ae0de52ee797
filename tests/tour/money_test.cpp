/*
 * Photographs the screens where a parent spends, rewards, punishes and transfers money, once per
 * device kind. Each test builds its own MoneyTour, which starts a sample app and goes to Maya's
 * screen, then opens one screen on the content panel and saves a picture. Tests that work the
 * controls first fetch the open screen from ContentNavigationPanel, so the screen has to be opened
 * before the cast.
 */
#include "core/allowances_manager.h"
#include "screens/children/punish_screen.h"
#include "screens/children/spend_reward_screen.h"
#include "screens/framework/screen_manager.h"
#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// Maya's money screens, as a parent opens them from her screen.
struct MoneyTour {
  explicit MoneyTour(DeviceKind kind) : app(LocalService::Content::Sample, Options{.device = kind}) {
    app.Start();
    Tour::OpenChild(app, "Maya");
  }

  void Open(PanelScreens type, const ScreenSettingsPtr& settings = nullptr) {
    app.screens->ShowScreenOnContentPanel(type, ShowType::Right, true, settings);
    app.Settle();
  }
  // Spending and rewarding share one screen type, and the Type in its settings picks between them,
  // so it is set before the screen opens.
  void OpenSpendReward(SpendRewardScreenSettings::ImpactScreenType type) {
    auto settings = std::make_shared<SpendRewardScreenSettings>();
    settings->Type = type;
    Open(PanelScreens::SpendReward, settings);
  }

  RunningApp app;
};

TEST_P(Tour, SpendReward) {
  MoneyTour tour(GetParam());
  tour.OpenSpendReward(SpendRewardScreenSettings::ImpactScreenType::Spend);
  auto* spend = qobject_cast<SpendRewardScreen*>(tour.app.screens->ContentNavigationPanel->CurrentPanel());
  // The cast gives null if another screen is on top, and the assertion then leaves the test before
  // the pointer is used.
  ASSERT_TRUE(spend);
  tour.app.finger.Tap(spend->ValueSpendReward);
  tour.app.finger.Type("4.5");
  // Type takes no target, so a tap on the field comes before its text.
  tour.app.finger.Tap(spend->Description);
  tour.app.finger.Type("Comic book");
  Save(tour.app.finger, "SpendReward");
}

TEST_P(Tour, SpendRewardReward) {
  MoneyTour tour(GetParam());
  tour.OpenSpendReward(SpendRewardScreenSettings::ImpactScreenType::Reward);
  auto* reward = qobject_cast<SpendRewardScreen*>(tour.app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(reward);
  tour.app.finger.Tap(reward->AccountSelect);
  tour.app.device.Advance(1);
  Save(tour.app.finger, "SpendReward-Reward");
}

TEST_P(Tour, Punish) {
  MoneyTour tour(GetParam());
  tour.Open(PanelScreens::Punish);
  Save(tour.app.finger, "Punish");
}

TEST_P(Tour, PunishWithhold) {
  MoneyTour tour(GetParam());
  tour.Open(PanelScreens::Punish);
  auto* punish = qobject_cast<PunishScreen*>(tour.app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(punish);
  tour.app.finger.Tap(punish->WithholdButton);
  // WithholdUp is tapped only once WithholdButton has been.
  tour.app.finger.Tap(punish->WithholdUp);
  tour.app.finger.Tap(punish->WithholdUp);
  tour.app.device.Advance(1);
  Save(tour.app.finger, "Punish-Withhold");
}

TEST_P(Tour, AccountTransfer) {
  MoneyTour tour(GetParam());
  auto settings = std::make_shared<AllowanceAccountsTransferScreenSettings>();
  settings->FromAccountIndex = 0;
  tour.Open(PanelScreens::AccountTransfer, settings);
  Save(tour.app.finger, "AccountTransfer");
  // The help overlay starts at the source account.
  tour.app.screens->ShowHelpScreen();
  tour.app.Settle();
  Save(tour.app.finger, "AccountTransfer-Help");
}

}  // namespace
}  // namespace kelvo
