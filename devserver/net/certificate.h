#pragma once

#include <QSslConfiguration>
#include <QString>
#include <optional>

namespace kelvo::devserver {

// The TLS settings for a certificate for localhost and its key, which are made if they are missing or have expired.
std::optional<QSslConfiguration> LoadOrMakeCertificate(const QString& certificatePath, const QString& keyPath);

}  // namespace kelvo::devserver
