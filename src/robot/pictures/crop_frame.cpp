/*
 * Computes where a picture lies in the crop frame and which of its pixels the frame shows.
 * StartRect gives the first place, Zoom and Clamp derive a new one from the last, and CropArea
 * turns the result into image pixels. The functions keep no state, and lengths are raised to at
 * least 1 before they serve as divisors.
 */
#include "robot/pictures/crop_frame.h"

#include <algorithm>

#include "platform/images.h"

namespace kelvo::CropFrame {
namespace {

double AtLeastOne(double length) { return std::max(length, 1.0); }

QSizeF Sane(QSizeF size) { return {AtLeastOne(size.width()), AtLeastOne(size.height())}; }

}  // namespace

QRectF StartRect(QSizeF frame, QSizeF picture) {
  frame = Sane(frame);
  picture = Sane(picture);
  const double fw = frame.width(), fh = frame.height(), w = picture.width(), h = picture.height();
  // The shorter side is fitted and the other follows: a 400x200 picture in a 100x100 frame starts
  // at 200x100.
  const QSizeF size = h < w ? QSizeF(fh / h * w, fh) : QSizeF(fw, fw / w * h);
  return {QPointF(0, 0), Sane(size)};
}

QRectF Zoom(const QRectF& rect, QSizeF frame, double px, double py, double delta) {
  if (delta == 0) return rect;
  frame = Sane(frame);
  const double w = AtLeastOne(rect.width()), h = AtLeastOne(rect.height());
  // The change is measured against the width but scales both sides: a 200x100 picture with a delta
  // of 50 has the factor 1.25 and becomes 250x125. With px at 50, x then moves by -50 / 200 * 50 =
  // -12.5, and the pinched point, now 62.5 from the left edge, is where it was.
  const double factor = delta / w + 1;
  double nw = w * factor, nh = h * factor;
  if (nw > 2 * w) nw = 2 * w, nh = 2 * h;
  // The longer side stops at the frame's: 200x100 shrunk to 50x25 in a 100x100 frame comes back as
  // 100x50.
  if (nh < nw) {
    if (frame.width() > nw) nw = frame.width(), nh = h * frame.width() / w;
  } else if (frame.height() > nh) {
    nw = w * frame.height() / h, nh = frame.height();
  }
  nw = AtLeastOne(nw);
  nh = AtLeastOne(nh);
  // The picture's anchor is its lower-left corner, so the pinched point keeps its place in the frame.
  return {rect.x() - px / w * (nw - w), rect.y() - py / h * (nh - h), nw, nh};
}

QRectF Clamp(const QRectF& rect, QSizeF frame) {
  frame = Sane(frame);
  const double fw = frame.width(), fh = frame.height();
  double x = rect.x(), y = rect.y(), w = AtLeastOne(rect.width()), h = AtLeastOne(rect.height());
  if (w > h && w < fw) {
    h = h * fw / w;
    w = fw;
  } else if (w <= h && h < fh) {
    w = w * fh / h;
    h = fh;
  }
  // No gap may show beside a side that is long enough: with a length of 150 in 100, a start of -70
  // would end at 80 and is moved to -50. A length of 50 is centred at 25.
  const auto place = [](double& at, double length, double side) {
    if (length >= side) {
      at = std::min(at, 0.0);
      if (at + length < side) at += side - (at + length);
    } else {
      at = (side - length) / 2;
    }
  };
  place(x, w, fw);
  place(y, h, fh);
  return {x, y, w, h};
}

QRectF CropArea(const QRectF& rect, QSizeF frame, QSize picture) {
  frame = Sane(frame);
  const double w = AtLeastOne(rect.width()), h = AtLeastOne(rect.height());
  // Image pixels per frame unit. An 800x400 image at (-50, -20) with size 400x200 has 2 each way,
  // so a 100x100 frame shows 200x200 pixels from column 100 and row 400 - 40 - 200 = 160.
  const double sx = picture.width() / w, sy = picture.height() / h;
  const double width = std::max(frame.width() * sx, 1.0), height = std::max(frame.height() * sy, 1.0);
  // Upwards from the picture's lower edge the band starts at -y; the image's rows count down from its top.
  const double fromBottom = -rect.y() * sy;
  return {-rect.x() * sx, picture.height() - fromBottom - height, width, height};
}

QImage Crop(const QImage& picture, const QRectF& rect, QSizeF frame) {
  if (picture.isNull()) return {};
  return CropImage(picture, CropArea(rect, frame, picture.size()));
}

QRectF PictureItemRect(const QRectF& rect, QSizeF frame) {
  // The item's top is the frame's height less the picture's upper edge: 100 - (-20) - 200 = -80.
  // The same sum turns -80 back into -20.
  return {rect.x(), frame.height() - rect.y() - rect.height(), rect.width(), rect.height()};
}

QRectF RectOfPictureItem(const QRectF& item, QSizeF frame) {
  return {item.x(), frame.height() - item.y() - item.height(), item.width(), item.height()};
}

}  // namespace kelvo::CropFrame
