#pragma once

#include <QString>

#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list_advanced_vertical.h"
#include "controls/toggles/toggle.h"
#include "platform/callback.h"

namespace kelvo {

class BaseScreen;
class UserDetails;

// What every choice of a one-of-many picker carries besides what it shows.
struct PickerChoice {
  virtual ~PickerChoice() = default;

  // What a pick hands on.
  QString key;
  // Whether it is the family's.
  bool selected = false;
  // The picker, whose rows' toggles form one group.
  QObject* toggleGroup = nullptr;
  Callback<const QString&> onSelect;
};

// A row of a one-of-many picker: what it shows, which the subclass draws, and a toggle that marks the family's
// choice. A tap anywhere on the row picks it. The pick is heard only once the row shows its record, so that filling
// a row picks nothing.
class PickerItem : public BaseScrollItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(PickerItemBase)
  QML_UNCREATABLE("A picker's row is a subclass.")
  Q_PROPERTY(kelvo::Toggle* selected MEMBER Selected REQUIRED)

 public:
  using BaseScrollItem::BaseScrollItem;

  Q_INVOKABLE void PressedItem();
  const PickerChoice* Choice() const { return dynamic_cast<const PickerChoice*>(Data().get()); }

  Toggle* Selected = nullptr;

  // The family's choice is still the one it was: every row of `list` shows that again.
  static void ShowSavedChoice(ScrollListAdvancedVertical& list);
  // Saves `details` behind the parental passcode and closes `picker`; a refusal or a failure puts the rows back.
  static void SaveChoice(BaseScreen& picker, ScrollListAdvancedVertical& list, const UserDetails& details);

 protected:
  void componentComplete() override;
  void DoSetupContent() override;
  void DoClear() override;
  virtual void ShowContent() = 0;
  virtual void ClearContent() = 0;

 private:
  void ToggledItem(bool on);

  Callback<const QString&> m_onSelect;
};

}  // namespace kelvo
