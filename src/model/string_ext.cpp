/*
 * Stateless text helpers that do not depend on one another.
 */
#include "model/string_ext.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include "platform/log.h"

namespace kelvo::StringExt {

bool IsValidEmail(const QString& text) {
  const qsizetype at = text.indexOf(u'@');
  const qsizetype dot = text.lastIndexOf(u'.');
  return at >= 1 && text.lastIndexOf(u'@') == at && dot > at + 1 && dot < text.size() - 1;
}

qint64 getVersionLong(const QString& version) {
  if (version.isEmpty()) return 0;
  const QStringList parts = version.split(u'.');
  if (parts.size() != 3) {
    Log::Error("version string must have 3 parts");
    return 0;
  }
  // Unsigned, so that absurdly large parts wrap around instead of overflowing.
  quint64 number = 0;
  // Each part has three decimal places to itself, so parts must stay below 1000 for versions to
  // compare rightly. A part that is no number counts as 0: "1.x.3" gives 1000003.
  for (const QString& part : parts) number = number * 1000 + static_cast<quint64>(part.trimmed().toLongLong());
  return static_cast<qint64>(number);
}

QString RandomString(int length) {
  // A Base64 character carries 6 bits, so the bytes needed are rounded up. A length of 10 takes 8
  // bytes, which encode to 12 characters with the padding. A negative length gives empty text.
  QByteArray bytes((qsizetype{6} * qMax(length, 0) + 7) / 8, 0);
  for (char& byte : bytes) byte = static_cast<char>(QRandomGenerator::system()->generate());
  return QString::fromLatin1(bytes.toBase64());
}

QString FormatTextWithLineBreaks(const QString& input, int lineLength) {
  if (input.isEmpty()) return {};
  if (lineLength <= 0) {
    qWarning("Line length must be greater than 0 (lineLength)");
    return {};
  }
  static const QRegularExpression kBlanks("[ \t\n\r]");
  QStringList lines;
  for (const QString& word : input.split(kBlanks, Qt::SkipEmptyParts)) {
    // The 1 is for the blank between the words. Line breaks in the input count as blanks too, so
    // its own lines and paragraphs do not survive.
    if (!lines.isEmpty() && lines.last().size() + 1 + word.size() <= lineLength) {
      lines.last() += ' ' + word;
    } else {
      lines << word;
    }
  }
  return lines.join('\n');
}

QString UpperFirst(const QString& text) {
  if (text.isEmpty()) return text;
  // A letter outside the first plane is two units long; upper-case it whole.
  const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
  return text.left(first).toUpper() + text.mid(first);
}

}  // namespace kelvo::StringExt
