/*
 * Turns taps on the tab buttons into requests to the screen manager and keeps the button marks in
 * step with them. DoSetup fills _buttons, the table pairing buttons with screen types that
 * marking, lookup, labelling and font fitting walk. A tap goes through SwitchToTab, which marks
 * the button and asks for its screen, while SelectTabForScreen does the marking alone. Label or
 * size changes go through SetDirty, which puts off the fitting so that several changes share one
 * pass.
 */
#include "screens/framework/tabbar_panel.h"

#include <climits>

#include "controls/edge_slider.h"
#include "controls/selectable_button.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {
namespace {

// The default serves the feedback tab, so a further tab without its own case would carry the
// feedback label.
const char* LabelKey(PanelScreens type) {
  switch (type) {
    case PanelScreens::Allowances: return "BOTTOM_PANEL_ALLOWANCES";
    case PanelScreens::Settings: return "BOTTOM_PANEL_SETTINGS";
    default: return "BOTTOM_PANEL_FEEDBACK";
  }
}

}  // namespace

void TabbarPanel::DoSetup() {
  _buttons = {{Allowances, PanelScreens::Allowances},
              {Settings, PanelScreens::Settings},
              {Feedback, PanelScreens::FeedbackQuestion}};
  connect(Allowances, &Button::Clicked, this, [this] { SwitchToTab(Allowances); });
  connect(Settings, &Button::Clicked, this, &TabbarPanel::OnSettingsClick);
  connect(Feedback, &Button::Clicked, this, [this] {
    // Opened from its tab, the feedback question comes without the panel that it has when it greets the user.
    SwitchToTab(Feedback, [](BaseScreen* screen) {
      if (StartupPrompts* prompts = ScreenManager::Instance().GetStartupPrompts()) {
        prompts->ShowUnprompted(screen, false);
      }
    });
  });
  // Needs _buttons filled, as it walks them. The event connected below covers later language
  // changes only.
  SetLabels();
  connect(&ScreenManager::Instance(), &ScreenManager::LanguageChangedEvent, this, &TabbarPanel::SetLabels);
}

void TabbarPanel::OnSettingsClick() {
  // The tap itself marks nothing. SwitchToTab runs only from these callbacks, so the earlier tab
  // stays marked until one of them is called.
  ScreenManager::Instance().DoWithPermission({this, [this] { SwitchToTab(Settings); }},
                                             {this, [this] { SwitchToTab(Allowances); }}, {}, -1, true);
}

void TabbarPanel::SwitchToTab(SelectableButton* button, std::function<void(BaseScreen*)> initBeforeShowing) {
  // A tap on the selected tab ends here: no screen is requested and initBeforeShowing is never
  // used.
  if (button == _selectedButton) return;
  PanelScreens type = PanelScreens::Unknown;
  for (const auto& [tab, screen] : _buttons) {
    tab->SetIsSelected(false);
    if (tab == button) type = screen;
  }
  button->SetIsSelected(true);
  // Set before the screen is requested, so code reached from ShowTabScreen already finds the new
  // tab selected.
  _selectedButton = button;
  ScreenManager::Instance().ShowTabScreen(type, std::move(initBeforeShowing));
}

void TabbarPanel::SelectTabForScreen(PanelScreens type) {
  for (const auto& [tab, screen] : _buttons) {
    const bool match = screen == type;
    tab->SetIsSelected(match);
    if (match) _selectedButton = tab;
  }
}

PanelScreens TabbarPanel::SelectedTabPanelScreenType() const {
  for (const auto& [tab, screen] : _buttons) {
    if (tab == _selectedButton) return screen;
  }
  return PanelScreens::Unknown;
}

// Static, so it can't consult _buttons; a new tab has to be added to both lists.
bool TabbarPanel::IsShownOnScreen(PanelScreens type) {
  return type == PanelScreens::Allowances || type == PanelScreens::Settings || type == PanelScreens::FeedbackQuestion;
}

void TabbarPanel::Show(double animateTime) {
  if (Slider) Slider->Show(animateTime);
}

void TabbarPanel::Hide(double animateTime) {
  if (Slider) Slider->Hide(animateTime);
}

void TabbarPanel::SetOffsetShow(double offset) {
  if (Slider) Slider->SetOffsetShow(offset);
}

void TabbarPanel::SetOffsetHide(double offset) {
  if (Slider) Slider->SetOffsetHide(offset);
}

void TabbarPanel::SetLabels() {
  for (const auto& [tab, screen] : _buttons) tab->SetText(Tr(LabelKey(screen)));
  SetDirty();
}

void TabbarPanel::OnRectDimensionsChange() {
  BasePanel::OnRectDimensionsChange();
  SetDirty();
}

void TabbarPanel::SetDirty() {
  m_needsLayout = true;
  // A new routine starts only when none is pending: a language change and a resize in the same
  // frame lead to one fitting.
  if (!m_fitting.IsRunning()) m_fitting = FrameLoop::Instance().Late(this, [this] { FitLabels(); });
}

// One size for all the labels: the largest at which the longest of them still fits.
void TabbarPanel::FitLabels() {
  if (!std::exchange(m_needsLayout, false)) return;
  // Brings the layout up to date first, so that the best sizes below are asked for after it.
  LayOutNow(this);
  int smallest = INT_MAX;
  for (const auto& [tab, screen] : _buttons) {
    const int size = tab->getBestFitFontSize();
    // Sizes of zero or less don't count: 18, 14 and 0 give 14. If no label has a usable size,
    // INT_MAX remains and the fonts are left as they are.
    if (size > 0) smallest = std::min(smallest, size);
  }
  if (smallest == INT_MAX) return;
  for (const auto& [tab, screen] : _buttons) tab->setTextFontSize(smallest);
}

}  // namespace kelvo
