#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

#include "robot/chore_themes.h"
#include "support/test_device.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The drawings of one folder of assets side by side, in the order of their names.
QImage ContactSheet(const QString& folder, const QStringList& patterns, QSize cell, int columns) {
  const QFileInfoList files = QDir(":/assets/" + folder).entryInfoList(patterns);
  EXPECT_FALSE(files.isEmpty());
  const int count = static_cast<int>(files.size());
  QImage sheet(cell.width() * columns, cell.height() * ((count + columns - 1) / columns), QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  for (int i = 0; i < count; ++i) {
    const QRect place(QPoint(i % columns * cell.width(), i / columns * cell.height()), cell);
    QSvgRenderer drawing(files[i].filePath());
    painter.setClipRect(place);
    drawing.render(&painter, place);
  }
  painter.end();
  return sheet;
}

TEST_P(Tour, Artwork) {
  Save(ContactSheet("avatars", {"*.svg"}, {256, 256}, 5), "Artwork-avatars");
  Save(ContactSheet("pictures", {"*.svg"}, {256, 256}, 5), "Artwork-pictures");
  Save(ContactSheet("themes", {"*_thumb.svg"}, {256, 256}, 5), "Artwork-thumbnails");
  Save(ContactSheet("themes", {"*_clean.svg", "*_mess.svg"}, {450, 300}, 4), "Artwork-scenes");
}

// The app's icon as a launcher shows it, from large down to the size of a notification, on light and dark ground.
TEST_P(Tour, ArtworkIcon) {
  if (GetParam() != DeviceKind::Phone) return;
  QImage sheet(1040, 640, QImage::Format_RGB32);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QSvgRenderer drawing(QString(":/assets/icon.svg"));
  ASSERT_TRUE(drawing.isValid());
  for (const auto& [top, ground] : {std::pair{0, QColor("#FFFBEE")}, std::pair{320, QColor("#1E2B2C")}}) {
    painter.fillRect(0, top, sheet.width(), 320, ground);
    int left = 20;
    for (const int size : {280, 144, 96, 48, 24}) {
      drawing.render(&painter, QRectF(left, top + 20, size, size));
      left += size + 40;
    }
  }
  painter.end();
  Save(sheet, "Artwork-icon");
}

// One strip per theme, in the table's order, large enough to judge: its thumbnail, its messy scene and the clean scene
// that the robot leaves behind (which two themes borrow from others).
TEST_P(Tour, ArtworkThemes) {
  if (GetParam() != DeviceKind::Phone) return;
  TestDevice device;
  ChoreThemes themes;
  for (const ChoreThemes::ThemeInfo& info : ChoreThemes::ThemeInfo::ThemeInfos()) {
    QImage strip(1600, 400, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    const auto draw = [&](const QString& picture, const QRect& place) {
      QSvgRenderer drawing(":/assets/themes/" + picture + ".svg");
      EXPECT_TRUE(drawing.isValid()) << picture;
      painter.setClipRect(place);
      drawing.render(&painter, place);
    };
    draw(info.thumb, {0, 0, 400, 400});
    draw(info.messy_bg, {400, 0, 600, 400});
    draw(info.clean_bg, {1000, 0, 600, 400});
    painter.end();
    Save(strip, "Artwork-theme-" + info.thumb.chopped(QString("_thumb").size()).mid(QString("theme_").size()));
  }
}

}  // namespace
}  // namespace kelvo
