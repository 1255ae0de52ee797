/*
 * Drives toggles, toggle groups, an accordion, tick boxes and a slider through a Stage, by finger,
 * key and direct call, and checks what they hold and what they announce. The toggle tests load
 * their QML through ShowToggles and collect signals in heard, so one list shows both their order
 * and the silence of calls that send none. Animations are read after advancing the device by set
 * amounts. The tick box test reads pixels of the drawn picture instead.
 */
#include "controls/toggles/toggle.h"

#include <gmock/gmock.h>

#include "controls/slider.h"
#include "controls/theme.h"
#include "controls/toggles/colored_toggle.h"
#include "controls/toggles/expandable_toggle.h"
#include "controls/ui_set_extensions.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::ElementsAre;

struct ToggleTest : testing::Test, Stage {
  // The signals are connected once the QML has loaded, so states set there by isOn are not in
  // heard.
  void ShowToggles(const QString& qml) {
    Show("ColumnLayout { width: 1000; " + qml + " }");
    for (Toggle* toggle : finger.All<Toggle>()) {
      QObject::connect(toggle, &Toggle::onValueChanged,
                       [this, toggle](bool on) { heard << toggle->Text() + (on ? " on" : " off"); });
    }
  }

  QStringList heard;
};

// The four entries come from the mouse tap, the touch tap, the space key and SetIsOn(false).
// SetIsOn(true) finds the toggle already on and stays silent, and the last Set turns it on unheard
// because its third argument is false.
TEST_F(ToggleTest, FlipsByMouseTouchKeyAndCodeAndThenRests) {
  ShowToggles("SwitchRow { objectName: 'a'; text: 'A' }");
  auto* toggle = Named<Toggle>("a");
  finger.Tap("A");
  finger.UseTouch();
  finger.Tap("A");
  finger.Key(Qt::Key_Space);
  toggle->SetIsOn(true);
  toggle->SetIsOn(false);
  UISetExtensions::Set(toggle, true, false);
  EXPECT_THAT(heard, ElementsAre("A on", "A off", "A on", "A off"));
  EXPECT_TRUE(toggle->IsOn());
  device.Advance(1);
  EXPECT_EQ(FrameLoop::Instance().NextFrameDue(), std::nullopt);
}

// The toggle that goes off is heard before the one that comes on. The second tap on B changes no
// state, so B is announced again without an "A off". D turns off C but not B, which is in another
// group.
TEST_F(ToggleTest, AGroupKeepsOneOnAndAnnouncesATapOnItAgain) {
  ShowToggles(
      "RadioRow { text: 'A'; isOn: true } RadioRow { text: 'B' }"
      "SegmentedGroup { Segment { text: 'C'; isOn: true } Segment { text: 'D' } }");
  for (const char* text : {"B", "B", "D"}) finger.Tap(text);
  EXPECT_THAT(heard, ElementsAre("A off", "B on", "B on", "C off", "D on"));
}

TEST_F(ToggleTest, CanLeaveItsStateToTheScreen) {
  ShowToggles("CheckBox { objectName: 'a'; text: 'A'; flipsOnTap: false }");
  QObject::connect(Named<Toggle>("a"), &Toggle::Clicked, [this] { heard << "clicked"; });
  finger.Tap("A");
  EXPECT_THAT(heard, ElementsAre("clicked"));
}

// The group starts at index 0 although C asks to be on. The entries in heard carry no "on" or
// "off" because they come from the group's signal, not from ShowToggles.
TEST_F(ToggleTest, ARadioGroupStartsOnItsFirstAndOnlyAKeyTurnsAllOff) {
  ShowToggles(
      "ColoredToggleGroup { objectName: 'group'; toggles: [a, b, c] } ColoredToggle { id: a; text: 'A' }"
      "ColoredToggle { id: b; text: 'B' } ColoredToggle { id: c; text: 'C'; isOn: true }");
  auto* group = Named<AbstractToggleGroup>("group");
  QObject::connect(group, &AbstractToggleGroup::onToggleChanged, [&](int index, AbstractToggle* toggle) {
    // The group must store its new index before it sends the signal, so that a listener can ask
    // for it.
    EXPECT_EQ(group->SelectedIndex(), index);
    heard << toggle->Text();
  });
  EXPECT_EQ(group->SelectedIndex(), 0);
  EXPECT_FALSE(group->Toggles()[2]->IsOn());

  group->SetSelectedIndex(2);
  // Three toggles have the indices 0 to 2, so 3 is refused with a log line and no signal.
  group->SetSelectedIndex(3);
  EXPECT_THAT(device.LogLines().join('\n').toStdString(), testing::HasSubstr("index out of range"));
  finger.Tap("B");
  finger.Tap("B");
  EXPECT_THAT(heard, ElementsAre("C", "B"));
  finger.Key(Qt::Key_Return);
  EXPECT_EQ(group->SelectedIndex(), -1);
}

