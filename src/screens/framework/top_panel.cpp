/*
 * Sets the whole bar anew from one screen at a time. Setup ties it to a stack; from then on the
 * stack's signals, a language change and the two setters all end in UpdateControls. A push hands
 * over the incoming panel, while the other paths ask the stack for its current one. Taps travel
 * the opposite way, to the stack, the screen manager or the current screen.
 */
#include "screens/framework/top_panel.h"

#include <utility>

#include "controls/button.h"
#include "controls/edge_slider.h"
#include "controls/label.h"
#include "controls/ui_set_extensions.h"
#include "platform/text_table.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/lock_button.h"
#include "screens/framework/navigation_controller.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

void TopPanel::Setup(NavigationController* stack, bool allowHiding) {
  connect(&ScreenManager::Instance(), &ScreenManager::LanguageChangedEvent, this, &TopPanel::UpdateForCurrentScreen);
  BasePanel::Setup();
  Title->SetText({});
  Hide(0);
  m_navcontroller = stack;
  connect(stack, &NavigationController::onPanelShowing, this,
          [this](QQuickItem* panel) { UpdateControls(BaseScreen::FromTransform(panel)); });
  connect(stack, &NavigationController::onPanelPopped, this, &TopPanel::UpdateForCurrentScreen);
  // Has to be set before the update at the end of Setup, which reads it to choose between sliding
  // and standing still.
  m_allow_hide_tabber = allowHiding;
  connect(Cancel, &Button::Clicked, this, &TopPanel::OnBack);
  connect(Back, &Button::Clicked, this, &TopPanel::OnBack);
  connect(Help, &Button::Clicked, this, [] { ScreenManager::Instance().ShowHelpScreen(); });
  connect(Extra, &Button::Clicked, this, &TopPanel::OnExtra);
  // A bar that may hide waits out of sight for its first screen; the other one stands from the start.
  if (!allowHiding) Show(0);
  // Picks up a screen that was on the stack before the signals were connected.
  UpdateForCurrentScreen();
}

BaseScreen* TopPanel::CurrentScreen() const {
  return m_navcontroller ? BaseScreen::FromTransform(m_navcontroller->CurrentPanel()) : nullptr;
}

void TopPanel::UpdateForCurrentScreen() { UpdateControls(CurrentScreen()); }

void TopPanel::UpdateControls(BaseScreen* screen) {
  const bool hasBar = screen && screen->NavBarType() != BaseScreen::NavigationBarType::Disable;
  // Worked out apart from hasBar, so a screen without a bar can dim it too. The new value is
  // stored before the signal goes out, so listeners read the current state, and an unchanged value
  // emits nothing.
  if (const bool dimmed = screen && screen->DimsBar(); std::exchange(m_dimmed, dimmed) != dimmed) emit dimmedChanged();
  if (hasBar) {
    const bool onlyScreen = !m_navcontroller || m_navcontroller->PanelCount() < 2;
    // With auto-hide on and one panel on the stack, Back and Cancel both go unless the screen
    // allows leaving to nothing. From two panels up, the screen's own wishes decide.
    const bool suppressed = m_auto_hide_back && onlyScreen && !screen->AllowBackToNothing();
    Back->setVisible(!suppressed && screen->ShowNavBack());
    Cancel->setVisible(!suppressed && screen->ShowNavCancel());
    Lock->setVisible(screen->ShowNavLock());
    Help->setVisible(screen->ShowNavHelp());
    Title->SetText(screen->Title());
    // The text doubles as the switch: an empty one means no extra button.
    Extra->setVisible(!screen->ShowExtra().isEmpty());
    Extra->SetText(screen->ShowExtra());
  } else {
    for (QQuickItem* button : std::initializer_list<QQuickItem*>{Cancel, Back, Lock, Help, Extra}) {
      button->setVisible(false);
    }
    Title->SetText({});
    Extra->SetText({});
  }
  // A bar that may not hide stays in place even for a screen without one, just emptied by the
  // branch above.
  if (!m_allow_hide_tabber) {
    Show(0);
  } else if (hasBar) {
    Show(SHOW_TIME);
  } else {
    Hide(HIDE_TIME);
  }
  // Set on each update rather than once in Setup, because a language change reaches the buttons
  // through this method. The minimum widths follow once the texts are in place.
  UISetExtensions::SetComponentTitle(Cancel, Tr("COMMON_CANCEL"));
  UISetExtensions::SetComponentTitle(Back, Tr("COMMON_BACK"));
  UISetExtensions::SetComponentTitle(Help, Tr("COMMON_HELP"));
  for (QQuickItem* button : std::initializer_list<QQuickItem*>{Cancel, Back, Help, Extra}) {
    UISetExtensions::SetTextMinWidth(button);
  }
}

// Acts at once: forbidding hiding brings a hidden bar back without animation.
void TopPanel::SetAllowHideTabbar(bool allow) {
  m_allow_hide_tabber = allow;
  UpdateForCurrentScreen();
}

void TopPanel::SetAutoHideBack(bool autoHide) {
  m_auto_hide_back = autoHide;
  UpdateForCurrentScreen();
}

void TopPanel::Show(double animateTime) {
  if (Slider) Slider->Show(animateTime);
}

void TopPanel::Hide(double animateTime) {
  if (Slider) Slider->Hide(animateTime);
}

void TopPanel::SetOffsetShow(double offset) {
  if (Slider) Slider->SetOffsetShow(offset);
}

void TopPanel::SetOffsetHide(double offset) {
  if (Slider) Slider->SetOffsetHide(offset);
}

// Serves Back and Cancel alike; what leaving means is up to the stack's BackAction.
void TopPanel::OnBack() {
  if (m_navcontroller) m_navcontroller->BackAction(m_navcontroller->CurrentPanel());
}

// The loading overlay takes the taps, but a button can be pressed in other ways too, such as by a screen reader.
void TopPanel::OnExtra() {
  if (ScreenManager::Instance().IsLoadingScreenShowing()) return;
  if (BaseScreen* screen = CurrentScreen()) screen->DoExtraAction();
}

}  // namespace kelvo
