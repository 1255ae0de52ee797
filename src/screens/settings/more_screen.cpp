/*
 * Shows the credits and turns taps into pages: the makers' site goes through AppLinks::Open, while
 * a licence link is looked up by its id and shown in a web view.
 */
#include "screens/settings/more_screen.h"

#include "platform/text_table.h"
#include "screens/settings/app_links.h"

namespace kelvo {

MoreScreen::MoreScreen(QQuickItem* parent) : BaseScreen(parent) {}

void MoreScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = false;
  _showHelp = false;
}

void MoreScreen::SetLocalization() {
  SetTitleStringId("MORE_SCREEN");
  CreditsButton->SetText(Tr("MORE_SCREEN_CREDITS"));
  PellDescription->SetText(Tr("MORE_SCREEN_PELL_DESCRIPTION"));
  MirelDescription->SetText(Tr("MORE_SCREEN_MIREL_DESCRIPTION"));
}

void MoreScreen::OnStart() { CreditsPanel->setVisible(true); }

void MoreScreen::PressedTolvane() { AppLinks::Open(AppLinks::MakersSite()); }

void MoreScreen::OnHyperlinkClicked(const QString& linkId) {
  const QString page = AppLinks::LicencePage(linkId);
  // An id without a licence page gives an empty string, and the tap does nothing.
  if (!page.isEmpty()) ShowWebView(page);
}

}  // namespace kelvo
