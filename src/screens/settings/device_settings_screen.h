/*
 * Declares the settings screen whose toggles each stand for one boolean of LocalDataKeeper. QML
 * supplies the controls through the required properties, and the member pointers in DeviceSwitch
 * pair each toggle with its getter and setter. The same table therefore serves for connecting,
 * showing and storing, and a change passes from OnSwitchChanged to AfterWrite once it is
 * permitted.
 */
#pragma once

#include <vector>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// The declaration alone is enough for the member pointers below; the source file includes the full
// class to call through them.
class LocalDataKeeper;

// What this device alone shows and does. Each switch is stored the moment it changes, behind the parental lock; the
// reminders, the children shown and the language have screens of their own.
class DeviceSettingsScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(DeviceSettingsScreenBase)
  Q_PROPERTY(kelvo::Label* options MEMBER Options REQUIRED)
  Q_PROPERTY(kelvo::Label* security MEMBER Security REQUIRED)
  Q_PROPERTY(kelvo::Button* reminders MEMBER Reminders REQUIRED)
  Q_PROPERTY(kelvo::Button* visibility MEMBER Visibility REQUIRED)
  Q_PROPERTY(kelvo::Button* languageButton MEMBER LanguageButton REQUIRED)
  Q_PROPERTY(kelvo::Toggle* tipsEnabler MEMBER TipsEnabler REQUIRED)
  Q_PROPERTY(kelvo::Toggle* socialEnabler MEMBER SocialEnabler REQUIRED)
  Q_PROPERTY(kelvo::Toggle* punishEnabler MEMBER PunishEnabler REQUIRED)
  Q_PROPERTY(kelvo::Toggle* nextChoreEnabler MEMBER NextChoreEnabler REQUIRED)
  Q_PROPERTY(kelvo::Toggle* robotEnabler MEMBER RobotEnabler REQUIRED)
  Q_PROPERTY(kelvo::Toggle* choreBackgroundEnabler MEMBER ChoreBackgroundEnabler REQUIRED)
  Q_PROPERTY(kelvo::Toggle* enableAndroidNavBar MEMBER EnableAndroidNavBar REQUIRED)
  Q_PROPERTY(kelvo::Toggle* soundEffectsEnabler MEMBER SoundEffectsEnabler REQUIRED)
  Q_PROPERTY(kelvo::Toggle* passcodeEnabler MEMBER PasscodeEnabler REQUIRED)
  Q_PROPERTY(kelvo::Toggle* biometricIDEnabler MEMBER BiometricIDEnabler REQUIRED)
  Q_PROPERTY(kelvo::Toggle* dontFlashLockEnabler MEMBER DontFlashLockEnabler REQUIRED)
  Q_PROPERTY(kelvo::Toggle* dontFlashBellEnabler MEMBER DontFlashBellEnabler REQUIRED)
  Q_PROPERTY(kelvo::Toggle* hideParentalControls MEMBER HideParentalControls REQUIRED)

 public:
  explicit DeviceSettingsScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::DeviceSettins; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }

  // These pointers are null until QML assigns them through the properties above, and the methods
  // use them without a check.
  Label* Options = nullptr;
  Label* Security = nullptr;
  Button* Reminders = nullptr;
  Button* Visibility = nullptr;
  Button* LanguageButton = nullptr;
  Toggle* TipsEnabler = nullptr;
  Toggle* SocialEnabler = nullptr;
  Toggle* PunishEnabler = nullptr;
  Toggle* NextChoreEnabler = nullptr;
  Toggle* RobotEnabler = nullptr;
  Toggle* ChoreBackgroundEnabler = nullptr;
  Toggle* EnableAndroidNavBar = nullptr;
  Toggle* SoundEffectsEnabler = nullptr;
  Toggle* PasscodeEnabler = nullptr;
  Toggle* BiometricIDEnabler = nullptr;
  Toggle* DontFlashLockEnabler = nullptr;
  Toggle* DontFlashBellEnabler = nullptr;
  Toggle* HideParentalControls = nullptr;

 protected:
  void Init() override;
  void OnStart() override;
  void SetLocalization() override;
  bool ViewHasData() const override { return m_built; }
  // Only the flag is dropped; the toggles keep their positions until CreateView sets them again.
  void ClearViewData() override { m_built = false; }
  void CreateView() override;

 private:
  // A switch and the device setting it stands for.
  struct DeviceSwitch {
    // Points at one of the screen's own controls and does not own it.
    Toggle* toggle;
    // Must read the same setting that set writes, or a refused change would put the toggle back to
    // the wrong value.
    bool (LocalDataKeeper::*get)() const;
    void (LocalDataKeeper::*set)(bool);
  };
  // Builds the table afresh on each call, so callers must not keep references into it.
  std::vector<DeviceSwitch> Switches() const;
  void OnSwitchChanged(const DeviceSwitch& entry, bool on);
  void AfterWrite(const DeviceSwitch& entry, bool on);

  // Set by CreateView and reported by ViewHasData.
  bool m_built = false;
};

}  // namespace kelvo
