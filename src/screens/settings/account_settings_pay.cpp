/*
 * Shows the pay period and the approval modes from the screen's profile copy and saves what the
 * user changes. A tap on a period runs in steps: permission, a confirmation if the kind changes, a
 * day picker for weekly or monthly, then the save. m_periodReacts blocks further taps during that
 * run, m_periodChanging marks it as under way, and a run that is given up ends in EndPeriodChange.
 * Approval changes are shorter: they go through Guarded to Send.
 */
#include "controls/templates.h"
#include "core/profile_manager.h"
#include "model/forms.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/account_settings_screen.h"
#include "screens/settings/settings_common.h"

// The pay period and the two approval sections of the family's settings.
namespace kelvo {
namespace {

// The keys of each kind of period: caption, confirmation title, information and question, success title and text.
struct PeriodTexts {
  // These are text keys, not texts: they are looked up with Tr at each use, so the tables don't
  // depend on the language.
  const char* caption;
  const char* confirmTitle;
  const char* confirmInfo;
  const char* confirmQuestion;
  const char* doneTitle;
  const char* doneText;
};

const PeriodTexts& TextsOf(AllowanceRepeatTypes period) {
  static const PeriodTexts daily{"ACCOUNT_SETTINGS_SCREEN_DAILY",
                                 "ACCOUNT_SETTINGS_SCREEN_DAILY_CONFIRM_TITLE",
                                 "ACCOUNT_SETTINGS_SCREEN_DAILY_CONFIRM_INFO",
                                 "ACCOUNT_SETTINGS_SCREEN_DAILY_CONFIRM_QUESTION",
                                 "ACCOUNT_SETTINGS_SCREEN_DAILY_ALERT_TITLE",
                                 "ACCOUNT_SETTINGS_SCREEN_DAILY_ALERT_INFO"};
  static const PeriodTexts weekly{"ACCOUNT_SETTINGS_SCREEN_WEEKLY",
                                  "ACCOUNT_SETTINGS_SCREEN_WEEKLY_CONFIRM_TITLE",
                                  "ACCOUNT_SETTINGS_SCREEN_WEEKLY_CONFIRM_INFO",
                                  "ACCOUNT_SETTINGS_SCREEN_WEEKLY_CONFIRM_QUESTION",
                                  "ACCOUNT_SETTINGS_SCREEN_WEEKLY_ALERT_TITLE",
                                  "ACCOUNT_SETTINGS_SCREEN_WEEKLY_ALERT_INFO"};
  static const PeriodTexts byDate{"ACCOUNT_SETTINGS_SCREEN_BY_DATE",
                                  "ACCOUNT_SETTINGS_SCREEN_BYDATE_CONFIRM_TITLE",
                                  "ACCOUNT_SETTINGS_SCREEN_BYDATE_CONFIRM_INFO",
                                  "ACCOUNT_SETTINGS_SCREEN_BYDATE_CONFIRM_QUESTION",
                                  "ACCOUNT_SETTINGS_SCREEN_BYDATE_ALERT_TITLE",
                                  "ACCOUNT_SETTINGS_SCREEN_BYDATE_ALERT_INFO"};
  switch (period) {
    case AllowanceRepeatTypes::Weekly: return weekly;
    case AllowanceRepeatTypes::Monthly: return byDate;
    // Daily doubles as the fallback, so a value without a table of its own still gets texts.
    default: return daily;
  }
}

}  // namespace

// Makes both pickers at the first change that needs one. Later calls return at once, so the
// signals are connected a single time; testing DayOfWeek is enough, as the two are made together.
void AccountSettingsScreen::MakePickers() {
  if (DayOfWeek) return;
  DayOfWeek = Templates::Make<DayOfWeekSelector>(DayOfWeekTemplate, this);
  DaysOfMonth = Templates::Make<DaysOfMonthSelector>(DaysOfMonthTemplate, this);
  DayOfWeek->Setup();
  DaysOfMonth->Setup();
  // Hidden until shown, as they slide in when they come into sight.
  DayOfWeek->Hide();
  DaysOfMonth->Hide();
  connect(DayOfWeek, &DayOfWeekSelector::SuccessSelectEvent, this, &AccountSettingsScreen::OnWeekdayPicked);
  connect(DayOfWeek, &DayOfWeekSelector::OutPanelSelectEvent, this, &AccountSettingsScreen::EndPeriodChange);
  connect(DaysOfMonth, &DaysOfMonthSelector::SaveSelectEvent, this, &AccountSettingsScreen::OnPayDaysSaved);
  connect(DaysOfMonth, &DaysOfMonthSelector::OutPanelSelectEvent, this, &AccountSettingsScreen::EndPeriodChange);
}

// Fills the controls from the profile copy, which is read without a check, so CreateView must set
// it first.
void AccountSettingsScreen::BuildPaySections() {
  const UserProfile& copy = *m_UserProfile;
  // The pickers are made when a period is first changed; until then their days are the profile's alone.
  if (DayOfWeek) {
    // A picker still open from before a rebuild could show old days, so both are closed before
    // they get the new ones.
    DayOfWeek->Hide();
    DaysOfMonth->Hide();
    DayOfWeek->SetCurrentOffsets(copy.allowanceoffset);
    DaysOfMonth->SetCurrentOffsets(copy.allowanceoffsets);
  }
  ShowPeriodInForce();
  UpdatePeriodCaptions();

  // The mode's number is the index into the list below, so the list must keep the order of the
  // enum's values: 2 turns AllDone on and the others off. A number outside 0 to 3 leaves all four
  // off.
  const int mode = static_cast<int>(copy.autoapprove);
  const std::array<Toggle*, 4> modes{Manual, Auto, AllDone, Percentage};
  for (int i = 0; i < 4; ++i) modes.at(i)->Set(i == mode, false);
  AutoChores->Set(copy.autoapprovechores == 1, false);
  ManualChores->Set(copy.autoapprovechores == 0, false);
}

// Puts the three options back to the stored period, which also undoes the mark that
// OnPeriodClicked sets ahead of the save.
void AccountSettingsScreen::ShowPeriodInForce() {
  if (!m_UserProfile) return;
  const AllowanceRepeatTypes period = m_UserProfile->allowanceperiod;
  Daily->Set(period == AllowanceRepeatTypes::Daily, false);
  Weekly->Set(period == AllowanceRepeatTypes::Weekly, false);
  ByDate->Set(period == AllowanceRepeatTypes::Monthly, false);
}

void AccountSettingsScreen::UpdatePeriodCaptions() {
  if (!m_UserProfile) return;
  const QString weekly = Tr(TextsOf(AllowanceRepeatTypes::Weekly).caption);
  const QString byDate = Tr(TextsOf(AllowanceRepeatTypes::Monthly).caption);
  // All three get their plain captions first, so an option that is no longer in force loses its
  // days.
  SetToggleTitle(Daily, Tr(TextsOf(AllowanceRepeatTypes::Daily).caption));
  SetToggleTitle(Weekly, weekly);
  SetToggleTitle(ByDate, byDate);
  // The fixed form names the day or days of the period in force.
  if (m_UserProfile->IsAllowanceWeekly()) {
    SetToggleTitle(Weekly, Tr("ACCOUNT_SETTINGS_SCREEN_PERIOD_ON", weekly,
                              DayOfWeekSelector::NameOf(m_UserProfile->allowanceoffset).value_or(QString())));
  } else if (m_UserProfile->IsAllowanceMonthly()) {
    SetToggleTitle(ByDate, Tr("ACCOUNT_SETTINGS_SCREEN_PERIOD_ON", byDate,
                              DaysOfMonthSelector::DaysText(m_UserProfile->allowanceoffsets)));
  }
}

void AccountSettingsScreen::OnPeriodClicked(AllowanceRepeatTypes period) {
  if (!m_attached || !m_UserProfile || !m_periodReacts) return;
  // Closed before permission is asked, as the answer comes through a callback and another tap
  // could otherwise start a second change.
  m_periodReacts = false;
  m_periodChanging = true;
  Toggle* option = period == AllowanceRepeatTypes::Daily    ? Daily
                   : period == AllowanceRepeatTypes::Weekly ? Weekly
                                                            : ByDate;
  // The tapped option is marked before anything is saved.
  option->Set(true, false);
  Screens().DoWithPermission({this, [this, period] { StartPeriodChange(period); }},
                             {this, [this] { EndPeriodChange(); }});
}

// Runs once permission is given. Daily to daily ends at once, weekly to weekly goes straight to
// the picker, and daily to weekly asks first and then picks.
void AccountSettingsScreen::StartPeriodChange(AllowanceRepeatTypes period) {
  if (!m_UserProfile) return;
  const UserProfile& copy = *m_UserProfile;
  const bool same = copy.allowanceperiod == period;
  // Read after the save in SendPeriod: another weekday for a weekly period brings no success
  // alert, a change of kind does.
  _isShowReminderAlert = !same;
  if (period == AllowanceRepeatTypes::Daily) {
    if (same) return EndPeriodChange();
    return ConfirmPeriod(period, [this] {
      UserDetails details;
      details.SetAllowancePeriod(AllowanceRepeatTypes::Daily);
      SendPeriod(details);
    });
  }
  // A weekly or monthly period is confirmed only when the kind changes; its day or days are always picked.
  const auto pick = [this, period] {
    // Checked again because this step can run later, after the user has answered an alert.
    if (!m_UserProfile) return EndPeriodChange();
    MakePickers();
    if (period == AllowanceRepeatTypes::Weekly) return DayOfWeek->Show(m_UserProfile->allowanceoffset);
    DaysOfMonth->Show(m_UserProfile->allowanceoffsets);
  };
  if (same) return pick();
  ConfirmPeriod(period, pick);
}

// Asks before the kind of period changes. The caller passes the step that follows a yes; a no ends
// the change and frees the options.
void AccountSettingsScreen::ConfirmPeriod(AllowanceRepeatTypes period, std::function<void()> confirmed) {
  const PeriodTexts& texts = TextsOf(period);
  auto confirm = std::make_shared<AlertConfirmationScreenSettings>();
  confirm->Title = Tr(texts.confirmTitle);
  confirm->Info = Tr(texts.confirmInfo);
  confirm->Question = Tr(texts.confirmQuestion);
  confirm->ConfirmAction = {this, std::move(confirmed)};
  confirm->AbortAction = {this, [this] { EndPeriodChange(); }};
  Screens().ShowAlert(confirm);
}

// Nothing was sent: the period in force shows again, and the options take taps again.
void AccountSettingsScreen::EndPeriodChange() {
  // Without a period set up there is none to go back to, so the marks stay as they are.
  if (m_UserProfile && m_UserProfile->IsPeriodSetup()) ShowPeriodInForce();
  m_periodChanging = false;
  // If the panel is hidden, taps stay blocked here and DoPanelShowing opens them later.
  m_periodReacts = m_shown && m_attached;
}

void AccountSettingsScreen::OnWeekdayPicked() {
  // A negative offset counts as no choice, so nothing is sent.
  if (!DayOfWeek || DayOfWeek->Offset() < 0) return EndPeriodChange();
  UserDetails details;
  details.SetAllowancePeriod(AllowanceRepeatTypes::Weekly);
  details.SetAllowanceOffset(DayOfWeek->Offset());
  SendPeriod(details);
}

// With no day chosen the change stays open: EndPeriodChange isn't called, so the period options
// stay blocked while the picker waits for days.
void AccountSettingsScreen::OnPayDaysSaved() {
  // A month without a pay day would never pay: ask for one instead of sending it.
  if (DaysOfMonth->Offsets().empty()) return SettingsCommon::AskForPayDays(this, DaysOfMonth);
  UserDetails details;
  details.SetAllowancePeriod(AllowanceRepeatTypes::Monthly);
  details.SetAllowanceOffsets(DaysOfMonth->Offsets());
  SendPeriod(details);
}

void AccountSettingsScreen::SendPeriod(const UserDetails& details) {
  Send(details, [this] {
    // Send has already called Rebuild here. The panel may have been hidden during the save, so
    // taps count again only if it is shown.
    m_periodReacts = m_shown;
    if (!_isShowReminderAlert || !m_UserProfile) return;
    UpdatePeriodCaptions();
    const PeriodTexts& texts = TextsOf(m_UserProfile->allowanceperiod);
    auto alert = std::make_shared<AlertScreenSettings>();
    alert->Title = Tr(texts.doneTitle);
    alert->Text = Tr(texts.doneText);
    Screens().ShowAlert(alert);
  });
}

// Serves all four modes. A move from Manual to Auto turns one option off and one on; only the turn
// on is handled, so one move gives one save.
void AccountSettingsScreen::OnApprovalChanged(bool on) {
  if (!m_attached || !on || !m_UserProfile) return;
  const AllowanceAutoApproveType mode = Auto->IsOn()         ? AllowanceAutoApproveType::ALWAYS
                                        : AllDone->IsOn()    ? AllowanceAutoApproveType::AUTOMATIC_ALL_REQUIRED
                                        : Percentage->IsOn() ? AllowanceAutoApproveType::AUTOMATIC_PERCENTAGE
                                                             : AllowanceAutoApproveType::MANUAL;
  // Choosing the mode already in force asks for no permission and sends nothing.
  if (mode == m_UserProfile->autoapprove) return;
  Guarded([this, mode] {
    UserDetails details;
    details.SetAutoApprove(mode);
    Send(details, [mode] {
      if (mode != AllowanceAutoApproveType::AUTOMATIC_PERCENTAGE) return;
      auto alert = std::make_shared<AlertScreenSettings>();
      alert->Title = Tr("ACCOUNT_SETTINGS_SCREEN_PERCENTAGE_CONFIRM_TITLE");
      alert->Text = Tr("ACCOUNT_SETTINGS_SCREEN_PERCENTAGE_CONFIRM_INFO");
      Screens().ShowAlert(alert);
    });
  });
}

void AccountSettingsScreen::OnChoreApprovalChanged(bool on) {
  if (!m_attached || !on || !m_UserProfile) return;
  const bool automatic = AutoChores->IsOn();
  const int stored = m_UserProfile->autoapprovechores;
  // A stored value other than 0 or 1 matches neither case, so the first choice is sent whichever
  // option it is.
  if ((stored == 1 && automatic) || (stored == 0 && !automatic)) return;
  Guarded([this, automatic] {
    UserDetails details;
    details.SetAutoApproveChores(automatic);
    Send(details);
  });
}

}  // namespace kelvo
