#pragma once

#include <gmock/gmock.h>

#include "app/services.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "screens/framework/screen_manager.h"
#include "support/model_values.h"
#include "support/stage.h"

namespace kelvo {

// A screen whose bar, title and needs a test chooses. It counts the taps on its extra button.
class BarProbe : public BaseScreen {
 public:
  struct Traits {
    NavigationBarType bar = NavigationBarType::Back;
    QString titleKey;
    QString extra;
    bool lock = true;
    bool help = true;
    bool backToNothing = false;
    std::optional<RequiredAccess> access;
    bool staysThroughReauth = false;
  };

  BarProbe(PanelScreens type, Traits traits) : m_type(type), m_traits(std::move(traits)) {}

  PanelScreens ScreenType() const override { return m_type; }
  bool AllowBackToNothing() const override { return m_traits.backToNothing; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return m_traits.access; }
  bool StaysThroughReauth() const override { return m_traits.staysThroughReauth; }
  void DoExtraAction() override { ++extraActions; }

  int extraActions = 0;

 protected:
  void Init() override {
    _navBar = m_traits.bar;
    _showLock = m_traits.lock;
    _showHelp = m_traits.help;
    _showExtra = m_traits.extra;
    SetTitleStringId(m_traits.titleKey);
  }

 private:
  PanelScreens m_type;
  Traits m_traits;
};

// Stands in for the passcode screen: it keeps what it was asked, and answers as the real one would, closing first.
class PasscodeProbe : public BaseScreen {
 public:
  PanelScreens ScreenType() const override { return PanelScreens::PasscodeEntry; }
  const PasscodeScreenSettings& Asked() const { return *m_settings; }

  void Enter(const QString& code) {
    const auto settings = m_settings;
    PopPanel(false);
    const bool parental = code == ProfileManager::Instance().CurrentUser()->adminpin;
    const bool child = settings->Type == PasscodeScreenSettings::PasscodeType::EnterChild && code == settings->ChildPin;
    if (parental || child) {
      settings->SuccessAction(code);
    } else {
      settings->FailureAction();
    }
  }
  void Cancel() {
    const auto settings = m_settings;
    PopPanel(false);
    settings->FailureAction();
  }

 protected:
  void Setup(const ScreenSettingsPtr& settings) override {
    m_settings = std::dynamic_pointer_cast<PasscodeScreenSettings>(settings);
  }

 private:
  std::shared_ptr<PasscodeScreenSettings> m_settings;
};

// The screen manager with its bars, on a device whose app holds family 5 (parental passcode 1234) with Mia, whose
// passcode is 7777, and Leo, who has none. The profile is locked.
struct BarsTest : testing::Test, Stage {
  explicit BarsTest(DeviceKind kind = DeviceKind::Phone) : Stage(kind) {
    ProfileManager::Instance().SetCurrentUser(RecordFrom<UserProfile>(
        R"({"userpk": 5, "adminpin": "1234", "allowances": [{"allowancepk": 1, "name": "Mia", "pin": "7777"},
                                                            {"allowancepk": 2, "name": "Leo"}]})"));
    screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", window.Canvas());
    finger.LayOut();
    screens->RegisterTemplate(PanelScreens::Alert, "Framework/AlertScreen");
    screens->RegisterTemplate(PanelScreens::Loading, "Framework/LoadingScreen");
    screens->Register(PanelScreens::PasscodeEntry, [] { return new PasscodeProbe; });
  }

  void Offer(PanelScreens type, BarProbe::Traits traits) {
    screens->Register(type, [type, traits] { return new BarProbe(type, traits); });
  }
  static BarProbe* Top(const NavigationController* stack) { return dynamic_cast<BarProbe*>(stack->CurrentPanel()); }
  // The passcode screen on top, if one asks.
  PasscodeProbe* Asking() const { return dynamic_cast<PasscodeProbe*>(screens->ScreenNavigationPanel->CurrentPanel()); }
  static bool Locked() { return ProfileManager::Instance().IsLock(); }

  Services services;
  ScreenManager* screens = nullptr;
};

}  // namespace kelvo
