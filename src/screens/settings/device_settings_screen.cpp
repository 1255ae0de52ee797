/*
 * Ties the device's switches to the getters and setters of LocalDataKeeper through one table,
 * which Switches builds. OnStart connects the toggles from that table, and CreateView walks it
 * again to show the stored values. A change goes through the permission check first; only when
 * that passes is the setter called, followed by AfterWrite for the few switches with further
 * effects. When it is refused, the view is filled again from the store.
 */
#include "screens/settings/device_settings_screen.h"

#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/locale.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

DeviceSettingsScreen::DeviceSettingsScreen(QQuickItem* parent) : BaseScreen(parent) {}

void DeviceSettingsScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = true;
  _showHelp = false;
}

std::vector<DeviceSettingsScreen::DeviceSwitch> DeviceSettingsScreen::Switches() const {
  using K = LocalDataKeeper;
  // The toggle pointers are read at each call, so they must have been assigned before this runs. A
  // new switch needs a row here to be connected, shown and stored, and its own title in
  // SetLocalization.
  return {
      {TipsEnabler, &K::IsTipOfDayEnable, &K::SetIsTipOfDayEnable},
      {SocialEnabler, &K::IsSocialPopupEnable, &K::SetIsSocialPopupEnable},
      {PunishEnabler, &K::IsPunishButtonEnabled, &K::SetIsPunishButtonEnabled},
      {NextChoreEnabler, &K::IsShowNextChoreEnabled, &K::SetIsShowNextChoreEnabled},
      {RobotEnabler, &K::IsShowRobotEnabled, &K::SetIsShowRobotEnabled},
      {ChoreBackgroundEnabler, &K::IsShowChoreBackgroundEnabled, &K::SetIsShowChoreBackgroundEnabled},
      {EnableAndroidNavBar, &K::IsAndroidNavBarEnabled, &K::SetIsAndroidNavBarEnabled},
      {SoundEffectsEnabler, &K::IsSoundEffectsEnable, &K::SetIsSoundEffectsEnable},
      {PasscodeEnabler, &K::IsPasscodeEnable, &K::SetIsPasscodeEnable},
      {BiometricIDEnabler, &K::IsPasscodeBiometricEnable, &K::SetIsPasscodeBiometricEnable},
      {DontFlashLockEnabler, &K::DontFlashLockEnable, &K::SetDontFlashLockEnable},
      {DontFlashBellEnabler, &K::DontFlashBellEnable, &K::SetDontFlashBellEnable},
      {HideParentalControls, &K::IsHideParentalControls, &K::SetIsHideParentalControls},
  };
}

void DeviceSettingsScreen::OnStart() {
  // Makes a click handler that opens the given screen; the type is copied, since the handler runs
  // long after this method returns.
  const auto opener = [](PanelScreens type) {
    return [type] { Screens().ShowScreenOnMainPanel(type, ShowType::Right, true); };
  };
  connect(Reminders, &Button::Clicked, this, opener(PanelScreens::Reminders));
  connect(Visibility, &Button::Clicked, this, opener(PanelScreens::Visibility));
  connect(LanguageButton, &Button::Clicked, this, opener(PanelScreens::LanguagePicker));
  for (const DeviceSwitch& entry : Switches()) {
    // The entry is captured by value because the table is a temporary that is gone once the loop
    // ends.
    connect(entry.toggle, &Toggle::onValueChanged, this, [this, entry](bool on) { OnSwitchChanged(entry, on); });
  }
  EnableAndroidNavBar->setVisible(true);
}

