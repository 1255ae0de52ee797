/*
 * Handles the rows of a one-of-many picker, from filling to saving the choice. A tap switches the
 * row's toggle on, and that change hands the record's key to the callback taken from the record.
 * Rows are filled and put back in silence, so those steps pick nothing.
 */
#include "screens/settings/picker_item.h"

#include "model/forms.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/settings_common.h"

namespace kelvo {

void PickerItem::componentComplete() {
  BaseScrollItem::componentComplete();
  connect(Selected, &Toggle::onValueChanged, this, &PickerItem::ToggledItem);
}

void PickerItem::PressedItem() {
  // A tap on the row that is already chosen does nothing, so the same key isn't handed on twice.
  if (!Selected->IsOn()) Selected->Set(true, true);
}

void PickerItem::ToggledItem(bool on) {
  // The row that loses the choice reports off, which is ignored.
  if (on && m_onSelect) m_onSelect(Choice()->key);
}

void PickerItem::DoSetupContent() {
  m_onSelect = nullptr;
  const PickerChoice* choice = Choice();
  if (!choice) return;
  ShowContent();
  Selected->SetGroup(choice->toggleGroup);
  Selected->Set(choice->selected, false);
  m_onSelect = choice->onSelect;
}

void PickerItem::DoClear() {
  m_onSelect = nullptr;
  ClearContent();
  Selected->Set(false, false);
}

void PickerItem::ShowSavedChoice(ScrollListAdvancedVertical& list) {
  list.ForEachItemDo([](BaseScrollItem* view) {
    auto* row = qobject_cast<PickerItem*>(view);
    const PickerChoice* choice = row ? row->Choice() : nullptr;
    if (choice) row->Selected->Set(choice->selected, false);
  });
}

void PickerItem::SaveChoice(BaseScreen& picker, ScrollListAdvancedVertical& list, const UserDetails& details) {
  ScreenManager& screens = ScreenManager::Instance();
  // The answer can come after the list is gone, so the list is held weakly and checked before its
  // rows are touched.
  const QPointer<ScrollListAdvancedVertical> rows = &list;
  const auto showSaved = [rows] {
    if (rows) ShowSavedChoice(*rows);
  };
  screens.DoWithPermission({&picker,
                            [&picker, details, showSaved] {
                              SettingsCommon::SaveProfile(
                                  &picker, details, [&picker] { picker.BackAction(); }, showSaved);
                            }},
                           {&picker, showSaved});
}

}  // namespace kelvo
