#pragma once

#include <QColor>
#include <QFont>
#include <QHash>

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
  // Whether the text is cut short because it doesn't fit: it ends in an ellipsis, or loses the lines past its most.
  bool IsTruncated() const;
  // How tall the label would be showing `text` wrapped at `width` in at most `maxLines` lines (0: as many as it
  // needs), as its template lays it out. Lists measure rows with it before they are ever shown, so it remembers the
  // texts it measured, which in a long list mostly repeat.
  double WrappedHeight(const QString& text, double width, int maxLines) const;

 signals:
  void colorChanged();
  void kindChanged();

 private:
  // The template's text item, which lays out the glyphs.
  QQuickItem* TextItem() const;

  struct Measured {
    QString text;
    double width;
    int maxLines;
    bool operator==(const Measured&) const = default;
  };
  friend size_t qHash(const Measured& key, size_t seed) { return qHashMulti(seed, key.text, key.width, key.maxLines); }

  QColor m_color = Theme::Text_Normal;
  mutable QFont m_measuredFont;
  mutable QHash<Measured, double> m_measured;
  bool m_markup = false;
  bool m_isIcon = false;
};

// Makes a text show as itself inside markup, line breaks included.
QString EscapeMarkup(const QString& text);

}  // namespace kelvo
