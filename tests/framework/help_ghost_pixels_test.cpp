#include "screens/framework/help_ghost_pixels.h"

#include <gtest/gtest.h>

#include "controls/theme.h"
#include "screens/framework/help_info.h"

namespace kelvo {
namespace {

TEST(HelpGhostPixels, LightensAColourByItsBrightnessAndKeepsItsHue) {
  struct Case {
    QRgb pixel;
    HelpTone tone;
    QRgb toned;
  };
  const Case cases[] = {
      {qRgb(0x00, 0x5B, 0x5B), HelpTone::Lighter, qRgb(0x00, 0xD6, 0xD6)},
      {qRgb(0x00, 0x5B, 0x5B), HelpTone::Bright, qRgb(0x00, 0xF2, 0xF2)},
      {qRgb(0x00, 0x5B, 0x5B), HelpTone::AsIs, qRgb(0x00, 0x5B, 0x5B)},
      // The teal of the icons: brightness 0.576 becomes 0.894.
      {qRgb(0x00, 0x91, 0x93), HelpTone::Lighter, qRgb(0, 225, 228)},
      {qRgb(0, 0, 0), HelpTone::Lighter, qRgb(191, 191, 191)},
      {qRgb(255, 255, 255), HelpTone::Lighter, qRgb(255, 255, 255)},
      // A pale colour gets darker when it is set to 0.95.
      {qRgb(255, 250, 240), HelpTone::Bright, qRgb(242, 238, 228)},
      {qRgba(0x00, 0x5B, 0x5B, 0x80), HelpTone::Bright, qRgba(0x00, 0xF2, 0xF2, 0x80)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QColor::fromRgba(Toned(c.pixel, c.tone)), QColor::fromRgba(c.toned))
        << QColor::fromRgba(c.pixel).name(QColor::HexArgb).toStdString() << " tone " << static_cast<int>(c.tone);
  }
}

// One row of the window over a control: its ground, a text's stroke and its soft edge, an icon, and a text over
// the icon, each two pixels apart from the next, as strokes are; once as it shows, once without the texts, once
// without the icon.
struct Layers {
  static constexpr QRgb kGround = qRgb(0xF2, 0xEE, 0xE1);
  static constexpr QRgb kText = qRgb(0x00, 0x5B, 0x5B);
  static constexpr QRgb kIcon = qRgb(0x00, 0x91, 0x93);
  // Half text, half ground.
  static constexpr QRgb kEdge = qRgb(121, 164, 158);

  Layers() {
    layers.shown = Row({kGround, kText, kEdge, kGround, kGround, kIcon, kGround, kGround, kText});
    layers.withoutTexts = Row({kGround, kGround, kGround, kGround, kGround, kIcon, kGround, kGround, kIcon});
    layers.withoutImages = Row({kGround, kText, kEdge, kGround, kGround, kGround, kGround, kGround, kText});
  }
  static QImage Row(const std::vector<QRgb>& pixels) {
    QImage row(static_cast<int>(pixels.size()), 1, QImage::Format_RGB32);
    for (int x = 0; x < row.width(); ++x) row.setPixel(x, 0, pixels[x]);
    return row;
  }

  HelpGhostLayers layers;
};

TEST(HelpGhostPixels, LiftsTheTextsAndIconsOffTheirGroundLightenedByTheEntrysFlags) {
  const Layers row;
  constexpr QRgb kClear = qRgba(0, 0, 0, 0);
  const QRgb lighterText = qRgb(0x00, 0xD6, 0xD6);
  const QRgb brightText = qRgb(0x00, 0xF2, 0xF2);
  const QRgb lighterIcon = qRgb(0, 225, 228);
  struct Case {
    const char* what;
    HelpInfo info;
    std::vector<QRgb> ghost;
  };
  const auto entry = [] { return HelpInfo::Make(nullptr, {}, HelpInfoType::ARROW_UP); };
  const auto half = [](QRgb colour) { return qRgba(qRed(colour), qGreen(colour), qBlue(colour), 128); };
  const Case cases[] = {
      {"an entry that whitens nothing shows the control as it is",
       entry(),
       {Layers::kGround, Layers::kText, Layers::kEdge, Layers::kGround, Layers::kGround, Layers::kIcon, Layers::kGround,
        Layers::kGround, Layers::kText}},
      {"whitened texts",
       entry().WhitenText(),
       {kClear, lighterText, half(qRgb(0, 212, 214)), kClear, kClear, Layers::kIcon, kClear, kClear, lighterText}},
      {"extra-whitened texts",
       entry().ExtraWhitenText(),
       {kClear, brightText, half(qRgb(0, 240, 242)), kClear, kClear, Layers::kIcon, kClear, kClear, brightText}},
      {"whitened icons",
       entry().WhitenImages(),
       {kClear, Layers::kText, half(qRgb(0, 90, 91)), kClear, kClear, lighterIcon, kClear, kClear, Layers::kText}},
      {"both, as for a control whose texts and icons are dark",
       HelpInfo::MakeWhitened(nullptr, {}, HelpInfoType::ARROW_UP),
       {kClear, brightText, half(qRgb(0, 240, 242)), kClear, kClear, lighterIcon, kClear, kClear, brightText}},
  };
  for (const Case& c : cases) {
    const QImage ghost = GhostPixels(row.layers, c.info);
    ASSERT_EQ(ghost.size(), QSize(9, 1)) << c.what;
    for (int x = 0; x < ghost.width(); ++x) {
      EXPECT_EQ(QColor::fromRgba(ghost.pixel(x, 0)), QColor::fromRgba(c.ghost[x])) << c.what << ", pixel " << x;
    }
  }
}

// A drawing's pale fill with a dark line across it, on a card of nearly the same colour: the fill beside the line is
// as much the drawing's as the line, and only its edge on the card is soft.
TEST(HelpGhostPixels, AFillBesideAStrongerLineIsLiftedWhole) {
  const QRgb card = qRgb(0xF2, 0xEE, 0xE1);
  const QRgb fill = qRgb(0xFF, 0xFB, 0xEE);
  const QRgb line = qRgb(0x00, 0x5B, 0x5B);
  const QImage drawing = Layers::Row({card, fill, fill, fill, line, fill, fill, fill, card});
  // Lifted as it is, since only texts are whitened.
  const QImage ghost = GhostPixels({drawing, drawing, Layers::Row(std::vector<QRgb>(9, card))},
                                   HelpInfo::Make(nullptr, {}, HelpInfoType::ARROW_UP).WhitenText());
  for (int x : {3, 5}) EXPECT_EQ(QColor::fromRgba(ghost.pixel(x, 0)), QColor::fromRgba(fill)) << "pixel " << x;
  EXPECT_EQ(QColor::fromRgba(ghost.pixel(4, 0)), QColor::fromRgba(line));
  EXPECT_EQ(qAlpha(ghost.pixel(0, 0)), 0);
}

}  // namespace
}  // namespace kelvo
