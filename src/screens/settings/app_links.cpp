#include "screens/settings/app_links.h"

#include <QUrl>

#include "platform/address_opener.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace kelvo::AppLinks {

QString StorePage() { return QStringLiteral("market://details?id=" KELVO_PACKAGE_ID); }

QString MakersSite() {
  const QString host = Platform::HasInstance() ? Platform::Instance().options.webHost : QString();
  return host.isEmpty() ? QString() : "https://" + host + "/";
}

QString LicencePage(const QString& linkId) {
  const QString id = linkId.toUpper();
  if (id == "OFL") return "https://openfontlicense.org/";
  if (id == "APACHE") return "https://www.apache.org/licenses/LICENSE-2.0";
  if (id == "LGPL") return "https://www.gnu.org/licenses/lgpl-3.0.html";
  if (id == "MIT") return "https://opensource.org/license/mit/";
  if (id == "BSD") return "https://opensource.org/license/bsd-3-clause/";
  if (id == "ICU") return "https://www.unicode.org/license.txt";
  return {};
}

void Open(const QString& address) {
  if (address.isEmpty() || !AddressOpener::HasInstance()) return;
  if (!AddressOpener::Instance().Open(QUrl(address))) Log::Info("Nothing could open " + address);
}

}  // namespace kelvo::AppLinks
