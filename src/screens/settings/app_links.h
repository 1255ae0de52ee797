#pragma once

#include <QString>

namespace kelvo {

// The addresses that the side screens open, kept in one place. The makers' pages are on the web host the app was
// started with, so a test or a local build points them at its own service.
namespace AppLinks {

// The app's page in the store, by the identifier that the build was made with.
QString StorePage();
QString MakersSite();
// The page of one of the licences that the credits name, by its link id; empty for an id it doesn't know.
QString LicencePage(const QString& linkId);
// Opens an address with the system. Nothing happens when it is empty or nothing on the device can open it.
void Open(const QString& address);

}  // namespace AppLinks
}  // namespace kelvo
