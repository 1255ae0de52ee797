#pragma once

#include <optional>

#include "platform/credential_store.h"

namespace QKeychain {
class Job;
}

namespace kelvo {

// Keeps the password in the system keyring, one for each data folder. Without a keyring it is held in memory for this
// run; it never goes into a file.
class KeyringCredentialStore : public CredentialStore {
 public:
  explicit KeyringCredentialStore(const QString& dataDir);

  QString Password() override;
  void SetPassword(const QString& password) override;

 private:
  void Run(QKeychain::Job& job);

  QString m_key;
  std::optional<QString> m_password;
  bool m_failureLogged = false;
};

}  // namespace kelvo
