#include "controls/box.h"

#include <gmock/gmock.h>

#include <QImage>

#include "support/stage.h"

namespace kelvo {
namespace {

constexpr QRgb kGround = qRgb(250, 240, 220);
constexpr QRgb kFill = qRgb(0, 120, 120);
constexpr QRgb kEdge = qRgb(0, 60, 60);

struct BoxTest : testing::Test, Stage {
  // Shows `boxes` over a plain ground and gives the window's picture.
  QImage Draw(const QString& boxes) {
    Show("Rectangle { width: 1242; height: 2000; color: '#faf0dc'; " + boxes + " }");
    return finger.Picture();
  }

  // Where the named item lies in the picture, in its pixels.
  QRectF InPicture(const QString& name, const QImage& picture) {
    auto* item = Named<QQuickItem>(name);
    const QRectF scene = item->mapRectToScene(item->boundingRect());
    const double ratio = picture.width() / static_cast<double>(window.width());
    return {scene.left() * ratio, scene.top() * ratio, scene.width() * ratio, scene.height() * ratio};
  }
};

int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// A box and a rectangle of one look, one over the other: the same picture but for the soft edges of the corners, and
// wherever the box stands, its inside is its colour from edge to edge with no seam where its corners end.
TEST_F(BoxTest, LooksLikeARectangleWithNoSeamWhereverItStands) {
  for (const double x : {100.0, 100.3, 100.5, 100.77}) {
    const QString look = QString(
                             "x: %1; width: 500.4; height: 301.7; radius: 48; color: '#007878'; "
                             "border.width: 6; border.color: '#003c3c'")
                             .arg(x);
    const QImage picture = Draw("Box { objectName: 'box'; y: 100; " + look +
                                " } Rectangle { objectName: 'rect'; "
                                "y: 600; " +
                                look + " }")
                               .convertToFormat(QImage::Format_RGB32);
    const QRect box = InPicture("box", picture).toAlignedRect();
    const QRect rect = InPicture("rect", picture).toAlignedRect();
    ASSERT_EQ(box.size(), rect.size());
    int differing = 0;
    for (int y = 0; y < box.height(); ++y) {
      for (int across = 0; across < box.width(); ++across) {
        if (Distance(picture.pixel(box.left() + across, box.top() + y),
                     picture.pixel(rect.left() + across, rect.top() + y)) > 60)
          ++differing;
      }
    }
    EXPECT_LT(differing, box.width() * box.height() / 50) << "at " << x;
    // The inside is the fill along the last row and column of the corners, where they meet what lies between them.
    const double scale = box.width() / 500.4;
    const int corner = static_cast<int>(std::ceil(48 * scale));
    const int margin = static_cast<int>(std::lround(6 * scale)) + 3;
    const QRect inside = box.adjusted(margin, margin, -margin, -margin);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      EXPECT_EQ(picture.pixel(box.left() + corner - 1, y), kFill) << "at " << x << ", row " << y;
    for (int across = inside.left(); across <= inside.right(); ++across)
      EXPECT_EQ(picture.pixel(across, box.top() + corner - 1), kFill) << "at " << x << ", column " << across;
    EXPECT_EQ(picture.pixel(box.left() + box.width() / 2, box.top() + 1), kEdge) << "at " << x;
    EXPECT_EQ(picture.pixel(box.left(), box.top()), kGround) << "the corner is cut, at " << x;
    EXPECT_EQ(picture.pixel(box.right(), box.bottom()), kGround) << "the corner is cut, at " << x;
  }
}

// What a rectangle does besides: an outline alone, one that only shows once asked for, a pill, a circle, a square
// box, and a box under a parent's opacity and clip, one shut to nothing among them.
TEST_F(BoxTest, DrawsOutlinesPillsSquaresAndTakesItsParentsOpacityAndClip) {
  Draw(
      "Box { objectName: 'ring'; x: 60; y: 60; width: 300; height: 300; radius: 150; color: 'transparent'; "
      "  border.width: 30; border.color: '#003c3c' }"
      "Box { objectName: 'plain'; x: 400; y: 60; width: 300; height: 300; radius: 40; color: '#007878' }"
      "Box { objectName: 'pill'; x: 60; y: 400; width: 600; height: 96; radius: 48; color: '#007878' }"
      "Box { objectName: 'square'; x: 60; y: 600; width: 300; height: 300; color: '#007878' }"
      "Item { x: 400; y: 600; width: 300; height: 300; opacity: 0.5; "
      "  Box { objectName: 'faded'; anchors.fill: parent; radius: 40; color: '#007878' } }"
      "Item { objectName: 'clip'; x: 60; y: 1000; width: 150; height: 300; clip: true; "
      "  Box { objectName: 'clipped'; width: 300; height: 300; radius: 40; color: '#007878' } }"
      "Item { x: 800; y: 1400; clip: true; Box { objectName: 'shut'; width: 300; height: 300; radius: 40; "
      "  color: '#007878' } }");
  const QImage picture = finger.Picture().convertToFormat(QImage::Format_RGB32);
  const QRect ring = InPicture("ring", picture).toAlignedRect();
  EXPECT_EQ(picture.pixel(ring.center()), kGround) << "the ground shows through an outline";
  EXPECT_EQ(picture.pixel(ring.center().x(), ring.top() + 4), kEdge);
  EXPECT_EQ(picture.pixel(ring.left() + 2, ring.top() + 2), kGround) << "a circle";
  const QRect plain = InPicture("plain", picture).toAlignedRect();
  EXPECT_EQ(picture.pixel(plain.center().x(), plain.top() + 1), kFill) << "no outline until one is asked for";
  const QRect pill = InPicture("pill", picture).toAlignedRect();
  EXPECT_EQ(picture.pixel(pill.center()), kFill);
  EXPECT_EQ(picture.pixel(pill.left() + 1, pill.top() + 1), kGround);
  EXPECT_EQ(picture.pixel(pill.left() + 1, pill.center().y()), kFill);
  const QRect square = InPicture("square", picture).toAlignedRect();
  EXPECT_EQ(picture.pixel(square.topLeft()), kFill);
  EXPECT_EQ(picture.pixel(square.bottomRight()), kFill);
  const QRect faded = InPicture("faded", picture).toAlignedRect();
  EXPECT_LE(Distance(picture.pixel(faded.center()), qRgb(125, 180, 170)), 2) << "half of the box over the ground";
  const QRect clip = InPicture("clip", picture).toAlignedRect();
  EXPECT_EQ(picture.pixel(clip.center()), kFill);
  EXPECT_EQ(picture.pixel(clip.right() + 4, clip.center().y()), kGround) << "nothing beyond the clip";
  EXPECT_EQ(picture.pixel(InPicture("shut", picture).toAlignedRect().center()), kGround) << "a clip shut to nothing";
}

// A box drawn again after its look changes shows the new look.
TEST_F(BoxTest, ShowsItsNewLook) {
  Draw("Box { objectName: 'box'; x: 60; y: 60; width: 300; height: 300; radius: 40; color: '#007878' }");
  auto* box = Named<Box>("box");
  box->SetColor(QColor(kEdge));
  box->setWidth(600);
  const QImage picture = finger.Picture().convertToFormat(QImage::Format_RGB32);
  const QRect drawn = InPicture("box", picture).toAlignedRect();
  EXPECT_EQ(picture.pixel(drawn.center()), kEdge);
  EXPECT_EQ(picture.pixel(drawn.right() - 20, drawn.center().y()), kEdge);
}

}  // namespace
}  // namespace kelvo
