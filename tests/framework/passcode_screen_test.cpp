/*
 * Takes the passcode screen, the password check and the passcode set-up through taps and keys on
 * the app's screens, with a scripted server and a clock moved by hand. A test opens a screen with
 * a settings record whose success and failure actions write into one list, types a code, and moves
 * the clock past the pause, the outcome and the fade before it reads the report. Later tests
 * measure the layout on a phone and a tablet. The profile and the local settings are singletons
 * that the screens read, so a test sets them before it opens the screen.
 */
#include "screens/framework/passcode_screen.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "app/screen_flow.h"
#include "app/services.h"
#include "controls/theme.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "core/start_up_flow.h"
#include "core/tq_biometrics.h"
#include "screens/framework/alert_screen.h"
#include "screens/framework/loading_screen.h"
#include "screens/framework/password_verify_screen.h"
#include "screens/framework/screen_manager.h"
#include "service/allowance_server.h"
#include "service/auth_manager.h"
#include "support/fake_audio_player.h"
#include "support/model_values.h"
#include "support/scripted_server.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = PasscodeScreenSettings::PasscodeType;

// From the last digit to the report: the pause, the outcome, its hold and the fade.
constexpr double kToReport = PasscodeScreen::kResultDelay + PasscodeScreen::kResultHold + PasscodeScreen::kFadeTime;

// A screen that only shows, standing in for the set-up steps after the passcode.
class Step : public BaseScreen {
 public:
  explicit Step(PanelScreens type) : m_type(type) {}
  PanelScreens ScreenType() const override { return m_type; }

 private:
  PanelScreens m_type;
};

// The app's screens on a phone (or a tablet) whose managers hold family 5, parental passcode 1234, with child 7,
// "<Mia>", whose passcode is 5678, talking to a scripted server.
struct PasscodeTest : testing::Test, Stage {
  explicit PasscodeTest(DeviceKind kind = DeviceKind::Phone) : Stage(kind) {
    AllowanceServer::Instance().SetServerAddress(server.Url());
    AuthManager::Instance().SetToken("secret-token");
    screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", window.Canvas());
    finger.LayOut();
    RegisterScreens(*screens);
    screens->Register(PanelScreens::SetupPeriod, [] { return new Step(PanelScreens::SetupPeriod); });
    Family(R"("adminpin": "1234")");
  }
  // Screens that are still up are made without a parent, so they go the way a pop takes them.
  ~PasscodeTest() override {
    screens->PopAllFullScreenScreens(false);
    // These frames run before the manager is deleted, so that what the pop leaves for later frames
    // is done while the manager still exists.
    device.RunFrames(2);
    delete screens;
  }

  // Puts a family together from a fixed beginning and the given fields. The beginning ends in a
  // comma and the closing brace is added here, so the fields must be at least one "name": value
  // pair without braces round them. The child and its code stay the same in each family.
  static void Family(const QByteArray& fields) {
    ProfileManager::Instance().SetCurrentUser(RecordFrom<UserProfile>(
        R"({"userpk": 5, "allowanceperiod": 1, "allowances": [{"allowancepk": 7, "name": "<Mia>", "pin": "5678"}], )" +
        fields + "}"));
  }
  static LocalDataKeeper& Settings() { return LocalDataKeeper::Instance(); }

  // Makes this a phone with a face check.
  void WithBiometrics() {
    device.Android().biometricAvailability = "Biometric: Face ID";
    TQBiometrics::Instance().Start();
  }
  // Counts the prompts since the test began, not since the last look, so later checks expect
  // running totals.
  int Prompts() { return static_cast<int>(device.Android().Calls("initiateBiometric").size()); }

