#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kelvo {

// Finds the phrases of a text in a language that sets no spaces between its words, so that a line can break between
// them rather than inside a word. ICU knows the phrases; it cuts up kana words it doesn't know, so a list of the app's
// own words that stay whole comes with it. For the main thread only.
class PhraseBreaker {
 public:
  // `language` is a code such as "JA". Each of `words` stays whole, and a line may break before it; one written
  // with a leading "-" is an ending, which stays whole and keeps to what comes before it. Lines starting with "#"
  // and empty ones are skipped. None when ICU can't break the language's lines by phrase.
  static std::unique_ptr<PhraseBreaker> Make(const QString& language, const QStringList& words);
  ~PhraseBreaker();

  struct Span {
    qsizetype from;
    qsizetype to;
    bool operator==(const Span&) const = default;
  };
  // The phrases of `text`, which cover it, in order; and the words of ours in it, which stay whole even where their
  // phrase is too long for a line and must break after all.
  struct Phrases {
    std::vector<Span> phrases;
    std::vector<Span> words;
  };
  Phrases Find(const QString& text) const;

 private:
  struct Iterator;
  struct Word {
    QString text;
    bool isEnding = false;
  };

  PhraseBreaker(std::unique_ptr<Iterator> iterator, std::vector<Word> words);

  std::unique_ptr<Iterator> m_iterator;
  std::vector<Word> m_words;
};

}  // namespace kelvo
