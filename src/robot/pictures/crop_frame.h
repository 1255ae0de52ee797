#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

// The sums of the crop editor. A rectangle here is the picture's place in the crop frame, y-up: (0, 0) is the frame's
// lower-left corner and `y` is the picture's lower edge. Only PictureItemRect and its inverse know that items are
// y-down. No size that comes out of these is below one unit.

namespace kelvo::CropFrame {

// The picture just covers the frame along its shorter side and starts at the frame's corner.
QRectF StartRect(QSizeF frame, QSizeF picture);
// Grows or shrinks by `delta` about (px, py), a point in the picture's own y-up space (from its lower-left corner).
// One step never more than doubles it, and its longer side never gets shorter than the frame's.
QRectF Zoom(const QRectF& rect, QSizeF frame, double px, double py, double delta);
// Covers the frame where the picture is large enough, and is centred along a side where it is not.
QRectF Clamp(const QRectF& rect, QSizeF frame);
// The pixels of a `picture`-sized image that lie in the frame, in the image's own y-down pixels.
QRectF CropArea(const QRectF& rect, QSizeF frame, QSize picture);
QImage Crop(const QImage& picture, const QRectF& rect, QSizeF frame);

// The one flip between the y-up sums and a y-down item inside the frame.
QRectF PictureItemRect(const QRectF& rect, QSizeF frame);
QRectF RectOfPictureItem(const QRectF& item, QSizeF frame);

}  // namespace kelvo::CropFrame
