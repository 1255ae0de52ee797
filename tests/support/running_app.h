#pragma once

#include "app/app.h"
#include "controls/canvas_window.h"
#include "core/local_data_keeper.h"
#include "screens/framework/screen_manager.h"
#include "support/finger.h"
#include "support/local_service.h"

namespace kelvo {

// Stores the sample family's sign-in as if this device had signed in before, and had greeted the family today
// already: no tip or feedback question comes up by itself unless a test asks for one.
inline void RememberSampleSignIn(TestDevice& device) {
  LocalDataKeeper::Instance().SetLogin(devserver::kSampleLogin);
  LocalDataKeeper::Instance().SetPassword(LocalService::kPassword);
  LocalDataKeeper::Instance().SetHasEverLoggedIn(true);
  const QString today = device.Time().LocalNow().date().toString(Qt::ISODate);
  LocalDataKeeper::Instance().SetLastAskForReview(today);
  LocalDataKeeper::Instance().SetTipOfDayLastShownDate(today);
}

// The whole app in a window against the local service, with the sample family's account stored as if it had signed
// in before. Nothing runs until Start().
struct RunningApp {
  explicit RunningApp(LocalService::Content content = LocalService::Content::Sample, Options options = {})
      : service(content), device(service.AppOptions(options)) {
    finger.LayOut();
    RememberSampleSignIn(device);
  }

  void Start() {
    app.Start();
    Settle();
  }
  // Lets the answers come and the slides end.
  void Settle() {
    for (int i = 0; i < 4; ++i) {
      device.WaitForAnswers();
      device.Advance(1);
    }
  }
  // The kind of the screen on top of the full-screen stack, or Unknown.
  PanelScreens Top() const {
    const auto* screen = BaseScreen::FromTransform(screens->ScreenNavigationPanel->CurrentPanel());
    return screen ? screen->ScreenType() : PanelScreens::Unknown;
  }

  LocalService service;
  TestDevice device;
  App app;
  ScreenManager* screens = &app.Screens();
  CanvasWindow& window = app.Window();
  Finger finger{device, window};
};

}  // namespace kelvo
