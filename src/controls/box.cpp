#include "controls/box.h"

#include <QCache>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <algorithm>
#include <cmath>

#include "controls/canvas_utility.h"
#include "controls/painter_node.h"
#include "controls/rounded_box.h"
#include "controls/set_property.h"

namespace kelvo {
namespace {

// Radii and outlines are kept to a quarter of a pixel, so that boxes that differ by less share their pictures.
constexpr double kQuarters = 4;

// A picture of a box of one look and size, in screen pixels.
struct PictureKey {
  int width = 0;
  int height = 0;
  int radius = 0;
  int border = 0;
  QRgb color = 0;
  QRgb borderColor = 0;

  bool operator==(const PictureKey&) const = default;
};

size_t qHash(const PictureKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.width, key.height, key.radius, key.border, key.color, key.borderColor);
}

// The pictures of boxes painted so far, the least recently used given up first. A corner sheet is a few kilobytes;
// the bound is there for the whole boxes of the graphics card's path.
class Pictures {
 public:
  static Pictures& Instance() {
    static Pictures pictures;
    return pictures;
  }

  QImage Of(QSize size, const Box::Look& look) {
    const PictureKey key{size.width(),
                         size.height(),
                         static_cast<int>(std::lround(look.radius * kQuarters)),
                         static_cast<int>(std::lround(look.border * kQuarters)),
                         look.color.rgba(),
                         look.borderColor.rgba()};
    const QMutexLocker lock(&m_mutex);
    if (const QImage* kept = m_kept.object(key)) return *kept;
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    RoundedBox::Paint(&painter, QRectF(QPointF(), size), look.radius, look.border, look.color, look.borderColor);
    painter.end();
    m_kept.insert(key, new QImage(picture), static_cast<qsizetype>(picture.sizeInBytes()));
    return picture;
  }

 private:
  static constexpr qsizetype kMaxBytes = 4 << 20;

  QMutex m_mutex;
  QCache<PictureKey, QImage> m_kept{kMaxBytes};
};

// Fills the part of `area` that lies outside `inner`, which it holds, in up to four strips.
void FillAround(QPainter* painter, const QRect& area, const QRect& inner, const QColor& color) {
  if (inner.isEmpty()) {
    painter->fillRect(area, color);
    return;
  }
  const int left = area.left();
  const int right = area.left() + area.width();
  const int top = area.top();
  const int bottom = area.top() + area.height();
  const int innerBottom = inner.top() + inner.height();
  const int innerRight = inner.left() + inner.width();
  for (const QRect strip :
       {QRect(left, top, right - left, inner.top() - top), QRect(left, innerBottom, right - left, bottom - innerBottom),
        QRect(left, inner.top(), inner.left() - left, inner.height()),
        QRect(innerRight, inner.top(), right - innerRight, inner.height())}) {
    if (!strip.isEmpty()) painter->fillRect(strip, color);
  }
}

// Draws a box of `look` that covers `box`, in the painter's pixels. Its four corners come from one shared sheet, and
// what lies between them is filled; a box too small to have straight sides between its corners is one picture.
void DrawInPixels(QPainter* painter, const QRect& box, const Box::Look& look) {
  const int corner = static_cast<int>(std::ceil(look.radius - 1.0 / kQuarters));
  if (2 * corner > box.width() || 2 * corner > box.height()) {
    painter->drawImage(box.topLeft(), Pictures::Instance().Of(box.size(), look));
    return;
  }
  if (corner > 0) {
    const QImage sheet = Pictures::Instance().Of(QSize(2 * corner, 2 * corner), look);
    const int right = box.left() + box.width() - corner;
    const int bottom = box.top() + box.height() - corner;
    painter->drawImage(QPoint(box.left(), box.top()), sheet, QRect(0, 0, corner, corner));
    painter->drawImage(QPoint(right, box.top()), sheet, QRect(corner, 0, corner, corner));
    painter->drawImage(QPoint(box.left(), bottom), sheet, QRect(0, corner, corner, corner));
    painter->drawImage(QPoint(right, bottom), sheet, QRect(corner, corner, corner, corner));
  }
  const int border = static_cast<int>(std::lround(look.border));
  const QRect inner = box.adjusted(border, border, -border, -border);
  const int straight = box.width() - 2 * corner;
  for (const QRect part : {QRect(box.left() + corner, box.top(), straight, corner),
                           QRect(box.left(), box.top() + corner, box.width(), box.height() - 2 * corner),
                           QRect(box.left() + corner, box.top() + box.height() - corner, straight, corner)}) {
    if (part.isEmpty()) continue;
    const QRect middle = part & inner;
    if (border > 0) FillAround(painter, part, middle, look.borderColor);
    if (look.color.alpha() > 0 && !middle.isEmpty()) painter->fillRect(middle, look.color);
  }
}

// The whole pixels that a box covering `onScreen`, in the window's units, stands on.
QRect PixelsOf(const QRectF& onScreen, double ratio) {
  const QPoint topLeft(qRound(onScreen.left() * ratio), qRound(onScreen.top() * ratio));
  const QPoint bottomRight(qRound(onScreen.right() * ratio), qRound(onScreen.bottom() * ratio));
  return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}

// A box on the software painter: drawn straight onto the window's picture, in its pixels.
class PaintedBoxNode : public PainterNode {
 public:
  using PainterNode::PainterNode;

