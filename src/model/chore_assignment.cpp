/*
 * Reads a chore assignment and its periods from JSON and tells whether the chore falls on a given
 * day. Each period's first and last day are worked out while it is read, so the day test only
 * compares dates. The chore's value is held as a decimal and passes through text on the way in and
 * out.
 */
#include "model/chore_assignment.h"

#include <algorithm>
#include <tuple>

#include "model/json_reader.h"
#include "model/profile_locale.h"

namespace kelvo {
namespace {

// The text `value` is left out, as valueDV carries the amount.
auto ComparedFields(const ChoreAssignment& r) {
  return std::tie(r.repeatperiod, r.offsets, r.assigned, r.image, r.paused, r.choretype, r.keepundone, r.keepmaxdays,
                  r.repeattype, r.choredesc, r.choredefinitionpk, r.inserted, r.valueDV, r.start, r.rotoffset,
                  r.rotperiod, r.pk, r.chorename, r.order, r.theme, r.groupid, r.grouporder, r.groupcount,
                  r.scheduletype, r.allowancepk, r.firstweekday);
}

}  // namespace

void Assigned::Read(JsonReader& reader) {
  startDate = reader.ReadDate("d", d);
  reader.Read("k", k);
  // Needs both reads above. The end day is included: a start on 4 March with `k` 2 covers 4, 5 and
  // 6 March, and `k` 0 covers one day.
  endDate = startDate + k;
}

void ChoreAssignment::Read(JsonReader& reader) {
  reader.Read("repeatperiod", repeatperiod);
  reader.Read("offsets", offsets);
  reader.Read("image", image);
  reader.Read("paused", paused);
  reader.Read("choretype", choretype);
  reader.Read("keepundone", keepundone);
  reader.Read("keepmaxdays", keepmaxdays);
  reader.Read("repeattype", repeattype);
  reader.Read("choredesc", choredesc);
  reader.Read("choredefinitionpk", choredefinitionpk);
  reader.Read("inserted", inserted);
  reader.Read("value", value);
  reader.Read("start", start);
  reader.Read("rotoffset", rotoffset);
  reader.Read("rotperiod", rotperiod);
  reader.Read("pk", pk);
  reader.Read("chorename", chorename);
  reader.Read("order", order);
  reader.Read("theme", theme);
  reader.Read("groupid", groupid);
  reader.Read("grouporder", grouporder);
  reader.Read("groupcount", groupcount);
  reader.Read("scheduletype", scheduletype);
  reader.Read("assigned", assigned);
  reader.Read("firstweekday", firstweekday);
  reader.Read("allowancepk", allowancepk);
  OnAfterDeserialize();
}

// Setting valueDV doesn't touch the text, so this has to run before `value` is written out.
void ChoreAssignment::OnBeforeSerialize() { value = ProfileLocale::AsCurrencyNoSymbolUSLocale(valueDV); }

void ChoreAssignment::OnAfterDeserialize() { ProfileLocale::TryParseUSLocaleDecimal(value, valueDV); }

bool ChoreAssignment::IsAssignedOn(const TQDate& date) const {
  // One matching period is enough; without periods the answer is false.
  return std::ranges::any_of(assigned, [&](const AssignedPtr& period) { return period->AssignedOn(date); });
}

bool ChoreAssignment::IsAssignedOn(const QString& isodate) const {
  const auto date = TQDate::FromIsoDateString(isodate);
  return date && IsAssignedOn(*date);
}

bool ChoreAssignment::Equals(const ChoreAssignment* other) const {
  return other && ComparedFields(*this) == ComparedFields(*other);
}

}  // namespace kelvo
