#pragma once

#include <gmock/gmock.h>

#include <QJsonObject>

#include "core/profile_manager.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "support/running_app.h"

namespace kelvo {

// The sample family signed in with the parental lock open, on the settings tab.
struct SettingsTab {
  explicit SettingsTab(Options options = {}) : app(LocalService::Content::Sample, options) {
    app.Start();
    ProfileManager::Instance().Unlock(QString("1234"));
    app.screens->ShowTabScreen(PanelScreens::Settings);
    app.Settle();
  }

  void Tap(const QString& text) {
    app.finger.Tap(text);
    app.device.Advance(1);
  }
  void Tap(QQuickItem* item) {
    app.finger.ScrollTo(item);
    app.finger.Tap(item);
    app.device.Advance(1);
  }
  // The screen on top of the main stack.
  template <typename Screen>
  Screen* Main() const {
    return qobject_cast<Screen*>(BaseScreen::FromTransform(app.screens->MainNavigationPanel->CurrentPanel()));
  }
  template <typename Screen>
  Screen* Open(PanelScreens type) {
    app.screens->ShowScreenOnMainPanel(type, ShowType::Right, false);
    app.Settle();
    return Main<Screen>();
  }
  // The family's profile as the service holds it now.
  QJsonObject Held() { return app.service.Do("/login").toObject(); }
  std::vector<devserver::Fields> Sent() { return app.service.Requests("/setuserdetails"); }
  bool Shows(const QString& text) { return app.finger.Texts().contains(text); }
  // The lock closed, as a tap on it leaves it.
  void Lock() { ProfileManager::Instance().Lock(); }
  // The parental passcode typed on the passcode screen.
  void EnterPasscode(const QString& code = "1234") {
    for (const QChar digit : code) Tap(QString(digit));
    app.Settle();
  }

  RunningApp app;
};

struct SettingsTest : testing::Test, SettingsTab {};

}  // namespace kelvo
