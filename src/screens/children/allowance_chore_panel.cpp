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

namespace {
constexpr double kExpandTime = 0.4;
}

AllowanceChorePanel::AllowanceChorePanel(QQuickItem* parent) : ComponentExt(parent) {}

AllowanceChorePanel::~AllowanceChorePanel() = default;

void AllowanceChorePanel::componentComplete() {
  ComponentExt::componentComplete();
  if (ScreenManager::HasInstance()) {
    connect(&ScreenManager::Instance(), &ScreenManager::LanguageChangedEvent, this, [this] {
      DoSetupContent();
      UpdateShownPanel();
    });
  }
  Speak->GetTextToSpeakEvent = [this]() -> std::optional<QString> { return GetChoreTextToSpeak(); };
}

void AllowanceChorePanel::setChoreInfo(ChoreEventInfoPtr info) {
  m_nextChoreInfo = std::move(info);
  DoSetupContent();
  Expander->Collapse(false);
  DoTitleAndDetailsLayout(false);
}

QString AllowanceChorePanel::DueText(const TQDate& end, const TQDate& today) {
  if (end < today) return {};
  if (end == today) return Tr("CHORE_ITEM_DUE_TODAY");
  return Tr("CHORE_ITEM_DUE_BY_WEEKDAY", end.AbbreviatedWeekdayName(), end.AbbreviatedMonthName(),
            QString::number(end.Day()));
}

void AllowanceChorePanel::DoSetupContent() {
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
  Title->SetText(info->ChoreName);
  UISetExtensions::Set(Done, info->Done);
  m_checkOff.ApplyCamera();
  Details->SetText(info->ChoreDesc);

  const ChoreThemes::ThemeInfo* theme = ChoreThemes::ThemeInfo::GetThemeInfo(info->Theme);
  Thumb->setVisible(theme != nullptr);
  if (theme) Thumb->SetSource(theme->ThumbSprite());

  IconRequired->setVisible(false);
  IconReward->setVisible(false);
  IconUpForGrabs->setVisible(false);
  const ProfileLocale::Currency* currency = ProfileLocale::GetCurrency();
  const auto rewardLine = [&](const char* key) {
    Reward->SetText(Tr(key, ProfileLocale::AsCurrency(info->Value)));
    m_reward_speak = currency ? Tr(key, currency->speakable(info->Value)) : Reward->Text();
  };
  switch (info->ChoreType) {
    case ChoreTypes::UpForGrabs:
      IconUpForGrabs->setVisible(true);
      if (info->DoneByPk <= 0 || info->DoneByPk == info->AllowancePk) {
        rewardLine("CHORE_ITEM_UPFORGRABS");
      } else {
        // Another child took it: it shows who, and can't be changed from here.
        MainFader->setOpacity(0.75);
        MainFader->setEnabled(false);
        const AllowancePtr other = AllowancesManager::Instance().GetAllowance(info->DoneByPk);
        Reward->SetText(Tr("CHORE_ITEM_DONEBY", other ? other->name : QString()));
        m_reward_speak = Reward->Text();
        UISetExtensions::Set(Done, true);
      }
      break;
    case ChoreTypes::Reward:
      IconReward->setVisible(true);
      rewardLine("CHORE_ITEM_REWARD");
      break;
    case ChoreTypes::Required:
      IconRequired->setVisible(true);
      Reward->SetText(Tr("COMMON_REQUIRED_FOR_ALLOWANCE"));
      break;
    default: break;
  }
  Picture->Show(info->Image);

  if (ProfileManager::Instance().CurrentUser()) {
    const std::optional<TQDate> end = TQDate::FromIsoDateString(info->EndDate);
    DueDate->SetText(end ? DueText(*end, FamilyToday()) : QString());
  }
  m_doneListener = connect(Done, &Toggle::onValueChanged, this, &AllowanceChorePanel::OnDone);
}

bool AllowanceChorePanel::IsTitleTextNoWrapTruncated() const {
  const auto* text = Title->property("textItem").value<QQuickItem*>();
  return text && text->implicitWidth() > Title->width() + 0.5;
}

void AllowanceChorePanel::DoTitleAndDetailsLayout(bool animate) {
  const bool expanded = Expander->Expanded();
  const bool truncated = IsTitleTextNoWrapTruncated();
  const bool wraps = expanded && truncated;
  const bool detailsShown = expanded && !Details->Text().isEmpty();
  const bool canExpand = !Details->Text().isEmpty() || truncated;
  const bool changed = wraps != m_titleWraps || canExpand != m_canExpand;
  m_titleWraps = wraps;
  m_canExpand = canExpand || (m_canExpand && animate);
  if (changed) emit layoutChanged();
  const double end = detailsShown ? 1 : 0;
  TQTween::RemoveAll(ChoreEventPanel);
  if (!animate) return SetExpansion(end);
  const double start = m_expansion;
  TQTween::Tween(ChoreEventPanel, 0, kExpandTime)
      .EaseFunc(expanded ? TQTween::Ease::OutBack3 : TQTween::Ease::OutExpo)
      .OnUpdate([this, start, end](double p) { SetExpansion(start + (end - start) * p); })
      .OnComplete([this, canExpand] {
        if (std::exchange(m_canExpand, canExpand) != canExpand) emit layoutChanged();
      });
}

void AllowanceChorePanel::OnExpandClicked() {
  if (Expander->Expanded()) {
    Expander->Collapse(true);
  } else {
    Expander->Expand(true);
  }
  DoTitleAndDetailsLayout(true);
}

void AllowanceChorePanel::SetSlide(double slide) {
  if (m_slide == slide) return;
  m_slide = slide;
  emit layoutChanged();
}

void AllowanceChorePanel::SetExpansion(double expansion) {
  if (m_expansion == expansion) return;
  m_expansion = expansion;
  emit layoutChanged();
}

void AllowanceChorePanel::Show() {
  if (m_bChorePanelShowing) return;
  m_bChorePanelShowing = true;
  TQTween::RemoveAll(this);
  const double start = m_slide;
  TQTween::Tween(this, 0, NavigationController::AnimateTime).OnUpdate([this, start](double p) {
    SetSlide(start + (1 - start) * std::clamp(p, 0.0, 1.0));
  });
}

void AllowanceChorePanel::Hide(bool animate) {
  if (!m_bChorePanelShowing || m_inhibitHide) return;
  m_bChorePanelShowing = false;
  TQTween::RemoveAll(this);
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
  TQTween::RemoveAll(this);
  SetSlide(1);
}

void AllowanceChorePanel::OnDone(bool isDone) { m_checkOff.OnDone(isDone); }

void AllowanceChorePanel::SetChecked(bool done) { UISetExtensions::Set(Done, done); }

void AllowanceChorePanel::SetCameraShown(bool shown) { Camera->setOpacity(shown ? 1 : 0); }

void AllowanceChorePanel::OnPictureClick() {
  if (!m_nextChoreInfo || !GotPicture()) return;
  m_inhibitHide = true;
  auto settings = std::make_shared<ImageScreenSettings>();
  settings->ImagePath = m_nextChoreInfo->Image;
  ScreenManager::Instance().ShowScreenOnContentPanel(PanelScreens::Image, ShowType::Over, false, settings);
}

QString AllowanceChorePanel::GetChoreTextToSpeak() const {
  const QString title = Title->Text();
  const QString details = Details->Text();
  QString text = details.startsWith(title) ? QString() : title + ". ";
  return text + details + ". " + m_reward_speak + ". ";
}

}  // namespace kelvo
