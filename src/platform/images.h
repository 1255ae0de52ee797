#pragma once

#include <QByteArray>
#include <QImage>

// Decoding, scaling and cropping. All of it may run on any thread, and a null picture is "no picture".

namespace kelvo {

// No picture is kept with a longer side than this.
inline constexpr int kMaxImageSide = 4096;

// Upright, and scaled down so that no side exceeds `maxSide`. Null for what is broken, enormous or not a bitmap.
QImage DecodeImage(const QByteArray& bytes, int maxSide = kMaxImageSide);
QImage ReadImageFile(const QString& path, int maxSide = kMaxImageSide);

// The largest size of that shape within `bounds`. Halves round to even, and no side is below one pixel.
QSize FitSize(QSize size, QSize bounds);
// Only ever scales down.
QImage LimitImage(const QImage& picture, int maxSide);
// Scales down until the picture just covers a square of that side.
QImage ShrinkToCover(const QImage& picture, int side);
// Centred on an opaque white picture of exactly that size, scaled up or down to fit.
QImage FitOnWhite(const QImage& picture, QSize size);
// At least one pixel each way. What lies outside the picture is transparent.
QImage CropImage(const QImage& picture, const QRectF& area);

}  // namespace kelvo
