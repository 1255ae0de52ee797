/*
 * Drives the app's managers against a local service and looks at both ends. The fixture stores the
 * sample login, starts the services and waits for the home prompts, the first notices and any open
 * answers, so a test begins signed in and idle. A test then acts through a manager or straight on
 * the service, and waits again before it looks.
 */
#include "support/local_service.h"

#include "core/core_fixture.h"
#include "core/notification_manager.h"

namespace kelvo {
namespace {

// The managers against the real local service, over TLS and its real socket.
class WithLocalService : public testing::Test {
 protected:
  WithLocalService() {
    LocalDataKeeper::Instance().SetLogin(devserver::kSampleLogin);
    LocalDataKeeper::Instance().SetPassword(LocalService::kPassword);
    services.Start(screens);
    EXPECT_TRUE(WaitForCall("prompts"));
    device.RunFrames();
    EXPECT_TRUE(device.WaitUntil([] { return NotificationManager::Instance().GetNotificationsCount() > 0; }));
    EXPECT_TRUE(device.WaitForAnswers());
  }

  ~WithLocalService() override { services.Stop(); }

  bool WaitForCall(const QString& call) {
    return device.WaitUntil([&] { return screens.calls.contains(call); });
  }

  // The order counts: the device takes its options from the service, and since members are
  // destroyed in reverse, the service outlives it.
  LocalService service{LocalService::Content::SampleWithNotices};
  TestDevice device{service.AppOptions()};
  Services services;
  RecordedScreens screens;
  AllowancesManager& children = AllowancesManager::Instance();
  const int maya = service.ChildKey("Maya");
};

TEST_F(WithLocalService, ASpendingShowsInTheBalanceAndInTheLedger) {
  const Decimal before = children.GetAllowance(maya)->totalDV;
  children.Spend(maya, Allowance::SAVINGS_ACCOUNT_PK, 2, "Stickers & a comic", {}, {});
  ASSERT_TRUE(device.WaitForAnswers());
  EXPECT_EQ(children.GetAllowance(maya)->totalDV, before - 2);

  children.LoadAllEventsAndChoreAssignments({}, {});
  ASSERT_TRUE(device.WaitForAnswers());
  ASSERT_TRUE(children.AllAssignmentsAndEventsLoaded());
  // One match means the spending was neither lost nor listed twice, and that its ampersand came
  // through intact.
  EXPECT_EQ(std::ranges::count(children.GetAllowance(maya)->Events, "Stickers & a comic", &AllowanceEvent::desc), 1);
  EXPECT_FALSE(children.GetAllowance(maya)->ChoreAssignments.empty());
}

TEST_F(WithLocalService, AChangeOnAnotherDeviceArrivesByItself) {
  // This bypasses the managers, so the app can learn of the deletion only from the service.
  service.Do("/deleteallowance", {{"allowancepk", QString::number(maya)}});
  ASSERT_TRUE(WaitForCall("reload"));
  EXPECT_FALSE(children.GetAllowance(maya));
}

}  // namespace
}  // namespace kelvo
