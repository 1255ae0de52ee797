/*
 * Opens the text entry dialog over the app's screen root, works it with taps and keys, and checks
 * what answer it hands back and when. Open() fills in common settings whose ResultAction appends
 * each answer to `results`. The dialog answers only after it has faded out, so a test must advance
 * the device past that before it reads the list. The cases cover input during the fades,
 * cancelling, and amounts of money.
 */
#include "screens/framework/text_entry_screen.h"

#include <gmock/gmock.h>

#include "app/screen_flow.h"
#include "core/local_data_keeper.h"
#include "model/profile_locale.h"
#include "screens/framework/login_screen.h"
#include "screens/framework/screen_manager.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Result = std::pair<bool, QString>;

struct TextEntryTest : testing::Test, Stage {
  TextEntryTest() {
    screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", window.Canvas());
    RegisterScreens(*screens);
    finger.LayOut();
  }

  // Opens the dialog as its openers do, and lets it fade in unless told otherwise.
  TextEntryScreen* Open(std::function<void(TextEntryScreenSettings&)> fill = {}, bool fadeIn = true) {
    auto settings = std::make_shared<TextEntryScreenSettings>();
    settings->Title = "Delete your account";
    settings->Message = "Type the code that we sent to <b>pat@example.com</b>";
    settings->InputFieldMark = "Code";
    settings->ContentType = static_cast<int>(TQ_RichInputField::ContentType::IntegerNumber);
    settings->CharacterLimit = 6;
    // Answers are collected in a list rather than kept as one value, so a dialog that reports
    // twice fails the ElementsAre checks.
    settings->ResultAction = [this](bool ok, const QString& text) { results.emplace_back(ok, text); };
    // `fill` runs last, so a test can override any of the defaults above, including the content
    // type and the limit.
    if (fill) fill(*settings);
    auto* dialog = qobject_cast<TextEntryScreen*>(
        screens->ShowScreenFullScreen(PanelScreens::TextEntry, ShowType::Over, false, settings));
    device.RunFrames(2);
    // The extra tenth of a second puts the clock clearly past the end of the fade, since input is
    // ignored until then.
    if (fadeIn) device.Advance(TextEntryScreen::TIME_SHOW + 0.1);
    return dialog;
  }
  bool IsOpen() { return qobject_cast<TextEntryScreen*>(screens->ScreenNavigationPanel->CurrentPanel()) != nullptr; }

  LocalDataKeeper settings;
  ScreenManager* screens = nullptr;
  std::vector<Result> results;
};

TEST_F(TextEntryTest, TakesTheTextAtTheFirstTapIgnoresInputWhileFadingAndReportsOnce) {
  auto* login =
      qobject_cast<LoginScreen*>(screens->ShowScreenAloneOnFullScreen(PanelScreens::Login, ShowType::Below, false));
  device.Advance(1);
  const bool signingIn = login->IsLoginMode();
  // The point is taken while the login screen is uncovered. It lies on the switch between its
  // modes, so a tap that got through the dialog would flip IsLoginMode, which is compared at the
  // end.
  const QPointF below = Finger::Middle(login->SwitchMode);
  TextEntryScreen* dialog = Open({}, false);
  finger.Tap(below);
  finger.Tap("OK");
  device.Advance(TextEntryScreen::TIME_SHOW);
  EXPECT_TRUE(IsOpen()) << "a tap while the dialog fades in does nothing";
  EXPECT_THAT(finger.Texts(), Contains("Type the code that we sent to <b>pat@example.com</b>"))
      << "the message is shown as it is";

  finger.Tap(dialog->InputField);
  // Eight digits are typed against a limit of six, so the last two are dropped.
  finger.Type("12345678");
  EXPECT_EQ(dialog->InputField->Text(), "123456");
  finger.Tap("OK");
  // The first OK has settled the answer. The digit, Cancel and the second OK all fall into the
  // fade-out and must not change it or add another.
  finger.Type("9");
  finger.Tap("Cancel");
  finger.Tap("OK");
  finger.Tap(below);
  device.Advance(TextEntryScreen::TIME_HIDE / 2);
  EXPECT_THAT(results, IsEmpty()) << "the answer comes once the dialog has faded";
  device.Advance(TextEntryScreen::TIME_HIDE);
  EXPECT_THAT(results, ElementsAre(Result{true, "123456"}));
  EXPECT_EQ(screens->ScreenNavigationPanel->CurrentPanel(), login);
  EXPECT_EQ(login->IsLoginMode(), signingIn) << "no tap went through to the screen below";
}

TEST_F(TextEntryTest, CancelStillHandsOnWhatWasTyped) {
  TextEntryScreen* dialog = Open([](TextEntryScreenSettings& s) { s.InitialText = "12"; });
  EXPECT_EQ(dialog->InputField->Text(), "12");
  finger.Tap(dialog->InputField);
  // The tap may put the cursor anywhere in "12", so End makes sure that the 3 goes behind it. The
  // space typed after it does not reach the answer.
  finger.Key(Qt::Key_End);
  finger.Type("3 ");
  finger.Tap("Cancel");
  device.Advance(1);
  EXPECT_THAT(results, ElementsAre(Result{false, "123"}));
}

TEST_F(TextEntryTest, AnAmountIsWrittenBackInTheDevicesFormatAndWhatCantBeReadIsZero) {
  const auto amount = [](TextEntryScreenSettings& s) {
    s.ItsCurrency = true;
    // Standard content lets the letters of "abc" into the field, which the unreadable case depends
    // on.
    s.ContentType = static_cast<int>(TQ_RichInputField::ContentType::Standard);
    s.CharacterLimit = 0;
  };
  for (const QString& typed : {QString("3.5"), QString("abc")}) {
    TextEntryScreen* dialog = Open(amount);
    finger.Tap(dialog->InputField);
    finger.Type(typed);
    finger.Tap("OK");
    device.Advance(1);
    Decimal read;
    // The expected text comes from the same parser and formatter that the app uses, so the test
    // doesn't depend on one locale's separators. The return value is not needed: for "abc" the
    // value to be formatted is zero.
    ProfileLocale::TryParse(typed, read);
    EXPECT_THAT(results, ElementsAre(Result{true, ProfileLocale::AsCurrencyNoSymbol(read, true)})) << typed;
    // The next amount uses the same list, and its check wants exactly one answer.
    results.clear();
  }
}

}  // namespace
}  // namespace kelvo
