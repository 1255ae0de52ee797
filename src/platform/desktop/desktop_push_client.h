#pragma once

#include "platform/push_client.h"

namespace kelvo {

// No push message ever reaches the desktop, but it registers like a phone, with a token that lasts as long as the
// preferences do.
class DesktopPushClient : public PushClient {
 public:
  void CheckDependencies(Callback<const std::optional<QString>&> onChecked) override;
  void FetchToken(Callback<const QString&> onToken) override;
};

}  // namespace kelvo
