/*
 * Keeps a self-signed certificate and its key in two PEM files and turns them into TLS settings.
 * The files are tried first, and a new pair is made when they can't be used. A new pair is written
 * out and then read back, so old and new pairs pass the same checks. OpenSSL does the making and
 * Qt the reading, with the files as the one link between them.
 */
#include "devserver/net/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <QFile>
#include <QRandomGenerator>
#include <QSslKey>

#include "devserver/storage/secrets.h"

namespace kelvo::devserver {
namespace {

constexpr long kDay = 24L * 60 * 60;

// Pairs an OpenSSL object with its own free function. A null result is fine to hold, since
// unique_ptr doesn't call the deleter for it.
template <typename Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

// X509_add_ext stores a copy, so the extension made here is still ours to free. The -1 puts it
// after those already there.
bool AddExtension(X509* certificate, int id, const char* value) {
  const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
  return extension && X509_add_ext(certificate, extension.get(), -1);
}

// The PEM text is gathered in memory first, so a failed encoding returns before the file is
// touched. The bytes belong to the BIO and have to be copied while it is still alive.
bool WritePem(const QString& path, const std::function<int(BIO*)>& write) {
  const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_vfree);
  if (!memory || !write(memory.get())) return false;
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &bytes);
  return WritePrivateFile(path, QByteArray(bytes, size));
}

// It vouches for itself alone, so trusting it gives its key no power over other names.
bool MakeCertificate(const QString& certificatePath, const QString& keyPath) {
  const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const Owned<X509> owned(X509_new(), X509_free);
  if (!key || !owned) return false;
  X509* certificate = owned.get();
  X509_NAME* name = X509_get_subject_name(certificate);
  const auto* host = reinterpret_cast<const unsigned char*>("localhost");
  // The steps run in order and stop at the first that fails. Signing has to follow every change to
  // the certificate, because the signature covers its contents. The start lies a day back, so a
  // clock that is somewhat behind still accepts it. The end is 3650 * 86400 = 315360000 seconds
  // ahead, which fits even a 32-bit long.
  return X509_set_version(certificate, X509_VERSION_3) &&
         ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), QRandomGenerator::system()->generate64()) &&
         X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay) &&
         X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * kDay) &&
         X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0) &&
         X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key.get()) &&
         AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE") &&
         AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1") &&
         X509_sign(certificate, key.get(), EVP_sha256()) &&
         WritePem(keyPath,
                  [&](BIO* out) {
                    // Written without a cipher or passphrase, as Load gives none when it reads the
                    // key.
                    return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                  }) &&
         WritePem(certificatePath, [&](BIO* out) { return PEM_write_bio_X509(out, certificate); });
}

// A missing file, unreadable contents and an expired certificate all give the same empty result,
// which is what makes the caller create a new pair. The key type named here has to stay in step
// with the kind that MakeCertificate generates.
std::optional<QSslConfiguration> Load(const QString& certificatePath, const QString& keyPath) {
  QFile certificateFile(certificatePath);
  QFile keyFile(keyPath);
  if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) return std::nullopt;
  const QSslCertificate certificate(&certificateFile);
  const QSslKey key(&keyFile, QSsl::Ec);
  if (key.isNull() || certificate.isNull() || certificate.expiryDate() < QDateTime::currentDateTimeUtc()) {
    return std::nullopt;
  }
  QSslConfiguration configuration;
  configuration.setLocalCertificate(certificate);
  configuration.setPrivateKey(key);
  // Clients aren't asked for a certificate of their own.
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  return configuration;
}

}  // namespace

std::optional<QSslConfiguration> LoadOrMakeCertificate(const QString& certificatePath, const QString& keyPath) {
  if (auto stored = Load(certificatePath, keyPath)) return stored;
  return MakeCertificate(certificatePath, keyPath) ? Load(certificatePath, keyPath) : std::nullopt;
}

}  // namespace kelvo::devserver
