#pragma once

#include <QString>

#include "platform/single_instance.h"

namespace kelvo {

// The device's protected storage for the account password.
class CredentialStore : public SingleInstance<CredentialStore> {
 public:
  virtual ~CredentialStore() = default;

  // Empty when none is stored.
  virtual QString Password() = 0;
  // An empty password deletes the stored one.
  virtual void SetPassword(const QString& password) = 0;
};

}  // namespace kelvo
