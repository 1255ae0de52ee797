/*
 * Fills and empties one reusable chore row and passes its taps on. DoSetupContent draws the record
 * through ShowChoreEvent, restores the opened state and then listens to the box, whose ticks go to
 * m_checkOff. DoClear takes all of this back, so the row can show another record. The opened state
 * is kept in the record, so it outlasts the row's content.
 */
#include "screens/chores/chore_event_item.h"

#include "controls/ui_set_extensions.h"
#include "core/profile_manager.h"
#include "model/model_delegate.h"
#include "robot/chore_themes.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

ChoreEventItem::ChoreEventItem(QQuickItem* parent) : BaseScrollItem(parent) {}

void ChoreEventItem::componentComplete() {
  BaseScrollItem::componentComplete();
  // QML assigns MainFader after construction, so the layout learns its target only here; without
  // one, Run updates its flags but never moves the expansion.
  m_layout.SetTarget(MainFader);
  Speak->GetTextToSpeakEvent = [this]() -> std::optional<QString> { return GetChoreTextToSpeak(); };
}

std::shared_ptr<ChoreEventInfo> ChoreEventItem::CheckInfo() const {
  // The list hands out its records as constant; a check-off changes the one that this row shows, which belongs to the
  // screen's current build.
  return std::const_pointer_cast<ChoreEventInfo>(std::dynamic_pointer_cast<const ChoreEventInfo>(Data()));
}

void ChoreEventItem::DoSetupContent() {
  const std::shared_ptr<ChoreEventInfo> info = CheckInfo();
  if (!info || !ProfileManager::Instance().CurrentUser()) return;
  // A second setup without this would leave two listeners, and one tick would reach the check-off
  // twice.
  if (m_doneListener) disconnect(m_doneListener);
  const ChoreEventLook look = ShowChoreEvent(
      *info, {MainFader, Title, Details, Reward, Done, Thumb, Picture, IconRequired, IconReward, IconUpForGrabs});
  m_reward_speak = look.rewardSpeak;
  // A chore another child took shows no photo mark here.
  if (look.takenByOther) {
    SetCameraShown(false);
  } else {
    m_checkOff.ApplyCamera();
  }
  if (info->expanded) {
    Expander->Expand(false);
  } else {
    Expander->Collapse(false);
  }
  // An EndDate that can't be read as a date leaves the due line blank.
  const std::optional<TQDate> end = TQDate::FromIsoDateString(info->EndDate);
  DueDate->SetText(end ? ChoreEventLook::DueBy(*end, FamilyToday()) : QString());
  // Must follow the texts and the expander, because it measures the title and reads both.
  DoTitleAndDetailsLayout(false);
  // Connected last, so nothing set while filling the row is taken for a tick.
  m_doneListener = connect(Done, &Toggle::onValueChanged, this, [this](bool isDone) { m_checkOff.OnDone(isDone); });
}

void ChoreEventItem::DoClear() {
  if (m_doneListener) disconnect(m_doneListener);
  Expander->Collapse(false);
  MainFader->setOpacity(1);
  MainFader->setEnabled(true);
  for (Label* label : {Title, Details, Reward, DueDate}) label->SetText({});
  m_reward_speak.clear();
  UISetExtensions::Set(Done, false);
  SetCameraShown(false);
  Thumb->setVisible(false);
  for (QQuickItem* icon : {IconRequired, IconReward, IconUpForGrabs}) icon->setVisible(false);
  Picture->Clear();
  DoTitleAndDetailsLayout(false);
}

bool ChoreEventItem::IsTitleTextNoWrapTruncated() const {
  const auto* text = Title->property("textItem").value<QQuickItem*>();
  // Half a unit of slack keeps rounding from counting as overflow: in a label 200 wide, a text of
  // 200.4 fits and one of 201 doesn't. Without a text item the answer is false.
  return text && text->implicitWidth() > Title->width() + 0.5;
}

void ChoreEventItem::DoTitleAndDetailsLayout(bool animate) {
  m_layout.Run(Expander->Expanded(), IsTitleTextNoWrapTruncated(), !Details->Text().isEmpty(), animate);
}

void ChoreEventItem::OnExpandClicked() {
  if (Expander->Expanded()) {
    Expander->Collapse(true);
  } else {
    Expander->Expand(true);
  }
  if (const std::shared_ptr<ChoreEventInfo> info = CheckInfo()) info->SetIsExpanded(Expander->Expanded());
  DoTitleAndDetailsLayout(true);
}

void ChoreEventItem::OnPictureClick() {
  const std::shared_ptr<ChoreEventInfo> info = CheckInfo();
  if (!info || !GotPicture()) return;
  auto settings = std::make_shared<ImageScreenSettings>();
  settings->ImagePath = info->Image;
  ScreenManager::Instance().ShowScreenOnContentPanel(PanelScreens::Image, ShowType::Over, false, settings);
}

QString ChoreEventItem::GetChoreTextToSpeak() const {
  return ChoreEventLook::Spoken(Title->Text(), Details->Text(), m_reward_speak);
}

void ChoreEventItem::SetChecked(bool done) { UISetExtensions::Set(Done, done); }

// Opacity and not visibility, so a positioner around the mark keeps its place.
void ChoreEventItem::SetCameraShown(bool shown) { Camera->setOpacity(shown ? 1 : 0); }

}  // namespace kelvo
