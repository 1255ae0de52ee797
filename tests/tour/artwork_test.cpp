#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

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

}  // namespace
}  // namespace kelvo
