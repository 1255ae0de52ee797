#pragma once

#include <gmock/gmock.h>

#include <QJsonArray>

#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/profile_locale.h"
#include "screens/framework/alert_views.h"
#include "support/balances.h"
#include "support/running_app.h"

namespace kelvo {

// Maya's screen open on a phone for the sample family, with the parental lock open. She has a week of payments and
// chores waiting for approval and half a year of history before them.
struct LedgerFamily : testing::Test {
  void SetUp() override {
    app.Start();
    app.finger.Tap("Maya");
    app.device.Advance(6);
    ProfileManager::Instance().Unlock(QStringLiteral("1234"));
  }

  template <typename Screen>
  Screen* Open(PanelScreens type) {
    app.screens->ShowScreenOnContentPanel(type, ShowType::Right, true);
    app.Settle();
    return Shown<Screen>();
  }
  template <typename Screen>
  Screen* Shown() const {
    return qobject_cast<Screen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  template <typename Screen>
  Screen* Over() const {
    return qobject_cast<Screen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
  }
  void Tap(QQuickItem* item) {
    app.finger.Tap(item);
    app.Settle();
  }
  // The message of the alert on top, which is then accepted; empty without one.
  QString TakeAlert() {
    std::vector<AlertView*> alerts = app.finger.All<AlertView>();
    if (alerts.empty()) return {};
    const QString text = alerts.back()->Message->Text();
    Tap(alerts.back()->ConfirmButton);
    return text;
  }
  bool Confirm() {
    std::vector<ConfirmView*> confirms = app.finger.All<ConfirmView>();
    if (confirms.empty()) return false;
    Tap(confirms.back()->ConfirmButton);
    return true;
  }

  int MayaKey() { return app.service.ChildKey("Maya"); }
  AllowancePtr Maya() { return AllowancesManager::Instance().GetAllowance(MayaKey()); }
  // Every balance of Maya's, by account key, as the service holds it; the manager must hold the same.
  std::map<int, QString> Balances() { return AgreedBalances(app.service, "Maya"); }
  Decimal AllAccounts() {
    Decimal sum;
    for (const auto& [key, total] : Balances()) sum += Decimal::Parse(total).value();
    return sum;
  }
  // Maya's entries and chores on the service, by key.
  QJsonObject ServedEvent(int pk, const char* list = "events") {
    const QJsonValue answer = app.service.Do("/allowancegetevents", {{"allowancepk", QString::number(MayaKey())}});
    for (const QJsonValue event : answer[list].toArray())
      if (event["pk"].toInt() == pk) return event.toObject();
    return {};
  }
  size_t Sent(const QString& path) const { return app.service.Requests(path).size(); }

  RunningApp app;
};

}  // namespace kelvo
