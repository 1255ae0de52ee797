#include "platform/jpeg.h"

#include <QBuffer>
#include <QPainter>

namespace kelvo {

QByteArray EncodeJpeg(const QImage& picture, int quality) {
  if (picture.isNull()) return {};
  QImage opaque(picture.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  QPainter(&opaque).drawImage(opaque.rect(), picture);

  QBuffer buffer;
  return opaque.save(&buffer, "jpeg", quality) ? buffer.data() : QByteArray();
}

}  // namespace kelvo
