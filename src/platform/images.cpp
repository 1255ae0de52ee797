#include "platform/images.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kelvo {
namespace {

// Room for a phone's photo. A few kilobytes can claim far more, so the claim is checked before anything is decoded.
constexpr qint64 kMaxPixels = 52'000'000;
// What Qt agrees to allocate for one picture. Only JPEG is decoded straight to a smaller size.
constexpr qint64 kMaxWholePixels = 32'000'000;

int RoundSide(double side) { return std::max(1, static_cast<int>(std::nearbyint(side))); }

QImage Scaled(const QImage& picture, QSize size) {
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Read(QIODevice& device, int maxSide) {
  // Not SVG, which can refer to files on the device.
  const QByteArrayList bitmapFormats = {"jpeg", "png", "gif", "bmp", "webp"};
  if (!device.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&device);
  reader.setDecideFormatFromContent(true);
  const QByteArray format = reader.format();
  if (!bitmapFormats.contains(format)) return {};

  const QSize size = reader.size();
  const bool shrinksWhileRead = format == "jpeg" && std::max(size.width(), size.height()) > 2 * maxSide;
  const qint64 pixels = qint64{size.width()} * size.height();
  if (size.isEmpty() || pixels > (format == "jpeg" ? kMaxPixels : kMaxWholePixels)) return {};
  if (shrinksWhileRead || pixels > kMaxWholePixels) reader.setScaledSize(FitSize(size, {maxSide, maxSide}));
  reader.setAutoTransform(true);
  return LimitImage(reader.read(), maxSide);
}

}  // namespace

QImage DecodeImage(const QByteArray& bytes, int maxSide) {
  QBuffer buffer;
  buffer.setData(bytes);
  return Read(buffer, maxSide);
}

QImage ReadImageFile(const QString& path, int maxSide) {
  if (path.isEmpty()) return {};
  QFile file(path);
  return Read(file, maxSide);
}

QSize FitSize(QSize size, QSize bounds) {
  const double width = size.width();
  const double height = size.height();
  if (bounds.height() / height > bounds.width() / width) {
    return {bounds.width(), RoundSide(bounds.width() * height / width)};
  }
  return {RoundSide(bounds.height() * width / height), bounds.height()};
}

QImage LimitImage(const QImage& picture, int maxSide) {
  if (picture.width() <= maxSide && picture.height() <= maxSide) return picture;
  return Scaled(picture, FitSize(picture.size(), {maxSide, maxSide}));
}

QImage ShrinkToCover(const QImage& picture, int side) {
  if (picture.width() <= side || picture.height() <= side) return picture;
  return Scaled(picture, picture.size().scaled(side, side, Qt::KeepAspectRatioByExpanding));
}

QImage FitOnWhite(const QImage& picture, QSize size) {
  if (picture.isNull() || size.isEmpty()) return picture;
  const QImage scaled = Scaled(picture, FitSize(picture.size(), size));
  QImage fitted(size, QImage::Format_RGBA8888);
  fitted.fill(Qt::white);
  QPainter(&fitted).drawImage((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled);
  return fitted;
}

QImage CropImage(const QImage& picture, const QRectF& area) {
  if (picture.isNull()) return {};
  QRect pixels(area.topLeft().toPoint(), QSize(RoundSide(area.width()), RoundSide(area.height())));
  // Rounding must not push an area that lies inside over the edge.
  if (pixels.width() <= picture.width()) pixels.moveLeft(std::clamp(pixels.x(), 0, picture.width() - pixels.width()));
  if (pixels.height() <= picture.height()) {
    pixels.moveTop(std::clamp(pixels.y(), 0, picture.height() - pixels.height()));
  }
  return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(pixels);
}

}  // namespace kelvo
