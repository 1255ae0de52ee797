/*
 * Turns typed values into the text fields of a change request. The setters of BaseSetupEntity
 * format one value and hand it to SetKey, while the setters for accounts, approvals and
 * descriptions first build a list or a JSON document and store that as a single field.
 */
#include "model/forms.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "model/json_writer.h"
#include "model/wire.h"

namespace kelvo {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(ExtraAccount account) {
  // The parameter is a copy, so refreshing its text amounts from the decimals leaves the shared
  // record untouched.
  account.OnBeforeSerialize();
  return {
      {"pk", account.pk},
      {"name", account.name.toStdString()},
      {"currency", account.currency.toStdString()},
      {"inserted", account.inserted},
      {"total", account.total.toStdString()},
      {"goal", account.goal.toStdString()},
      {"order", account.order},
      {"autodeposit", account.autodeposit.toStdString()},
      {"image", account.image.toStdString()},
      {"stopatgoal", account.stopatgoal},
  };
}

}  // namespace

void BaseSetupEntity::SetFlag(const QString& key, bool flag) { SetKey(key, WireFlag(flag)); }

void BaseSetupEntity::SetNumber(const QString& key, int number) { SetKey(key, Wire(number)); }

void BaseSetupEntity::SetNumbers(const QString& key, const std::vector<int>& numbers) { SetKey(key, Wire(numbers)); }

void BaseSetupEntity::SetAmount(const QString& key, const Decimal& amount) { SetKey(key, Wire(amount)); }

QString ExtraAccountsDetails::ToJsonString() const {
  // Made an array explicitly, so that an empty list is written as [] and not as null.
  Json list = Json::array();
  for (const ExtraAccountPtr& account : accounts) list.push_back(ToJson(*account));
  return ToJsonText({{"accounts", list}});
}

AllowanceDetails::AllowanceDetails(const Allowance* child) {
  // Without a child the request starts empty, and the caller sets just the fields to change.
  if (!child) return;
  SetName(child->name);
  SetPin(child->pin);
  SetTotal(child->totalDV);
  SetDaily(child->dailyDV);
  SetWeekly(child->weeklyDV);
  SetMonthly(child->monthlyDV);
  SetAvatar(child->avatar);
  SetExtraAccounts(child->extraaccounts);
}

void AllowanceDetails::SetExtraAccounts(const std::vector<ExtraAccountPtr>& accounts) {
  // Worked out anew on each call, so AddsAccount describes the last list given. No pointer in the
  // list may be null.
  m_addsAccount = std::ranges::any_of(accounts, [](const ExtraAccountPtr& account) { return account->pk <= 0; });
  SetKey("extraaccounts", ExtraAccountsDetails{accounts}.ToJsonString());
}

void ChoreEventDetails::SetImageDone(const QString& address) {
  if (!address.isEmpty()) SetKey("imageDone", address);
}

void EventsApprovalDetails::SetApproveValueEvents(const OrderedMap<int, Decimal>& amounts) {
  QStringList entries;
  for (const auto& [pk, amount] : amounts) {
    // Keys 7 and 9 give two entries, each a key, a colon and its amount, which are then joined by
    // a comma.
    entries << Wire(pk) + ":" + Wire(amount);
  }
  SetKey("approvevalueevents", entries.join(u','));
}

void EventsApprovalDetails::SetUpdateDescriptions(const OrderedMap<int, QString>& descriptions) {
  Json object = Json::object();
  // JSON keys are texts, so the entry for key 12 is stored under "12".
  for (const auto& [pk, text] : descriptions) object[std::to_string(pk)] = text.toStdString();
  SetKey("descriptions", ToJsonText(object));
}

}  // namespace kelvo
