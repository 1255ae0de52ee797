#pragma once

#include <QUrl>

#include "platform/single_instance.h"

namespace kelvo {

// Opens an address with whatever the system keeps for it: the browser for a web page, the store for the app's page.
class AddressOpener : public SingleInstance<AddressOpener> {
 public:
  virtual ~AddressOpener() = default;
  // False when nothing could open it, which does no harm.
  virtual bool Open(const QUrl& address) = 0;
};

}  // namespace kelvo
