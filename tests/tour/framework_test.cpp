/*
 * Shows the framework's own screens on a bare stage, without the running app around them, and
 * saves their pictures. Each test makes a ScreenManager on the stage's canvas and registers the
 * templates it needs before showing a screen. The device's clock is then moved on by hand, so that
 * the opening animation is over before the picture is taken.
 */
#include "core/local_data_keeper.h"
#include "screens/framework/screen_manager.h"
#include "support/environment.h"
#include "support/stage.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// Overlays over a page of controls, so that the veil and the cards can be judged against something.
struct Overlays {
  explicit Overlays(DeviceKind kind) : stage(kind) {
    stage.Show(ReadFile(SourcePath("tests/tour/PiecesPage.qml")));
    screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", stage.window.Canvas());
    screens->RegisterTemplate(PanelScreens::Alert, "Framework/AlertScreen");
    screens->RegisterTemplate(PanelScreens::Loading, "Framework/LoadingScreen");
    // The manager's own ground, and the empty bar of the content stack, would hide the page.
    screens->childItems().front()->setVisible(false);
    screens->SafeAreaPanel->setVisible(false);
    stage.finger.LayOut();
  }

  Stage stage;
  // Members are built before the constructor's body runs, so the settings already exist when the
  // body makes the manager.
  LocalDataKeeper settings;
  ScreenManager* screens = nullptr;
};

TEST_P(Tour, Alert) {
  Overlays overlays(GetParam());
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = "Reward sent";
  alert->Text = "Maya has $2.50 more for helping with the dishes.";
  overlays.screens->ShowAlert(alert);
  overlays.stage.device.Advance(1);
  Save(overlays.stage.finger, "Alert");
  // The first alert is answered before the next is shown, so that the second picture holds the
  // question alone.
  overlays.stage.finger.Tap(Tr("ALERT_SCREEN_OK"));
  overlays.stage.device.Advance(1);

  auto question = std::make_shared<AlertConfirmationScreenSettings>();
  question->Title = "Delete chore";
  question->Info = "Leo and Nora share this chore.";
  question->Question = "Delete it for both of them?";
  // The key is held as a plain number, hence the cast from the enum.
  question->DontShowAgainKey = static_cast<int>(DontShowAgainKey::WARNING_NO_ASSIGNEES_DELETE_CHORE);
  overlays.screens->ShowAlert(question);
  overlays.stage.device.Advance(1);
  Save(overlays.stage.finger, "Alert-confirm");
}

TEST_P(Tour, Loading) {
  Overlays overlays(GetParam());
  overlays.screens->ShowLoadingScreen();
  overlays.stage.device.Advance(1);
  Save(overlays.stage.finger, "Loading");
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_P(Tour, Login) {
  Stage stage(GetParam());
  LocalDataKeeper settings;
  auto* screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", stage.window.Canvas());
  // Only the first entry spells out std::pair: the list's type is deduced from it, and the bare
  // braces after it convert to that type.
  for (const auto& [type, name] : {std::pair{PanelScreens::Alert, "Framework/AlertScreen"},
                                   {PanelScreens::Loading, "Framework/LoadingScreen"},
                                   {PanelScreens::Login, "Framework/LoginScreen"}}) {
    screens->RegisterTemplate(type, name);
  }
  screens->ShowScreenAloneOnFullScreen(PanelScreens::Login, ShowType::Below, false);
  stage.device.Advance(1);
  Save(stage.finger, "Login-signup");

  // The first picture is of a device where nobody has logged in. The flag is set only after it,
  // and the screen is shown afresh so that it opens in its other form.
  settings.SetHasEverLoggedIn(true);
  screens->ShowScreenAloneOnFullScreen(PanelScreens::Login, ShowType::Below, false);
  stage.device.Advance(1);
  // The tap puts the focus in the field, which the typing needs.
  stage.finger.Tap(stage.finger.Find(Tr("LOGIN_SCREEN_EMAIL")));
  stage.finger.Type("maya.parent@example.com");
  Save(stage.finger, "Login");
}

}  // namespace
}  // namespace kelvo
