#pragma once

#include "controls/button.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list.h"
#include "model/chore_definition.h"
#include "platform/callback.h"
#include "robot/pictures/remote_picture.h"

namespace kelvo {

// One chore of the family's library, and what picking it does.
struct ChoreDefinitionInfo : RowRecord<ChoreDefinitionInfo> {
  ChoreDefinitionPtr ChoreDefinition;
  Callback<const ChoreDefinitionPtr&> ActionOnClick;

  bool operator==(const ChoreDefinitionInfo& other) const {
    return ChoreDefinition && ChoreDefinition->Equals(other.ChoreDefinition.get());
  }
};

// A row of the library: the chore's picture, name and description, the whole row to pick it and a button that deletes
// it from the library once the parent says so.
class ChoreDefinitionItem : public BaseScrollItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreDefinitionItemBase)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::Label* description MEMBER Description REQUIRED)
  Q_PROPERTY(kelvo::Label* noPhoto MEMBER NoPhoto REQUIRED)
  Q_PROPERTY(kelvo::ChorePicture* picture MEMBER Picture REQUIRED)
  Q_PROPERTY(kelvo::Button* deleteButton MEMBER DeleteButton REQUIRED)
  Q_PROPERTY(kelvo::Button* button MEMBER Button REQUIRED)

 public:
  using BaseScrollItem::BaseScrollItem;

  QString ItemType() const override { return QStringLiteral("ChoreDefinitionItem"); }
  void AskRemove();
  void RemoveItem();

  Label* Name = nullptr;
  Label* Description = nullptr;
  Label* NoPhoto = nullptr;
  ChorePicture* Picture = nullptr;
  kelvo::Button* DeleteButton = nullptr;
  kelvo::Button* Button = nullptr;

 protected:
  void DoSetupContent() override;

 private:
  std::vector<QMetaObject::Connection> m_buttons;
};

// The library's list.
class DefinitionChoreScrollList : public ScrollList {
  Q_OBJECT
  QML_NAMED_ELEMENT(DefinitionChoreScrollListBase)

 public:
  using ScrollList::ScrollList;
};

}  // namespace kelvo