TEST_F(ToggleTest, AnAccordionUnfoldsOneSectionAndFollowsItsContent) {
  ShowToggles(
      "ExpandableToggleGroup { toggles: [a, b] }"
      "ExpandableToggle { id: a; objectName: 'a'; text: 'A'; Label { text: 'in A' } }"
      "ExpandableToggle { id: b; objectName: 'b'; text: 'B'; Item { objectName: 'inB'; implicitHeight: 100 } }");
  QQuickItem* mask = Named<ExpandableToggle>("b")->ContentResizableMask;
  EXPECT_NE(finger.Find("in A"), nullptr);
  EXPECT_EQ(mask->height(), 0);

  finger.Tap("B");
  // At 0.2 s the mask is taller than its target and at 0.4 s it rests on it exactly, so both
  // moments depend on the length of the animation.
  device.Advance(0.2);
  EXPECT_GT(mask->height(), 100 + Theme::Margin) << "it overshoots on its way";
  device.Advance(0.2);
  EXPECT_EQ(mask->height(), 100 + Theme::Margin);
  EXPECT_EQ(finger.Find("in A"), nullptr);
  EXPECT_FALSE(Named<ExpandableToggle>("a")->Expander->Expanded());

  Named("inB")->setImplicitHeight(160);
  // Layout alone leaves the mask at its old height; it grows to the new one as time advances.
  finger.LayOut();
  EXPECT_EQ(mask->height(), 100 + Theme::Margin);
  device.Advance(0.4);
  EXPECT_EQ(mask->height(), 160 + Theme::Margin);
}

// The painter builds a rounded rectangle from pieces, which part by a hairline where a scaled canvas puts their edges
// between pixels. Tick boxes stand at every fraction of a pixel, in a grid that scrolls sideways, so each one must
// come out whole: no pixel inside it, clear of the tick, may differ from its colour.
TEST(TickBox, ComesOutWholeAtEveryFractionOfAPixel) {
  Stage stage(DeviceKind::Tablet);
  // Twice as large, as on a tablet's screen of two pixels to the point.
  stage.Show(
      "Item { scale: 2 / Screen.devicePixelRatio; transformOrigin: Item.TopLeft; Flow { width: 1500; Repeater { model: "
      "60; Item { width: Theme.controlHeight + index * 0.37; height: Theme.controlHeight + index * 0.29; CheckBox { "
      "anchors.centerIn: parent; showText: false; boxSize: Theme.iconSize; isOn: true } } } } }");
  const QImage picture = stage.finger.Picture();
  const double dpr = stage.window.devicePixelRatio();
  const auto off = [&](QPointF scene) {
    const QColor seen = picture.pixelColor((scene * dpr).toPoint());
    const QColor want = Theme::Button_Normal;
    return std::abs(seen.red() - want.red()) + std::abs(seen.green() - want.green()) +
               std::abs(seen.blue() - want.blue()) >
           40;
  };
  int boxes = 0;
  for (Toggle* box : stage.finger.All<Toggle>()) {
    // The box stands in the middle of its touch target, which is a square at the left of the control.
    const double side = Theme::IconSize;
    // Half the target less half the box gives the box's corner. The target is TouchSize wide
    // unless the box and its space need more.
    const QPointF corner(std::max<double>(Theme::TouchSize, side + Theme::Space) / 2 - side / 2,
                         box->height() / 2 - side / 2);
    const auto at = [&](double x, double y) { return box->mapToScene(corner + QPointF(x, y) * side); };
    int cracks = 0;
    // A band above the tick and one to its left cross every place where two pieces meet.
    // Four steps to a unit, finer than a pixel.
    const int steps = 4 * Theme::IconSize;
    for (int step = 0; step <= steps; ++step) {
      // t runs from 0.2 to 0.8 of the side. A step is 0.6 / 4 = 0.15 units, or 0.3 pixels at this
      // scale, so neighbouring samples never skip a pixel.
      const double t = 0.2 + 0.6 * step / steps;
      cracks += off(at(t, 0.15)) + off(at(0.12, t));
    }
    EXPECT_EQ(cracks, 0) << "the box at " << box->mapToScene({}).x() << ", " << box->mapToScene({}).y();
    ++boxes;
  }
  // Without this count, a search that found no boxes would pass.
  EXPECT_EQ(boxes, 60);
}

TEST(Slider, FollowsTapsDragsAndKeysWithinItsRange) {
  Stage stage;
  auto* slider = stage.Show<Slider>("Slider { width: 996; value: 4; minValue: 1; maxValue: 10; wholeNumbers: true }");
  EXPECT_EQ(slider->Value(), 4);
  stage.finger.Tap(QPointF(48 + 620, 60));
  EXPECT_EQ(slider->Value(), 7);
  stage.finger.UseTouch();
  // The second point is an offset, so the finger ends at x 1150, beyond the slider's width, and
  // the value stops at maxValue.
  stage.finger.Drag({650, 60}, {500, 300}, 0.05);
  EXPECT_EQ(slider->Value(), 10);

  std::vector<double> heard;
  QObject::connect(slider, &Slider::onValueChanged, [&](double value) { heard.push_back(value); });
  // Right is silent because the value is already 10, and Left gives the single 9. Set with false
  // does not announce the 2, and under the blocker the last key changes nothing.
  stage.finger.Key(Qt::Key_Right);
  stage.finger.Key(Qt::Key_Left);
  UISetExtensions::Set(slider, 2, false);
  InputBlocker::Over(stage.window.Canvas());
  stage.finger.Key(Qt::Key_Left);
  EXPECT_THAT(heard, ElementsAre(9));
}

}  // namespace
}  // namespace kelvo
