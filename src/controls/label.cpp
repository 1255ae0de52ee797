#include "controls/label.h"

#include <QFont>
#include <QTextLayout>
#include <cmath>

#include "controls/set_property.h"

namespace kelvo {
namespace {

// Texts measured for rows; past this many the label starts afresh rather than grow.
constexpr qsizetype kMostMeasured = 4096;

}  // namespace

void Label::SetColor(const QColor& color) { SetProperty(this, m_color, color, &Label::colorChanged); }

void Label::SetTextOrHide(const QString& text) {
  SetText(text);
  setVisible(!text.isEmpty());
}

QQuickItem* Label::TextItem() const { return property("textItem").value<QQuickItem*>(); }

bool Label::IsTruncated() const {
  const QQuickItem* glyphs = TextItem();
  return glyphs && glyphs->property("truncated").toBool();
}

double Label::WrappedHeight(const QString& text, double width, int maxLines) const {
  const QQuickItem* glyphs = TextItem();
  if (!glyphs) return implicitHeight();
  const QFont font = glyphs->property("font").value<QFont>();
  if (font != m_measuredFont || m_measured.size() >= kMostMeasured) {
    m_measured.clear();
    m_measuredFont = font;
  }
  const Measured key{text, width, maxLines};
  if (const auto found = m_measured.constFind(key); found != m_measured.cend()) return *found;
  // Laid out as the text item lays out its own: same font, same wrapping, design metrics.
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);
  layout.setCacheEnabled(false);
  double height = 0;
  int lines = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    height += line.height();
    if (++lines == maxLines) break;
  }
  layout.endLayout();
  return m_measured[key] = std::ceil(height);
}

QString EscapeMarkup(const QString& text) { return text.toHtmlEscaped().replace('\n', "<br>"); }

}  // namespace kelvo
