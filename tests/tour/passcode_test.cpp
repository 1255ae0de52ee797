/*
 * Photographs the passcode screens, the password check and a sample result dialog without starting
 * the whole app. Passcodes lays a ScreenManager over a plain page on a Stage, registers the
 * screens and signs in a user record with a parent's and a child's passcode. Tests open a screen,
 * tap digits and move the device's clock to the moment worth a picture. The digits they tap are
 * chosen against the passcodes in that record.
 */
#include "app/screen_flow.h"
#include "app/services.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "core/tq_biometrics.h"
#include "model/user_profile.h"
#include "screens/framework/passcode_screen.h"
#include "screens/framework/screen_manager.h"
#include "support/environment.h"
#include "support/model_values.h"
#include "support/sample_result_dialog.h"
#include "support/stage.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// A number that no screen of the app has, for the sample dialog.
constexpr auto kSampleDialog = static_cast<PanelScreens>(48);

// The app's screens over a page of controls, for a family with a parental passcode and a child with one of her own.
struct Passcodes {
  explicit Passcodes(DeviceKind kind) : stage(kind) {
    stage.Show(ReadFile(SourcePath("tests/tour/PiecesPage.qml")));
    // Made after the page, the manager is stacked above it on the same canvas. Screens must be
    // registered before a test shows one.
    screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", stage.window.Canvas());
    RegisterScreens(*screens);
    screens->Register(kSampleDialog, [] { return MakeSampleResultDialog(); });
    // The manager's own ground would hide the page.
    screens->childItems().front()->setVisible(false);
    stage.finger.LayOut();
    // Open repeats the child's key 7, passcode 5678 and name from this record, so change them
    // together.
    ProfileManager::Instance().SetCurrentUser(RecordFrom<UserProfile>(
        R"({"userpk": 5, "adminpin": "1234", "allowances": [{"allowancepk": 7, "name": "Maya", "pin": "5678"}]})"));
  }
  // Screens that are still up are made without a parent, so they go the way a pop takes them.
  ~Passcodes() {
    // This body runs before the members are destroyed, so the stage and services still exist while
    // the screens go. The frames run between the pop and the delete.
    screens->PopAllFullScreenScreens(false);
    stage.device.RunFrames(2);
    delete screens;
  }

  void Open(PasscodeScreenSettings::PasscodeType type, const QString& extra = {}) {
    auto settings = std::make_shared<PasscodeScreenSettings>();
    settings->Type = type;
    settings->ExtraMessage = extra;
    // Only the child's variant needs to know whose passcode is asked for; the other types leave
    // these fields at their defaults.
    if (type == PasscodeScreenSettings::PasscodeType::EnterChild) {
      settings->ChildPK = 7;
      settings->ChildPin = "5678";
      settings->ChildName = "Maya";
    }
    screens->ShowScreenFullScreen(PanelScreens::PasscodeEntry, ShowType::Over, false, settings);
    stage.device.Advance(1);
  }
  void Tap(const QString& digits) {
    // Each digit is tapped by its label, so "12" becomes a tap on "1" and then one on "2".
    for (const QChar digit : digits) stage.finger.Tap(QString(digit));
  }

  // Members are built in this order and destroyed in reverse: the stage exists before the services
  // and outlasts them.
  Stage stage;
  Services services;
  ScreenManager* screens = nullptr;
};

TEST_P(Tour, PasscodeEntry) {
  Passcodes passcodes(GetParam());
  passcodes.Open(PasscodeScreenSettings::PasscodeType::Enter);
  passcodes.Tap("12");
  Save(passcodes.stage.finger, "PasscodeEntry");
  // Together with the first two digits this makes 1235, which differs from the parent's 1234 and
  // so is denied.
  passcodes.Tap("35");
  // The result appears after kResultDelay; the extra 0.15 puts the picture just past it.
  passcodes.stage.device.Advance(PasscodeScreen::kResultDelay + 0.15);
  Save(passcodes.stage.finger, "PasscodeEntry-denied");
  passcodes.stage.device.Advance(2);

  passcodes.Open(PasscodeScreenSettings::PasscodeType::Create);
  passcodes.Tap("2468");
  Save(passcodes.stage.finger, "PasscodeEntry-create");
}

TEST_P(Tour, PasscodeEntryChild) {
  Passcodes passcodes(GetParam());
  passcodes.Open(PasscodeScreenSettings::PasscodeType::EnterChild, "Maya would like to spend $4.00 on stickers.");
  passcodes.Tap("5");
  Save(passcodes.stage.finger, "PasscodeEntry-child");
  // Completes 5678, the child's passcode. The wait then covers the result delay and the fade, plus
  // 0.1 to be past both.
  passcodes.Tap("678");
  passcodes.stage.device.Advance(PasscodeScreen::kResultDelay + PasscodeScreen::kFadeTime + 0.1);
  Save(passcodes.stage.finger, "PasscodeEntry-child-welcome");
}

TEST_P(Tour, PasscodeEntryChildRetry) {
  Passcodes passcodes(GetParam());
  // The fake device must report biometrics before Start is called, and key 7 must be stored before
  // the child's screen opens, since that is the child it opens for.
  passcodes.stage.device.Android().biometricAvailability = "Biometric: Face ID";
  TQBiometrics::Instance().Start();
  LocalDataKeeper::Instance().SetChildPasscodeBiometricPK(7);
  passcodes.Open(PasscodeScreenSettings::PasscodeType::EnterChild, "Maya would like to spend $4.00 on stickers.");
  // The failure is sent only after the screen is open, so that the picture shows its answer to it.
  passcodes.stage.device.Android().SendBiometricStatus("Biometric: Failure");
  passcodes.stage.device.Advance(1);
  Save(passcodes.stage.finger, "PasscodeEntry-child-retry");
}

TEST_P(Tour, SetupPasscode) {
  Passcodes passcodes(GetParam());
  passcodes.screens->ShowScreenFullScreen(PanelScreens::SetupPasscode, ShowType::Right, true);
  passcodes.stage.device.Advance(1);
  Save(passcodes.stage.finger, "SetupPasscode");
}

TEST_P(Tour, PasswordVerify) {
  Passcodes passcodes(GetParam());
  passcodes.Open(PasscodeScreenSettings::PasscodeType::Enter);
  passcodes.stage.finger.Tap(Tr("PASSCODE_SCREEN_FORGOT"));
  passcodes.stage.device.Advance(1);
  // The field is found by the text it shows while empty, so it has to be found before anything is
  // typed.
  passcodes.stage.finger.Tap(passcodes.stage.finger.Find(Tr("PASSWORD_VERIFY_SCREEN_PASSWORD")));
  passcodes.stage.finger.Type("secret");
  Save(passcodes.stage.finger, "PasswordVerify");
}

TEST_P(Tour, ResultDialog) {
  Passcodes passcodes(GetParam());
  auto settings = std::make_shared<SampleResultDialogSettings>();
  settings->name = "Maya";
  auto* dialog = qobject_cast<SampleResultDialog*>(
      passcodes.screens->ShowScreenFullScreen(kSampleDialog, ShowType::Over, false, settings));
  passcodes.stage.device.Advance(1);
  passcodes.stage.finger.Tap(dialog->Reward);
  passcodes.stage.finger.Type("0.75");
  Save(passcodes.stage.finger, "ResultDialog");
}

}  // namespace
}  // namespace kelvo
