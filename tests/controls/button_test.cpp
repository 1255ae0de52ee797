/*
 * Puts a button, labels and a canvas on a test stage and checks how they take input, foreign text
 * and a change of window size.
 */
#include "controls/button.h"

#include <gmock/gmock.h>

#include "controls/label.h"
#include "support/stage.h"

namespace kelvo {
namespace {

struct ButtonTest : testing::Test, Stage {
  ButtonTest() {
    // The members below are initialised before this body runs, so the button already exists here.
    QObject::connect(button, &Button::Clicked, [this] { ++clicks; });
  }

  Button* button = Show<Button>("Button { x: 200; y: 200; textKey: 'COMMON_SAVE' }");
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksByMouseTouchAndKeyButNotWhenReleasedElsewhere) {
  finger.Tap("Save");
  // Pressed on the button but let go 600 lower, so the count stays at 1.
  finger.Drag(Finger::Middle(button), {0, 600});
  EXPECT_EQ(clicks, 1);
  finger.UseTouch();
  finger.Tap(button);
  finger.Key(Qt::Key_Space);
  EXPECT_EQ(clicks, 3);
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(ButtonTest, TakesNeitherTapsNorKeysUnderABlocker) {
  // Focus is given first, so that the key would reach the button if the blocker let it through.
  button->forceActiveFocus();
  InputBlocker::Over(window.Canvas());
  finger.Tap(button);
  finger.Key(Qt::Key_Return);
  EXPECT_EQ(clicks, 0);
}

TEST(Label, ShowsOutsideTextAsItIsEvenInsideMarkup) {
  Stage stage;
  const QString name = "<img src='x'><b>Mia & Co</b>";
  auto* plain = stage.Show<Label>("Label {}");
  auto* marked = stage.Show<Label>("Label { markup: true }");
  plain->SetText(name);
  marked->SetText(EscapeMarkup(name));
  // The width shows that the tags are drawn as text: read as markup, they would leave only a short
  // name.
  EXPECT_GT(plain->implicitWidth(), 600);
  EXPECT_EQ(marked->implicitWidth(), plain->implicitWidth());
}

TEST(Canvas, KeepsItsUnitsAsTheWindowChanges) {
  Stage stage(DeviceKind::Tablet);
  CanvasUtility& canvas = *stage.window.Canvas();
  std::vector<DeviceOrientation> heard;
  QObject::connect(&canvas, &CanvasUtility::OnSizeOrientationChange,
                   [&](QSizeF, DeviceOrientation orientation) { heard.push_back(orientation); });
  stage.device.RunFrames(3);
  EXPECT_THAT(heard, testing::ElementsAre(DeviceOrientation::Landscape));
  EXPECT_TRUE(canvas.IsTabletDevice());
  EXPECT_DOUBLE_EQ(canvas.height(), 2208);

  stage.finger.Resize({360, 800});
  EXPECT_THAT(heard, testing::ElementsAre(DeviceOrientation::Landscape, DeviceOrientation::Portrait));
  // The width stays 1242 units and the height follows the window: 800 * 1242 / 360 = 2760.
  EXPECT_EQ(canvas.size(), QSizeF(1242, 2760));
  EXPECT_FALSE(canvas.IsTabletDevice());
}

}  // namespace
}  // namespace kelvo