  // Builds a fresh record whose actions write into the list of reports. Without a child the
  // child's fields keep their defaults; with one, the record carries the same name and code as the
  // child in Family.
  std::shared_ptr<PasscodeScreenSettings> Record(Type type, int child = -1) {
    auto settings = std::make_shared<PasscodeScreenSettings>();
    settings->Type = type;
    if (child > 0) {
      settings->ChildPK = child;
      settings->ChildPin = "5678";
      settings->ChildName = "<Mia>";
    }
    settings->SuccessAction = [this](const QString& code) { heard << "success " + code; };
    settings->FailureAction = [this] { heard << "failure"; };
    return settings;
  }
  PasscodeScreen* Open(const std::shared_ptr<PasscodeScreenSettings>& settings) {
    auto* screen = qobject_cast<PasscodeScreen*>(
        screens->ShowScreenFullScreen(PanelScreens::PasscodeEntry, ShowType::Over, false, settings));
    // Taps count only once the screen has faded in, so each screen is opened with the fade already
    // over.
    device.Advance(PasscodeScreen::kFadeTime + 0.1);
    return screen;
  }
  PasscodeScreen* Open(Type type, int child = -1) { return Open(Record(type, child)); }

  void Tap(const QString& keys) {
    // A "<" in the keys stands for the Delete key; any other character is the label of the key to
    // tap.
    for (const QChar key : keys) finger.Tap(key == '<' ? QString("Delete") : QString(key));
  }
  // Hands over the reports and empties the list, so the next check sees only what came after.
  QStringList Take() { return std::exchange(heard, {}); }
  int FullScreens() const { return screens->ScreenNavigationPanel->PanelCount(); }

  ScriptedServer server;
  Services services;
  ScreenManager* screens = nullptr;
  QStringList heard;
};

TEST_F(PasscodeTest, EnteringReportsTheCodeOrAFailureOnceAndNeverOffersASecondTry) {
  // The second code has the right digits in the wrong order, so it passes only if the order is
  // ignored.
  for (const auto& [typed, outcome, report] : {std::tuple{"1234", "Welcome, grown-up!", "success 1234"},
                                               {"1243", "That's not the right passcode", "failure"}}) {
    PasscodeScreen* screen = Open(Type::Enter);
    EXPECT_EQ(screen->Info->Text(), "Enter the parental passcode");
    EXPECT_NE(finger.Find("Forgot the passcode?"), nullptr);
    Tap(typed);
    // The code is complete by now. If these keys counted, the wrong code could be corrected to
    // 1234, and the Escape could turn the right one into a cancel.
    Tap("1234<1234");
    finger.Key(Qt::Key_Escape);
    device.Advance(PasscodeScreen::kResultDelay + 0.05);
    EXPECT_EQ(screen->Info->Text(), outcome) << typed;
    EXPECT_EQ(screen->Code->isVisible(), false);
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_Backspace, Qt::Key_1, Qt::Key_Escape}) finger.Key(key);
    // The clock has moved by the pause + 0.05, and now by the hold - 0.2, which is 0.15 seconds
    // short of the end of the hold. No report may have come yet.
    device.Advance(PasscodeScreen::kResultHold - 0.2);
    EXPECT_THAT(heard, IsEmpty()) << "the outcome stays a moment";
    device.Advance(1);
    EXPECT_THAT(Take(), ElementsAre(report)) << "the keypad takes nothing once a code is whole";
    EXPECT_EQ(FullScreens(), 0);
    // A second report, say from the Escape above, would turn up in these three seconds.
    device.Advance(3);
    EXPECT_THAT(Take(), IsEmpty());
  }
}

TEST_F(PasscodeTest, WithoutAProfileNoCodeIsRight) {
  // With no profile there is no code to compare with, and that must not count as a match.
  ProfileManager::Instance().Clear();
  Open(Type::Enter);
  Tap("0000");
  device.Advance(kToReport + 0.1);
  EXPECT_THAT(Take(), ElementsAre("failure"));
}

