#pragma once

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include "support/fake_camera_and_gallery.h"

namespace kelvo {

// Pictures that no loader should take.

inline QImage Small() {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::gray);
  return picture;
}

inline QByteArray JpegBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPEG");
  return bytes;
}

inline quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<quint8>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// A few hundred bytes that claim a picture of 30,000 pixels square, with a header that checks out.
inline QByteArray EnormousPng() {
  QByteArray bytes = PngBytes(Small());
  // The header chunk's type, width and height start 12 bytes in; its checksum follows them.
  qToBigEndian<quint32>(30'000, bytes.data() + 16);
  qToBigEndian<quint32>(30'000, bytes.data() + 20);
  qToBigEndian<quint32>(Crc32(bytes.mid(12, 17)), bytes.data() + 29);
  return bytes;
}

inline QByteArray EnormousJpeg() {
  QByteArray bytes = JpegBytes(Small());
  const qsizetype frame = bytes.indexOf("\xFF\xC0");
  if (frame > 0) {
    qToBigEndian<quint16>(30'000, bytes.data() + frame + 5);
    qToBigEndian<quint16>(30'000, bytes.data() + frame + 7);
  }
  return bytes;
}

}  // namespace kelvo
