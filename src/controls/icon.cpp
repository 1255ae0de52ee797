/*
 * Turns an icon's name into glyphs of the icon font and draws them centred in the item. Changes of
 * text, colour, size or canvas scale ask for an update, and the scene graph answers with
 * updatePaintNode. There the software renderer gets a node that draws the glyph runs itself, while
 * any other renderer gets a texture painted from them. Both take their glyphs from GlyphsOf, a
 * table shared by all icons, and their place from Origin.
 */
#include "controls/icon.h"

#include <QFont>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QTextLayout>
#include <cmath>

#include "controls/canvas_utility.h"
#include "controls/painter_node.h"
#include "controls/set_property.h"
#include "controls/theme.h"

namespace kelvo {
namespace {

// Names and sizes laid out so far; an app shows a few dozen of them. Past this many they are laid out afresh.
constexpr qsizetype kMostKept = 1024;

struct GlyphsKey {
  QString name;
  int pixelSize = 0;
  bool operator==(const GlyphsKey&) const = default;
};

size_t qHash(const GlyphsKey& key, size_t seed = 0) { return qHashMulti(seed, key.name, key.pixelSize); }

// Never returns null: a name that yields no line gives empty Glyphs, which draw nothing. The size
// is held to at least 1 because QFont refuses a pixel size of zero or less.
std::shared_ptr<const Icon::Glyphs> LayOut(const QString& name, int pixelSize) {
  QFont font{QString(Theme::IconFont)};
  font.setPixelSize(std::max(1, pixelSize));
  font.setHintingPreference(QFont::PreferNoHinting);
  QTextLayout layout(name, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  auto glyphs = std::make_shared<Icon::Glyphs>();
  if (!line.isValid()) return glyphs;
  glyphs->line = QSizeF(std::ceil(line.naturalTextWidth()), std::ceil(line.height()));
  for (const QGlyphRun& run : layout.glyphRuns()) {
    // Ink may reach outside the line's box, so its bounds are gathered apart from it.
    glyphs->inked |= run.boundingRect();
    glyphs->runs.push_back(run);
  }
  return glyphs;
}

void DrawGlyphs(QPainter* painter, const Icon::Glyphs& glyphs, QPointF origin, const QColor& color) {
  painter->setBrush(Qt::NoBrush);
  painter->setPen(color);
  for (const QGlyphRun& run : glyphs.runs) painter->drawGlyphRun(origin, run);
}

// An icon on the software painter, drawn straight onto the window's picture as a text item's glyphs are.
class PaintedIconNode : public PainterNode {
 public:
  using PainterNode::PainterNode;

  // Copies what Paint needs, so that painting never reaches back to the Icon.
  void Take(const Icon& icon) {
    m_glyphs = Icon::GlyphsOf(icon.ShownText(), icon.Size());
    m_origin = icon.Origin();
    m_color = icon.Color();
    // Takes in ink that hangs over the icon's edge as well as the icon's own box.
    m_rect = icon.boundingRect() | m_glyphs->inked.translated(m_origin);
  }

  QRectF rect() const override { return m_rect; }

 protected:
  void Paint(QPainter* painter, const QTransform& toWindow) override {
    if (!m_glyphs) return;
    painter->setTransform(toWindow);
    DrawGlyphs(painter, *m_glyphs, m_origin, m_color);
  }

 private:
  std::shared_ptr<const Icon::Glyphs> m_glyphs;
  QPointF m_origin;
  QColor m_color;
  QRectF m_rect;
};

}  // namespace

Icon::Icon(QQuickItem* parent) : Label(parent) {
  // Without this flag Qt Quick never calls updatePaintNode.
  setFlag(ItemHasContents);
  // Makes Label::Phrases return null, so no word joiners are put into the icon's name.
  setProperty("isIcon", true);
  SetColor(Theme::Button_Normal);
  SetSize(Theme::IconSize);
  connect(this, &Label::colorChanged, this, &QQuickItem::update);
  connect(this, &Label::shownTextChanged, this, &QQuickItem::update);
  // The graphics card's picture of the glyphs is made for the canvas's scale.
  if (CanvasUtility::HasInstance()) connect(&CanvasUtility::Instance(), &QQuickItem::scaleChanged, this, &Icon::update);
}

void Icon::SetSize(int size) {
  if (!SetProperty(this, m_size, size, &Icon::sizeChanged)) return;
  setImplicitSize(size, size);
  update();
}

// Qt may call updatePaintNode on a render thread, hence the lock. It is held through the layout
// too, so a missing name is laid out only once.
std::shared_ptr<const Icon::Glyphs> Icon::GlyphsOf(const QString& name, int pixelSize) {
  static QMutex guard;
  static QHash<GlyphsKey, std::shared_ptr<const Glyphs>> kept;
  const QMutexLocker lock(&guard);
  const GlyphsKey key{name, pixelSize};
  if (const auto found = kept.constFind(key); found != kept.cend()) return *found;
  // Emptied before the insert, so the new entry stays. Icons still holding older glyphs keep them
  // alive through their shared pointers.
  if (kept.size() >= kMostKept) kept.clear();
  return *kept.insert(key, LayOut(name, pixelSize));
}

QPointF Icon::Origin() const {
  const QSizeF line = GlyphsOf(ShownText(), m_size)->line;
  return {std::round((width() - line.width()) / 2), std::round((height() - line.height()) / 2)};
}

void Icon::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  Label::geometryChange(newGeometry, oldGeometry);
  // A move alone changes neither the glyphs nor their origin, so only a new size asks for a
  // redraw.
  if (newGeometry.size() != oldGeometry.size()) update();
}

QSGNode* Icon::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (ShownText().isEmpty() || m_size <= 0 || Color().alpha() == 0) {
    // Qt leaves it to this method to delete a node that it no longer returns.
    delete old;
    return nullptr;
  }
  if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    auto* node = static_cast<PaintedIconNode*>(old);
    if (!node) node = new PaintedIconNode(window());
    node->Take(*this);
    // Take changes only the node's own fields, which the scene graph can't notice by itself.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
  }
  // On the graphics card the icon is a picture of its glyphs, made in the screen's pixels.
  auto* node = static_cast<QSGImageNode*>(old);
  if (!node) {
    node = window()->createImageNode();
    // Each update sets a new texture; as the owner, the node frees the one before.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
  }
  const std::shared_ptr<const Glyphs> glyphs = GlyphsOf(ShownText(), m_size);
  // Rounds outwards to whole units, so no ink is cut off at the picture's edge.
  const QRectF area = (boundingRect() | glyphs->inked.translated(Origin())).toAlignedRect();
  // In the pixels of the icon at its full size: one that grows in from nothing is drawn at the size it grows to.
  const QQuickItem* frame = parentItem() ? parentItem() : this;
  const double ratio = window()->effectiveDevicePixelRatio();
  // One unit of the parent measured in the scene, times the device pixel ratio: a canvas scale of
  // 1.5 at ratio 2 gives 3. A parent scaled to nothing gives 0, and the ratio alone is used.
  const double framed = frame->mapRectToScene(QRectF(0, 0, 1, 1)).width() * ratio;
  const double scale = CanvasUtility::PicturePixelsPerUnit(*this, framed > 0 ? framed : ratio);
  // At least one pixel each way, since an image without pixels can't be painted on.
  QImage picture(std::max(1, qRound(area.width() * scale)), std::max(1, qRound(area.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(scale, scale);
  // Comes after the scale, so the shift is in the icon's units and puts the area's top left on the
  // first pixel.
  painter.translate(-area.topLeft());
  DrawGlyphs(&painter, *glyphs, Origin(), Color());
  painter.end();
  node->setTexture(window()->createTextureFromImage(picture));
  node->setRect(area);
  return node;
}

}  // namespace kelvo
