#include "controls/text_label.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMetaEnum>
#include <algorithm>
#include <cmath>

#include "controls/set_property.h"

namespace kelvo {
namespace {

// The app's font at `pixels`, bold or not, drawn with the shapes of its design rather than hinted to the pixel grid.
// Kept for each size and weight, as are its measures: every label asks for a few, each time it is fitted.
const QFont& FontAt(int pixels, bool bold) {
  static QHash<int, QFont> kept;
  const int key = std::max(1, pixels) * 2 + (bold ? 1 : 0);
  auto found = kept.find(key);
  if (found == kept.end()) {
    QFont font(bold ? QString(Theme::BoldFont) : QString(Theme::Font));
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    found = kept.insert(key, font);
  }
  return *found;
}

const QFontMetricsF& MetricsAt(int pixels, bool bold) {
  static QHash<int, QFontMetricsF> kept;
  const int key = std::max(1, pixels) * 2 + (bold ? 1 : 0);
  auto found = kept.find(key);
  if (found == kept.end()) found = kept.insert(key, QFontMetricsF(FontAt(pixels, bold)));
  return *found;
}

// What a label gives its text item, found once for the text item's class.
struct Glyphs {
  explicit Glyphs(const QMetaObject& type)
      : text(Find(type, "text")),
        textFormat(Find(type, "textFormat")),
        color(Find(type, "color")),
        font(Find(type, "font")),
        lineHeight(Find(type, "lineHeight")),
        wrapMode(Find(type, "wrapMode")),
        verticalAlignment(Find(type, "verticalAlignment")),
        plain(textFormat.enumerator().keyToValue("PlainText")),
        styled(textFormat.enumerator().keyToValue("StyledText")),
        noWrap(wrapMode.enumerator().keyToValue("NoWrap")),
        wrap(wrapMode.enumerator().keyToValue("Wrap")) {}

  static const Glyphs& Of(const QObject& item) {
    static QHash<const QMetaObject*, Glyphs> known;
    const QMetaObject* type = item.metaObject();
    auto found = known.constFind(type);
    if (found == known.cend()) found = known.insert(type, Glyphs(*type));
    return *found;
  }

  static QMetaProperty Find(const QMetaObject& type, const char* name) {
    return type.property(type.indexOfProperty(name));
  }

  QMetaProperty text;
  QMetaProperty textFormat;
  QMetaProperty color;
  QMetaProperty font;
  QMetaProperty lineHeight;
  QMetaProperty wrapMode;
  QMetaProperty verticalAlignment;
  int plain;
  int styled;
  int noWrap;
  int wrap;
};

}  // namespace

TextLabel::TextLabel(QQuickItem* parent) : Label(parent) {
  connect(this, &CaptionedItem::textChanged, this, &TextLabel::Refit);
  connect(this, &QQuickItem::visibleChanged, this, &TextLabel::Refit);
  connect(this, &Label::shownTextChanged, this, &TextLabel::GiveText);
  connect(this, &Label::kindChanged, this, &TextLabel::GiveKind);
  connect(this, &Label::colorChanged, this, &TextLabel::GiveColor);
}

// The text item, the group and the item underneath outlive this part of the label, and tell of their changes as the
// rest is taken apart.
TextLabel::~TextLabel() {
  if (m_glyphs) disconnect(m_glyphs, nullptr, this, nullptr);
  if (m_group) disconnect(m_group, nullptr, this, nullptr);
  disconnect(this, nullptr, this, nullptr);
}

void TextLabel::SetSize(int size) {
  if (SetProperty(this, m_size, size, &TextLabel::sizeChanged)) Refit();
}

void TextLabel::SetBold(bool bold) {
  if (SetProperty(this, m_bold, bold, &TextLabel::boldChanged)) Refit();
}

void TextLabel::SetShrink(bool shrink) {
  if (SetProperty(this, m_shrink, shrink, &TextLabel::shrinkChanged)) Refit();
}

void TextLabel::SetGroup(ShrinkGroup* group) {
  if (m_group == group) return;
  if (m_group) {
    disconnect(m_group, nullptr, this, nullptr);
    m_group->offer(this, 0);
  }
  m_group = group;
  if (m_group) connect(m_group, &ShrinkGroup::sizeChanged, this, &TextLabel::Refit);
  emit shrinkGroupChanged();
  Refit();
  if (m_group) m_group->offer(this, m_fitSize);
}

void TextLabel::SetRoom(double room) {
  const double before = Room();
  m_room = room;
  if (before == room) return;
  emit roomChanged();
  Refit();
}

// The text item is taken as it is made, so that it has its font and text before it first lays them out.
void TextLabel::itemChange(ItemChange change, const ItemChangeData& data) {
  Label::itemChange(change, data);
  if (change != ItemChildAddedChange || m_glyphs || data.item->metaObject()->indexOfProperty("lineHeight") < 0) return;
  m_glyphs = data.item;
  for (const auto changed :
       {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged, &QQuickItem::heightChanged})
    connect(m_glyphs, changed, this, &TextLabel::Follow);
  connect(m_glyphs, &QQuickItem::baselineOffsetChanged, this, &TextLabel::Follow);
  m_glyphs->setWidth(width());
  GiveKind();
  GiveColor();
  GiveText();
  Refit();
}

void TextLabel::componentComplete() {
  Label::componentComplete();
  Refit();
}

void TextLabel::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  Label::geometryChange(newGeometry, oldGeometry);
  m_width = newGeometry.width();
  if (newGeometry.width() != oldGeometry.width()) {
    if (m_glyphs) m_glyphs->setWidth(newGeometry.width());
    // A label's own width is its room until it is given one; that is no news to whoever set the width.
    if (!m_room) Refit();
  }
  if (newGeometry.height() != oldGeometry.height()) Follow();
}