TEST_F(PasscodeTest, ANewCodeIsTypedTwiceAndOnlyTheSecondTypingCanBeCorrected) {
  // In the first case 1357 completes the first typing, the deletes find the second one empty and
  // don't reach back, and 2468 doesn't match. In the second the delete does nothing and the
  // leading zero is kept, as the code is text and not a number. In the third, 136 loses its 6 and
  // 57 completes 1357.
  for (const auto& [typed, report] :
       {std::pair{"1357<<2468", "failure"}, {"0357<0357", "success 0357"}, {"1357136<57", "success 1357"}}) {
    PasscodeScreen* screen = Open(Type::Create);
    EXPECT_EQ(screen->Info->Text(), "Choose a parental passcode");
    EXPECT_EQ(finger.Find("Forgot the passcode?"), nullptr);
    Tap(typed);
    device.Advance(PasscodeScreen::kResultDelay + 0.05);
    const bool matched = QString(report) != "failure";
    EXPECT_EQ(screen->Info->Text(), matched ? "Your new passcode is ready" : "The two passcodes don't match") << typed;
    device.Advance(kToReport);
    EXPECT_THAT(Take(), ElementsAre(report)) << typed;
  }
  PasscodeScreen* screen = Open(Type::Create);
  // Two digits light the marks with index 0 and 1, so index 2 is the first that must still be
  // empty.
  Tap("13");
  EXPECT_EQ(screen->DigitMarks[1]->opacity(), 1);
  EXPECT_EQ(screen->DigitMarks[2]->opacity(), 0);
  Tap("57");
  EXPECT_EQ(screen->Info->Text(), "Type the same passcode again");
  EXPECT_EQ(screen->DigitMarks[0]->opacity(), 0) << "the dots empty for the second typing";
}

TEST_F(PasscodeTest, AChildsCodeOpensTheActionButNotTheLockAndTheParentsCodeWins) {
  for (const auto& [typed, outcome, unlocked] :
       {std::tuple{"5678", "Hello again!", false}, {"1234", "Welcome, grown-up!", true}, {"1111", "", false}}) {
    // The parent's code opens the lock, and with an open lock the next case would be granted
    // without a question.
    ProfileManager::Instance().Lock();
    screens->DoWithPermission([this] { heard << "granted"; }, [this] { heard << "denied"; }, "Pay <b>out</b>?", 7);
    device.Advance(PasscodeScreen::kFadeTime + 0.1);
    auto* screen = qobject_cast<PasscodeScreen*>(screens->ScreenNavigationPanel->CurrentPanel());
    ASSERT_NE(screen, nullptr);
    // The name holds angle brackets on purpose. They must come out escaped, or the text would take
    // "<Mia>" for a tag; the same goes for the <b> in the message below.
    EXPECT_EQ(screen->Info->Text(), "Enter &lt;Mia&gt;'s passcode or the parental passcode");
    EXPECT_EQ(screen->Extra->Text(), "Pay &lt;b&gt;out&lt;/b&gt;?");
    Tap(typed);
    device.Advance(PasscodeScreen::kResultDelay + 0.05);
    // The refused code has no wording listed in its case, so it is judged by its report alone.
    if (QString(outcome) != "") {
      EXPECT_EQ(screen->Info->Text(), outcome);
    }
    device.Advance(kToReport);
    EXPECT_THAT(Take(), ElementsAre(QString(outcome) == "" ? "denied" : "granted")) << typed;
    EXPECT_EQ(ProfileManager::Instance().IsLock(), !unlocked) << typed;
  }

  // Parent and child now share the code 5678. The parent's match has to be tested first, or the
  // parent would be greeted as the child.
  Family(R"("adminpin": "5678")");
  Open(Type::EnterChild, 7);
  Tap("5678");
  device.Advance(PasscodeScreen::kResultDelay + 0.05);
  EXPECT_THAT(finger.Texts(), Contains("Welcome, grown-up!")) << "the same code counts as the parent's";
}

