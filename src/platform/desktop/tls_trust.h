#pragma once

#include <QSslConfiguration>
#include <QString>
#include <optional>

namespace kelvo {

// The certificates we trust: the system's, and those of one more file when the user names it.
class TlsTrust {
 public:
  explicit TlsTrust(QString caFile) : m_caFile(std::move(caFile)) {}

  // Made on first use, because reading certificates is slow.
  const QSslConfiguration& Configuration();

 private:
  QString m_caFile;
  std::optional<QSslConfiguration> m_configuration;
};

}  // namespace kelvo
