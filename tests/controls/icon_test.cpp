#include "controls/icon.h"

#include <gmock/gmock.h>

#include <QImage>

#include "support/stage.h"

namespace kelvo {
namespace {

constexpr QRgb kGround = qRgb(250, 240, 220);

struct IconTest : testing::Test, Stage {
  QImage Draw(const QString& items) {
    Show("Rectangle { width: 1242; height: 2000; color: '#faf0dc'; " + items + " }");
    return finger.Picture().convertToFormat(QImage::Format_RGB32);
  }

  // The named item's place in the picture, in its pixels.
  QRect InPicture(const QString& name, const QImage& picture) {
    auto* item = Named<QQuickItem>(name);
    const QRectF scene = item->mapRectToScene(item->boundingRect());
    const double ratio = picture.width() / static_cast<double>(window.width());
    return QRectF(scene.left() * ratio, scene.top() * ratio, scene.width() * ratio, scene.height() * ratio)
        .toAlignedRect();
  }
};

// The pixels that are not the ground within `area`, and the box around them.
struct Inked {
  int count = 0;
  QRect box;
};

Inked InkIn(const QImage& picture, const QRect& area) {
  Inked inked;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (picture.pixel(x, y) == kGround) continue;
      ++inked.count;
      inked.box |= QRect(x, y, 1, 1);
    }
  }
  return inked;
}

int DarkestRed(const QImage& picture, const QRect& area) {
  int darkest = 255;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) darkest = std::min(darkest, qRed(picture.pixel(x, y)));
  }
  return darkest;
}

// An icon draws its glyph where a text item of the icon font, centred in the same box, draws it: at a size that is
// even, one that is odd, and in a box wider than the icon.
TEST_F(IconTest, DrawsItsGlyphWhereACentredTextOfTheIconFontWould) {
  for (const auto& [size, width] : {std::pair{150, 150}, {77, 77}, {60, 211}}) {
    const QString box = QString("width: %1; height: %2").arg(width).arg(size);
    // Each size is drawn over the last, under names of its own.
    const QString icon = QString("icon%1").arg(size);
    const QString text = QString("text%1").arg(size);
    const QImage picture = Draw(QString("Icon { objectName: '%3'; x: 100.4; y: 100; %1; size: %2; text: 'check'; "
                                        "  color: '#007878' } "
                                        "Item { objectName: '%4'; x: 100.4; y: 600; %1; "
                                        "  Text { anchors.centerIn: parent; text: 'check'; color: '#007878'; "
                                        "    font.family: Theme.iconFont; font.pixelSize: %2; "
                                        "    font.hintingPreference: Font.PreferNoHinting } }")
                                    .arg(box)
                                    .arg(size)
                                    .arg(icon, text));
    const QRect iconArea = InPicture(icon, picture);
    const QRect textArea = InPicture(text, picture);
    const Inked ofIcon = InkIn(picture, iconArea.adjusted(-4, -4, 4, 4));
    const Inked ofText = InkIn(picture, textArea.adjusted(-4, -4, 4, 4));
    ASSERT_GT(ofText.count, textArea.height() * textArea.height() / 40) << "the icon font draws a tick at " << size;
    EXPECT_NEAR(ofIcon.count, ofText.count, ofText.count / 20) << "at " << size;
    EXPECT_NEAR(ofIcon.box.left() - iconArea.left(), ofText.box.left() - textArea.left(), 1) << "at " << size;
    EXPECT_NEAR(ofIcon.box.top() - iconArea.top(), ofText.box.top() - textArea.top(), 1) << "at " << size;
    EXPECT_NEAR(ofIcon.box.width(), ofText.box.width(), 1) << "at " << size;
    EXPECT_NEAR(ofIcon.box.height(), ofText.box.height(), 1) << "at " << size;
  }
}

// An icon takes its size as its own, and draws again in a new colour, shrunk about its centre, faded by its parent,
// cut by a clip, and not at all without a name.
TEST_F(IconTest, TakesItsSizeAndShowsItsColourScaleOpacityAndClip) {
  QImage picture = Draw(
      "Icon { objectName: 'plain'; x: 60; y: 60; size: 450; text: 'check' } "
      "Icon { objectName: 'half'; x: 600; y: 60; size: 450; text: 'check'; scale: 0.5 } "
      "Item { x: 60; y: 600; width: 450; height: 450; opacity: 0.5; "
      "  Icon { objectName: 'faded'; size: 450; text: 'check'; color: 'black' } } "
      "Item { x: 600; y: 600; width: 225; height: 450; clip: true; "
      "  Icon { objectName: 'clipped'; size: 450; text: 'check'; color: 'black' } } "
      "Icon { objectName: 'nameless'; x: 60; y: 1200; size: 450 }");
  auto* plain = Named<Icon>("plain");
  EXPECT_EQ(plain->implicitWidth(), 450);
  EXPECT_EQ(plain->implicitHeight(), 450);
  EXPECT_TRUE(plain->IsIcon());
  EXPECT_EQ(plain->Color(), QColor(Theme::Button_Normal)) << "an icon's colour unless it is given one";

  const Inked whole = InkIn(picture, InPicture("plain", picture));
  const Inked half = InkIn(picture, InPicture("half", picture));
  EXPECT_NEAR(half.box.width(), whole.box.width() / 2.0, 2);
  EXPECT_NEAR(half.box.height(), whole.box.height() / 2.0, 2);
  EXPECT_NEAR(half.box.center().x() - InPicture("half", picture).center().x(),
              (whole.box.center().x() - InPicture("plain", picture).center().x()) / 2.0, 2)
      << "shrunk about its centre";

  const QRect faded = InPicture("faded", picture);
  const Inked fadedInk = InkIn(picture, faded);
  EXPECT_NEAR(fadedInk.count, whole.count, whole.count / 20);
  EXPECT_NEAR(DarkestRed(picture, faded), 125, 3) << "half black over the ground";

  const QRect clipped = InPicture("clipped", picture);
  EXPECT_GT(InkIn(picture, clipped.adjusted(0, 0, -clipped.width() / 2, 0)).count, 0);
  EXPECT_EQ(InkIn(picture, clipped.adjusted(clipped.width() / 2 + 1, 0, 0, 0)).count, 0) << "nothing past the clip";
  EXPECT_EQ(InkIn(picture, InPicture("nameless", picture)).count, 0);

  plain->SetColor(Qt::black);
  plain->SetText("close");
  picture = finger.Picture().convertToFormat(QImage::Format_RGB32);
  const Inked changed = InkIn(picture, InPicture("plain", picture));
  ASSERT_GT(changed.count, 0);
  EXPECT_NE(changed.box, whole.box) << "another glyph";
  EXPECT_EQ(DarkestRed(picture, changed.box), 0) << "in its new colour";
}

}  // namespace
}  // namespace kelvo
