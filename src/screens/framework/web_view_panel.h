#pragma once

#include "controls/button.h"
#include "controls/component_ext.h"

namespace kelvo {

// A web page inside the app, over the whole screen that opened it, with a bar and a Done button that closes it. The
// web engine is loaded with the first one.
class WebViewPanel : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(WebViewPanelBase)
  Q_PROPERTY(kelvo::Button* doneButton MEMBER DoneButton REQUIRED)
  Q_PROPERTY(QUrl url READ Url NOTIFY urlChanged)

 public:
  explicit WebViewPanel(QQuickItem* parent = nullptr);

  // Only web addresses are opened.
  void Load(const QUrl& url);
  QUrl Url() const { return m_url; }

  Button* DoneButton = nullptr;

 signals:
  void urlChanged();

 protected:
  void componentComplete() override;

 private:
  QUrl m_url;
};

}  // namespace kelvo
