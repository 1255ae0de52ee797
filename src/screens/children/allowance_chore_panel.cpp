/*
 * Shows one chore as a card that slides in and out, with a title and details that can be expanded
 * and a toggle to check the chore off. setChoreInfo fills the card and lays it out collapsed,
 * while Show and Hide move a single slide value between 0 and 1 and announce each change through
 * layoutChanged. A language change fills the card again from the stored chore. Check-offs are
 * passed on to m_checkOff.
 */
#include "screens/children/allowance_chore_panel.h"

#include <QQuickItem>

#include "controls/tq_tween.h"
#include "controls/ui_set_extensions.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/model_delegate.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "robot/chore_themes.h"
#include "screens/framework/navigation_controller.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

AllowanceChorePanel::AllowanceChorePanel(QQuickItem* parent) : ComponentExt(parent) {}

AllowanceChorePanel::~AllowanceChorePanel() = default;

// The QML properties are assigned by now, which the constructor could not count on, so the
// controls can be wired here.
void AllowanceChorePanel::componentComplete() {
  ComponentExt::componentComplete();
  m_layout.SetTarget(ChoreEventPanel);
  if (ScreenManager::HasInstance()) {
    connect(&ScreenManager::Instance(), &ScreenManager::LanguageChangedEvent, this, [this] {
      DoSetupContent();
      UpdateShownPanel();
    });
  }
  // The text is put together when it is asked for, so it matches the chore and language then on
  // the card.
  Speak->GetTextToSpeakEvent = [this]() -> std::optional<QString> { return GetChoreTextToSpeak(); };
}

void AllowanceChorePanel::setChoreInfo(ChoreEventInfoPtr info) {
  m_nextChoreInfo = std::move(info);
  DoSetupContent();
  // Collapsing and layout come after the fill, because the layout depends on the new title's width
  // and on whether there are details.
  Expander->Collapse(false);
  DoTitleAndDetailsLayout(false);
}

QString AllowanceChorePanel::DueText(const TQDate& end, const TQDate& today) {
  // A chore due today or earlier takes the wording of DueBy; from tomorrow on, the weekday, month
  // and day are named.
  if (end <= today) return ChoreEventLook::DueBy(end, today);
  return Tr("CHORE_ITEM_DUE_BY_WEEKDAY", end.AbbreviatedWeekdayName(), end.AbbreviatedMonthName(),
            QString::number(end.Day()));
}

void AllowanceChorePanel::DoSetupContent() {
  // The toggle is disconnected while the card is filled, so setting its value here is not taken
  // for a check-off by the user. It also keeps repeated fills from stacking up connections.
  if (m_doneListener) disconnect(m_doneListener);
  m_reward_speak.clear();
  MainFader->setOpacity(1);
  MainFader->setEnabled(true);
  const ChoreEventInfo* info = m_nextChoreInfo.get();
  if (!info) {
    Title->SetText({});
    Details->SetText({});
    Reward->SetText({});
    UISetExtensions::Set(Done, false);
    Thumb->setVisible(false);
    Picture->Clear();
    return;
  }
  m_reward_speak = ShowChoreEvent(*info, {MainFader, Title, Details, Reward, Done, Thumb, Picture, IconRequired,
                                          IconReward, IconUpForGrabs})
                       .rewardSpeak;
  m_checkOff.ApplyCamera();

  if (ProfileManager::Instance().CurrentUser()) {
    const std::optional<TQDate> end = TQDate::FromIsoDateString(info->EndDate);
    // A date that cannot be parsed gives an empty text.
    DueDate->SetText(end ? DueText(*end, FamilyToday()) : QString());
  }
  m_doneListener = connect(Done, &Toggle::onValueChanged, this, &AllowanceChorePanel::OnDone);
}

bool AllowanceChorePanel::IsTitleTextNoWrapTruncated() const {
  // The inner text item's implicit width is what the title would need on one line. The half pixel
  // absorbs rounding: in a width of 200, 200.4 still counts as fitting and 200.6 does not. Without
  // a text item the answer is false.
  const auto* text = Title->property("textItem").value<QQuickItem*>();
  return text && text->implicitWidth() > Title->width() + 0.5;
}

void AllowanceChorePanel::DoTitleAndDetailsLayout(bool animate) {
  m_layout.Run(Expander->Expanded(), IsTitleTextNoWrapTruncated(), !Details->Text().isEmpty(), animate);
}

void AllowanceChorePanel::OnExpandClicked() {
  if (Expander->Expanded()) {
    Expander->Collapse(true);
  } else {
    Expander->Expand(true);
  }
  // The layout reads Expanded(), so it has to follow the switch above.
  DoTitleAndDetailsLayout(true);
}

void AllowanceChorePanel::SetSlide(double slide) {
  if (m_slide == slide) return;
  m_slide = slide;
  emit layoutChanged();
}

void AllowanceChorePanel::Show() {
  if (m_bChorePanelShowing) return;
  m_bChorePanelShowing = true;
  TQTween::RemoveAll(this);
  // Starting from the present slide avoids a jump when a hide is cut short: from 0.4, half way
  // through the tween gives 0.4 + 0.6 * 0.5 = 0.7.
  const double start = m_slide;
  TQTween::Tween(this, 0, NavigationController::AnimateTime).OnUpdate([this, start](double p) {
    SetSlide(start + (1 - start) * std::clamp(p, 0.0, 1.0));
  });
}

void AllowanceChorePanel::Hide(bool animate) {
  if (!m_bChorePanelShowing || m_inhibitHide) return;
  m_bChorePanelShowing = false;
  TQTween::RemoveAll(this);
  // When animated, this waits until the card has slid out, so it does not shrink while still in
  // view.
  const auto collapse = [this] {
    Expander->Collapse(false);
    DoTitleAndDetailsLayout(false);
  };
  if (!animate) {
    SetSlide(0);
    return collapse();
  }
  const double start = m_slide;
  TQTween::Tween(this, 0, NavigationController::AnimateTime)
      .OnUpdate([this, start](double p) { SetSlide(start * (1 - p)); })
      .OnComplete(collapse);
}

void AllowanceChorePanel::UpdateShownPanel() {
  if (!m_bChorePanelShowing) return;
  // A running slide is cut short and the card put fully in place; a hidden card is left alone.
  TQTween::RemoveAll(this);
  SetSlide(1);
}

void AllowanceChorePanel::OnDone(bool isDone) { m_checkOff.OnDone(isDone); }

void AllowanceChorePanel::SetChecked(bool done) { UISetExtensions::Set(Done, done); }

// Only the opacity changes, so the item keeps its place in the layout.
void AllowanceChorePanel::SetCameraShown(bool shown) { Camera->setOpacity(shown ? 1 : 0); }

void AllowanceChorePanel::OnPictureClick() {
  if (!m_nextChoreInfo || !GotPicture()) return;
  m_inhibitHide = true;
  auto settings = std::make_shared<ImageScreenSettings>();
  settings->ImagePath = m_nextChoreInfo->Image;
  ScreenManager::Instance().ShowScreenOnContentPanel(PanelScreens::Image, ShowType::Over, false, settings);
}

QString AllowanceChorePanel::GetChoreTextToSpeak() const {
  return ChoreEventLook::Spoken(Title->Text(), Details->Text(), m_reward_speak);
}

}  // namespace kelvo
