#include "screens/framework/reconnect_screen.h"

#include <gmock/gmock.h>

#include "app/screen_flow.h"
#include "app/services.h"
#include "controls/canvas_window.h"
#include "core/local_data_keeper.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "service/auth_manager.h"
#include "support/finger.h"
#include "support/local_service.h"

namespace kelvo {
namespace {

using testing::Contains;

// The whole app against the local service, signed in before as its sample family.
struct ReconnectTest : testing::Test {
  ReconnectTest() {
    RegisterScreens(*screens);
    finger.LayOut();
    LocalDataKeeper::Instance().SetLogin(devserver::kSampleLogin);
    LocalDataKeeper::Instance().SetPassword(LocalService::kPassword);
    LocalDataKeeper::Instance().SetHasEverLoggedIn(true);
  }
  ~ReconnectTest() override { services.Stop(); }

  void Settle() {
    for (int i = 0; i < 4; ++i) {
      device.WaitForAnswers();
      device.Advance(1);
    }
  }
  QString Top() {
    const auto* screen = BaseScreen::FromTransform(screens->ScreenNavigationPanel->CurrentPanel());
    return screen ? QString::number(static_cast<int>(screen->ScreenType())) : QString();
  }
  static QString Named(PanelScreens type) { return QString::number(static_cast<int>(type)); }

  LocalService service;
  TestDevice device{service.AppOptions()};
  Services services;
  CanvasWindow window;
  ScreenManager* screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", window.Canvas());
  ScreenFlow flow{*screens};
  Finger finger{device, window};
};

TEST_F(ReconnectTest, ALostServiceLeadsHereAndEachTryStaysUntilTheServiceAnswers) {
  service.FailNext("/login", devserver::Fault::Drop);
  services.Start(flow);
  Settle();
  EXPECT_THAT(finger.Texts(), Contains(Tr("LOGIN_SCREEN_ALERT_LOGIN_FAILED_TITLE")));
  finger.Tap(Tr("ALERT_SCREEN_OK"));
  Settle();
  ASSERT_EQ(Top(), Named(PanelScreens::Reconnect));
  EXPECT_THAT(finger.Texts(), Contains(Tr("RECONNECT_SCREEN_MESSAGE")));

  service.FailNext("/login", devserver::Fault::Drop);
  finger.Tap(Tr("RECONNECT_SCREEN_RECONNECT"));
  Settle();
  EXPECT_EQ(Top(), Named(PanelScreens::Alert)) << "the flow says what went wrong, over this screen";
  finger.Tap(Tr("ALERT_SCREEN_OK"));
  Settle();
  EXPECT_EQ(Top(), Named(PanelScreens::Reconnect));

  finger.Tap(Tr("RECONNECT_SCREEN_RECONNECT"));
  Settle();
  EXPECT_NE(Top(), Named(PanelScreens::Reconnect)) << "signed in again, the start-up goes on without it";
  EXPECT_TRUE(AuthManager::Instance().IsLoggedIn());
}

}  // namespace
}  // namespace kelvo
