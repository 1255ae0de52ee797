/*
 * Shows itself for an http or https address and hides on Done, which leaves m_url as it was until
 * the next Load.
 */
#include "screens/framework/web_view_panel.h"

#include "platform/log.h"

namespace kelvo {

WebViewPanel::WebViewPanel(QQuickItem* parent) : ComponentExt(parent) {}

void WebViewPanel::componentComplete() {
  ComponentExt::componentComplete();
  connect(DoneButton, &Button::Clicked, this, [this] { setVisible(false); });
}

void WebViewPanel::Load(const QUrl& url) {
  // QUrl keeps schemes in lower case, so "HTTPS" passes too.
  if (url.scheme() != "https" && url.scheme() != "http") {
    Log::Error("Not a web address: " + url.toString());
    return;
  }
  m_url = url;
  emit urlChanged();
  setVisible(true);
}

}  // namespace kelvo
