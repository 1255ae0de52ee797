#pragma once

#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list_advanced_vertical.h"
#include "controls/toggles/toggle.h"
#include "platform/callback.h"

namespace kelvo {

// A name with a code, to tick in a list.
class CheckBoxStringInfo : public BaseScrollData<CheckBoxStringInfo> {
 public:
  bool operator==(const CheckBoxStringInfo& other) const {
    return m_code == other.m_code && m_name == other.m_name && selected == other.selected;
  }

  int m_code = 0;
  QString m_name;
  // The group whose boxes exclude each other, if any.
  QObject* toggleGroup = nullptr;
  bool selected = false;
  Callback<int, const QString&> onSelect;
};

// A list row of a name and a check box; a tap on the row flips the box, and ticking it reports the row's code.
class CheckBoxStringItem : public BaseScrollItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(CheckBoxStringItemBase)
  Q_PROPERTY(kelvo::Toggle* selected MEMBER Selected REQUIRED)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)

 public:
  using BaseScrollItem::BaseScrollItem;

  QString ItemType() const override { return "CheckBoxStringItem"; }
  Q_INVOKABLE void PressedItem() { Selected->Set(!Selected->IsOn(), true); }

  Toggle* Selected = nullptr;
  Label* Name = nullptr;

 protected:
  void componentComplete() override;
  void DoSetupContent() override;
  void DoClear() override;

 private:
  Callback<int, const QString&> onSelect;
};

// A list of names to tick: CheckBoxStringItem rows over CheckBoxStringInfo records.
class CheckBoxStringScrollList : public ScrollListAdvancedVertical {
  Q_OBJECT
  QML_NAMED_ELEMENT(CheckBoxStringScrollListBase)

 public:
  using ScrollListAdvancedVertical::ScrollListAdvancedVertical;
};

}  // namespace kelvo
