/*
 * Plays a new user's way into the running app by taps and keys, with a local service answering the
 * requests. A test calls Start first, since the app and the finger don't exist before it, then
 * fills the form and lets Settle carry each request to its answer. The outcome is read from the
 * texts and screens shown and from the app's singletons.
 */
#include <gmock/gmock.h>

#include <QClipboard>
#include <QGuiApplication>

#include "app/app.h"
#include "controls/canvas_window.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/theme.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/screen_manager.h"
#include "service/auth_manager.h"
#include "support/finger.h"
#include "support/local_service.h"

namespace kelvo {
namespace {

// The whole app on a new device, against the local service, used by taps and keys.
struct SignIn : testing::Test {
  // The finger needs the app's window, so it is made after the app has started. ASSERT_ macros
  // return from the function they stand in, which is why this helper and Settle return void.
  void Start() {
    app = std::make_unique<App>();
    app->Start();
    finger = std::make_unique<Finger>(device, app->Window());
    ASSERT_TRUE(device.WaitForAnswers());
    device.Advance(1);
  }

  // Replaces the text of the form's field at this place: e-mail, password, confirmation.
  void Fill(int field, const QString& text) {
    // The fields are looked up anew on each call, so no pointer outlives a change of screen; at()
    // throws when the form has fewer fields.
    finger->Tap(finger->All<TQ_RichInputField>().at(field));
    // Selecting everything makes the typing replace the old text; without it a second password
    // would be added to the first.
    finger->Key(Qt::Key_A, Qt::ControlModifier);
    finger->Type(text);
  }

  // The first step lets the app act on the input and send its request, the wait takes in the
  // answers, and the last step lets the screens show them.
  void Settle() {
    device.Advance(1);
    ASSERT_TRUE(device.WaitForAnswers());
    device.Advance(1);
  }

  bool Shows(const QString& text) { return finger->Texts().contains(text); }

  // The order of these members matters: the device is built from the service's options, and
  // destruction runs backwards, so the finger and the app go before the device and the service
  // they use.
  LocalService service;
  TestDevice device{service.AppOptions()};
  std::unique_ptr<App> app;
  std::unique_ptr<Finger> finger;
};

TEST_F(SignIn, ANewDeviceOffersToMakeAnAccountAndSignsInToAnExistingOne) {
  Start();
  EXPECT_TRUE(Shows("Create account")) << "a device that never signed in opens on signing up";
  const QImage picture = finger->Picture();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.pixelColor(2, picture.height() / 2), Theme::Background) << "the screen is drawn in the theme";
  finger->Tap("I already have an account");
  Fill(0, QString("  ") + devserver::kSampleLogin + " ");
  Fill(1, "not-the-password");
  finger->Tap("Sign in");
  Settle();
  EXPECT_TRUE(Shows("We couldn't sign you in"));
  finger->Tap("OK");
  device.Advance(1);

  // The e-mail field still holds the login with its blanks, so the successful sign-in below also
  // proves the trimming.
  Fill(1, LocalService::kPassword);
  finger->Key(Qt::Key_Return);
  Settle();
  EXPECT_TRUE(AuthManager::Instance().IsLoggedIn());
  EXPECT_EQ(LocalDataKeeper::Instance().Login(), devserver::kSampleLogin) << "sent without the blanks";
}

TEST_F(SignIn, ANewFamilyConfirmsItsAddressSetsItsPasscodeAndPayPeriodAndReachesTheHomeTab) {
  Start();
  Fill(0, "new.parent@example.com");
  // Five characters are one too few, while the address is well formed and both entries match, so
  // only the length can cause the refusal.
  Fill(1, "short");
  Fill(2, "short");
  finger->Tap("Create account");
  device.Advance(1);
  EXPECT_TRUE(Shows("Please enter a valid email address and a password of at least 6 characters."));
  finger->Tap("OK");
  device.Advance(1);

  Fill(1, "longer-secret");
  Fill(2, "longer-secret");
  finger->Tap("Create account");
  device.Advance(1);
  EXPECT_TRUE(Shows("Check your email address"));
  finger->Tap("Yes");
  Settle();
  EXPECT_TRUE(AuthManager::Instance().IsLoggedIn());
  EXPECT_TRUE(LocalDataKeeper::Instance().IsPasscodeEnable());
  EXPECT_TRUE(LocalDataKeeper::Instance().HasEverLoggedIn());

  // The start-up asks, once, for the parental passcode and the pay period, and then opens the home tab.
  finger->Tap("Choose a passcode");
  Settle();
  finger->Type("2580");
  Settle();
  // The passcode is asked for twice, to choose it and to confirm it.
  finger->Type("2580");
  for (int i = 0; i < 3; ++i) Settle();
  EXPECT_EQ(ProfileManager::Instance().CurrentUser()->adminpin, "2580");
  finger->Tap("Every day");
  finger->Tap("Save");
  for (int i = 0; i < 3; ++i) Settle();
  EXPECT_EQ(ProfileManager::Instance().CurrentUser()->allowanceperiod, AllowanceRepeatTypes::Daily);
  // The first tip of the day greets the new family, and closes.
  const auto* greeting = BaseScreen::FromTransform(app->Screens().ScreenNavigationPanel->CurrentPanel());
  ASSERT_TRUE(greeting);
  EXPECT_EQ(greeting->ScreenType(), PanelScreens::TipOfTheDay);
  finger->Tap("Close");
  Settle();
  EXPECT_EQ(app->Screens().ScreenNavigationPanel->CurrentPanel(), nullptr) << "nothing covers the main screens";
  const auto* home = BaseScreen::FromTransform(app->Screens().MainNavigationPanel->CurrentPanel());
  ASSERT_TRUE(home);
  EXPECT_EQ(home->ScreenType(), PanelScreens::Allowances);
  EXPECT_TRUE(Shows("No children yet"));
}

TEST_F(SignIn, APasswordPastedIntoTheEmptyFieldStays) {
  Start();
  auto* password = finger->All<TQ_RichInputField>().at(1);
  finger->Tap(password);
  QGuiApplication::clipboard()->setText("pasted-secret");
  finger->Key(Qt::Key_V, Qt::ControlModifier);
  device.Advance(1);
  EXPECT_EQ(password->Text(), "pasted-secret") << "only a stored password is wiped by the first change";
}

TEST_F(SignIn, ALongPauseDuringTheSetUpLeavesItWhereItWas) {
  Start();
  Fill(0, "paused.parent@example.com");
  Fill(1, "longer-secret");
  Fill(2, "longer-secret");
  finger->Tap("Create account");
  device.Advance(1);
  finger->Tap("Yes");
  Settle();
  ASSERT_TRUE(Shows("Choose a passcode"));
  // The account is signed in by now but has no passcode yet; coming back must not put another
  // screen over the set-up.
  device.PauseFor(400);
  Settle();
  Settle();
  const auto* top = BaseScreen::FromTransform(app->Screens().ScreenNavigationPanel->CurrentPanel());
  ASSERT_TRUE(top);
  EXPECT_EQ(top->ScreenType(), PanelScreens::SetupPasscode);
}

}  // namespace
}  // namespace kelvo