  void Take(const Box& box, std::vector<Box::Inlay> inlays) {
    m_size = box.size();
    m_look = box.Units();
    m_inlays = std::move(inlays);
  }

  QRectF rect() const override { return QRectF(QPointF(), m_size); }

 protected:
  void Paint(QPainter* painter, const QTransform& toWindow) override {
    const double ratio = painter->device()->devicePixelRatioF();
    if (toWindow.type() > QTransform::TxScale) {
      // Turned: drawn as shapes, as they stand.
      painter->setTransform(toWindow);
      painter->setRenderHint(QPainter::Antialiasing);
      const Box::Look look = Box::InPixels(m_look, 1, m_size.toSize());
      RoundedBox::Paint(painter, rect(), look.radius, look.border, look.color, look.borderColor);
      for (const Box::Inlay& inlay : m_inlays) {
        const Box::Look own = Box::InPixels(inlay.look, 1, inlay.rect.size().toSize());
        RoundedBox::Paint(painter, inlay.rect, own.radius, own.border, own.color, own.borderColor);
      }
      return;
    }
    const double scale = std::min(std::abs(toWindow.m11()), std::abs(toWindow.m22())) * ratio;
    painter->setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const auto draw = [&](const QRectF& box, const Box::Look& look) {
      const QRect pixels = PixelsOf(toWindow.mapRect(box), ratio);
      if (!pixels.isEmpty()) DrawInPixels(painter, pixels, Box::InPixels(look, scale, pixels.size()));
    };
    draw(rect(), m_look);
    for (const Box::Inlay& inlay : m_inlays) draw(inlay.rect, inlay.look);
  }

 private:
  QSizeF m_size;
  Box::Look m_look;
  std::vector<Box::Inlay> m_inlays;
};

}  // namespace

void BoxBorder::SetWidth(double width) {
  m_set = true;
  SetProperty(this, m_width, width, &BoxBorder::changed);
}

void BoxBorder::SetColor(const QColor& color) {
  m_set = true;
  SetProperty(this, m_color, color, &BoxBorder::changed);
}

Box::Box(QQuickItem* parent) : QQuickItem(parent), m_border(this) {
  setFlag(ItemHasContents);
  connect(&m_border, &BoxBorder::changed, this, &QQuickItem::update);
  // The graphics card's picture of the box is made for the canvas's scale.
  if (CanvasUtility::HasInstance()) connect(&CanvasUtility::Instance(), &QQuickItem::scaleChanged, this, &Box::update);
}

void Box::SetColor(const QColor& color) {
  if (SetProperty(this, m_color, color, &Box::colorChanged)) update();
}

void Box::SetRadius(double radius) {
  if (SetProperty(this, m_radius, radius, &Box::radiusChanged)) update();
}

Box::Look Box::InPixels(const Look& units, double scale, QSize pixels) {
  const double half = std::min(pixels.width(), pixels.height()) / 2.0;
  const double border = units.border > 0 ? std::min(std::max(std::round(units.border * scale), 1.0), half) : 0;
  const double radius = std::round(std::clamp(units.radius * scale, 0.0, half) * kQuarters) / kQuarters;
  return {units.color, units.borderColor, radius, border};
}

void Box::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) update();
}

QSGNode* Box::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  std::vector<Inlay> inlays = Inlays();
  if (width() <= 0 || height() <= 0 || (m_color.alpha() == 0 && m_border.Shown() <= 0 && inlays.empty())) {
    delete old;
    return nullptr;
  }
  if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    auto* node = static_cast<PaintedBoxNode*>(old);
    if (!node) node = new PaintedBoxNode(window());
    node->Take(*this, std::move(inlays));
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
  }
  // On the graphics card the whole box is one picture, made in the screen's pixels, and so is each inlay.
  const QRectF onScreen = mapRectToScene(boundingRect());
  const double scale =
      CanvasUtility::PicturePixelsPerUnit(*this, onScreen.width() / width() * window()->effectiveDevicePixelRatio());
  const auto picture = [this, scale](QSGImageNode* node, const QRectF& box, const Look& look) {
    const QSize pixels(std::max(1, qRound(box.width() * scale)), std::max(1, qRound(box.height() * scale)));
    node->setTexture(window()->createTextureFromImage(Pictures::Instance().Of(pixels, InPixels(look, scale, pixels))));
    node->setRect(box);
  };
  const auto newNode = [this] {
    QSGImageNode* node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    return node;
  };
  auto* node = static_cast<QSGImageNode*>(old);
  if (!node) node = newNode();
  picture(node, boundingRect(), Units());
  while (node->childCount() > static_cast<int>(inlays.size())) {
    QSGNode* last = node->lastChild();
    node->removeChildNode(last);
    delete last;
  }
  while (node->childCount() < static_cast<int>(inlays.size())) node->appendChildNode(newNode());
  QSGNode* child = node->firstChild();
  for (const Inlay& inlay : inlays) {
    picture(static_cast<QSGImageNode*>(child), inlay.rect, inlay.look);
    child = child->nextSibling();
  }
  return node;
}

}  // namespace kelvo
