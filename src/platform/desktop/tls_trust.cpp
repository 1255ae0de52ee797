#include "platform/desktop/tls_trust.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslSocket>

#include "platform/log.h"

namespace kelvo {

const QSslConfiguration& TlsTrust::Configuration() {
  if (m_configuration) return *m_configuration;
  m_configuration = QSslConfiguration::defaultConfiguration();
  m_configuration->setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (m_caFile.isEmpty()) return *m_configuration;

  QFile file(m_caFile);
  const auto extra = file.open(QIODevice::ReadOnly) ? QSslCertificate::fromDevice(&file) : QList<QSslCertificate>();
  if (extra.isEmpty()) {
    Log::Error("No certificate could be read from " + m_caFile);
  } else {
    // Naming any certificate stops Qt from looking up the system's by itself.
    static const auto kSystemCertificates = QSslConfiguration::systemCaCertificates();
    m_configuration->setCaCertificates(kSystemCertificates + extra);
  }
  return *m_configuration;
}

}  // namespace kelvo
