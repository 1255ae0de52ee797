#include "screens/children/child_order_item.h"

namespace kelvo {

int ChildOrderItem::AllowancePk() const {
  const auto* info = DataAs<ChildOrderInfo>();
  return info && info->AllowanceInfo ? info->AllowanceInfo->allowancepk : -1;
}

void ChildOrderItem::DoSetupContent() {
  const auto* info = DataAs<ChildOrderInfo>();
  if (!info || !info->AllowanceInfo) return;
  Name->SetText(info->AllowanceInfo->name);
  // A picture that comes after the row moved on to another child is dropped by the picture itself.
  Picture->Show(*info->AllowanceInfo);
}

}  // namespace kelvo
