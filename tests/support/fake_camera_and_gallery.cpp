/*
 * Keeps the offered photo as a real file, since the app is handed a path, and keeps saved pictures
 * in memory under unique paths.
 */
#include "support/fake_camera_and_gallery.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace kelvo {

void FakeCameraAndGallery::Offer(const QByteArray& bytes) {
  // The name is fixed, so a new offer overwrites the one before.
  m_path = m_folder.filePath("photo");
  QFile file(m_path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

void FakeCameraAndGallery::Offer(const QImage& picture) { Offer(PngBytes(picture)); }

QImage SamplePhoto(const QString& drawing, QSize size) {
  QImage photo(size, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, which would show wherever the drawing paints nothing.
  photo.fill(Qt::white);
  QPainter painter(&photo);
  QSvgRenderer(":/assets/" + drawing).render(&painter);
  return photo;
}

QByteArray PngBytes(const QImage& picture) {
  QBuffer buffer;
  picture.save(&buffer, "png");
  return buffer.data();
}

void FakeCameraAndGallery::SaveToAlbum(const QImage& picture, const QString& album, const QString& fileName) {
  const QFileInfo name(fileName);
  QString path = album + "/" + fileName;
  const auto taken = [this](const QString& candidate) {
    return std::ranges::any_of(saved, [&candidate](const Saved& earlier) { return earlier.path == candidate; });
  };
  // Saving "a.png" three times to album "X" gives "X/a.png", "X/a (2).png" and "X/a (3).png".
  for (int number = 2; taken(path); ++number) {
    path = QString("%1/%2 (%3).%4").arg(album, name.completeBaseName()).arg(number).arg(name.suffix());
  }
  saved.push_back({picture, path});
}

}  // namespace kelvo
