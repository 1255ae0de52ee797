/*
 * Makes random names and digits, hashes secrets and writes private files. Passwords get a slow,
 * salted hash that has to be verified, while a token gets a plain SHA-256, which is the same each
 * time and so can be looked up in a table.
 */
#include "devserver/storage/secrets.h"

#include <sodium.h>

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

namespace kelvo::devserver {

QString RandomName() {
  quint32 words[4];
  QRandomGenerator::system()->fillRange(words);
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

// Built digit by digit, so leading zeros stay: a count of 4 can give "0042".
QString RandomDigits(int count) {
  QString digits;
  while (digits.size() < count) digits += QString::number(QRandomGenerator::system()->bounded(10));
  return digits;
}

QByteArray HashPassword(const QString& password, bool cheap) {
  const QByteArray bytes = password.toUtf8();
  char hash[crypto_pwhash_STRBYTES];
  // sodium_init returns 1 when it has run before, so repeated calls pass.
  const bool made = sodium_init() >= 0 &&
                    crypto_pwhash_str(hash, bytes.constData(), bytes.size(),
                                      cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                      cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
  // The text holds its own salt and limits, which is why PasswordMatches needn't know whether it
  // was cheap.
  return made ? QByteArray(hash) : QByteArray();
}

bool PasswordMatches(const QString& password, const QByteArray& hash) {
  const QByteArray bytes = password.toUtf8();
  return !hash.isEmpty() && sodium_init() >= 0 &&
         crypto_pwhash_str_verify(hash.constData(), bytes.constData(), bytes.size()) == 0;
}

QByteArray HashToken(const QString& token) {
  return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
}

bool WritePrivateFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // Permissions come before the contents, and commit replaces the old file only once everything is
  // written.
  return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
         file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace kelvo::devserver
