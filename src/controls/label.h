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
  Q_PROPERTY(bool markup MEMBER m_markup NOTIFY kindChanged)
  Q_PROPERTY(bool isIcon MEMBER m_isIcon NOTIFY kindChanged)

 public:
  using CaptionedItem::CaptionedItem;

  QColor Color() const { return m_color; }
  void SetColor(const QColor& color);
  bool HasMarkup() const { return m_markup; }
  bool IsIcon() const { return m_isIcon; }
  // Shows `text`, and takes no room when that is empty.
  void SetTextOrHide(const QString& text);

 signals:
  void colorChanged();
  void kindChanged();

 private:
  QColor m_color = Theme::Text_Normal;
  bool m_markup = false;
  bool m_isIcon = false;
};

// Makes a text show as itself inside markup, line breaks included.
QString EscapeMarkup(const QString& text);

}  // namespace kelvo
