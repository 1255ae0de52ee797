#include "support/fake_camera_and_gallery.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace kelvo {

void FakeCameraAndGallery::Offer(const QByteArray& bytes) {
  m_path = m_folder.filePath("photo");
  QFile file(m_path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

void FakeCameraAndGallery::Offer(const QImage& picture) { Offer(PngBytes(picture)); }

QImage SamplePhoto(const QString& drawing, QSize size) {
  QImage photo(size, QImage::Format_RGB32);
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

}  // namespace kelvo
