#include "platform/desktop/keyring_credential_store.h"

#include <qt6keychain/keychain.h>

#include <QDir>
#include <QEventLoop>
#include <utility>

#include "platform/log.h"

namespace kelvo {
namespace {

constexpr char kService[] = "Kelvo";

}  // namespace

KeyringCredentialStore::KeyringCredentialStore(const QString& dataDir)
    : m_key("password:" + QDir::cleanPath(QDir(dataDir).absolutePath())) {}

QString KeyringCredentialStore::Password() {
  if (!m_password) {
    QKeychain::ReadPasswordJob job(kService);
    Run(job);
    m_password = job.textData();
  }
  return *m_password;
}

void KeyringCredentialStore::SetPassword(const QString& password) {
  if (std::exchange(m_password, password) == password) return;
  if (password.isEmpty()) {
    QKeychain::DeletePasswordJob job(kService);
    Run(job);
  } else {
    QKeychain::WritePasswordJob job(kService);
    job.setTextData(password);
    Run(job);
  }
}

void KeyringCredentialStore::Run(QKeychain::Job& job) {
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  job.setKey(m_key);

  // Callers need the outcome before they go on, so taps and socket messages wait until then.
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);

  const bool failed = job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound;
  if (failed && !std::exchange(m_failureLogged, true)) {
    Log::Info("No keyring is available, so the password is kept for this run only: " + job.errorString());
  }
}

}  // namespace kelvo
