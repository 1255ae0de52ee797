/*
 * Opens addresses through Qt's desktop services and logs the ones that it reports as not opened.
 */
#include "platform/desktop/desktop_address_opener.h"

#include <QDesktopServices>

#include "platform/log.h"

namespace kelvo {

bool DesktopAddressOpener::Open(const QUrl& address) {
  if (QDesktopServices::openUrl(address)) return true;
  Log::Info("Nothing here opens " + address.toString());
  return false;
}

}  // namespace kelvo
