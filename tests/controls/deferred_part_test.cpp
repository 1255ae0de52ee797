#include "controls/deferred_part.h"

#include <gmock/gmock.h>

#include <QQuickWindow>

#include "controls/button.h"
#include "controls/tq_2d_scroll_rect.h"
#include "support/stage.h"

namespace kelvo {
namespace {

// A page with 900 units in sight: a button of 600, and below it two parts of two buttons each, 400 high.
struct DeferredParts : testing::Test, Stage {
  DeferredParts() {
    page = Show<TQ2DScrollRect>(R"(ScrollView {
      width: 900; height: 900; contentHeight: column.height; inertia: false
      ColumnLayout { id: column; width: 900; spacing: 0
        Button { objectName: 'top'; Layout.fillWidth: true; Layout.preferredHeight: 600 }
        DeferredPart { objectName: 'first'; Layout.fillWidth: true
          Item { implicitHeight: 400
            Button { objectName: 'a1'; width: 900; height: 200 } Button { objectName: 'a2'; y: 200; width: 900; height: 200 } } }
        DeferredPart { objectName: 'second'; Layout.fillWidth: true
          Item { implicitHeight: 400
            Button { objectName: 'b1'; width: 900; height: 200 } Button { objectName: 'b2'; y: 200; width: 900; height: 200 } } }
      } })");
    first = Named<DeferredPart>("first");
    second = Named<DeferredPart>("second");
    device.RunFrames();
  }
  QString Focused() const {
    const QQuickItem* item = window.activeFocusItem();
    return item ? item->objectName() : QString();
  }

  TQ2DScrollRect* page = nullptr;
  DeferredPart* first = nullptr;
  DeferredPart* second = nullptr;
};

TEST_F(DeferredParts, AreMadeAsTheyComeIntoSightAndThenTakeTheirOwnHeight) {
  ASSERT_NE(first->Item(), nullptr) << "the first part begins within sight";
  EXPECT_EQ(first->height(), 400);
  EXPECT_EQ(first->Item()->width(), 900);
  EXPECT_EQ(second->Item(), nullptr) << "the second begins at 1000, below the 900 in sight";
  EXPECT_EQ(second->height(), 900) << "until then it keeps one view's place";
  EXPECT_EQ(page->ContentHeight(), 600 + 400 + 900);

  page->SetVerticalNormalizedPosition(0.1);
  device.RunFrames();
  finger.LayOut();
  ASSERT_NE(second->Item(), nullptr);
  EXPECT_EQ(second->height(), 400);
  EXPECT_EQ(page->ContentHeight(), 1400) << "the page shrinks to what it holds";
  EXPECT_EQ(Named<Button>("b2")->mapToItem(page->Content(), QPointF()).y(), 1200);

  QQuickItem* made = second->Item();
  page->SetVerticalNormalizedPosition(1);
  device.RunFrames();
  finger.LayOut();
  EXPECT_EQ(second->Item(), made) << "made once, kept out of sight";
}

// Tab from the part above, and Shift+Tab from the top around to the end of the page.
struct FocusInto : DeferredParts, testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(By, FocusInto, testing::Bool(),
                         [](const auto& info) { return info.param ? "Backwards" : "Forwards"; });

TEST_P(FocusInto, APartThatTheKeyboardsFocusReachesIsMadeAndTheFocusGoesIntoIt) {
  const bool backwards = GetParam();
  ASSERT_EQ(second->Item(), nullptr);
  Named<QQuickItem>(backwards ? "top" : "a2")->forceActiveFocus();
  finger.Key(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
  EXPECT_NE(second->Item(), nullptr);
  EXPECT_EQ(Focused(), backwards ? "b2" : "b1");
}

// Dragged back up to a part that was passed over unmade, it is made as its foot comes into sight, and what the finger
// holds below it keeps to the finger rather than jumping by the part's change of height.
TEST(DeferredPart, MadeFromAboveLeavesWhatIsInSightUnderTheFinger) {
  Stage stage;
  auto* page = stage.Show<TQ2DScrollRect>(R"(ScrollView {
    width: 900; height: 900; contentHeight: column.height; inertia: false
    ColumnLayout { id: column; width: 900; spacing: 0
      Button { Layout.fillWidth: true; Layout.preferredHeight: 900 }
      DeferredPart { objectName: 'part'; Layout.fillWidth: true; Item { implicitHeight: 400 } }
      Button { objectName: 'below'; Layout.fillWidth: true; Layout.preferredHeight: 3000 }
    } })");
  auto* part = stage.Named<DeferredPart>("part");
  const auto below = [&] { return stage.Named<QQuickItem>("below")->mapToItem(page->Viewport(), QPointF()).y(); };
  page->Content()->setY(-1800);
  stage.device.RunFrames();
  stage.finger.LayOut();
  ASSERT_EQ(part->Item(), nullptr) << "its place of 900 lies just above sight";

  stage.finger.Press({450, 300});
  for (const double y : {350, 400}) stage.finger.MoveTo({450, y});
  const double held = below();
  stage.finger.LayOut();
  ASSERT_NE(part->Item(), nullptr);
  EXPECT_NEAR(below(), held, 0.01);
  stage.finger.MoveTo({450, 500});
  // Within the rounding of the finger to the window's pixels.
  EXPECT_NEAR(below(), held + 100, 3) << "the drag goes on from where the page is";
  stage.finger.Release();
}

TEST_F(DeferredParts, AreMadeAtOnceWhereNothingScrollsThem) {
  auto* part = Show<DeferredPart>("DeferredPart { y: 5000; Item { objectName: 'inner'; implicitHeight: 10 } }");
  device.RunFrames();
  EXPECT_NE(part->Item(), nullptr);
  EXPECT_NE(Named<QQuickItem>("inner"), nullptr);
}

// A screen reader needs every part of the page to read it out, so the parts out of sight are made once the platform
// tells that one has started.
TEST_F(DeferredParts, AreAllMadeOnceAScreenReaderStarts) {
  ASSERT_EQ(second->Item(), nullptr);
  for (QAccessible::ActivationObserver* part : {first, second}) part->accessibilityActiveChanged(true);
  device.RunFrames();
  finger.LayOut();
  ASSERT_NE(second->Item(), nullptr);
  EXPECT_EQ(second->height(), 400);
}

}  // namespace
}  // namespace kelvo