TEST_F(PasscodeTest, KeysTypeAsOnAPhoneAndAreIgnoredWhileCancelledOrCovered) {
  Open(Type::Enter);
  // Letters type the digit they stand on: A is 2 and D is 3. The backspace takes the 3 away, so 21
  // is in place when the alert comes up.
  for (const Qt::Key key : {Qt::Key_A, Qt::Key_D, Qt::Key_Backspace, Qt::Key_1}) finger.Key(key);
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = "Over the keypad";
  screens->ShowAlert(alert);
  device.Advance(AlertScreen::kSlideTime + 0.1);
  // Had the 3 and 4 counted, the code would be whole at 2134, and the Escape would cancel the
  // screen. Both would bring a report, and the list must still be empty once the alert has closed.
  for (const Qt::Key key : {Qt::Key_3, Qt::Key_4, Qt::Key_Escape}) finger.Key(key);
  finger.Tap("OK");
  device.Advance(AlertScreen::kCloseTime + 0.1);
  EXPECT_THAT(heard, IsEmpty()) << "keys under the alert did nothing";
  for (const Qt::Key key : {Qt::Key_W, Qt::Key_Z}) finger.Key(key);
  device.Advance(kToReport + 0.1);
  EXPECT_THAT(Take(), ElementsAre("failure")) << "A, 1, W and Z make 2199";

  // A refused code alone wouldn't prove which digits the letters gave. This one is accepted only
  // if B, E, 1 and X make exactly 2319.
  Family(R"("adminpin": "2319")");
  Open(Type::Enter);
  for (const Qt::Key key : {Qt::Key_B, Qt::Key_E, Qt::Key_1, Qt::Key_X}) finger.Key(key);
  device.Advance(kToReport + 0.1);
  EXPECT_THAT(Take(), ElementsAre("success 2319"));

  Open(Type::Enter);
  Tap("12");
  finger.Key(Qt::Key_Escape);
  // The Escape has already cancelled. If these two digits still counted, they would complete 1234
  // and report a success.
  Tap("34");
  finger.Tap("Cancel");
  // Just the fade is waited for: a cancel skips both the pause before the outcome and the time it
  // stays.
  device.Advance(PasscodeScreen::kFadeTime + 0.1);
  EXPECT_THAT(Take(), ElementsAre("failure")) << "a cancel has no hold and takes nothing after it";
  EXPECT_EQ(FullScreens(), 0);
  device.Advance(3);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PasscodeTest, KeysClickWhenSoundEffectsAreOn) {
  Open(Type::Enter);
  Tap("12");
  Settings().SetIsSoundEffectsEnable(false);
  Tap("3");
  // Two clicks for the first two keys; the third key comes after the effects are switched off and
  // adds none.
  EXPECT_EQ(device.Audio().played.size(), 2U);
}

// A check that fails or is cancelled while it is being switched on leaves the typed code accepted.
TEST_F(PasscodeTest, AFaceCheckIsOfferedAfterARightCodeAndAFailedOneStillReportsTheCode) {
  WithBiometrics();
  for (const auto& [status, switchedOn] : {std::pair{"Biometric: Failure", false},
                                           {"Biometric: Error", false},
                                           {"Biometric: CanceledByUser", false},
                                           {"Biometric: Successful", true}}) {
    // The offer is made only while the check is off, and an accepted one switches it on, so each
    // case begins by switching it off.
    Settings().SetIsPasscodeBiometricEnable(false);
    Open(Type::Enter);
    Tap("1234");
    device.Advance(kToReport + AlertScreen::kSlideTime + 0.1);
    // The time for a report has passed, but the report is held back until the offer is answered
    // and the check, if wanted, is done.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(finger.Texts(),
                Contains("Would you like to unlock with your face instead of typing the parental passcode?"));
    const int before = Prompts();
    finger.Tap("Yes");
    device.Advance(AlertScreen::kCloseTime + 0.1);
    EXPECT_EQ(Prompts(), before + 1);
    // Whatever the phone answers, the code already typed was right, so each case ends in the same
    // report. The status decides only whether the check is on from now on.
    device.Android().SendBiometricStatus(status);
    device.Advance(2);
    EXPECT_THAT(Take(), ElementsAre("success 1234")) << status;
    EXPECT_EQ(FullScreens(), 0) << status;
    EXPECT_EQ(Settings().IsPasscodeBiometricEnable(), switchedOn) << status;
  }

  Open(Type::Enter);
  // Four cases prompted once each, and the last left the check on, so opening the screen prompts
  // by itself: the fifth.
  EXPECT_EQ(Prompts(), 5) << "the check now stands in for the passcode";
  device.Android().SendBiometricStatus("Biometric: Successful");
  device.Advance(2);
  // No digit was typed here. The report carries the parent's code all the same, since whoever
  // opened the screen expects one.
  EXPECT_THAT(Take(), ElementsAre("success 1234"));

  PasscodeScreen* screen = Open(Type::Enter);
  device.Android().SendBiometricStatus("Biometric: Failure");
  device.Advance(1);
  EXPECT_TRUE(screen->RetryBiometric->isVisible()) << "a failed check leaves the keypad and a retry";
  finger.Tap("Check again");
  // Opening this screen made the sixth prompt and the retry is the seventh.
  EXPECT_EQ(Prompts(), 7);
  device.Android().SendBiometricStatus("Biometric: CanceledByUser");
  device.Advance(1);
  Tap("1234");
  // The check is set up already, so no offer follows and the usual time to the report is enough.
  device.Advance(kToReport + 0.1);
  EXPECT_THAT(Take(), ElementsAre("success 1234"));
}

