#include "controls/label.h"

#include "controls/set_property.h"

namespace kelvo {

void Label::SetColor(const QColor& color) { SetProperty(this, m_color, color, &Label::colorChanged); }

void Label::SetTextOrHide(const QString& text) {
  SetText(text);
  setVisible(!text.isEmpty());
}

QString EscapeMarkup(const QString& text) { return text.toHtmlEscaped().replace('\n', "<br>"); }

}  // namespace kelvo