void DeviceSettingsScreen::SetLocalization() {
  SetTitleStringId("DEVICE_SETTINGS_SCREEN");
  Options->SetText(Tr("DEVICE_SETTINGS_SCREEN_DEVICE_OPTIONS"));
  Security->SetText(Tr("DEVICE_SETTINGS_SCREEN_DEVICE_SECURITY"));
  SetButtonTitle(Reminders, Tr("DEVICE_SETTINGS_SCREEN_REMINDERS"));
  SetButtonTitle(Visibility, Tr("DEVICE_SETTINGS_SCREEN_VISIBLE_CHILDREN"));
  SetToggleTitle(TipsEnabler, Tr("DEVICE_SETTINGS_SCREEN_TIPS"));
  SetToggleTitle(SocialEnabler, Tr("DEVICE_SETTINGS_SCREEN_SOCIAL"));
  SetToggleTitle(PunishEnabler, Tr("DEVICE_SETTINGS_SCREEN_SHOW_PUNISH"));
  SetToggleTitle(NextChoreEnabler, Tr("DEVICE_SETTINGS_SCREEN_SHOW_NEXT_CHORE"));
  SetToggleTitle(RobotEnabler, Tr("DEVICE_SETTINGS_SCREEN_SHOW_ROBOT"));
  SetToggleTitle(ChoreBackgroundEnabler, Tr("DEVICE_SETTINGS_SCREEN_SHOW_CHORE_BACKGROUND"));
  SetToggleTitle(EnableAndroidNavBar, Tr("DEVICE_SETTINGS_SCREEN_ENABLE_ANDROID_NAVBAR"));
  SetToggleTitle(SoundEffectsEnabler, Tr("DEVICE_SETTINGS_SCREEN_SOUND_EFFECTS"));
  SetToggleTitle(PasscodeEnabler, Tr("DEVICE_SETTINGS_SCREEN_USE_PASSCODE"));
  SetToggleTitle(BiometricIDEnabler, Tr("DEVICE_SETTINGS_SCREEN_BIOMETRIC_ID"));
  SetToggleTitle(DontFlashLockEnabler, Tr("DEVICE_SETTINGS_SCREEN_DONT_FLASH_LOCK"));
  SetToggleTitle(DontFlashBellEnabler, Tr("DEVICE_SETTINGS_SCREEN_DONT_FLASH_BELL"));
  SetToggleTitle(HideParentalControls, Tr("DEVICE_SETTINGS_SCREEN_HIDE_PARENTAL_CONTROLS"));
  SetButtonTitle(LanguageButton, Tr("SELECT_LANGUAGE_LABEL", Locale::GetLanguageName(Locale::GetCurrentLanguage())));
}

// Every switch shows what the device holds; the passcode switch too, on every device.
void DeviceSettingsScreen::CreateView() {
  m_built = true;
  const LocalDataKeeper& store = LocalDataKeeper::Instance();
  // Calls the getter through its member pointer: for TipsEnabler this reads IsTipOfDayEnable.
  for (const DeviceSwitch& entry : Switches()) entry.toggle->Set((store.*entry.get)(), false);
}

void DeviceSettingsScreen::OnSwitchChanged(const DeviceSwitch& entry, bool on) {
  // Nothing is written before permission is given, although the toggle has already moved. Both
  // callbacks may run later, so the entry is copied into the first rather than kept by reference.
  Screens().DoWithPermission({this,
                              [this, entry, on] {
                                (LocalDataKeeper::Instance().*entry.set)(on);
                                AfterWrite(entry, on);
                              }},
                             // The lock stayed closed: the switch shows what is stored.
                             {this, [this] { CreateView(); }});
}

// Called after the setter, so code that reacts to these effects finds the new value in the store.
// Switches not named here need nothing beyond the write.
void DeviceSettingsScreen::AfterWrite(const DeviceSwitch& entry, bool on) {
  LocalDataKeeper& store = LocalDataKeeper::Instance();
  // Turning tips off also forgets when one was last shown; turning them on leaves the date alone.
  if (entry.toggle == TipsEnabler && !on) store.SetTipOfDayLastShownDate({});
  // Sent for both on and off, as either changes what the parental controls show.
  if (entry.toggle == HideParentalControls) Profiles().FireLockStateChanged();
  if (entry.toggle == PasscodeEnabler) {
    auto alert = std::make_shared<AlertScreenSettings>();
    alert->Title = Tr(on ? "ACCOUNT_SETTINGS_SCREEN_PASSCODE_ON_TITLE" : "ACCOUNT_SETTINGS_SCREEN_PASSCODE_OFF_TITLE");
    alert->Text = Tr(on ? "ACCOUNT_SETTINGS_SCREEN_PASSCODE_ON_INFO" : "ACCOUNT_SETTINGS_SCREEN_PASSCODE_OFF_INFO");
    Screens().ShowAlert(alert);
  }
}

}  // namespace kelvo
