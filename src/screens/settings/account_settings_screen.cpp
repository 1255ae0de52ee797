#include "screens/settings/account_settings_screen.h"

#include "core/profile_manager.h"
#include "core/tq_native.h"
#include "model/forms.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/settings_common.h"

namespace kelvo {

AccountSettingsScreen::AccountSettingsScreen(QQuickItem* parent) : BaseScreen(parent) {}

void AccountSettingsScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = true;
  _showHelp = false;
}

std::vector<AccountSettingsScreen::FlagSwitch> AccountSettingsScreen::FlagSwitches() const {
  return {
      {CheckPastChores, &UserProfile::allowpastchores, &UserDetails::SetAllowPastChores},
      {CheckFutureChores, &UserProfile::allowfuturechores, &UserDetails::SetAllowFutureChores},
      {CheckParentUncheckChores, &UserProfile::parentuncheckchores, &UserDetails::SetParentUncheckChores},
      {CheckParentCheckChores, &UserProfile::parentcheckchores, &UserDetails::SetParentCheckChores},
      {ChildPasscodeAvatar, &UserProfile::childpass_avatar, &UserDetails::SetChildPassAvatar},
      {ChildPasscodeImageSearch, &UserProfile::childpass_imagesearch, &UserDetails::SetChildPassImageSearch},
      {ChildPasscodeChildScreen, &UserProfile::childpass_childscreen, &UserDetails::SetChildPassChildScreen},
      {ChildPasscodeChores, &UserProfile::childpass_chores, &UserDetails::SetChildPassChores},
      {ChildPasscodeSpend, &UserProfile::childpass_spend, &UserDetails::SetChildPassSpend},
      {ChildPasscodeTransfer, &UserProfile::childpass_transfer, &UserDetails::SetChildPassTransfer},
      {ChildPasscodeEditAccounts, &UserProfile::childpass_editaccounts, &UserDetails::SetChildPassEditAccounts},
      {ShowSavings, &UserProfile::showsavings, &UserDetails::SetShowSavings},
      {ShowRibbon, &UserProfile::showribbon, &UserDetails::SetShowRibbon},
  };
}

void AccountSettingsScreen::OnStart() {
  for (const FlagSwitch& flag : FlagSwitches()) {
    connect(flag.toggle, &Toggle::onValueChanged, this, [this, flag](bool on) { OnFlagChanged(flag, on); });
  }
  for (Toggle* option : {CheckNoChorePhotos, CheckAllowChorePhotos, CheckRequireChorePhotos}) {
    connect(option, &Toggle::onValueChanged, this, &AccountSettingsScreen::OnChorePhotosChanged);
  }
  for (Toggle* option : {CheckChoresAnyOrder, CheckRequiredChoresFirst, CheckHideRewardChoresUntilRequiredDone}) {
    connect(option, &Toggle::onValueChanged, this, &AccountSettingsScreen::OnChoreOrderChanged);
  }
  for (Toggle* option : {Manual, Auto, AllDone, Percentage}) {
    connect(option, &Toggle::onValueChanged, this, &AccountSettingsScreen::OnApprovalChanged);
  }
  for (Toggle* option : {AutoChores, ManualChores}) {
    connect(option, &Toggle::onValueChanged, this, &AccountSettingsScreen::OnChoreApprovalChanged);
  }
  connect(Daily, &Button::Clicked, this, [this] { OnPeriodClicked(AllowanceRepeatTypes::Daily); });
  connect(Weekly, &Button::Clicked, this, [this] { OnPeriodClicked(AllowanceRepeatTypes::Weekly); });
  connect(ByDate, &Button::Clicked, this, [this] { OnPeriodClicked(AllowanceRepeatTypes::Monthly); });

  const auto opener = [](PanelScreens type) {
    return [type] { Screens().ShowScreenOnMainPanel(type, ShowType::Right, true); };
  };
  connect(ChildOrderButton, &Button::Clicked, this, opener(PanelScreens::ChildOrder));
  connect(CurrencyButton, &Button::Clicked, this, opener(PanelScreens::CurrencyPicker));
  connect(TimeZoneButton, &Button::Clicked, this, opener(PanelScreens::TimeZonePicker));
  connect(Password, &Button::Clicked, this, opener(PanelScreens::ChangePassword));
  connect(Passcode, &Button::Clicked, this, &AccountSettingsScreen::OnPasscodeClicked);
  connect(DeleteAccount, &Button::Clicked, this, &AccountSettingsScreen::OnDeleteAccountClicked);
}

void AccountSettingsScreen::SubscribeEvents() {
  m_subscriptions = {connect(&Profiles(), &ProfileManager::RefreshedProfile, this, [this] { Rebuild(); })};
}

void AccountSettingsScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  m_subscriptions.clear();
}

