#pragma once

#include "controls/bell_button.h"
#include "controls/selectable_button.h"

namespace kelvo {

// The children's tab. It carries the notices bell, which steps aside while the tab is selected.
class AllowanceSelectableButton : public SelectableButton {
  Q_OBJECT
  QML_NAMED_ELEMENT(AllowanceSelectableButtonBase)
  Q_PROPERTY(kelvo::BellButton* bellButton MEMBER Bell REQUIRED)

 public:
  using SelectableButton::SelectableButton;

  kelvo::BellButton* Bell = nullptr;

 protected:
  void OnSelectedChanged() override;
  void componentComplete() override;
};

}  // namespace kelvo
