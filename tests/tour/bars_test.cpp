/*
 * Saves pictures of the navigation bars with the parental lock open and shut, without starting the
 * whole app. Bars sets a small user profile, creates the screen manager on a Stage and registers
 * factories that yield SampleScreen pages, then shows the children's tab. The tests differ in
 * whether they unlock the profile before saving.
 */
#include "app/services.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "screens/framework/screen_manager.h"
#include "support/environment.h"
#include "support/model_values.h"
#include "support/stage.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

using Bar = BaseScreen::NavigationBarType;

// A screen of the tour with a page of sample rows under its bar.
class SampleScreen : public BaseScreen {
 public:
  SampleScreen(PanelScreens type, Bar bar, QString titleKey, QString extra)
      : m_type(type), m_bar(bar), m_titleKey(std::move(titleKey)), m_extra(std::move(extra)) {}

  PanelScreens ScreenType() const override { return m_type; }

 protected:
  void Init() override {
    _navBar = m_bar;
    _showExtra = m_extra;
    SetTitleStringId(m_titleKey);
  }

 private:
  PanelScreens m_type;
  Bar m_bar;
  QString m_titleKey;
  QString m_extra;
};

// The children's tab under both bars; on a tablet with Mia's screen beside it.
struct Bars {
  explicit Bars(DeviceKind kind) : stage(kind) {
    // The adminpin is the code the Bars test unlocks with, and allowancepk 1 is the child that a
    // tablet selects below.
    ProfileManager::Instance().SetCurrentUser(RecordFrom<UserProfile>(
        R"({"userpk": 5, "adminpin": "1234", "allowances": [{"allowancepk": 1, "name": "Mia"}]})"));
    screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", stage.window.Canvas());
    Offer(PanelScreens::Allowances, Bar::None, "BOTTOM_PANEL_ALLOWANCES", {}, false);
    Offer(PanelScreens::Allowance, Bar::Back, "APP_NAME", Tr("COMMON_EDIT"), true);
    stage.finger.LayOut();
    screens->ShowTabScreen(PanelScreens::Allowances);
    if (kind == DeviceKind::Tablet) AllowancesManager::Instance().SetSelectedAllowance(1, true);
    stage.device.Advance(1);
  }

  void Offer(PanelScreens type, Bar bar, const QString& titleKey, const QString& extra, bool child) {
    // The arguments are copied into the factory, so it can run after Offer has returned; it also
    // holds this, so Bars must stay where it is.
    screens->Register(type, [this, type, bar, titleKey, extra, child] {
      auto* screen = new SampleScreen(type, bar, titleKey, extra);
      QQuickItem* page = stage.Show(ReadFile(SourcePath("tests/tour/BarsPage.qml")));
      page->setProperty("child", child);
      // Show has put the page on the canvas; this moves it under the screen, which changes the
      // visual parent but not the QObject one.
      page->setParentItem(screen);
      return screen;
    });
  }

  // Built in this order and destroyed in reverse, so the device is there before Services and
  // outlives it.
  Stage stage;
  const Services services;
  ScreenManager* screens = nullptr;
};

TEST_P(Tour, Bars) {
  Bars bars(GetParam());
  ProfileManager::Instance().Unlock(QString("1234"));
  // On the beat on which the open lock lights up.
  bars.stage.device.Advance(0.5);
  // If the first half second ended on another look, one more is given to bring the bright one
  // round.
  if (bars.screens->MainTopPanel->Lock->CurrentLook() != LockButton::Look::UnlockedBright) {
    bars.stage.device.Advance(0.5);
  }
  Save(bars.stage.finger, "Bars");
}

TEST_P(Tour, BarsLocked) {
  Bars bars(GetParam());
  Save(bars.stage.finger, "Bars-locked");
}

}  // namespace
}  // namespace kelvo
