/*
 * Drives the small prompts for a new version, a tip of the day and a rating. Two static checks
 * read the dates in the local store and say whether a tip or a rating request is due. A prompt
 * reads its state, sets its texts, connects its buttons and raises its card; a press then does its
 * work and, unless a required update quits the app, leaves through the shared dismissal. That
 * dismissal fades the screen first and pops it a little later.
 */
#include "screens/settings/prompt_screens.h"

#include <QCoreApplication>

#include "controls/animation_helper.h"
#include "core/application_controller.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/tq_date.h"
#include "model/user_profile.h"
#include "platform/clock.h"
#include "platform/text_table.h"
#include "screens/settings/app_links.h"

namespace kelvo {
namespace {

LocalDataKeeper& Store() { return LocalDataKeeper::Instance(); }

// Pads the number to two digits, so index 3 gives TIP_OF_THE_DAY_03 and index 12 gives
// TIP_OF_THE_DAY_12.
QString TipKey(int index) { return QString("TIP_OF_THE_DAY_%1").arg(index, 2, 10, QChar('0')); }

TQDate DeviceToday() { return TQDate(Clock::Instance().LocalNow()); }

}  // namespace

void PromptScreen::Init() {
  _navBar = NavigationBarType::Disable;
  _showLock = false;
  _showHelp = false;
}

void PromptScreen::CreateView() { AnimationHelper::MoveInPointFromDown(DialogPanel, {0, 0}, kMoveInTime); }

void PromptScreen::SetDefaultState() {
  if (Background) Background->setOpacity(0.4);
}

void PromptScreen::OpenStorePage() { AppLinks::Open(AppLinks::StorePage()); }

void PromptScreen::Dismiss(Callback<> then) {
  // A second call while the screen is fading does nothing, and its callback is dropped. Without
  // this a double tap would pop twice.
  if (std::exchange(m_dismissing, true)) return;
  AnimationHelper::TransparentHide(this, kFadeTime);
  // The wait of 0.6 s outlasts the fade of 0.5 s, so the screen is fully faded before it goes.
  // Keep kPopDelay above kFadeTime when changing either.
  FrameLoop::Instance().After(kPopDelay, this, [this, then] { PopPanel(true, then); });
}

void NewVersionScreen::Setup(const ScreenSettingsPtr& settings) {
  // Settings that are missing or of another type leave both flags off, and the prompt then tells
  // of an available upgrade.
  const auto notice = std::dynamic_pointer_cast<NewVersionScreenSettings>(settings);
  m_mustupgrade = notice && notice->MustUpgrade;
  m_installedNewVersion = notice && notice->InstalledNewVersion;
}

void NewVersionScreen::SetLocalization() {
  SetButtonTitle(WhatsNew, Tr("NEW_VERSION_SCREEN_WHATS_NEW"));
  SetButtonTitle(Upgrade, Tr("NEW_VERSION_SCREEN_UPDATE"));
  SetButtonTitle(Close, Tr("PROMPT_SCREEN_CLOSE"));
  // Without a signed-in user the button titles are set, but the message, the link and the buttons'
  // visibility stay as they were.
  const UserProfilePtr profile = Profiles().CurrentUser();
  if (!profile) return;
  m_url = profile->latest_app_url;
  // A required update goes before the other two cases, so it wins even when both flags are set.
  if (m_mustupgrade) {
    TitleText->SetText(Tr("NEW_VERSION_SCREEN_MUST_UPDATE_TITLE"));
    Message->SetText(Tr("NEW_VERSION_SCREEN_MUST_UPDATE_MESSAGE"));
  } else if (m_installedNewVersion) {
    TitleText->SetText(Tr("NEW_VERSION_SCREEN_APP_WAS_UPDATED_TITLE"));
    Message->SetText(Tr("NEW_VERSION_SCREEN_APP_WAS_UPDATED_MESSAGE", ApplicationController::getAppVersion()));
  } else {
    TitleText->SetText(Tr("NEW_VERSION_SCREEN_UPGRADE_AVAILABLE_TITLE"));
    Message->SetText(Tr("NEW_VERSION_SCREEN_MESSAGE", QString(profile->latest_app_version)));
  }
  // The store button is hidden in one case: the app was just updated and no further update is
  // required.
  Upgrade->setVisible(m_mustupgrade || !m_installedNewVersion);
  WhatsNew->setVisible(!m_url.isEmpty());
  // An update that is required can't be put off.
  Close->setVisible(!m_mustupgrade);
}

void NewVersionScreen::OnStart() {
  connect(Close, &Button::Clicked, this, &NewVersionScreen::ClosePressed);
  connect(WhatsNew, &Button::Clicked, this, &NewVersionScreen::InformationPressed);
  connect(Upgrade, &Button::Clicked, this, &NewVersionScreen::UpgradePressed);
}

void NewVersionScreen::ClosePressed() {
  // Checked here as well as by hiding the button, because QML can call this method directly.
  if (!m_mustupgrade) Dismiss();
}

void NewVersionScreen::InformationPressed() {
  if (!m_url.isEmpty()) ShowWebView(m_url);
}

void NewVersionScreen::UpgradePressed() {
  OpenStorePage();
  // With a required update the app ends once the store page has been asked for, so the user can't
  // go on in the old version.
  if (m_mustupgrade) return QCoreApplication::quit();
  Dismiss();
}

bool TipOfTheDayScreen::ShouldShow() {
  // A tip that is up is enough; one on its way out no longer counts.
  if (ScreenManager::HasInstance()) {
    for (const auto* entry : ScreenManager::Instance().ScreenNavigationPanel->PushedPanels()) {
      const auto* tip = qobject_cast<TipOfTheDayScreen*>(BaseScreen::FromTransform(entry->Panel()));
      if (tip && !tip->IsDismissing()) return false;
    }
  }
  if (!Store().IsTipOfDayEnable()) return false;
  const std::optional<TQDate> last = TQDate::FromIsoDateString(Store().TipOfDayLastShownDate());
  // A date that is missing or can't be read counts as not shown yet. The comparison is by whole
  // days: after a tip on the 3rd, the rest of the 3rd gives false and the 4th gives true. A stored
  // date in the future, say after the clock was set back, holds tips off until that day has
  // passed.
  return !last || DeviceToday() > *last;
}

// Set in silence, so that showing the stored setting doesn't write it again.
void TipOfTheDayScreen::Setup(const ScreenSettingsPtr&) { ShowOnStartupToggle->Set(Store().IsTipOfDayEnable(), false); }

void TipOfTheDayScreen::OnStart() {
  connect(Close, &Button::Clicked, this, &TipOfTheDayScreen::ClosePressed);
  connect(Previous, &Button::Clicked, this, &TipOfTheDayScreen::PreviousPressed);
  connect(Next, &Button::Clicked, this, &TipOfTheDayScreen::NextPressed);
  connect(ShowOnStartupToggle, &Toggle::onValueChanged, this, &TipOfTheDayScreen::ShowOnStartupPressed);
}

// Each time the texts are set, the next tip comes.
void TipOfTheDayScreen::SetLocalization() {
  DlgTitle->SetText(Tr("TIP_OF_THE_DAY_TITLE"));
  SetToggleTitle(ShowOnStartupToggle, Tr("TIP_OF_THE_DAY_SHOW_ON_STARTUP"));
  SetButtonTitle(Previous, Tr("TIP_OF_THE_DAY_PREV"));
  SetButtonTitle(Next, Tr("TIP_OF_THE_DAY_NEXT"));
  SetButtonTitle(Close, Tr("PROMPT_SCREEN_CLOSE"));
  m_tips.clear();
  for (int index = 0; index < kTipCount; ++index) m_tips << Tr(TipKey(index));
  // The list must be filled before this call, because the stored index is checked against its
  // size.
  NextPressed();
}

void TipOfTheDayScreen::CreateView() {
  SetDefaultState();
  // The day is marked when the view is made, not when the prompt is closed, so leaving the app
  // with the tip open still uses up the day.
  Store().SetTipOfDayLastShownDate(DeviceToday().ToIsoDateString());
  PromptScreen::CreateView();
}

void TipOfTheDayScreen::ShowTip(int index) {
  m_shown = index;
  // An index outside the list gives an empty text instead of failing.
  Tip->SetText(m_tips.value(index));
}

void TipOfTheDayScreen::NextPressed() {
  // The store holds the index of the tip that comes next, not of the one on show. With 23 tips, a
  // stored 22 shows the last tip and stores 23; the next call finds 23 out of range, shows tip 0
  // and stores 1.
  int index = Store().TipOfDayIndex();
  if (index < 0 || index >= m_tips.size()) index = 0;
  ShowTip(index);
  Store().SetTipOfDayIndex(index + 1);
}

void TipOfTheDayScreen::PreviousPressed() {
  int index = Store().TipOfDayIndex() - 1;
  if (index < 0 || index >= m_tips.size()) index = static_cast<int>(m_tips.size()) - 1;
  ShowTip(index);
  Store().SetTipOfDayIndex(index);
}

void TipOfTheDayScreen::ShowOnStartupPressed(bool on) { Store().SetIsTipOfDayEnable(on); }

// A stored ask that can't be read counts as no ask at all, so the wait runs from the day of joining.
bool ReviewTheAppScreen::ShouldShow() {
  const UserProfilePtr profile = ProfileManager::Instance().CurrentUser();
  if (!profile) return false;
  const ProfileTimeZone* zone = profile->GetProfileTimeZone();
  const TQDate today = TQDate::Today(zone);
  const std::optional<TQDate> asked = TQDate::FromIsoDateString(Store().LastAskForReview());
  // Both days are taken in the profile's time zone, so the difference counts that family's
  // calendar days.
  const TQDate reference = asked ? *asked : TQDate(profile->date_joined, zone);
  const int threshold = asked ? SHOW_DAYS_AFTER_LAST_SHOW : SHOW_DAYS_AFTER_ACCOUNT;
  // Someone who joined on the 1st gets false on the 6th, five days later, and true on the 7th.
  // After an ask the wait is ten days.
  if (today - reference < threshold) return false;
  // Written before the caller shows anything, so a second call on the same day gives false. Call
  // this only when the prompt will really be shown.
  Store().SetLastAskForReview(today.ToIsoDateString());
  return true;
}

void ReviewTheAppScreen::SetLocalization() {
  DlgTitle->SetText(Tr("RATE_APP_SCREEN_TITLE", ApplicationController::getAppVersion()));
  Info1->SetText(Tr("RATE_APP_SCREEN_INFO1"));
  Info2->SetText(Tr("RATE_APP_SCREEN_INFO2"));
  SetButtonTitle(RateTheAppButton, Tr("RATE_APP_SCREEN_RATE_THIS_APP"));
  SetButtonTitle(RemindMeLaterButton, Tr("RATE_APP_SCREEN_REMIND_ME_LATER"));
  SetButtonTitle(NoThanksButton, Tr("RATE_APP_SCREEN_NO_THANKS"));
}

void ReviewTheAppScreen::OnStart() {
  connect(RateTheAppButton, &Button::Clicked, this, &ReviewTheAppScreen::RateThisAppPressed);
  connect(RemindMeLaterButton, &Button::Clicked, this, &ReviewTheAppScreen::RemindMeLaterPressed);
  connect(NoThanksButton, &Button::Clicked, this, &ReviewTheAppScreen::NoThanksPressed);
}

void ReviewTheAppScreen::CreateView() {
  SetDefaultState();
  PromptScreen::CreateView();
}

void ReviewTheAppScreen::RateThisAppPressed() {
  Store().SetAskForReviewVersion(false);
  OpenStorePage();
  Dismiss();
}

void ReviewTheAppScreen::NoThanksPressed() {
  Store().SetAskForReviewVersion(false);
  Dismiss();
}

}  // namespace kelvo