void TextLabel::Give(const QMetaProperty& property, const QVariant& value) {
  if (m_glyphs) property.write(m_glyphs, value);
}

void TextLabel::GiveText() {
  if (m_glyphs) Give(Glyphs::Of(*m_glyphs).text, ShownText());
}

void TextLabel::GiveColor() {
  if (m_glyphs) Give(Glyphs::Of(*m_glyphs).color, Color());
}

void TextLabel::GiveKind() {
  if (!m_glyphs) return;
  const Glyphs& glyphs = Glyphs::Of(*m_glyphs);
  Give(glyphs.textFormat, HasMarkup() ? glyphs.styled : glyphs.plain);
  Give(glyphs.wrapMode, property("wrap").toBool() ? glyphs.wrap : glyphs.noWrap);
}

void TextLabel::Refit() {
  const QString& text = Text();
  const double room = Room();
  const QFontMetricsF& full = MetricsAt(m_size, m_bold);
  m_natural = m_shrink ? full.horizontalAdvance(text) : 0;
  m_fullHeight = full.height();
  const int ownFit =
      m_shrink && !text.isEmpty() && room > 0
          ? std::max(static_cast<int>(std::ceil(m_size / 2.0)),
                     std::min(m_size, static_cast<int>(std::floor(m_size * (room - 1) / std::max(1.0, m_natural)))))
          : m_size;
  const int fitSize = m_group && m_shrink && isVisible() && !text.isEmpty() && room > 0 ? ownFit : 0;
  if (ownFit != m_ownFit || fitSize != m_fitSize) {
    const bool offer = fitSize != m_fitSize;
    m_ownFit = ownFit;
    m_fitSize = fitSize;
    emit fitChanged();
    if (offer && m_group) m_group->offer(this, m_fitSize);
  }
  const int drawn = !m_group ? m_ownFit : m_group->Size() > 0 ? m_group->Size() : m_size;
  QFont font = FontAt(drawn, m_bold);
  const QFontMetricsF& metrics = MetricsAt(drawn, m_bold);
  m_ascent = metrics.ascent();
  if (m_glyphs) {
    const Glyphs& glyphs = Glyphs::Of(*m_glyphs);
    // The strike through is the template's own to set, on the font it was given: it is read when a new font is given.
    font.setStrikeOut(m_font.strikeOut());
    if (font != m_font) {
      font.setStrikeOut(glyphs.font.read(m_glyphs).value<QFont>().strikeOut());
      m_font = font;
      Give(glyphs.font, font);
    }
    const double lineHeight = std::ceil(metrics.height());
    if (lineHeight != m_lineHeight) {
      m_lineHeight = lineHeight;
      Give(glyphs.lineHeight, lineHeight);
    }
  }
  Follow();
}

void TextLabel::Follow() {
  if (!m_glyphs) return;
  SetProperty(this, m_lift, std::max(0.0, m_glyphs->baselineOffset() - std::ceil(m_ascent)), &TextLabel::liftChanged);
  const bool top = Glyphs::Of(*m_glyphs).verticalAlignment.read(m_glyphs).toInt() == Qt::AlignTop;
  m_glyphs->setY((height() - m_glyphs->height()) * (top ? 0 : 0.5) - m_lift);
  const bool alone = m_shrink && !m_group;
  setImplicitWidth(alone ? std::ceil(m_natural) : std::ceil(m_glyphs->implicitWidth()));
  setImplicitHeight(alone ? std::max(std::ceil(m_glyphs->implicitHeight()), std::ceil(m_fullHeight))
                          : std::ceil(m_glyphs->implicitHeight()));
  setBaselineOffset(m_glyphs->y() + m_glyphs->baselineOffset());
}

}  // namespace kelvo