TEST_F(PasscodeTest, TheOfferIsMadeOnlyWhileNoCheckIsSetUpAndNotWhenSilenced) {
  WithBiometrics();
  // The setting names a child other than 7, and the screen opened next is the parent's.
  Settings().SetChildPasscodeBiometricPK(9);
  Open(Type::Enter);
  EXPECT_EQ(Prompts(), 0) << "another child's check doesn't stand in for the parent";
  Tap("1234");
  device.Advance(kToReport + 0.1);
  EXPECT_THAT(Take(), ElementsAre("success 1234")) << "nor is another offered";

  Settings().SetChildPasscodeBiometricPK(0);
  Settings().SetDontShowKey(static_cast<int>(DontShowAgainKey::USE_BIOMETRIC_FOR_PARENTAL_PASSCODE));
  Open(Type::Enter);
  Tap("1234");
  device.Advance(kToReport + 0.1);
  EXPECT_THAT(Take(), ElementsAre("success 1234"));

  // Silencing the parent's offer leaves the child's alone, so the question still comes up here.
  Open(Type::EnterChild, 7);
  Tap("5678");
  device.Advance(kToReport + AlertScreen::kSlideTime + 0.1);
  EXPECT_THAT(finger.Texts(), Contains("Would you like to let <Mia> in by face instead of the passcode?"));
  finger.Tap("Yes");
  device.Advance(AlertScreen::kCloseTime + 0.1);
  device.Android().SendBiometricStatus("Biometric: Successful");
  device.Advance(2);
  EXPECT_THAT(Take(), ElementsAre("success 5678"));
  EXPECT_EQ(Settings().ChildPasscodeBiometricPK(), 7);

  // Both reasons for holding back the offer are removed, the check just set up for child 7 and the
  // silenced key, so that the new code below can bring it up.
  Settings().SetChildPasscodeBiometricPK(0);
  Settings().SetDontShowKeys({});
  Open(Type::Create);
  Tap("24682468");
  device.Advance(kToReport + AlertScreen::kSlideTime + 0.1);
  finger.Tap("Yes");
  device.Advance(AlertScreen::kCloseTime + 0.1);
  EXPECT_THAT(Take(), ElementsAre("success 2468")) << "a new code can't be checked against, so it is simply taken";
  // The one prompt is the child's from before. Saying yes after a new code starts none.
  EXPECT_EQ(Prompts(), 1);
}

TEST_F(PasscodeTest, AForgottenPasscodeIsMailedOnceThePasswordIsRight) {
  Settings().SetPassword("open sesame");
  // Two answers for three rounds: the first round fails on the password and must not reach the
  // server. The next two get status 0, which means mailed, and -4, which means refused.
  server.Script("/sendpasscodeemail",
                {ScriptedAnswer::Json(R"({"status": 0})"), ScriptedAnswer::Json(R"({"status": -4})")});
  // The trailing space makes the first password wrong, so the comparison must not trim what was
  // typed.
  for (const auto& [typed, alert] : {std::pair{"open sesame ", "That password isn't right"},
                                     {"open sesame", "Check your inbox"},
                                     {"open sesame", "Couldn't send that"}}) {
    Open(Type::Enter);
    finger.Tap("Forgot the passcode?");
    device.Advance(PasswordVerifyScreen::kFadeTime + 0.2);
    EXPECT_THAT(Take(), ElementsAre("failure")) << "the passcode screen closes";
    EXPECT_THAT(finger.Texts(), Contains("Is it really you?"));
    finger.Tap(finger.Find("Account password"));
    finger.Type(typed);
    finger.Tap("OK");
    device.Advance(PasswordVerifyScreen::kFadeTime + 0.1);
    ASSERT_TRUE(device.WaitForAnswers());
    device.Advance(AlertScreen::kSlideTime + LoadingScreen::kFadeTime + 0.1);
    EXPECT_THAT(finger.Texts(), Contains(alert)) << typed;
    finger.Tap("OK");
    device.Advance(AlertScreen::kCloseTime + 0.1);
    EXPECT_EQ(FullScreens(), 0);
  }
  // Just the two rounds with the right password sent a request.
  EXPECT_EQ(server.RequestsTo("/sendpasscodeemail").size(), 2U);
}

