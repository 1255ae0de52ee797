/*
 * Takes the app through a login dropped at start-up, a second one dropped from the reconnect
 * screen and a third that gets through. A fault has to be queued before the start or tap that
 * sends the request, and Settle must run before the top screen is read.
 */
#include "screens/framework/reconnect_screen.h"

#include <gmock/gmock.h>

#include "platform/text_table.h"
#include "service/auth_manager.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

using testing::Contains;

TEST(ReconnectScreen, ALostServiceLeadsHereAndEachTryStaysUntilTheServiceAnswers) {
  RunningApp app;
  app.service.FailNext("/login", devserver::Fault::Drop);
  app.Start();
  EXPECT_THAT(app.finger.Texts(), Contains(Tr("LOGIN_SCREEN_ALERT_LOGIN_FAILED_TITLE")));
  app.finger.Tap(Tr("ALERT_SCREEN_OK"));
  app.Settle();
  ASSERT_EQ(app.Top(), PanelScreens::Reconnect);
  EXPECT_THAT(app.finger.Texts(), Contains(Tr("RECONNECT_SCREEN_MESSAGE")));

  app.service.FailNext("/login", devserver::Fault::Drop);
  app.finger.Tap(Tr("RECONNECT_SCREEN_RECONNECT"));
  app.Settle();
  EXPECT_EQ(app.Top(), PanelScreens::Alert) << "the flow says what went wrong, over this screen";
  app.finger.Tap(Tr("ALERT_SCREEN_OK"));
  app.Settle();
  EXPECT_EQ(app.Top(), PanelScreens::Reconnect);

  // No fault is queued this time, so the same button now leads to a login that succeeds.
  app.finger.Tap(Tr("RECONNECT_SCREEN_RECONNECT"));
  app.Settle();
  EXPECT_NE(app.Top(), PanelScreens::Reconnect) << "signed in again, the start-up goes on without it";
  EXPECT_TRUE(AuthManager::Instance().IsLoggedIn());
}

}  // namespace
}  // namespace kelvo
