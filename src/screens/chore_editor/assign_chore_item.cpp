/*
 * Fills a chore row from its data and opens or folds its details. The drawing itself is left to
 * the ChoreSummaryView, while the row owns the height of the details panel and tells QML when it
 * changes. The open state is written to the data, so a row that is filled again shows it as it was
 * left.
 */
#include "screens/chore_editor/assign_chore_item.h"

#include "controls/tq_tween.h"
#include "core/allowances_manager.h"
#include "model/profile_locale.h"
#include "screens/chores/chore_schedule_text.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

QString AssignChoreInfo::Status() const {
  return ChoreScheduleText::Status(m_assignment.get(), ProfileLocale::AsCurrency(m_assignment->valueDV));
}

QString AssignChoreInfo::Schedule() const {
  return ChoreScheduleText::Schedule(m_assignment.get(), m_assignment->groupcount);
}

AssignChoreItem::AssignChoreItem(QQuickItem* parent) : BaseScrollItem(parent) {}

void AssignChoreItem::componentComplete() {
  BaseScrollItem::componentComplete();
  connect(EditButton, &Button::Clicked, this, &AssignChoreItem::OnEditClick);
  SetDetailsHeight(0);
}

// A row without data answers 0, so callers need not check for data first.
int AssignChoreItem::AssignmentPk() const {
  const auto* info = DataAs<AssignChoreInfo>();
  return info ? info->ChoreAssignment()->pk : 0;
}

void AssignChoreItem::SetDetailsHeight(double height) {
  if (height == m_detailsHeight) return;
  m_detailsHeight = height;
  emit detailsHeightChanged();
}

void AssignChoreItem::DoSetupContent() {
  const auto* info = DataAs<AssignChoreInfo>();
  if (!info) return;
  // Stops a running unfold first, as its next step would overwrite the height set below.
  TQTween::RemoveAll(this);
  const ChoreSummaryView summary = Summary();
  summary.Show(*info->ChoreAssignment(), info->Status(), info->Schedule(), info->IsExpanded());
  // The panel must be laid out with the new texts before its open height is measured.
  LayOutNow(DetailsPanel);
  SetDetailsHeight(info->IsExpanded() ? summary.OpenHeight(DetailsPanel) : 0);
}

void AssignChoreItem::DoClear() {
  TQTween::RemoveAll(this);
  Summary().Clear();
  SetDetailsHeight(0);
}

void AssignChoreItem::OnExpandClicked() {
  const auto* info = DataAs<AssignChoreInfo>();
  if (!info) return;
  // Toggles the state in the data first; the animation then moves the height from its current
  // value, so a tap in the middle of an unfold turns back from there.
  const bool opening = !info->IsExpanded();
  info->SetIsExpanded(opening);
  Summary().UnfoldDetails(this, opening, DetailsPanel, m_detailsHeight,
                          [this](double height) { SetDetailsHeight(height); });
}

void AssignChoreItem::OnPictureClick() {
  if (const auto* info = DataAs<AssignChoreInfo>()) Summary().OpenPhoto(info->Image());
}

void AssignChoreItem::OnEditClick() {
  const auto* info = DataAs<AssignChoreInfo>();
  if (!info) return;
  // Editing covers the whole group, so the assignments of the other children with this chore go
  // along.
  const std::vector<ChoreAssignmentPtr> group =
      AllowancesManager::Instance().GetChoreAssignmentsForGroup(info->ChoreAssignment()->groupid);
  ScreenManager::Instance().ShowScreenOnContentPanel(PanelScreens::MultiChoreEdit, ShowType::Right, true,
                                                     std::make_shared<MultiChoreEditScreenSettings>(group, false));
}

}  // namespace kelvo