TEST_F(PasscodeTest, ThePasswordCheckTakesTheFirstTapAndAnswersOnce) {
  Settings().SetPassword("open sesame");
  // Whichever button is tapped first decides, and the second tap must change nothing. The last
  // password differs from the stored one only in its capital O, so case matters.
  for (const auto& [typed, first, then, verified] : {std::tuple{"open sesame", "OK", "Cancel", true},
                                                     {"open sesame", "Cancel", "OK", false},
                                                     {"Open sesame", "OK", "OK", false}}) {
    auto settings = std::make_shared<PasswordVerifyScreenSettings>();
    settings->Title = "Sure?";
    settings->ResultAction = [this](bool verified) { heard << (verified ? "verified" : "refused"); };
    screens->ShowScreenFullScreen(PanelScreens::PasswordVerify, ShowType::Over, false, settings);
    device.Advance(PasswordVerifyScreen::kFadeTime + 0.1);
    finger.Tap(finger.Find("Account password"));
    finger.Type(typed);
    finger.Tap(first);
    // Typed while the dialog fades. If it still reached the field and the password were read late,
    // "open sesamex" would be refused.
    finger.Type("x");
    finger.Tap(then);
    EXPECT_THAT(heard, IsEmpty()) << "the answer comes once the dialog has faded";
    device.Advance(PasswordVerifyScreen::kFadeTime + 0.1);
    EXPECT_THAT(Take(), ElementsAre(verified ? "verified" : "refused")) << typed << " " << first;
    EXPECT_EQ(FullScreens(), 0);
  }
}

TEST_F(PasscodeTest, TheSetUpScreenSavesTheNewCodeAndMovesOnOrStaysForAnotherTry) {
  Settings().SetLogin("pat@example.com");
  Settings().SetPassword("open sesame");
  Family(R"("adminpin": "", "allowanceperiod": -1)");
  ScreenFlow flow(*screens);
  StartUpFlow startUp(flow);
  // The first attempt to save is refused and the second succeeds, which gives the two rounds of
  // the loop below.
  server.Script("/setadminpin", {ScriptedAnswer::Json(R"({"status": -4})"), ScriptedAnswer::Json(R"({"status": 0})")});
  screens->ShowScreenFullScreen(PanelScreens::SetupPasscode, ShowType::Right, true);
  device.Advance(1);
  EXPECT_THAT(finger.Texts(), Contains("A passcode just for parents"));

  finger.Tap("Choose a passcode");
  device.Advance(PasscodeScreen::kFadeTime + 0.1);
  finger.Tap("Cancel");
  device.Advance(PasscodeScreen::kFadeTime + 0.1);
  ASSERT_EQ(FullScreens(), 1) << "a cancel leaves the set-up screen as it was";

  for (const char* afterwards : {"We couldn't save your passcode", ""}) {
    finger.Tap("Choose a passcode");
    device.Advance(PasscodeScreen::kFadeTime + 0.1);
    Tap("24682468");
    device.Advance(kToReport + 0.1);
    ASSERT_TRUE(device.WaitForAnswers());
    device.Advance(AlertScreen::kSlideTime + LoadingScreen::kFadeTime + 0.1);
    // The second round ends here, because a saved code brings no alert to read or close.
    if (QString(afterwards) == "") break;
    EXPECT_THAT(finger.Texts(), Contains(afterwards));
    finger.Tap("OK");
    device.Advance(AlertScreen::kCloseTime + 0.1);
    EXPECT_EQ(qobject_cast<BaseScreen*>(screens->ScreenNavigationPanel->CurrentPanel())->ScreenType(),
              PanelScreens::SetupPasscode);
  }
  // Two requests were sent, one a round, and the last is the one that was accepted.
  EXPECT_EQ(server.RequestsTo("/setadminpin").back().Field("adminpin"), "2468");
  // The code has to be in the profile as well as on the server, since the passcode screen compares
  // with the profile.
  EXPECT_EQ(ProfileManager::Instance().CurrentUser()->adminpin, "2468");
  device.Advance(1);
  EXPECT_EQ(qobject_cast<BaseScreen*>(screens->ScreenNavigationPanel->CurrentPanel())->ScreenType(),
            PanelScreens::SetupPeriod)
      << "the flow goes on to the next step, not back to the passcode";
}

