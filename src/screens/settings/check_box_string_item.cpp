/*
 * Shows a name and its tick from the row's record, and hands the record's code and name to its
 * callback when the box is ticked.
 */
#include "screens/settings/check_box_string_item.h"

namespace kelvo {

void CheckBoxStringItem::componentComplete() {
  BaseScrollItem::componentComplete();
  connect(Selected, &Toggle::onValueChanged, this, [this](bool on) {
    const auto* info = DataAs<CheckBoxStringInfo>();
    // Only a tick is reported; unticking, or a row without a record, stays silent.
    if (on && info) onSelect(info->m_code, info->m_name);
  });
}

// The callback is taken last, so that filling the row reports nothing.
void CheckBoxStringItem::DoSetupContent() {
  const auto* info = DataAs<CheckBoxStringInfo>();
  if (!info) return;
  onSelect = {};
  Name->SetText(info->m_name);
  Selected->SetGroup(info->toggleGroup);
  Selected->Set(info->selected, false);
  onSelect = info->onSelect;
}

void CheckBoxStringItem::DoClear() {
  onSelect = {};
  Name->SetText({});
  Selected->Set(false, false);
}

}  // namespace kelvo
