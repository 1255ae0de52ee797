#pragma once

#include <memory>

#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list.h"
#include "model/allowance.h"
#include "robot/pictures/remote_picture.h"

namespace kelvo {

// One child on the order screen. Records built anew are never equal to earlier ones, so a rebuilt list draws every
// row again.
struct ChildOrderInfo : RowRecord<ChildOrderInfo> {
  explicit ChildOrderInfo(const Allowance& child)
      : AllowanceInfo(std::make_shared<const Allowance::BasicDisplayInfo>(child)) {}
  bool operator==(const ChildOrderInfo& other) const { return AllowanceInfo == other.AllowanceInfo; }

  std::shared_ptr<const Allowance::BasicDisplayInfo> AllowanceInfo;
};

// A row of the order screen: the child's picture and name. A long press on it lifts it for dragging.
class ChildOrderItem : public BaseScrollItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChildOrderItemBase)
  Q_PROPERTY(kelvo::ChildPicture* picture MEMBER Picture REQUIRED)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)

 public:
  using BaseScrollItem::BaseScrollItem;

  QString ItemType() const override { return QStringLiteral("ChildOrderItem"); }
  // The key of the child shown, or -1.
  int AllowancePk() const;

  ChildPicture* Picture = nullptr;
  Label* Name = nullptr;

 protected:
  void DoSetupContent() override;
};

// The children in the family's order: a layout-driven list of ChildOrderItem rows over ChildOrderInfo records.
class ChildOrderScrollList : public ScrollListOf<ChildOrderItem, ChildOrderInfo> {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChildOrderScrollListBase)

 public:
  using ScrollListOf::ScrollListOf;
};

}  // namespace kelvo
