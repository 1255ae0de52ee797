#pragma once

#include "platform/address_opener.h"

namespace kelvo {

// Hands the address to the desktop, which picks the program.
class DesktopAddressOpener : public AddressOpener {
 public:
  bool Open(const QUrl& address) override;
};

}  // namespace kelvo
