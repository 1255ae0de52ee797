/*
 * Declares a screen that reads its message from typed settings, slides its content up from below
 * and fades away when Back is pressed. QML fills the control pointers through the REQUIRED
 * properties, and the hooks use them without testing for null.
 */
#pragma once

#include <QString>
#include <memory>

#include "controls/button.h"
#include "controls/label.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// A panel that invites the user to share the app, with a message and two share buttons.
class ShareItScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ShareItScreenBase)
  Q_PROPERTY(kelvo::Button* back MEMBER Back REQUIRED)
  Q_PROPERTY(kelvo::Button* facebook MEMBER Facebook REQUIRED)
  Q_PROPERTY(kelvo::Button* twitter MEMBER Twitter REQUIRED)
  Q_PROPERTY(kelvo::Label* info MEMBER Info REQUIRED)
  Q_PROPERTY(kelvo::Label* tapToShare MEMBER TapToShare REQUIRED)
  Q_PROPERTY(QQuickItem* shareItScreen MEMBER shareItScreen REQUIRED)

 public:
  // Used for both the slide in and the fade out, so one change alters both.
  static constexpr double kSlideTime = 0.4;

  explicit ShareItScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::ShareIt; }
  void Hide();

  Button* Back = nullptr;
  Button* Facebook = nullptr;
  Button* Twitter = nullptr;
  Label* Info = nullptr;
  Label* TapToShare = nullptr;
  QQuickItem* shareItScreen = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void DoPanelShowing() override;
  void DoPanelShown() override;

 private:
  // Null when Setup was given settings of another type; the message is then shown empty.
  std::shared_ptr<ShareItScreenSettings> m_settings;
  QString m_failureTitle;
  QString m_failureMessage;
  QString m_failureRepeat;
  QString m_failureAbort;
  // Raised by the first Hide and never lowered, so later presses do nothing and no slide starts
  // once hiding has begun.
  bool m_hiding = false;
};

}  // namespace kelvo
