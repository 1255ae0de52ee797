#pragma once

#include <QByteArray>
#include <QString>

namespace kelvo::devserver {

// 32 hexadecimal digits that nobody can guess.
QString RandomName();
QString RandomDigits(int count);

// A salted Argon2 hash; empty if there was no memory for it. A cheap one takes no time, and is no protection.
QByteArray HashPassword(const QString& password, bool cheap);
bool PasswordMatches(const QString& password, const QByteArray& hash);
// For secrets that are random already.
QByteArray HashToken(const QString& token);

// Replaces a file with one that only its owner can read.
[[nodiscard]] bool WritePrivateFile(const QString& path, const QByteArray& bytes);

}  // namespace kelvo::devserver
