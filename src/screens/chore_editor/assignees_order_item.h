#pragma once

#include "controls/button.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/row_data.h"
#include "controls/lists/scroll_list.h"
#include "controls/picture.h"
#include "model/allowance.h"
#include "model/chore_types.h"
#include "model/decimal.h"
#include "platform/callback.h"

namespace kelvo {

// One child of the chore group in the editor's assignee list, with the reward that child earns.
class AssigneesOrderInfo : public BaseScrollData<AssigneesOrderInfo> {
 public:
  AssigneesOrderInfo(const Allowance& child, ChoreTypes type, const Decimal& reward)
      : AllowanceInfo(std::make_shared<Allowance::BasicDisplayInfo>(child)), Choretype(type), RewardValue(reward) {}

  // Rows made at different times never count as equal, so a rebuilt list draws every row again.
  bool operator==(const AssigneesOrderInfo& other) const { return AllowanceInfo == other.AllowanceInfo; }

  std::shared_ptr<const Allowance::BasicDisplayInfo> AllowanceInfo;
  ChoreTypes Choretype;
  Decimal RewardValue;
  // Tapping the reward asks to change it for this child.
  Callback<int> EditRewardAction;
};

using AssigneesOrderInfoPtr = std::shared_ptr<AssigneesOrderInfo>;

// A row of the assignee list: the child's picture and name and, for money chores, a button with the reward. A long
// press lifts it to change the turn order.
class AssigneesOrderItem : public BaseScrollItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(AssigneesOrderItemBase)
  Q_PROPERTY(kelvo::Picture* picture MEMBER Picture REQUIRED)
  Q_PROPERTY(kelvo::Label* nameText MEMBER nameText REQUIRED)
  Q_PROPERTY(kelvo::Button* rewardButton MEMBER rewardButton REQUIRED)
  // Every row's reward column is as wide as the widest reward of the list.
  Q_PROPERTY(double rewardWidth READ RewardWidth NOTIFY rewardWidthChanged)

 public:
  explicit AssigneesOrderItem(QQuickItem* parent = nullptr);

  QString ItemType() const override { return QStringLiteral("AssigneesOrderItem"); }
  int AllowancePk() const { return m_allowancepk; }
  double getRewardTextWidth() const;
  void setRewardWidth(double width);
  double RewardWidth() const { return m_rewardWidth; }

  kelvo::Picture* Picture = nullptr;
  Label* nameText = nullptr;
  Button* rewardButton = nullptr;

 signals:
  void rewardWidthChanged();

 protected:
  void componentComplete() override;
  void DoSetupContent() override;
  void DoClear() override;

 private:
  void OnEditReward();

  int m_allowancepk = -1;
  double m_rewardWidth = 0;
};

// The editor's list of the group's children, as tall as its rows; the form around it scrolls.
class AssigneesOrderScrollList : public ScrollListOf<AssigneesOrderItem, AssigneesOrderInfo> {
  Q_OBJECT
  QML_NAMED_ELEMENT(AssigneesOrderScrollListBase)

 public:
  using ScrollListOf::ScrollListOf;
};

}  // namespace kelvo