// The same family, server and helpers, on a tablet.
struct TabletPasscodeTest : PasscodeTest {
  TabletPasscodeTest() : PasscodeTest(DeviceKind::Tablet) {}
};

// A round key painted from pieces parts by a hairline across its middle where the keys fall between pixels, which
// depends on the window's size. Across a band through the middle of each key, left of its digit and letters, every
// pixel has the key's colour.
TEST_F(TabletPasscodeTest, EveryKeyComesOutWholeWhereverItFallsOnThePixels) {
  Open(Type::Enter);
  const QColor face = Theme::Tint;
  for (const QSize size : {QSize(1000, 714), QSize(1033, 737), QSize(1084, 774), QSize(1111, 793), QSize(1120, 800)}) {
    finger.Resize(size);
    device.Advance(0.1);
    // The current screen is looked up again after each resize instead of being kept from before
    // it.
    auto* screen = qobject_cast<PasscodeScreen*>(screens->ScreenNavigationPanel->CurrentPanel());
    ASSERT_TRUE(screen);
    const QImage picture = finger.Picture();
    // Items are measured in scene units but the picture in device pixels, so each point is
    // multiplied by this ratio.
    const double dpr = window.devicePixelRatio();
    int cracks = 0;
    for (Button* key : screen->DigitKeys) {
      const double side = key->width();
      // Nine rows in steps of half a unit reach from 2 units above the middle to 2 below, close
      // enough together not to step over a hairline. The columns run from 15 to 30 hundredths of
      // the key's width.
      for (int row = -4; row <= 4; ++row) {
        for (int column = 15; column <= 30; ++column) {
          const QPointF at = key->mapToScene({side * column / 100, side / 2 + row * 0.5}) * dpr;
          const QColor seen = picture.pixelColor(at.toPoint());
          // Adds up the differences of the three channels and lets a total of 12 pass, so 4 in
          // each channel is still the key's colour, while a line of another shade counts.
          cracks += std::abs(seen.red() - face.red()) + std::abs(seen.green() - face.green()) +
                        std::abs(seen.blue() - face.blue()) >
                    12;
        }
      }
    }
    EXPECT_EQ(cracks, 0) << size.width() << " x " << size.height();
  }
}

// The item's frame in scene units, with each scale and offset above it worked in, so that items
// with different parents can be compared.
QRectF OnCanvas(const QQuickItem* item) { return item->mapRectToScene({0, 0, item->width(), item->height()}); }

