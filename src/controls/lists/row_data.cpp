/*
 * Fills 16 bytes with random words and writes them in Base64, which gives 22 characters and two
 * padding signs.
 */
#include "controls/lists/row_data.h"

#include <QRandomGenerator>
#include <array>

namespace kelvo {

QString NewRecordIdentifier() {
  std::array<quint32, 4> words;
  QRandomGenerator::global()->fillRange(words.data(), words.size());
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toBase64());
}

}  // namespace kelvo
