/*
 * Checks conversions between Qt's coordinates, which grow downwards from the upper left, and
 * rectangles measured upwards from the parent's lower-left corner. Reading, writing and screen
 * conversions are tested against each other on one parent and child, followed by plain rectangle
 * arithmetic and the byte order of colours.
 */
#include "controls/more_extension_methods.h"
#include "controls/tq_color.h"

#include <gmock/gmock.h>

#include "support/stage.h"

namespace kelvo {
namespace {

struct RectangleTest : testing::Test, Stage {
  RectangleTest() {
    Show(
        "Item { objectName: 'parent'; x: 100; y: 300; width: 1000; height: 800;"
        "  Item { objectName: 'child'; x: 200; y: 100; width: 300; height: 200 } }");
    parent = Named("parent");
    child = Named("child");
  }

  QQuickItem* parent = nullptr;
  QQuickItem* child = nullptr;
};

TEST_F(RectangleTest, MeasuresFromTheLowerLeftCornerOfTheParentWithYUp) {
  using namespace MoreExtensionMethods;
  // The child's foot is at 100 + 200 = 300 from the top of a parent 800 high, so its y from below
  // is 800 - 300 = 500.
  EXPECT_EQ(GetRect(child), QRectF(200, 500, 300, 200));
  EXPECT_EQ(GetCenterPos(child), QPointF(350, 600));
  EXPECT_EQ(GetDecendantRect(parent, child), QRectF(200, 500, 300, 200));
  EXPECT_EQ(GetParentRect(child, parent), QRectF(-200, -500, 1000, 800));

  SetRect(child, GetRect(child));
  EXPECT_EQ(child->position(), QPointF(200, 100)) << "reading and writing back moves nothing";
  SetRect(child, QRectF(0, 0, 50, 40));
  // A rectangle 40 high that stands on the parent's foot has its top at 800 - 40 = 760 in Qt's
  // terms.
  EXPECT_EQ(child->position(), QPointF(0, 760)) << "sized about its lower-left corner";
  SetCenterPosition(child, 0, 200000);
  EXPECT_EQ(GetCenterPos(child), QPointF(0, 200000));
  EXPECT_LT(child->y(), -190000) << "far above the parent";
}

TEST_F(RectangleTest, ScreenRectanglesAreInDevicePixelsFromTheWindowsFoot) {
  using namespace MoreExtensionMethods;
  const QRectF screen = GetRTScreenRect(child);
  // Moves and resizes the child, so that the saved screen rectangle has to restore both.
  SetRect(child, QRectF(10, 10, 20, 20));
  SetScreenRect(child, screen);
  EXPECT_EQ(GetRect(child), QRectF(200, 500, 300, 200)) << "screen and parent space agree";
}

TEST(RectTools, MeasuresGapsAndJoins) {
  // Overlap counts as 0. The last case is 3 away across and 4 away down, so its distance is the
  // diagonal, 5.
  const QRectF a(0, 0, 10, 10);
  const struct {
    QRectF b;
    double distance;
  } cases[] = {
      {{5, 5, 10, 10}, 0},
      {{13, 2, 4, 4}, 3},
      {{2, -14, 4, 4}, 10},
      {{13, 14, 4, 4}, 5},
  };
  for (const auto& [b, distance] : cases) EXPECT_DOUBLE_EQ(RectTools::Distance(a, b), distance) << b;
  EXPECT_EQ(RectTools::CombineWith(a, QRectF(20, 30, 5, 5)), QRectF(0, 0, 25, 35));
}

// Qt's own QRgb keeps alpha in the highest byte, so passing these numbers to it unchanged would
// mix up the channels.
TEST(TQColor, ReadsRedFromTheHighestByteAndAlphaFromTheLowest) {
  EXPECT_EQ(TQColor::FromHex(QString("005F60FF")), TQColor::TextDark);
  EXPECT_EQ(TQColor::FromHex(QString("f2eee1ff")), TQColor::TextLight);
  EXPECT_EQ(TQColor::FromHex(0x94FFFFFFU), TQColor::TextButton);
  EXPECT_EQ(TQColor::FromHex(0x11223380U), QColor(0x11, 0x22, 0x33, 0x80));
}

}  // namespace
}  // namespace kelvo
