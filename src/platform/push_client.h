#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "platform/callback.h"
#include "platform/single_instance.h"

namespace kelvo {

// The client of the push-message service. Everything it reports arrives on the main thread, after the call that asked.
class PushClient : public QObject, public SingleInstance<PushClient> {
  Q_OBJECT

 public:
  // Reports what keeps the service from working on this device, or nothing.
  virtual void CheckDependencies(Callback<const std::optional<QString>&> onChecked) = 0;
  // A fetch that fails reports nothing.
  virtual void FetchToken(Callback<const QString&> onToken) = 0;

 signals:
  // The service has given this device a new token.
  void TokenReceived(const QString& token);
};

}  // namespace kelvo
