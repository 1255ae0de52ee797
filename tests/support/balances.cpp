/*
 * Compares a child's balances in the app's manager with those in the local service, both as
 * US-style text without a symbol, keyed by account.
 */
#include "support/balances.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include "core/allowances_manager.h"
#include "model/profile_locale.h"
#include "support/local_service.h"

namespace kelvo {

std::map<int, QString> AgreedBalances(LocalService& service, const QString& child) {
  const QJsonObject served = service.Child(child);
  std::map<int, QString> held_by_service{{0, served["total"].toString()}};
  for (const QJsonValue account : served["extraaccounts"].toArray()) {
    held_by_service[account["pk"].toInt()] = account["total"].toString();
  }
  // Without a record `held` stays empty and can't equal the service's map, which has at least key
  // 0, so a missing child fails too.
  const AllowancePtr record = AllowancesManager::Instance().GetAllowance(service.ChildKey(child));
  std::map<int, QString> held;
  if (record) {
    held[0] = ProfileLocale::AsCurrencyNoSymbolUSLocale(record->totalDV);
    for (const ExtraAccountPtr& account : record->extraaccounts) {
      held[account->pk] = ProfileLocale::AsCurrencyNoSymbolUSLocale(account->totalDV);
    }
  }
  EXPECT_EQ(held, held_by_service) << "the manager and the service disagree about " << child.toStdString();
  // A mismatch doesn't stop the caller, which gets the service's figures either way.
  return held_by_service;
}

}  // namespace kelvo