// On a tablet the keypad is a whole card under the texts, inside the window, rather than a sheet that runs off its
// edge; once the code is in, the outcome stands on a card in the middle and the keypad has gone from sight.
TEST_F(TabletPasscodeTest, TheKeypadIsACardUnderTheTextsAndTheOutcomeACardInTheMiddle) {
  PasscodeScreen* screen = Open(Type::EnterChild, 7);
  ASSERT_TRUE(screen);
  const QRectF window = OnCanvas(screen);
  const QRectF pad = OnCanvas(screen->Numpad);
  // The window is shortened at the bottom by the margin, so a card that touches or crosses the
  // lower edge fails.
  EXPECT_TRUE(window.adjusted(0, 0, 0, -Theme::Margin).contains(pad)) << "a card with ground all round it";
  EXPECT_GT(pad.top(), OnCanvas(screen->Forgot).bottom()) << "under the texts";

  Tap("5678");
  // Long enough for the outcome to appear and the keypad to fade, but short of the report, which
  // comes after the hold.
  device.Advance(PasscodeScreen::kResultDelay + PasscodeScreen::kFadeTime + 0.1);
  auto* card = screen->findChild<QQuickItem*>("outcomeCard");
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->isVisible());
  const QRectF outcome = OnCanvas(card);
  EXPECT_TRUE(outcome.contains(OnCanvas(screen->Info))) << "the outcome's words are on it";
  EXPECT_NEAR(outcome.center().y(), window.center().y(), 1);
  EXPECT_EQ(screen->Numpad->opacity(), 0) << "the keypad's card doesn't linger below";
}

// While a refused code's outcome shows, the keypad drops away: the outcome's card never stands over its keys on the
// way, and ends in the middle of the screen with ground on either side.
void ExpectTheOutcomeClearOfTheKeys(PasscodeTest& test) {
  // Takes the fixture by reference so that the phone and the tablet run the same steps.
  PasscodeScreen* screen = test.Open(Type::Enter);
  ASSERT_TRUE(screen);
  auto* card = screen->findChild<QQuickItem*>("outcomeCard");
  ASSERT_TRUE(card);
  const QRectF window = OnCanvas(screen);
  test.Tap("9999");
  // Just past the pause, to catch the first moment of the outcome, when the keypad has hardly
  // begun to drop.
  test.device.Advance(PasscodeScreen::kResultDelay + 0.01);
  ASSERT_TRUE(card->isVisible());
  // In steps of a twentieth of a second until the keypad's drop is well over.
  constexpr double kStep = 0.05;
  // The first round looks before the clock moves on, so the start of the drop is checked too.
  for (int step = 0; step * kStep < PasscodeScreen::kFadeTime + 0.1; ++step) {
    // What has dropped below the window is out of sight, so only the part of the keypad within it
    // counts.
    const QRectF keys = OnCanvas(screen->Numpad).intersected(window);
    // On some layouts the keypad fades rather than leaves; once it is fully transparent it may
    // share its place with the card.
    if (screen->Numpad->opacity() > 0) {
      EXPECT_FALSE(OnCanvas(card).intersects(keys)) << step * kStep << " s into the outcome";
    }
    test.device.Advance(kStep);
  }
  const QRectF outcome = OnCanvas(card);
  // The margin is given in the screen's own units and the frames in scene units. A screen 1000
  // units wide that is drawn 500 wide has a scale of 0.5, so half the margin is expected.
  const double margin = OnCanvas(screen).width() / screen->width() * Theme::Margin;
  // Each side may fall short by one unit, which leaves room for rounding.
  EXPECT_TRUE(window.adjusted(margin - 1, 0, 1 - margin, 0).contains(outcome)) << "ground on either side";
  EXPECT_NEAR(outcome.center().y(), window.center().y(), 1);
}

TEST_F(PasscodeTest, TheOutcomeNeverStandsOverTheKeysAsTheyDropAway) { ExpectTheOutcomeClearOfTheKeys(*this); }

TEST_F(TabletPasscodeTest, TheOutcomeNeverStandsOverTheKeysAsTheyDropAway) { ExpectTheOutcomeClearOfTheKeys(*this); }

TEST(PasscodeScreenSettings, StartsAsANewParentalPasscodeWithEmptyChildFields) {
  const PasscodeScreenSettings settings;
  EXPECT_EQ(settings.Type, Type::Create);
  EXPECT_EQ(settings.ChildPK, -1);
  // A default QString is null as well as empty. The fields must be empty but not null, so a plain
  // default would fail here.
  EXPECT_FALSE(settings.ChildPin.isNull());
  EXPECT_TRUE(settings.ChildPin.isEmpty());
  EXPECT_FALSE(settings.ChildName.isNull());
}

}  // namespace
}  // namespace kelvo
