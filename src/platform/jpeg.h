#pragma once

#include <QByteArray>
#include <QImage>

namespace kelvo {

// The default quality is that of uploads. Transparent parts turn white. A null picture gives no bytes.
QByteArray EncodeJpeg(const QImage& picture, int quality = 75);

}  // namespace kelvo
