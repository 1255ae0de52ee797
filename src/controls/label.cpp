#include "controls/label.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <cmath>

#include "controls/set_property.h"
#include "platform/phrase_breaker.h"
#include "platform/text_table.h"

namespace kelvo {
namespace {

// Texts measured for rows; past this many the label starts afresh rather than grow.
constexpr qsizetype kMostMeasured = 4096;

constexpr QChar kWordJoiner(0x2060);

// Appends the phrases of `run`, with a word joiner wherever a line could break inside one. A phrase wider than a
// whole line breaks where it may, as it would without us, but still not inside a word of ours.
void AppendPhrases(QString& shown, const QString& run, const PhraseBreaker& breaker, const QFontMetricsF& metrics,
                   double width) {
  const PhraseBreaker::Phrases found = breaker.Find(run);
  const auto fits = [&](PhraseBreaker::Span span) {
    return metrics.horizontalAdvance(run.mid(span.from, span.to - span.from)) <= width;
  };
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, run);
  auto word = found.words.cbegin();
  qsizetype copied = 0;
  for (const PhraseBreaker::Span phrase : found.phrases) {
    const bool whole = fits(phrase);
    breaks.setPosition(static_cast<int>(phrase.from));
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < phrase.to; at = breaks.toNextBoundary()) {
      while (word != found.words.cend() && word->to <= at) ++word;
      const bool inWord = word != found.words.cend() && word->from < at && fits(*word);
      if (!whole && !inWord) continue;
      shown += QStringView(run).mid(copied, at - copied);
      shown += kWordJoiner;
      copied = at;
    }
  }
  shown += QStringView(run).mid(copied);
}

// `text` with its phrases kept on one line each. In markup, tags and character references pass through as they are,
// and each stretch of words between them is a run of phrases of its own.
QString KeepPhrasesTogether(const QString& text, bool markup, const PhraseBreaker& phrases,
                            const QFontMetricsF& metrics, double width) {
  QString shown;
  shown.reserve(text.size() * 2);
  qsizetype from = 0;
  while (from < text.size()) {
    qsizetype to = text.size();
    if (markup) {
      const qsizetype tag = text.indexOf('<', from);
      const qsizetype reference = text.indexOf('&', from);
      to = std::min(tag < 0 ? text.size() : tag, reference < 0 ? text.size() : reference);
    }
    if (to > from) AppendPhrases(shown, text.mid(from, to - from), phrases, metrics, width);
    if (to == text.size()) break;
    const qsizetype end = text.indexOf(text.at(to) == '<' ? '>' : ';', to);
    const qsizetype next = end < 0 ? text.size() : end + 1;
    shown += QStringView(text).mid(to, next - to);
    from = next;
  }
  return shown;
}

}  // namespace

Label::Label(QQuickItem* parent) : CaptionedItem(parent) {
  connect(this, &CaptionedItem::textChanged, this, &Label::UpdateShownText);
  connect(this, &Label::kindChanged, this, &Label::UpdateShownText);
  if (TextTable::HasInstance())
    connect(&TextTable::Instance(), &TextTable::LanguageChanged, this, &Label::UpdateShownText);
}

void Label::componentComplete() {
  CaptionedItem::componentComplete();
  UpdateShownText();
}

void Label::OnRectDimensionsChange() {
  CaptionedItem::OnRectDimensionsChange();
  PhraseLater();
}

void Label::PhraseLater() {
  // Not at once: a new width or font arrives while a binding is being worked out, which the new text would upset.
  if (m_wrap && Phrases()) polish();
}

void Label::updatePolish() {
  CaptionedItem::updatePolish();
  UpdateShownText();
}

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

const PhraseBreaker* Label::Phrases() const {
  const PhraseBreaker* phrases = TextTable::HasInstance() ? TextTable::Instance().Phrases() : nullptr;
  return m_isIcon ? nullptr : phrases;
}

void Label::UpdateShownText() {
  // Other languages, and lines that don't wrap, show the text as it is and pay for no more than this look.
  const PhraseBreaker* phrases = m_wrap ? Phrases() : nullptr;
  QQuickItem* glyphs = phrases ? TextItem() : nullptr;
  if (!phrases || !glyphs || Text().isEmpty()) {
    SetProperty(this, m_shownText, Text(), &Label::shownTextChanged);
    return;
  }
  // A row that shrinks as one gives its labels a smaller font, in which more of a phrase fits a line.
  connect(glyphs, &QQuickItem::implicitWidthChanged, this, &Label::PhraseLater, Qt::UniqueConnection);
  const QFont font = glyphs->property("font").value<QFont>();
  SetProperty(this, m_shownText, KeepPhrasesTogether(Text(), m_markup, *phrases, QFontMetricsF(font), width()),
              &Label::shownTextChanged);
}

double Label::WrappedHeight(const QString& text, double width, int maxLines) const {
  const QQuickItem* glyphs = TextItem();
  if (!glyphs) return implicitHeight();
  const QFont font = glyphs->property("font").value<QFont>();
  const PhraseBreaker* phrases = Phrases();
  if (font != m_measuredFont || phrases != m_measuredPhrases || m_measured.size() >= kMostMeasured) {
    m_measured.clear();
    m_measuredFont = font;
    m_measuredPhrases = phrases;
  }
  const Measured key{text, width, maxLines};
  if (const auto found = m_measured.constFind(key); found != m_measured.cend()) return *found;
  // Laid out as the text item lays out its own: same font, same wrapping, the same phrases kept whole, design metrics.
  QTextLayout layout(phrases ? KeepPhrasesTogether(text, m_markup, *phrases, QFontMetricsF(font), width) : text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);
  layout.setCacheEnabled(false);
  int lines = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    if (++lines == maxLines) break;
  }
  layout.endLayout();
  // Each line is as tall as our own font makes it, whichever face draws its glyphs: the text item is set so.
  return m_measured[key] = lines * std::ceil(QFontMetricsF(font).height());
}

QString EscapeMarkup(const QString& text) { return text.toHtmlEscaped().replace('\n', "<br>"); }

}  // namespace kelvo
