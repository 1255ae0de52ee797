#include "controls/allowance_selectable_button.h"

namespace kelvo {

void AllowanceSelectableButton::OnSelectedChanged() {
  if (Bell) Bell->setVisible(!IsSelected());
}

void AllowanceSelectableButton::componentComplete() {
  SelectableButton::componentComplete();
  // A template may select the tab before it hands over the bell.
  OnSelectedChanged();
}

}  // namespace kelvo
