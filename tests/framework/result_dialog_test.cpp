/*
 * Drives a sample result dialog with a simulated finger and clock, and checks whether and when its
 * value reaches the caller. Open shows the dialog with a ResultAction that appends to heard; the
 * tests then tap, advance the clock past the fade and read heard. The panel count of the
 * full-screen stack tells whether the dialog is still up.
 */
#include "screens/framework/result_dialog.h"

#include <gmock/gmock.h>

#include "core/local_data_keeper.h"
#include "screens/framework/alert_screen.h"
#include "screens/framework/screen_manager.h"
#include "support/sample_result_dialog.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kFade = BaseFadeInFadeOutResultDialog::kFadeTime;

struct ResultDialogTest : testing::Test, Stage {
  ResultDialogTest() {
    screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", window.Canvas());
    finger.LayOut();
    screens->RegisterTemplate(PanelScreens::Alert, "Framework/AlertScreen");
    // The factory reads qml when the dialog is made, so a test that wants another layout must set
    // it before Open.
    screens->Register(PanelScreens::MultiChoreRewardEdit, [this] { return MakeSampleResultDialog(qml); });
  }

  SampleResultDialog* Open() {
    auto settings = std::make_shared<SampleResultDialogSettings>();
    settings->name = "Maya";
    settings->ResultAction = [this](const QString& value) { heard << value; };
    auto* dialog = qobject_cast<SampleResultDialog*>(
        screens->ShowScreenFullScreen(PanelScreens::MultiChoreRewardEdit, ShowType::Over, false, settings));
    // The extra 0.1 steps past the end of the fade-in, so callers get a dialog that is fully
    // shown.
    device.Advance(kFade + 0.1);
    return dialog;
  }
  void TypeReward(SampleResultDialog* dialog, const QString& text) {
    finger.Tap(dialog->Reward);
    finger.Type(text);
  }
  int FullScreens() const { return screens->ScreenNavigationPanel->PanelCount(); }
  QStringList Take() { return std::exchange(heard, {}); }

  LocalDataKeeper settings;
  ScreenManager* screens = nullptr;
  QByteArray qml;
  QStringList heard;
};

TEST_F(ResultDialogTest, OKDeliversTheValueOfTheFirstTapOnceTheDialogHasFaded) {
  SampleResultDialog* dialog = Open();
  EXPECT_EQ(dialog->opacity(), 1);
  EXPECT_THAT(finger.Texts(), Contains("Reward for Maya"));
  finger.Tap("OK");
  EXPECT_EQ(dialog->refusals, 1) << "an empty reward is refused";
  EXPECT_EQ(dialog->opacity(), 1);
  EXPECT_EQ(FullScreens(), 1);

  TypeReward(dialog, "2.50");
  finger.Tap("OK");
  // All of this comes after the accepted OK, while the dialog fades. Neither the 9, nor Cancel,
  // nor a second OK, nor a tap beside the box may change the 2.50 or deliver it twice.
  finger.Type("9");
  finger.Tap("Cancel");
  finger.Tap("OK");
  finger.Tap(QPointF(20, 20));
  EXPECT_THAT(heard, IsEmpty()) << "the value waits for the fade";
  device.Advance(kFade + 0.1);
  EXPECT_THAT(Take(), ElementsAre("2.50"));
  EXPECT_EQ(FullScreens(), 0);
  device.Advance(1);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ResultDialogTest, CancelAndATapBesideTheBoxDeliverNothingButATapOnTheBoxStays) {
  for (const bool beside : {false, true}) {
    SampleResultDialog* dialog = Open();
    TypeReward(dialog, "1");
    finger.Tap(QPointF(dialog->DialogPanel->x() + 10, dialog->DialogPanel->y() + 10));
    // Waiting longer than a fade proves that the tap on the box did not start a close.
    device.Advance(kFade + 0.1);
    ASSERT_EQ(FullScreens(), 1) << "the box itself takes taps";
    if (beside) {
      finger.Tap(QPointF(20, 20));
    } else {
      finger.Tap("Cancel");
    }
    // The dialog is already closing, so this OK must not turn the cancel into a delivery of "1".
    finger.Tap("OK");
    device.Advance(kFade + 0.1);
    EXPECT_EQ(FullScreens(), 0) << beside;
    EXPECT_THAT(Take(), IsEmpty()) << beside;
  }
}

TEST_F(ResultDialogTest, AnAlertOverTheDialogDoesNotFadeItInAgain) {
  SampleResultDialog* dialog = Open();
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = "Too much";
  screens->ShowAlert(alert);
  device.Advance(AlertScreen::kSlideTime + 0.1);
  finger.Tap("OK");
  device.Advance(AlertScreen::kCloseTime + 0.05);
  // Read just 0.05 after the alert's close time, so that a fade-in started afresh would still show
  // an opacity below 1.
  EXPECT_EQ(dialog->opacity(), 1);
  finger.Tap(QPointF(20, 20));
  device.Advance(kFade + 0.1);
  EXPECT_EQ(FullScreens(), 0) << "the tap beside the box cancels again once uncovered";
}

TEST_F(ResultDialogTest, ADialogWithoutABoxSaysSoAndStillDeliversAfterTheFadeTime) {
  qml = R"(import QtQuick; import Kelvo.Controls; import Kelvo.Samples
      SampleResultDialogBase { okButton: ok; reward: field
        Column { anchors.centerIn: parent; TQ_RichInputField { id: field; width: 600 } Button { id: ok } } })";
  SampleResultDialog* dialog = Open();
  EXPECT_TRUE(device.LogLines().join('\n').contains("Set the DialogPanel member to the main dialog panel"));
  EXPECT_EQ(dialog->opacity(), 1);
  finger.Tap(dialog->Reward);
  finger.Type("3");
  finger.Tap("OK");
  // With no box to fade, the delivery keeps the same timing: nothing at kFade - 0.1, the value by
  // kFade + 0.1.
  device.Advance(kFade - 0.1);
  EXPECT_THAT(heard, IsEmpty());
  device.Advance(0.2);
  EXPECT_THAT(Take(), ElementsAre("3"));
}

}  // namespace
}  // namespace kelvo
