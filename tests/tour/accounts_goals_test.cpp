/*
 * Reaches a child's accounts and goals by tapping through the app, then saves pictures of the page
 * at rest, with a row's menu open, during a drag, with the account editor open and with no
 * accounts. AccountsTour does the signing in and the walking in its constructor. The tests check
 * Screen() before they go on, since it is null when the walk ended on another screen.
 */
#include "core/profile_manager.h"
#include "screens/children/additional_account_update_screen.h"
#include "screens/children/allowance_accounts_goals_screen.h"
#include "screens/children/allowance_screen.h"
#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The sample family signed in on this kind of device, with Maya's accounts and goals open.
struct AccountsTour {
  explicit AccountsTour(DeviceKind kind, const QString& name = "Maya")
      : app(LocalService::Content::Sample, Options{.device = kind}) {
    app.Start();
    if (ProfileManager::Instance().IsLock()) ProfileManager::Instance().Unlock(QString("1234"));
    app.finger.Tap(name);
    app.device.Advance(6);
    // A gtest ASSERT cannot be used in a constructor, so a missed child screen is passed over here
    // and shows up as a null Screen() in the test.
    auto* child = qobject_cast<AllowanceScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
    if (child) app.finger.Tap(child->AccountGoalsButton);
    app.Settle();
  }
  // Asks the panel afresh at each call, so the result is null while the account editor is on top.
  AllowanceAccountsGoalsScreen* Screen() const {
    return qobject_cast<AllowanceAccountsGoalsScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }

  RunningApp app;
};

TEST_P(Tour, AllowanceAccountsGoals) {
  AccountsTour tour(GetParam());
  ASSERT_TRUE(tour.Screen());
  Save(tour.app.finger, "AllowanceAccountsGoals");

  const std::vector<ExtraAccountOrderItem*> rows = tour.Screen()->ExtraAccountsScroll->Items();
  ASSERT_FALSE(rows.empty());
  tour.app.finger.Tap(rows.front()->EditButton);
  tour.app.device.Advance(1);
  Save(tour.app.finger, "AdditionalAccountEditPopupMenu");
}

TEST_P(Tour, AllowanceAccountsGoalsDragging) {
  AccountsTour tour(GetParam());
  ASSERT_TRUE(tour.Screen());
  const std::vector<ExtraAccountOrderItem*> rows = tour.Screen()->ExtraAccountsScroll->Items();
  ASSERT_GE(rows.size(), 2u);
  // Held by its name, away from the row's buttons.
  const QPointF from = Finger::Middle(rows.front()) - QPointF(rows.front()->width() / 4, 0);
  tour.app.finger.Press(from);
  tour.app.device.Advance(0.6);
  // Measured from the rows, so the drag fits whatever height they have on this kind of device.
  const double pitch = Finger::Middle(rows[1]).y() - Finger::Middle(rows[0]).y();
  // Eight small moves add up to 1.15 row pitches down and 8 to the right: with rows 100 apart,
  // 14.375 a step and 115 in the end, just past the second row's middle.
  for (int step = 1; step <= 8; ++step) tour.app.finger.MoveTo(from + QPointF(1, pitch * 1.15 / 8) * step);
  tour.app.device.Advance(0.4);
  ASSERT_TRUE(tour.Screen()->Reorder()->IsDragging());
  Save(tour.app.finger, "AllowanceAccountsGoals-dragging");
  tour.app.finger.Release();
  tour.app.device.Advance(1);
}

TEST_P(Tour, AdditionalAccountUpdate) {
  AccountsTour tour(GetParam());
  ASSERT_TRUE(tour.Screen());
  const std::vector<ExtraAccountOrderItem*> rows = tour.Screen()->ExtraAccountsScroll->Items();
  ASSERT_FALSE(rows.empty());
  tour.Screen()->OnEditExtraAccount(0);
  tour.app.Settle();
  Save(tour.app.finger, "AdditionalAccountUpdate");

  auto* editor = qobject_cast<AdditionalAccountUpdateScreen*>(tour.app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(editor);
  // The editor must close first, or Screen() below would be null and its button could not be
  // reached.
  editor->BackAction();
  tour.app.Settle();
  tour.app.finger.Tap(tour.Screen()->AddAccountButton);
  tour.app.Settle();
  Save(tour.app.finger, "AdditionalAccountUpdate-new");
}

TEST_P(Tour, AllowanceAccountsGoalsEmpty) {
  AccountsTour tour(GetParam(), "Nora");
  ASSERT_TRUE(tour.Screen());
  // Another device takes Nora's accounts away; the open screen follows.
  tour.app.service.Do("/setallowanceparams", {{"allowancepk", QString::number(tour.app.service.ChildKey("Nora"))},
                                              {"extraaccounts", R"({"accounts": []})"}});
  tour.app.Settle();
  Save(tour.app.finger, "AllowanceAccountsGoals-empty");
}

}  // namespace
}  // namespace kelvo
