#pragma once

#include <QColor>

#include "controls/captioned_item.h"
#include "controls/theme.h"

namespace kelvo {

// A piece of text, or an icon. It shows its text literally unless its template sets `markup`; whatever goes into
// marked-up text from outside passes through EscapeMarkup first.
class Label : public CaptionedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(LabelBase)
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)

 public:
  using CaptionedItem::CaptionedItem;

  QColor Color() const { return m_color; }
  void SetColor(const QColor& color);
  // Shows `text`, and takes no room when that is empty.
  void SetTextOrHide(const QString& text);

 signals:
  void colorChanged();

 private:
  QColor m_color = Theme::Text_Normal;
};

// Makes a text show as itself inside markup, line breaks included.
QString EscapeMarkup(const QString& text);

}  // namespace kelvo
