#pragma once

#include <QColor>
#include <QFont>
#include <QHash>

#include "controls/captioned_item.h"
#include "controls/theme.h"

namespace kelvo {

class PhraseBreaker;

// A piece of text, or an icon. It shows its text literally unless its template sets `markup`; whatever goes into
// marked-up text from outside passes through EscapeMarkup first. Where the language writes no spaces between words,
// a label that wraps keeps each phrase on one line.
class Label : public CaptionedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(LabelBase)
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
  Q_PROPERTY(bool markup MEMBER m_markup NOTIFY kindChanged)
  Q_PROPERTY(bool isIcon MEMBER m_isIcon NOTIFY kindChanged)
  Q_PROPERTY(bool wrap MEMBER m_wrap NOTIFY kindChanged)
  // The text as it is drawn: `text`, with word joiners inside the phrases of a wrapped line where that is needed.
  Q_PROPERTY(QString shownText READ ShownText NOTIFY shownTextChanged)

 public:
  explicit Label(QQuickItem* parent = nullptr);

  QColor Color() const { return m_color; }
  void SetColor(const QColor& color);
  bool HasMarkup() const { return m_markup; }
  bool IsIcon() const { return m_isIcon; }
  QString ShownText() const { return m_shownText; }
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
  void shownTextChanged();

 protected:
  // The template's text item, which lays out the glyphs.
  QQuickItem* TextItem() const;
  void componentComplete() override;
  void OnRectDimensionsChange() override;
  void updatePolish() override;

 private:
  void UpdateShownText();
  void PhraseLater();
  // How the language keeps its phrases whole; none where lines need no help, and for an icon.
  const PhraseBreaker* Phrases() const;

  struct Measured {
    QString text;
    double width;
    int maxLines;
    bool operator==(const Measured&) const = default;
  };
  friend size_t qHash(const Measured& key, size_t seed) { return qHashMulti(seed, key.text, key.width, key.maxLines); }

  QColor m_color = Theme::Text_Normal;
  mutable QFont m_measuredFont;
  mutable const PhraseBreaker* m_measuredPhrases = nullptr;
  mutable QHash<Measured, double> m_measured;
  QString m_shownText;
  bool m_markup = false;
  bool m_isIcon = false;
  bool m_wrap = false;
};

// Makes a text show as itself inside markup, line breaks included.
QString EscapeMarkup(const QString& text);

}  // namespace kelvo
