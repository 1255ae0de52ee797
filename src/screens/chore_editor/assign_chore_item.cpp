#include "screens/chore_editor/assign_chore_item.h"

#include "controls/tq_tween.h"
#include "core/allowances_manager.h"
#include "model/profile_locale.h"
#include "robot/chore_themes.h"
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
  TQTween::RemoveAll(this);
  const ChoreThemes::ThemeInfo* theme = ChoreThemes::ThemeInfo::GetThemeInfo(info->Theme());
  Thumb->setVisible(theme != nullptr);
  if (theme) Thumb->SetSource(theme->ThumbSprite());
  Name->SetText(info->Name());
  Description->SetText(info->Description());
  Picture->Show(info->Image());
  Status->SetText(info->Status());
  Schedule->SetText(info->Schedule());
  IconRequired->setVisible(info->ChoreType() == ChoreTypes::Required);
  IconReward->setVisible(info->ChoreType() == ChoreTypes::Reward);
  IconUpForGrabs->setVisible(info->ChoreType() == ChoreTypes::UpForGrabs);
  LayOutNow(DetailsPanel);
  if (info->IsExpanded()) {
    Expander->Expand(false);
    SetDetailsHeight(OpenDetailsHeight());
  } else {
    Expander->Collapse(false);
    SetDetailsHeight(0);
  }
}

void AssignChoreItem::DoClear() {
  TQTween::RemoveAll(this);
  Thumb->setVisible(false);
  for (Label* label : {Name, Description, Status, Schedule}) label->SetText({});
  Picture->Clear();
  Expander->Collapse(false);
  SetDetailsHeight(0);
}

double AssignChoreItem::OpenDetailsHeight() const {
  const double height = DetailsPanel->implicitHeight();
  return height < kMinPhotoDetails && GotPicture() ? kMinPhotoDetails : height;
}

void AssignChoreItem::OnExpandClicked() {
  const auto* info = DataAs<AssignChoreInfo>();
  if (!info) return;
  const bool expanding = !Expander->Expanded();
  if (expanding) {
    Expander->Expand(true);
  } else {
    Expander->Collapse(true);
  }
  info->SetIsExpanded(expanding);
  LayOutNow(DetailsPanel);
  const double open = OpenDetailsHeight();
  const double from = expanding ? 0 : open;
  const double to = expanding ? open : 0;
  TQTween::RemoveAll(this);
  TQTween::Tween(this, 0, kExpandSeconds)
      .EaseFunc(expanding ? TQTween::Ease::OutBack3 : TQTween::Ease::OutExpo)
      .OnUpdate([this, from, to](double p) { SetDetailsHeight(from + (to - from) * p); })
      .OnComplete([this, to] { SetDetailsHeight(to); });
}

void AssignChoreItem::OnPictureClick() {
  const auto* info = DataAs<AssignChoreInfo>();
  if (!info || !GotPicture()) return;
  auto settings = std::make_shared<ImageScreenSettings>();
  settings->ImagePath = info->Image();
  ScreenManager::Instance().ShowScreenOnContentPanel(PanelScreens::Image, ShowType::Over, false, settings);
}

void AssignChoreItem::OnEditClick() {
  const auto* info = DataAs<AssignChoreInfo>();
  if (!info) return;
  const std::vector<ChoreAssignmentPtr> group =
      AllowancesManager::Instance().GetChoreAssignmentsForGroup(info->ChoreAssignment()->groupid);
  ScreenManager::Instance().ShowScreenOnContentPanel(PanelScreens::MultiChoreEdit, ShowType::Right, true,
                                                     std::make_shared<MultiChoreEditScreenSettings>(group, false));
}

}  // namespace kelvo
