/*
 * Draws one child of a chore group: picture, name and, for money chores, a button with the reward.
 * Tapping the button calls the action stored in the row's data. The key of the shown child ties
 * the parts together, as both late pictures and taps are checked against it.
 */
#include "screens/chore_editor/assignees_order_item.h"

#include "controls/ui_set_extensions.h"
#include "model/profile_locale.h"
#include "robot/pictures/avatar.h"

namespace kelvo {

AssigneesOrderItem::AssigneesOrderItem(QQuickItem* parent) : BaseScrollItem(parent) {}

void AssigneesOrderItem::componentComplete() {
  BaseScrollItem::componentComplete();
  connect(rewardButton, &Button::Clicked, this, &AssigneesOrderItem::OnEditReward);
}

void AssigneesOrderItem::DoSetupContent() {
  const auto* info = DataAs<AssigneesOrderInfo>();
  if (!info) return;
  m_allowancepk = info->AllowanceInfo->allowancepk;
  // Removes the former child's picture, which would otherwise show until the new one arrives.
  Picture->SetImage({});
  // A picture that comes after the row has moved on to another child is dropped.
  Avatar::SetPicture(*info->AllowanceInfo, {this, [this, pk = m_allowancepk](const QImage& picture) {
                                              if (pk == m_allowancepk && Picture) Picture->SetImage(picture);
                                            }});
  nameText->SetText(info->AllowanceInfo->name);
  const bool money = info->Choretype != ChoreTypes::Required;
  rewardButton->setVisible(money);
  UISetExtensions::SetObjectTitle(rewardButton, money ? ProfileLocale::AsCurrency(info->RewardValue) : QString());
}

void AssigneesOrderItem::DoClear() {
  // With -1 a picture still on its way no longer matches, and a tap on the reward does nothing.
  m_allowancepk = -1;
  Picture->SetImage({});
}

// The width this row asks for its reward. Required chores answer 0, so they don't widen the column
// shared by the list.
double AssigneesOrderItem::getRewardTextWidth() const {
  const auto* info = DataAs<AssigneesOrderInfo>();
  return info && info->Choretype != ChoreTypes::Required ? rewardButton->implicitWidth() : 0;
}

void AssigneesOrderItem::setRewardWidth(double width) {
  // Setting the same width again emits nothing, which spares QML a needless layout.
  if (width == m_rewardWidth) return;
  m_rewardWidth = width;
  emit rewardWidthChanged();
}

void AssigneesOrderItem::OnEditReward() {
  if (const auto* info = DataAs<AssigneesOrderInfo>(); info && m_allowancepk >= 0)
    info->EditRewardAction(m_allowancepk);
}

}  // namespace kelvo
