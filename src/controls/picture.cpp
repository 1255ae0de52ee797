#include "controls/picture.h"

#include <QCache>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace kelvo {
namespace {

// Rows show the same few drawings over and over, so each size of one is drawn only once.
QImage Drawing(const QString& source, QSize pixels, Qt::AspectRatioMode mode) {
  const QString key = QString("%1 %2x%3 %4").arg(source).arg(pixels.width()).arg(pixels.height()).arg(mode);
  QPixmap pixmap;
  if (!QPixmapCache::find(key, &pixmap)) {
    QSvgRenderer renderer(":/assets/" + source);
    pixmap = QPixmap(renderer.defaultSize().scaled(pixels, mode).expandedTo({1, 1}));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    QPixmapCache::insert(key, pixmap);
  }
  return pixmap.toImage();
}

// A photo is scaled down once for each size it is shown at: a screen that shows it again needs no pass over the whole
// photo to draw it. The photos are kept apart from the drawings, which are many and small, so as not to push them out,
// and only the last few megabytes of them.
QImage Scaled(const QImage& photo, QSize pixels, Qt::AspectRatioMode mode) {
  static QCache<QString, QImage> kept(4 << 20);
  const QString key = QString("%1 %2x%3 %4").arg(photo.cacheKey()).arg(pixels.width()).arg(pixels.height()).arg(mode);
  if (const QImage* found = kept.object(key)) return *found;
  QImage scaled = photo.scaled(pixels, mode, Qt::SmoothTransformation);
  kept.insert(key, new QImage(scaled), static_cast<qsizetype>(scaled.sizeInBytes()));
  return scaled;
}

}  // namespace

Picture::Picture(QQuickItem* parent) : PaintedItem(parent) {
  connect(this, &Picture::contentChanged, this, [this] { update(); });
  connect(this, &Picture::shapeChanged, this, [this] { update(); });
}

void Picture::SetSource(const QString& source) {
  if (source == m_source && m_image.isNull()) return;
  m_source = source;
  m_image = {};
  emit contentChanged();
}

void Picture::SetImage(const QImage& image) {
  m_source.clear();
  m_image = image;
  emit contentChanged();
}

QImage Picture::Render(QSize pixels) const {
  const Qt::AspectRatioMode mode = m_crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
  if (m_image.isNull()) return Drawing(m_source, pixels, mode);
  return Scaled(m_image, pixels, mode);
}

void Picture::paint(QPainter* painter) {
  const QRectF device = painter->deviceTransform().mapRect(boundingRect());
  const QSize pixels = device.size().toSize();
  if (IsEmpty() || pixels.isEmpty()) return;

  // From here on, one unit is one pixel.
  painter->scale(width() / device.width(), height() / device.height());
  const QImage image = Render(pixels);
  const QRect placed(QPoint(pixels.width() - image.width(), pixels.height() - image.height()) / 2, image.size());
  const double radius = m_radius * device.width() / width();
  painter->setPen(Qt::NoPen);
  painter->setBrush(image);
  painter->setBrushOrigin(placed.topLeft());
  painter->drawRoundedRect(placed & QRect({}, pixels), radius, radius);
}

}  // namespace kelvo
