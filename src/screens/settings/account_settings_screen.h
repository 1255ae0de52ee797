#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <array>
#include <functional>
#include <vector>

#include "controls/button.h"
#include "controls/day_of_week_selector.h"
#include "controls/days_of_month_selector.h"
#include "controls/deferred_part.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "model/user_profile.h"
#include "screens/framework/base_screen.h"
#include "screens/settings/account_settings_parts.h"

namespace kelvo {

class UserDetails;

// The family's own settings, which live on the service. Every change goes out at once as a request of its own and the
// screen then draws itself again from the profile that came back; there is nothing to save on leaving. Changes are
// made behind the parental lock, so a lock closed meanwhile asks for the passcode first.
class AccountSettingsScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(AccountSettingsScreenBase)
  // Pay period and approvals.
  Q_PROPERTY(kelvo::Label* oftenPaidTitle MEMBER OftenPaidTitle REQUIRED)
  Q_PROPERTY(kelvo::Toggle* daily MEMBER Daily REQUIRED)
  Q_PROPERTY(kelvo::Toggle* weekly MEMBER Weekly REQUIRED)
  Q_PROPERTY(kelvo::Toggle* byDate MEMBER ByDate REQUIRED)
  Q_PROPERTY(kelvo::Label* autoPaidTitle MEMBER AutoPaidTitle REQUIRED)
  Q_PROPERTY(kelvo::Toggle* manual MEMBER Manual REQUIRED)
  Q_PROPERTY(kelvo::Toggle* autoApprove MEMBER Auto REQUIRED)
  Q_PROPERTY(kelvo::Toggle* allDone MEMBER AllDone REQUIRED)
  Q_PROPERTY(kelvo::Toggle* percentage MEMBER Percentage REQUIRED)
  Q_PROPERTY(kelvo::Label* rewardChoresTitle MEMBER RewardChoresTitle REQUIRED)
  Q_PROPERTY(kelvo::Toggle* autoChores MEMBER AutoChores REQUIRED)
  Q_PROPERTY(kelvo::Toggle* manualChores MEMBER ManualChores REQUIRED)
  Q_PROPERTY(QQmlComponent* dayOfWeekTemplate MEMBER DayOfWeekTemplate REQUIRED)
  Q_PROPERTY(QQmlComponent* daysOfMonthTemplate MEMBER DaysOfMonthTemplate REQUIRED)
  // The cards further down, each made once the page is scrolled to it.
  Q_PROPERTY(kelvo::DeferredPart* choresPart MEMBER ChoresPart REQUIRED)
  Q_PROPERTY(kelvo::DeferredPart* passcodesPart MEMBER PasscodesPart REQUIRED)
  Q_PROPERTY(kelvo::DeferredPart* accountPart MEMBER AccountPart REQUIRED)

 public:
  explicit AccountSettingsScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::AccountSettings; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }

  // The working copy that the view shows; null before the first build.
  const UserProfile* WorkingCopy() const { return m_UserProfile.get(); }
  // Whether a tap on a period option would start a change now.
  bool PeriodOptionsReact() const { return m_periodReacts; }

  Label* OftenPaidTitle = nullptr;
  Toggle* Daily = nullptr;
  Toggle* Weekly = nullptr;
  Toggle* ByDate = nullptr;
  Label* AutoPaidTitle = nullptr;
  Toggle* Manual = nullptr;
  Toggle* Auto = nullptr;
  Toggle* AllDone = nullptr;
  Toggle* Percentage = nullptr;
  Label* RewardChoresTitle = nullptr;
  Toggle* AutoChores = nullptr;
  Toggle* ManualChores = nullptr;
  QQmlComponent* DayOfWeekTemplate = nullptr;
  QQmlComponent* DaysOfMonthTemplate = nullptr;
  DeferredPart* ChoresPart = nullptr;
  DeferredPart* PasscodesPart = nullptr;
  DeferredPart* AccountPart = nullptr;
  // The cards further down, null until made.
  QPointer<AccountSettingsChores> Chores;
  QPointer<AccountSettingsPasscodes> Passcodes;
  QPointer<AccountSettingsAccount> Account;
  // Made when the period is first changed, and kept as long as the screen.
  QPointer<DayOfWeekSelector> DayOfWeek;
  QPointer<DaysOfMonthSelector> DaysOfMonth;

 protected:
  void Init() override;
  void OnStart() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void SetLocalization() override;
  bool ViewHasData() const override { return m_UserProfile != nullptr; }
  void ClearViewData() override { m_UserProfile.reset(); }
  void CreateView() override;
  void DoPanelShowing() override;
  void DoPanelHiding() override;

 private:
  // A switch that stands for one flag of the profile.
  struct FlagSwitch {
    Toggle* toggle;
    int UserProfile::*field;
    void (UserDetails::*setter)(bool);
  };
  std::vector<FlagSwitch> FlagSwitches() const;

  // Draws everything again from a fresh copy of the profile.
  void Rebuild() { CreateView(); }
  void UpdateCaptions();

  // The cards further down: taking one over once it is made, and giving its controls their texts and values.
  template <typename Part>
  void WhenMade(DeferredPart* part, void (AccountSettingsScreen::*adopt)(Part*));
  void AdoptChores(AccountSettingsChores* part);
  void AdoptPasscodes(AccountSettingsPasscodes* part);
  void AdoptAccount(AccountSettingsAccount* part);
  // Connects the switches of the profile's flags that lie in `part`.
  void WireFlags(const QQuickItem& part);
  void NameChores();
  void NamePasscodes();
  void NameAccount();
  void FillChores();
  void FillFlags();
  // Runs `change` once the parental lock is open; when the passcode is not given, the view is drawn again.
  void Guarded(std::function<void()> change);
  // One request with the fields of `details`; `after` runs once the new profile is drawn.
  void Send(const UserDetails& details, std::function<void()> after = {});

  void OnFlagChanged(const FlagSwitch& flag, bool on);
  void OnChorePhotosChanged(bool on);
  void OnChoreOrderChanged(bool on);
  void OnApprovalChanged(bool on);
  void OnChoreApprovalChanged(bool on);

  // The pay period.
  void MakePickers();
  void BuildPaySections();
  void ShowPeriodInForce();
  void UpdatePeriodCaptions();
  void OnPeriodClicked(AllowanceRepeatTypes period);
  void StartPeriodChange(AllowanceRepeatTypes period);
  void ConfirmPeriod(AllowanceRepeatTypes period, std::function<void()> confirmed);
  void EndPeriodChange();
  void OnWeekdayPicked();
  void OnPayDaysSaved();
  void SendPeriod(const UserDetails& details);

  // The parental passcode and the end of the account.
  void OnPasscodeClicked();
  void OnDeleteAccountClicked();
  void DeleteWithCode(const QString& code);

  UserProfilePtr m_UserProfile;
  bool m_attached = false;
  bool m_shown = false;
  bool m_periodReacts = false;
  // From the tap on a period option until its change is declined, dismissed or saved.
  bool m_periodChanging = false;
  bool _isShowReminderAlert = false;
  std::array<QString, 5> _sortName;
  QString m_childOrderName;
  std::vector<QMetaObject::Connection> m_subscriptions;
};

}  // namespace kelvo
