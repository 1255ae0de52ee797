/*
 * Converts an account's amounts between the text that travels in JSON and the decimals used for
 * calculation. Read takes in the text and ends by parsing it into the decimals; OnBeforeSerialize
 * goes the other way and must run before the text amounts are sent. Progress and comparison take
 * amounts from the decimals alone, so outdated text does not affect them.
 */
#include "model/extra_account.h"

#include <algorithm>
#include <tuple>

#include "model/json_reader.h"
#include "model/profile_locale.h"

namespace kelvo {
namespace {

auto ComparedFields(const ExtraAccount& r) {
  return std::tie(r.name, r.currency, r.inserted, r.totalDV, r.goalDV, r.order, r.autodepositDV, r.image, r.stopatgoal);
}

}  // namespace

void ExtraAccount::Read(JsonReader& reader) {
  reader.Read("pk", pk);
  reader.Read("name", name);
  reader.Read("currency", currency);
  reader.Read("inserted", inserted);
  reader.Read("total", total);
  reader.Read("goal", goal);
  reader.Read("order", order);
  reader.Read("autodeposit", autodeposit);
  reader.Read("image", image);
  reader.Read("stopatgoal", stopatgoal);
  OnAfterDeserialize();
}

void ExtraAccount::OnBeforeSerialize() {
  total = ProfileLocale::AsCurrencyNoSymbolUSLocale(totalDV);
  goal = ProfileLocale::AsCurrencyNoSymbolUSLocale(goalDV);
  autodeposit = ProfileLocale::AsCurrencyNoSymbolUSLocale(autodepositDV);
}

void ExtraAccount::OnAfterDeserialize() {
  ProfileLocale::TryParseUSLocaleDecimal(total, totalDV);
  ProfileLocale::TryParseUSLocaleDecimal(goal, goalDV);
  ProfileLocale::TryParseUSLocaleDecimal(autodeposit, autodepositDV);
}

int ExtraAccount::GetProgressPercent() const {
  if (!HasGoal()) return 0;
  // HasGoal has ruled out a division by zero. A total of 250 against a goal of 200 gives 125, cut
  // to 100; a negative total gives 0.
  return static_cast<int>(std::clamp<qint64>((totalDV * 100 / goalDV).ToInt64(), 0, 100));
}

bool ExtraAccount::Equals(const ExtraAccount* other) const {
  return other && ComparedFields(*this) == ComparedFields(*other);
}

}  // namespace kelvo
