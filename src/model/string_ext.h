#pragma once

#include <QString>

namespace kelvo::StringExt {

// A loose check that catches slips of the finger; the service has the last word.
bool IsValidEmail(const QString& text);
// "2.13.5" gives 2013005, so that versions compare as numbers. Anything without three parts gives 0.
qint64 getVersionLong(const QString& version);
// Base64 text from the system's secure generator, at least `length` characters long.
QString RandomString(int length);
// Refills the words into lines of at most `lineLength` characters; a longer word gets a line of its own.
QString FormatTextWithLineBreaks(const QString& input, int lineLength);
// The text with its first letter in upper case, for a word that also stands inside a sentence ("once") when it is
// shown on its own among capitalised neighbours. Scripts without case are left as they are.
QString UpperFirst(const QString& text);

}  // namespace kelvo::StringExt
