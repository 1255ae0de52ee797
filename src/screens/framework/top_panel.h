#pragma once

#include <QPointer>

#include "controls/edge_slider.h"
#include "controls/label.h"
#include "screens/framework/base_panel.h"
#include "screens/framework/lock_button.h"

namespace kelvo {

class BaseScreen;
class NavigationController;

// The bar over a stack. It shows the title of the screen on top and the buttons that screen asks for: Back or Cancel,
// the parental lock, Help and an extra action. It follows its stack's notices, so it changes as soon as a push or a
// pop begins. The main stack's bar slides away over screens that want none; the content stack's bar always stays.
class TopPanel : public BasePanel {
  Q_OBJECT
  QML_NAMED_ELEMENT(TopPanelBase)
  Q_PROPERTY(kelvo::EdgeSlider* edgeSlider MEMBER Slider REQUIRED)
  Q_PROPERTY(kelvo::Label* title MEMBER Title REQUIRED)
  Q_PROPERTY(kelvo::Button* cancel MEMBER Cancel REQUIRED)
  Q_PROPERTY(kelvo::Button* back MEMBER Back REQUIRED)
  Q_PROPERTY(kelvo::LockButton* lock MEMBER Lock REQUIRED)
  Q_PROPERTY(kelvo::Button* help MEMBER Help REQUIRED)
  Q_PROPERTY(kelvo::Button* extra MEMBER Extra REQUIRED)
  Q_PROPERTY(bool dimmed READ Dimmed NOTIFY dimmedChanged)

 public:
  static constexpr double SHOW_TIME = 0.5;
  static constexpr double HIDE_TIME = 0.5;

  using BasePanel::BasePanel;

  // Once, by the screen manager. Only a bar that may hide slides away over a screen without a bar.
  void Setup(NavigationController* stack, bool allowHiding);

  void UpdateControls(BaseScreen* screen);
  void UpdateForCurrentScreen();
  // The screen on top of the stack that the bar follows, if any.
  BaseScreen* CurrentScreen() const;

  bool AllowHideTabbar() const { return m_allow_hide_tabber; }
  void SetAllowHideTabbar(bool allow);
  // Whether Back and Cancel go from the only screen of the stack, unless it may be left to nothing.
  bool AutoHideBack() const { return m_auto_hide_back; }
  void SetAutoHideBack(bool autoHide);

  void Show(double animateTime) override;
  void Hide(double animateTime) override;
  void SetOffsetShow(double offset);
  void SetOffsetHide(double offset);
  // Under a dialog on its stack the bar lies under the dialog's backdrop and takes no taps.
  bool Dimmed() const { return m_dimmed; }

  EdgeSlider* Slider = nullptr;
  Label* Title = nullptr;
  Button* Cancel = nullptr;
  Button* Back = nullptr;
  LockButton* Lock = nullptr;
  Button* Help = nullptr;
  Button* Extra = nullptr;

 signals:
  void dimmedChanged();

 private:
  void OnBack();
  void OnExtra();

  QPointer<NavigationController> m_navcontroller;
  bool m_allow_hide_tabber = false;
  bool m_auto_hide_back = false;
  bool m_dimmed = false;
};

}  // namespace kelvo