void AccountSettingsScreen::SetLocalization() {
  SetTitleStringId("ACCOUNT_SETTINGS_SCREEN");
  OftenPaidTitle->SetText(Tr("PERIOD_SETUP_SCREEN_TITLE"));
  AutoPaidTitle->SetText(Tr("APPROVAL_SETUP_SCREEN_TITLE"));
  RewardChoresTitle->SetText(Tr("APPROVE_CHORES_SETUP_SCREEN_TITLE"));
  SetToggleTitle(Manual, Tr("APPROVAL_SETUP_SCREEN_MANUAL"));
  SetToggleTitle(Auto, Tr("APPROVAL_SETUP_SCREEN_ALWAYS"));
  SetToggleTitle(AllDone, Tr("APPROVAL_SETUP_SCREEN_ALL_DONE"));
  SetToggleTitle(Percentage, Tr("APPROVAL_SETUP_SCREEN_PERCENTAGE"));
  SetToggleTitle(AutoChores, Tr("APPROVE_CHORES_SETUP_SCREEN_AUTOMATICALLY"));
  SetToggleTitle(ManualChores, Tr("APPROVE_CHORES_SETUP_SCREEN_MANUAL"));

  ChorePhotosTitle->SetText(Tr("ACCOUNT_SETTINGS_CHORE_PHOTO_OPTIONS_TITLE"));
  SetToggleTitle(CheckNoChorePhotos, Tr("ACCOUNT_SETTINGS_SCREEN_NO_CHORE_PHOTOS"));
  SetToggleTitle(CheckAllowChorePhotos, Tr("ACCOUNT_SETTINGS_SCREEN_ALLOW_CHORE_PHOTOS"));
  SetToggleTitle(CheckRequireChorePhotos, Tr("ACCOUNT_SETTINGS_SCREEN_REQUIRE_CHORE_PHOTOS"));
  ChoreOrderTitle->SetText(Tr("ACCOUNT_SETTINGS_REQUIRED_CHORE_ORDER_OPTIONS_TITLE"));
  SetToggleTitle(CheckChoresAnyOrder, Tr("ACCOUNT_SETTINGS_SCREEN_CHORES_ANY_ORDER"));
  SetToggleTitle(CheckRequiredChoresFirst, Tr("ACCOUNT_SETTINGS_SCREEN_REQUIRED_CHORES_FIRST"));
  SetToggleTitle(CheckHideRewardChoresUntilRequiredDone,
                 Tr("ACCOUNT_SETTINGS_SCREEN_HIDE_REWARD_CHORES_UNTIL_REQUIRED_DONE"));
  MoreChoreOptionsTitle->SetText(Tr("ACCOUNT_SETTINGS_SCREEN_MORE_CHORE_OPTIONS_TITLE"));
  SetToggleTitle(CheckPastChores, Tr("ACCOUNT_SETTINGS_SCREEN_PAST_CHORES"));
  SetToggleTitle(CheckFutureChores, Tr("ACCOUNT_SETTINGS_SCREEN_FUTURE_CHORES"));
  SetToggleTitle(CheckParentUncheckChores, Tr("ACCOUNT_SETTINGS_SCREEN_PARENT_UNCHECK_CHORES"));
  SetToggleTitle(CheckParentCheckChores, Tr("ACCOUNT_SETTINGS_SCREEN_PARENT_CHECK_CHORES"));

  ChildPasscodeTitle->SetText(Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_OPTIONS"));
  ChildPasscodeNote->SetText(Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_NOTE"));
  SetToggleTitle(ChildPasscodeAvatar, Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_AVATAR"));
  SetToggleTitle(ChildPasscodeImageSearch, Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_IMAGESEARCH"));
  SetToggleTitle(ChildPasscodeChildScreen, Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_CHILD_SCREEN"));
  SetToggleTitle(ChildPasscodeChores, Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_CHORES"));
  SetToggleTitle(ChildPasscodeSpend, Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_SPEND"));
  SetToggleTitle(ChildPasscodeTransfer, Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_TRANSFER"));
  SetToggleTitle(ChildPasscodeEditAccounts, Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_EDITACCOUNTS"));

  OptionsTitle->SetText(Tr("ACCOUNT_SETTINGS_SCREEN_OPTIONS_TITLE"));
  SetToggleTitle(ShowSavings, Tr("ACCOUNT_SETTINGS_SCREEN_SHOW_SAVINGS"));
  SetToggleTitle(ShowRibbon, Tr("ACCOUNT_SETTINGS_SCREEN_RIBBON"));
  SecurityTitle->SetText(Tr("ACCOUNT_SETTINGS_SCREEN_SECURITY_TITLE"));
  SetButtonTitle(Password, Tr("ACCOUNT_SETTINGS_SCREEN_PASSWORD"));
  SetButtonTitle(Passcode, Tr("ACCOUNT_SETTINGS_SCREEN_PASSCODE"));
  SetButtonTitle(DeleteAccount, Tr("ACCOUNT_SETTINGS_SCREEN_DELETE_ACCOUNT"));

  m_childOrderName = Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_ORDER");
  _sortName = {Tr("CHILD_ORDER_SCREEN_TOTAL_HIGHEST"), Tr("CHILD_ORDER_SCREEN_TOTAL_LOWEST"),
               Tr("CHILD_ORDER_SCREEN_NAME_ASCENDING"), Tr("CHILD_ORDER_SCREEN_NAME_DESCENDING"),
               Tr("CHILD_ORDER_SCREEN_CUSTOM_ORDER")};
  UpdateCaptions();
}

void AccountSettingsScreen::CreateView() {
  m_attached = false;
  const UserProfilePtr profile = Profiles().CurrentUser();
  if (!profile) return;
  m_UserProfile = std::make_shared<UserProfile>(*profile);
  const UserProfile& copy = *m_UserProfile;

  BuildPaySections();
  for (const FlagSwitch& flag : FlagSwitches()) flag.toggle->Set(copy.*flag.field == 1, false);
  UpdateCaptions();

  CheckNoChorePhotos->Set(false, false);
  CheckAllowChorePhotos->Set(false, false);
  CheckRequireChorePhotos->Set(false, false);
  if (copy.chorephotos == ChorePhotoType::REQUIRE_PHOTOS) {
    CheckRequireChorePhotos->Set(true, false);
  } else if (copy.chorephotos == ChorePhotoType::ALLOW_PHOTOS) {
    CheckAllowChorePhotos->Set(true, false);
  } else {
    CheckNoChorePhotos->Set(true, false);
  }

  CheckChoresAnyOrder->Set(false, false);
  CheckRequiredChoresFirst->Set(false, false);
  CheckHideRewardChoresUntilRequiredDone->Set(false, false);
  if (copy.IsRequiredChoresFirst()) {
    CheckRequiredChoresFirst->Set(true, false);
  } else if (copy.IsHideRewardChoresUntilRequiredDone()) {
    CheckHideRewardChoresUntilRequiredDone->Set(true, false);
  } else {
    CheckChoresAnyOrder->Set(true, false);
  }

  m_attached = true;
  m_periodChanging = false;
  m_periodReacts = m_shown;
}

void AccountSettingsScreen::UpdateCaptions() {
  if (!m_UserProfile) return;
  const UserProfile& copy = *m_UserProfile;
  // A sort that this version doesn't know gets no name.
  const int sort = copy.ChildSort();
  SetButtonTitle(ChildOrderButton, sort < static_cast<int>(_sortName.size())
                                       ? Tr("COMMON_NAME_AND_VALUE", m_childOrderName, _sortName.at(sort))
                                       : m_childOrderName);
  const ProfileLocale::Currency* currency = ProfileLocale::GetCurrency();
  const QString currencyTitle = currency ? Tr("ACCOUNT_SETTINGS_SCREEN_CURRENCY", currency->symbol, currency->plural())
                                         : Tr("ACCOUNT_SETTINGS_SCREEN_CURRENCY");
  TQNative::Log("CurrencyTitle " + currencyTitle);
  SetButtonTitle(CurrencyButton, currencyTitle);
  SetButtonTitle(TimeZoneButton, Tr("ACCOUNT_SETTINGS_SCREEN_TIMEZONE", copy.timezone));
  UpdatePeriodCaptions();
}

void AccountSettingsScreen::DoPanelShowing() {
  m_shown = true;
  if (m_attached && !m_periodChanging) m_periodReacts = true;
}

void AccountSettingsScreen::DoPanelHiding() {
  m_shown = false;
  m_periodReacts = false;
}

void AccountSettingsScreen::Guarded(std::function<void()> change) {
  Screens().DoWithPermission({this, std::move(change)}, {this, [this] { Rebuild(); }});
}

void AccountSettingsScreen::Send(const UserDetails& details, std::function<void()> after) {
  SettingsCommon::SaveProfile(
      this, details,
      [this, after] {
        Rebuild();
        if (after) after();
      },
      // What the user chose didn't take: show what the family has.
      [this] { Rebuild(); });
}

void AccountSettingsScreen::OnFlagChanged(const FlagSwitch& flag, bool on) {
  if (!m_attached || !m_UserProfile || on == (*m_UserProfile.*flag.field == 1)) return;
  Guarded([this, flag, on] {
    UserDetails details;
    (details.*flag.setter)(on);
    Send(details);
  });
}

void AccountSettingsScreen::OnChorePhotosChanged(bool on) {
  if (!m_attached || !on) return;
  const ChorePhotoType type = CheckAllowChorePhotos->IsOn()     ? ChorePhotoType::ALLOW_PHOTOS
                              : CheckRequireChorePhotos->IsOn() ? ChorePhotoType::REQUIRE_PHOTOS
                                                                : ChorePhotoType::NONE;
  Guarded([this, type] {
    UserDetails details;
    details.SetChorePhotos(type);
    Send(details);
  });
}

void AccountSettingsScreen::OnChoreOrderChanged(bool on) {
  if (!m_attached || !on) return;
  const bool first = CheckRequiredChoresFirst->IsOn();
  const bool hide = CheckHideRewardChoresUntilRequiredDone->IsOn() && !first;
  Guarded([this, first, hide] {
    UserDetails details;
    details.SetRequiredChoresFirst(first);
    details.SetHideRewardChoresUntilRequiredDone(hide);
    Send(details);
  });
}

}  // namespace kelvo
