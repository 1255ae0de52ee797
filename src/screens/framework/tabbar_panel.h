#pragma once

#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

#include "controls/edge_slider.h"
#include "controls/selectable_button.h"
#include "platform/frame_loop.h"
#include "screens/framework/base_panel.h"
#include "screens/framework/panel_screens.h"

namespace kelvo {

class BaseScreen;

// The bar at the foot of the main stack that switches between the three tab screens: the children, the family's
// settings (behind the parental passcode) and the feedback question. It marks the tab of the tab screen on show, also
// when other code brings one up, and gives all its labels one size that fits. The screen manager decides when it shows.
class TabbarPanel : public BasePanel {
  Q_OBJECT
  QML_NAMED_ELEMENT(TabbarPanelBase)
  Q_PROPERTY(kelvo::EdgeSlider* edgeSlider MEMBER Slider REQUIRED)
  Q_PROPERTY(kelvo::SelectableButton* allowances MEMBER Allowances REQUIRED)
  Q_PROPERTY(kelvo::SelectableButton* settings MEMBER Settings REQUIRED)
  Q_PROPERTY(kelvo::SelectableButton* feedback MEMBER Feedback REQUIRED)

 public:
  static constexpr double SHOW_TIME = 0.5;
  static constexpr double HIDE_TIME = 0.5;

  using BasePanel::BasePanel;

  // Marks the tab of this screen; with no such tab none is marked.
  void SelectTabForScreen(kelvo::PanelScreens type);
  // Unknown while no tab is selected.
  PanelScreens SelectedTabPanelScreenType() const;
  // Whether the bar belongs under a screen of this kind.
  static bool IsShownOnScreen(PanelScreens type);

  void Show(double animateTime) override;
  void Hide(double animateTime) override;
  void SetOffsetShow(double offset);
  void SetOffsetHide(double offset);
  // The labels are sized again late in the frame.
  void SetDirty();

  EdgeSlider* Slider = nullptr;
  SelectableButton* Allowances = nullptr;
  SelectableButton* Settings = nullptr;
  SelectableButton* Feedback = nullptr;

 protected:
  void DoSetup() override;
  void OnRectDimensionsChange() override;

 private:
  void SwitchToTab(SelectableButton* button, std::function<void(BaseScreen*)> initBeforeShowing = {});
  void OnSettingsClick();
  void SetLabels();
  void FitLabels();

  // In the order of the tabs, which every walk over them keeps.
  std::vector<std::pair<SelectableButton*, PanelScreens>> _buttons;
  QPointer<SelectableButton> _selectedButton;
  bool m_needsLayout = false;
  Routine m_fitting;
};

}  // namespace kelvo
