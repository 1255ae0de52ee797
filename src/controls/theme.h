#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace kelvo {

// Every colour, size and font of the app, for C++ and for templates. Sizes are layout units: three to a phone's point.
class Theme : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QColor background MEMBER Background CONSTANT)
  Q_PROPERTY(QColor backgroundLight MEMBER Background_Light CONSTANT)
  Q_PROPERTY(QColor highlight1 MEMBER Highlight_1 CONSTANT)
  Q_PROPERTY(QColor highlight2 MEMBER Highlight_2 CONSTANT)
  Q_PROPERTY(QColor buttonSelected MEMBER Button_Selected CONSTANT)
  Q_PROPERTY(QColor buttonNormal MEMBER Button_Normal CONSTANT)
  Q_PROPERTY(QColor buttonPressed MEMBER Button_Pressed CONSTANT)
  Q_PROPERTY(QColor textNormal MEMBER Text_Normal CONSTANT)
  Q_PROPERTY(QColor disabledGrey MEMBER Disabled_Grey CONSTANT)
  Q_PROPERTY(QColor posBalanceDark MEMBER Pos_Balance_Dark CONSTANT)
  Q_PROPERTY(QColor negBalanceDark MEMBER Neg_Balance_Dark CONSTANT)
  Q_PROPERTY(QColor posBalanceLight MEMBER Pos_Balance_Light CONSTANT)
  Q_PROPERTY(QColor negBalanceLight MEMBER Neg_Balance_Light CONSTANT)
  Q_PROPERTY(QColor textMuted MEMBER Text_Muted CONSTANT)
  Q_PROPERTY(QColor textOnDark MEMBER Text_On_Dark CONSTANT)
  Q_PROPERTY(QColor line MEMBER Line CONSTANT)
  Q_PROPERTY(QColor field MEMBER Field CONSTANT)
  Q_PROPERTY(QColor tint MEMBER Tint CONSTANT)
  Q_PROPERTY(QColor tintPressed MEMBER Tint_Pressed CONSTANT)
  Q_PROPERTY(QColor danger MEMBER Danger CONSTANT)
  Q_PROPERTY(QColor dangerPressed MEMBER Danger_Pressed CONSTANT)
  Q_PROPERTY(QColor dangerTint MEMBER Danger_Tint CONSTANT)
  Q_PROPERTY(QColor scrim MEMBER Scrim CONSTANT)
  Q_PROPERTY(QColor shadow MEMBER Shadow CONSTANT)
  Q_PROPERTY(QColor outline MEMBER Outline CONSTANT)
  Q_PROPERTY(QColor sun MEMBER Sun CONSTANT)
  Q_PROPERTY(QColor sunTint MEMBER Sun_Tint CONSTANT)
  Q_PROPERTY(QColor orange MEMBER Orange CONSTANT)
  Q_PROPERTY(QColor orangeText MEMBER Orange_Text CONSTANT)
  Q_PROPERTY(QColor edge MEMBER Edge CONSTANT)
  Q_PROPERTY(QColor coral MEMBER Coral CONSTANT)
  Q_PROPERTY(QColor leaf MEMBER Leaf CONSTANT)
  Q_PROPERTY(QColor leafDark MEMBER Leaf_Dark CONSTANT)
  Q_PROPERTY(QColor sky MEMBER Sky CONSTANT)
  Q_PROPERTY(QColor plum MEMBER Plum CONSTANT)
  Q_PROPERTY(int smallSize MEMBER SmallSize CONSTANT)
  Q_PROPERTY(int captionSize MEMBER CaptionSize CONSTANT)
  Q_PROPERTY(int bodySize MEMBER BodySize CONSTANT)
  Q_PROPERTY(int headingSize MEMBER HeadingSize CONSTANT)
  Q_PROPERTY(int titleSize MEMBER TitleSize CONSTANT)
  Q_PROPERTY(int displaySize MEMBER DisplaySize CONSTANT)
  Q_PROPERTY(int spaceTiny MEMBER SpaceTiny CONSTANT)
  Q_PROPERTY(int spaceSmall MEMBER SpaceSmall CONSTANT)
  Q_PROPERTY(int space MEMBER Space CONSTANT)
  Q_PROPERTY(int spaceLarge MEMBER SpaceLarge CONSTANT)
  Q_PROPERTY(int margin MEMBER Margin CONSTANT)
  Q_PROPERTY(int radius MEMBER Radius CONSTANT)
  Q_PROPERTY(int radiusSmall MEMBER RadiusSmall CONSTANT)
  Q_PROPERTY(int lineWidth MEMBER LineWidth CONSTANT)
  Q_PROPERTY(int borderWidth MEMBER BorderWidth CONSTANT)
  Q_PROPERTY(int iconSize MEMBER IconSize CONSTANT)
  Q_PROPERTY(int touchSize MEMBER TouchSize CONSTANT)
  Q_PROPERTY(int controlHeight MEMBER ControlHeight CONSTANT)
  Q_PROPERTY(int rowHeight MEMBER RowHeight CONSTANT)
  Q_PROPERTY(int barHeight MEMBER BarHeight CONSTANT)
  Q_PROPERTY(int dialogWidth MEMBER DialogWidth CONSTANT)
  Q_PROPERTY(int pageWidth MEMBER PageWidth CONSTANT)
  Q_PROPERTY(int spaceMicro MEMBER SpaceMicro CONSTANT)
  Q_PROPERTY(int radiusTiny MEMBER RadiusTiny CONSTANT)
  Q_PROPERTY(int strokeWidth MEMBER StrokeWidth CONSTANT)
  Q_PROPERTY(int iconSizeSmall MEMBER IconSizeSmall CONSTANT)
  Q_PROPERTY(int iconSizeMedium MEMBER IconSizeMedium CONSTANT)
  Q_PROPERTY(int iconSizeLarge MEMBER IconSizeLarge CONSTANT)
  Q_PROPERTY(int iconSizeHuge MEMBER IconSizeHuge CONSTANT)
  Q_PROPERTY(int checkSize MEMBER CheckSize CONSTANT)
  Q_PROPERTY(int dotSize MEMBER DotSize CONSTANT)
  Q_PROPERTY(int spinnerSize MEMBER SpinnerSize CONSTANT)
  Q_PROPERTY(int handleWidth MEMBER HandleWidth CONSTANT)
  Q_PROPERTY(int touchSizeSmall MEMBER TouchSizeSmall CONSTANT)
  Q_PROPERTY(int keySize MEMBER KeySize CONSTANT)
  Q_PROPERTY(int photoSize MEMBER PhotoSize CONSTANT)
  Q_PROPERTY(int avatarSize MEMBER AvatarSize CONSTANT)
  Q_PROPERTY(int tileSize MEMBER TileSize CONSTANT)
  Q_PROPERTY(int heroSize MEMBER HeroSize CONSTANT)
  Q_PROPERTY(int pictureSizeSmall MEMBER PictureSizeSmall CONSTANT)
  Q_PROPERTY(int pictureSize MEMBER PictureSize CONSTANT)
  Q_PROPERTY(int actionWidth MEMBER ActionWidth CONSTANT)
  Q_PROPERTY(int amountWidth MEMBER AmountWidth CONSTANT)
  Q_PROPERTY(int fieldWidthNarrow MEMBER FieldWidthNarrow CONSTANT)
  Q_PROPERTY(int fieldWidth MEMBER FieldWidth CONSTANT)
  Q_PROPERTY(int fieldWidthWide MEMBER FieldWidthWide CONSTANT)
  Q_PROPERTY(int menuWidth MEMBER MenuWidth CONSTANT)
  Q_PROPERTY(int stackWidth MEMBER StackWidth CONSTANT)
  Q_PROPERTY(int pageWidthWide MEMBER PageWidthWide CONSTANT)
  Q_PROPERTY(QColor clear MEMBER Clear CONSTANT)
  Q_PROPERTY(double disabledOpacity MEMBER DisabledOpacity CONSTANT)
  Q_PROPERTY(double disabledButtonOpacity MEMBER DisabledButtonOpacity CONSTANT)
  Q_PROPERTY(QString font MEMBER Font CONSTANT)
  Q_PROPERTY(QString boldFont MEMBER BoldFont CONSTANT)
  Q_PROPERTY(QString iconFont MEMBER IconFont CONSTANT)

 public:
  // The palette that screens share.
  static constexpr QColor Background{0xF2, 0xEE, 0xE1};
  static constexpr QColor Background_Light{0xFF, 0xFB, 0xEE};
  static constexpr QColor Highlight_1{0xE0, 0xFF, 0xFF};
  static constexpr QColor Highlight_2{0xA1, 0xFE, 0xFF};
  static constexpr QColor Button_Selected{0x6A, 0xCC, 0xC6};
  static constexpr QColor Button_Normal{0x00, 0x91, 0x93};
  static constexpr QColor Button_Pressed{0x01, 0x6C, 0x6D};
  static constexpr QColor Text_Normal{0x00, 0x5B, 0x5B};
  static constexpr QColor Disabled_Grey{0xA0, 0xA0, 0xA0};
  static constexpr QColor Pos_Balance_Dark{0x00, 0x5F, 0x60};
  static constexpr QColor Neg_Balance_Dark{0xD8, 0x00, 0x00};
  static constexpr QColor Pos_Balance_Light{0xF2, 0xEE, 0xE1};
  static constexpr QColor Neg_Balance_Light{0xFF, 0x99, 0x99};

  // Quieter text, lines and surfaces.
  static constexpr QColor Text_Muted{0x4E, 0x6F, 0x6C};
  static constexpr QColor Text_On_Dark{0xFF, 0xFF, 0xFF};
  // Text on a dark ground that has already been read, such as a notice seen before.
  static constexpr QColor Text_On_Dark_Seen{0xC0, 0xDF, 0xDA};
  static constexpr QColor Line{0xE2, 0xDC, 0xC8};
  static constexpr QColor Field{0xFF, 0xFF, 0xFF};
  static constexpr QColor Tint{0xDC, 0xF1, 0xEC};
  static constexpr QColor Tint_Pressed{0xBF, 0xE5, 0xDF};
  static constexpr QColor Danger{0xB8, 0x3D, 0x32};
  static constexpr QColor Danger_Pressed{0x96, 0x30, 0x27};
  static constexpr QColor Danger_Tint{0xFC, 0xE6, 0xDF};
  static constexpr QColor Scrim{0x0B, 0x33, 0x35, 0xA0};
  static constexpr QColor Shadow{0x5A, 0x4A, 0x1E, 0x1C};
  // The edge of a control that has nothing else to show where it is, such as a switch that is off.
  static constexpr QColor Edge{0x6B, 0x7F, 0x7C};

  // Accents, which the pictures use too.
  static constexpr QColor Outline{0x16, 0x48, 0x4A};
  static constexpr QColor Sun{0xFF, 0xC9, 0x4D};
  static constexpr QColor Sun_Tint{0xFF, 0xF0, 0xC7};
  static constexpr QColor Orange{0xF7, 0x96, 0x46};
  // The orange that words take: the accent itself is too light to read on a card.
  static constexpr QColor Orange_Text{0xA6, 0x4B, 0x00};
  static constexpr QColor Coral{0xF2, 0x69, 0x5C};
  static constexpr QColor Leaf{0x7C, 0xC3, 0x6B};
  static constexpr QColor Leaf_Dark{0x3C, 0x8A, 0x45};
  static constexpr QColor Sky{0x7F, 0xC4, 0xF0};
  static constexpr QColor Plum{0x9B, 0x7F, 0xD1};

  // Type sizes.
  static constexpr int SmallSize = 34;
  static constexpr int CaptionSize = 40;
  static constexpr int BodySize = 48;
  static constexpr int HeadingSize = 57;
  static constexpr int TitleSize = 72;
  static constexpr int DisplaySize = 114;

  // Spaces between things, and around a page's content.
  static constexpr int SpaceMicro = 6;
  static constexpr int SpaceTiny = 12;
  static constexpr int SpaceSmall = 24;
  static constexpr int Space = 36;
  static constexpr int SpaceLarge = 60;
  static constexpr int Margin = 48;

  // Shapes: cards, dialogs and sheets take Radius, controls and pictures RadiusSmall, small marks RadiusTiny.
  static constexpr int Radius = 48;
  static constexpr int RadiusSmall = 30;
  static constexpr int RadiusTiny = 15;
  static constexpr int LineWidth = 3;
  // The edge of a field or drop-down at rest, and a drawn line that must read at a glance.
  static constexpr int StrokeWidth = 5;
  static constexpr int BorderWidth = 6;

  // Glyphs: a mark beside a caption, a glyph in a button or field, a glyph of its own, a large one, and the
  // one that stands in for a missing photo.
  static constexpr int IconSizeSmall = 48;
  static constexpr int IconSizeMedium = 60;
  static constexpr int IconSize = 72;
  static constexpr int IconSizeLarge = 96;
  static constexpr int IconSizeHuge = 144;
  static constexpr int CheckSize = 84;
  static constexpr int DotSize = 18;
  static constexpr int SpinnerSize = 88;
  // The grip at the top of a bottom sheet.
  static constexpr int HandleWidth = 108;

  // Things a finger taps, and the rows and bars that hold them.
  static constexpr int TouchSizeSmall = 104;
  static constexpr int TouchSize = 132;
  // A passcode key at its largest.
  static constexpr int KeySize = 224;
  static constexpr int ControlHeight = 150;
  static constexpr int RowHeight = 168;
  static constexpr int BarHeight = 168;

  // Pictures: a chore's photo in a row, a child's picture in a row, a tile, the picture at the head of a screen,
  // and the drawings of tips and empty lists.
  static constexpr int PhotoSize = 144;
  static constexpr int AvatarSize = 198;
  static constexpr int TileSize = 264;
  static constexpr int HeroSize = 396;
  static constexpr int PictureSizeSmall = 336;
  static constexpr int PictureSize = 504;

  // Widths: a child's action button, the ledger's amount column, fields narrow, normal and wide, a drop-down or
  // menu, the width below which a row stacks its parts, a dialog, a page's content, and a wide grid.
  static constexpr int ActionWidth = 160;
  static constexpr int AmountWidth = 165;
  static constexpr int FieldWidthNarrow = 224;
  static constexpr int FieldWidth = 396;
  static constexpr int FieldWidthWide = 528;
  static constexpr int MenuWidth = 660;
  static constexpr int StackWidth = 792;
  static constexpr int DialogWidth = 1080;
  static constexpr int PageWidth = 1500;
  static constexpr int PageWidthWide = 2250;

  static constexpr QColor Clear{0, 0, 0, 0};
  static constexpr double DisabledOpacity = 0.45;
  // A button also turns grey, so it needn't fade as far.
  static constexpr double DisabledButtonOpacity = 0.75;
  static constexpr QLatin1StringView Font{"Quicksand Medium"};
  static constexpr QLatin1StringView BoldFont{"Quicksand"};
  static constexpr QLatin1StringView IconFont{"Material Icons"};
};

}  // namespace kelvo
