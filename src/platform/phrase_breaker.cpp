/*
 * Cuts a text into phrases by merging ICU's break positions with the places where the app's own
 * words stand. Make prepares the iterator and the word list once; Find then collects phrase starts
 * in a sorted set, drops those that would split a word, and turns the rest into adjoining spans.
 */
#include "platform/phrase_breaker.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <set>

namespace kelvo {

struct PhraseBreaker::Iterator {
  std::unique_ptr<icu::BreakIterator> lines;
};

std::unique_ptr<PhraseBreaker> PhraseBreaker::Make(const QString& language, const QStringList& words) {
  UErrorCode status = U_ZERO_ERROR;
  // "JA" becomes "ja@lw=phrase", and the keyword asks ICU for breaks between phrases.
  const icu::Locale locale((language.toLower() + "@lw=phrase").toStdString().c_str());
  auto iterator = std::make_unique<Iterator>();
  iterator->lines.reset(icu::BreakIterator::createLineInstance(locale, status));
  if (U_FAILURE(status) || !iterator->lines) return nullptr;
  std::vector<Word> kept;
  for (const QString& line : words) {
    const QString word = line.trimmed();
    if (word.isEmpty() || word.startsWith('#')) continue;
    if (word.startsWith('-')) {
      // A lone "-" is dropped: an empty word would match everywhere, and the search in Find would
      // never move on.
      if (word.size() > 1) kept.push_back({word.mid(1), true});
    } else {
      kept.push_back({word, false});
    }
  }
  return std::unique_ptr<PhraseBreaker>(new PhraseBreaker(std::move(iterator), std::move(kept)));
}

PhraseBreaker::PhraseBreaker(std::unique_ptr<Iterator> iterator, std::vector<Word> words)
    : m_iterator(std::move(iterator)), m_words(std::move(words)) {}

PhraseBreaker::~PhraseBreaker() = default;

PhraseBreaker::Phrases PhraseBreaker::Find(const QString& text) const {
  // ICU and QString both count UTF-16 units, so positions carry over unchanged.
  const icu::UnicodeString units(QStringView(text).utf16(), static_cast<int32_t>(text.size()));
  icu::BreakIterator& lines = *m_iterator->lines;
  lines.setText(units);
  std::set<qsizetype> starts;
  for (int32_t at = lines.next(); at != icu::BreakIterator::DONE; at = lines.next()) {
    // ICU also reports the end of the text, where no phrase starts.
    if (at < text.size()) starts.insert(at);
  }
  // A word of ours begins a phrase; where two words overlap, staying whole comes first.
  Phrases found;
  for (const Word& word : m_words) {
    for (qsizetype at = text.indexOf(word.text); at >= 0; at = text.indexOf(word.text, at + word.text.size())) {
      if (!word.isEnding && at > 0) starts.insert(at);
      found.words.push_back({at, at + word.text.size()});
    }
  }
  // For a word from 3 to 7 this drops 4, 5 and 6 but keeps both edges.
  for (const Span& word : found.words) starts.erase(starts.upper_bound(word.from), starts.lower_bound(word.to));
  std::sort(found.words.begin(), found.words.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
  qsizetype from = 0;
  for (const qsizetype start : starts) {
    found.phrases.push_back({from, start});
    from = start;
  }
  if (from < text.size()) found.phrases.push_back({from, text.size()});
  return found;
}

}  // namespace kelvo
