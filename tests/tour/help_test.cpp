/*
 * Saves pictures of the screens met before and around signing in, with the app's full set of
 * screens registered on a bare stage. Each test shows a screen, lets it settle, works it by touch
 * and saves what it sees. The help test goes further: it walks through the tips one at a time and
 * checks each with ExpectHelpTipClear, for both forms of the login screen.
 */
#include "app/screen_flow.h"
#include "controls/fields/tq_rich_input_field.h"
#include "core/local_data_keeper.h"
#include "screens/framework/help_screen.h"
#include "screens/framework/login_screen.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/period_setup_screen.h"
#include "support/stage.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The app's screens on an empty device.
struct Screens {
  explicit Screens(DeviceKind kind) : stage(kind) {
    // Set before the screens are made, so that they find the host in place from the start.
    stage.device.options.webHost = "kelvo.example";
    screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", stage.window.Canvas());
    RegisterScreens(*screens);
    stage.finger.LayOut();
  }

  void Settle() { stage.device.Advance(1.5); }

  Stage stage;
  LocalDataKeeper settings;
  ScreenManager* screens = nullptr;
};

TEST_P(Tour, Help) {
  Screens app(GetParam());
  // Makes the login screen open in its form for returning users, which the first round of tips
  // below belongs to.
  app.settings.SetHasEverLoggedIn(true);
  auto* login =
      qobject_cast<LoginScreen*>(app.screens->ShowScreenAloneOnFullScreen(PanelScreens::Login, ShowType::Below, false));
  app.Settle();
  const auto openHelp = [&app] {
    app.stage.finger.Tap(Tr("LOGIN_SCREEN_HELP"));
    app.Settle();
    // A QPointer turns null when its screen is destroyed, so the tests on `help` further down stay
    // valid after the help has closed itself.
    return QPointer(qobject_cast<HelpScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel()));
  };
  const auto next = [&app] {
    // A tap near the left edge, halfway down the canvas, moves the help on by one tip.
    app.stage.finger.Tap(QPointF(20, app.stage.window.Canvas()->height() / 2));
    app.Settle();
  };
  QPointer<HelpScreen> help = openHelp();
  Save(app.stage.finger, "Help");
  // The empty first name stands for the opening view, already saved as "Help". The loop skips it
  // with mid(1), so five taps lead to the five named tips.
  const QStringList states = {"", "Help-fields", "Help-toggle", "Help-restore", "Help-switch", "Help-share"};
  for (const QString& state : states.mid(1)) {
    next();
    ASSERT_TRUE(help->CurrentView()) << state.toStdString();
    ExpectHelpTipClear(help, state);
    Save(app.stage.finger, state);
  }
  app.stage.finger.Tap(help->CloseButton);
  app.Settle();

  // The form for a new account is taller.
  app.stage.finger.Tap(login->SwitchMode);
  app.Settle();
  help = openHelp();
  ASSERT_TRUE(help);
  next();
  ASSERT_TRUE(help && help->CurrentView());
  ExpectHelpTipClear(help, "Help-signup-fields");
  Save(app.stage.finger, "Help-signup-fields");
  // The number of tips left isn't fixed here: the loop taps on until the help screen is gone or
  // has no view to show. They are checked under one shared name and not saved.
  for (next(); help && help->CurrentView(); next()) ExpectHelpTipClear(help, "Help-signup");
}

TEST_P(Tour, Reconnect) {
  Screens app(GetParam());
  app.screens->ShowScreenAloneOnFullScreen(PanelScreens::Reconnect, ShowType::Below, false);
  app.Settle();
  Save(app.stage.finger, "Reconnect");
}

TEST_P(Tour, TextEntry) {
  Screens app(GetParam());
  // Gives the text entry, which is shown over the current screen, something to lie on.
  app.screens->ShowScreenAloneOnFullScreen(PanelScreens::Reconnect, ShowType::Below, false);
  auto entry = std::make_shared<TextEntryScreenSettings>();
  entry->Title = "Delete your account";
  entry->Message = "We've sent a code to pat@example.com. Type it here to delete the account for good.";
  entry->InputFieldMark = "Six-digit code";
  entry->ContentType = static_cast<int>(TQ_RichInputField::ContentType::IntegerNumber);
  entry->CharacterLimit = 6;
  app.screens->ShowScreenFullScreen(PanelScreens::TextEntry, ShowType::Over, false, entry);
  app.Settle();
  Save(app.stage.finger, "TextEntry");
}

TEST_P(Tour, SetupPeriod) {
  Screens app(GetParam());
  auto* screen = qobject_cast<PeriodSetupScreen*>(
      app.screens->ShowScreenAloneOnFullScreen(PanelScreens::SetupPeriod, ShowType::Below, false));
  app.Settle();
  // The weekly choice comes first, as the day is picked from the weekly picker.
  app.stage.finger.Tap(screen->Week);
  app.Settle();
  // The picker's week starts on Monday.
  app.stage.finger.Tap(screen->DayOfWeek->DaysOfWeekToggleGroup->Toggles().at(5));
  app.Settle();
  Save(app.stage.finger, "SetupPeriod");
  // Switches the same screen to dates of the month, where the 1st and the 15th are both tapped
  // before the second picture.
  app.stage.finger.Tap(screen->ByDate);
  app.Settle();
  app.stage.finger.Tap("1");
  app.stage.finger.Tap("15");
  app.Settle();
  Save(app.stage.finger, "SetupPeriod-month");
}

TEST_P(Tour, SetupNotifications) {
  Screens app(GetParam());
  app.screens->ShowScreenAloneOnFullScreen(PanelScreens::SetupNotifications, ShowType::Below, false);
  app.Settle();
  Save(app.stage.finger, "SetupNotifications");
}

}  // namespace
}  // namespace kelvo
