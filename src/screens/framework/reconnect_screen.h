#pragma once

#include "controls/button.h"
#include "controls/label.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// Stands alone over everything once the app has lost the service. Its one button signs in again with the stored
// account; the start-up flow shows the loading overlay and any failure, and takes this screen away once it worked.
class ReconnectScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ReconnectScreenBase)
  Q_PROPERTY(kelvo::Label* appTitleText MEMBER AppTitleText REQUIRED)
  Q_PROPERTY(kelvo::Label* messsagText MEMBER MesssagText REQUIRED)
  Q_PROPERTY(kelvo::Button* reconnect MEMBER Reconnect REQUIRED)

 public:
  explicit ReconnectScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::Reconnect; }

  Label* AppTitleText = nullptr;
  Label* MesssagText = nullptr;
  Button* Reconnect = nullptr;

 protected:
  void Init() override;
  void SetLocalization() override;

 private:
  void OnLoginClick() { DoReconnect(); }
  void DoReconnect();
};

}  // namespace kelvo
