/*
 * Reads ledger entries, chore instances and day totals from JSON, and works out which balance
 * changes and days they stand for. Each Read fills the plain fields first and then calls
 * OnAfterDeserialize, which parses the amount texts into the decimals that the rest of the code
 * uses; OnBeforeSerialize writes the decimals back into the texts. Days are derived from the
 * stored fields on first use and kept, so those fields should be in place before a day is asked
 * for.
 */
#include "model/events.h"

#include <tuple>

#include "model/json_reader.h"
#include "model/model_delegate.h"
#include "model/profile_locale.h"

namespace kelvo {
namespace {

// Compares the decimal and not the text, so amounts of 5.0 and 5.00 are equal.
auto CommonFields(const BaseEvent& r) { return std::tie(r.pk, r.ignored, r.inserted, r.approved, r.valueDV); }

// A field takes part in Equals only if it is listed here; `wholeDV` and `approvetype` are not.
auto OwnFields(const AllowanceEvent& r) {
  return std::tie(r.code, r.level, r.accountpk, r.otheraccountpk, r.parentallowanceeventpk, r.parentchoreeventpk,
                  r.desc);
}

auto OwnFields(const ChoreEvent& r) {
  return std::tie(r.image, r.done, r.choretype, r.date, r.enddate, r.choredesc, r.choredefinitionpk,
                  r.choreassignmentpk, r.allowancepk, r.chorename, r.order, r.theme, r.donedate, r.donebypk, r.groupid);
}

template <typename Event>
bool AreEqual(const Event& event, const BaseEvent* other) {
  // The cast gives null both for a null `other` and for another kind of event, so either is
  // unequal.
  const auto* sameKind = dynamic_cast<const Event*>(other);
  // The qualified call avoids virtual dispatch, which would lead back to the override that called
  // this function and never end.
  return sameKind && event.BaseEvent::Equals(other) && OwnFields(event) == OwnFields(*sameKind);
}

}  // namespace

void BaseEvent::ReadCommonFields(JsonReader& reader) {
  reader.Read("pk", pk);
  reader.Read("ignored", ignored);
  reader.Read("inserted", inserted);
  reader.Read("approved", approved);
  reader.Read("value", value);
}

bool BaseEvent::Equals(const BaseEvent* other) const { return other && CommonFields(*this) == CommonFields(*other); }

// Changes to valueDV reach the text only here. The text is in US form whatever the profile's
// locale, so this and OnAfterDeserialize have to agree on the format.
void BaseEvent::OnBeforeSerialize() { value = ProfileLocale::AsCurrencyNoSymbolUSLocale(valueDV); }

void BaseEvent::OnAfterDeserialize() { ProfileLocale::TryParseUSLocaleDecimal(value, valueDV); }

TQDate BaseEvent::Inserted() const {
  return m_inserted.Get([this] { return FamilyDateOf(inserted); });
}

void AllowanceEvent::Read(JsonReader& reader) {
  ReadCommonFields(reader);
  reader.Read("code", code);
  reader.Read("level", level);
  reader.Read("desc", desc);
  reader.Read("whole", whole);
  reader.Read("approvetype", approvetype);
  reader.Read("accountpk", accountpk);
  reader.Read("otheraccountpk", otheraccountpk);
  reader.Read("parentallowanceeventpk", parentallowanceeventpk);
  reader.Read("parentchoreeventpk", parentchoreeventpk);
  // Has to come last, since it parses the `value` and `whole` texts read above.
  OnAfterDeserialize();
}

BaseEventPtr AllowanceEvent::Clone() const { return std::make_shared<AllowanceEvent>(*this); }

// A daily allowance is booked once the day that earned it is over.
std::optional<TQDate> AllowanceEvent::GetDisplayDate() const {
  // Only the display moves: a daily allowance inserted on 5 June is listed on 4 June, while
  // GetAdjustmentDate still gives 5 June.
  return code == EventCodes::DAILY_ALLOWANCE ? Inserted() - 1 : Inserted();
}

bool AllowanceEvent::Equals(const BaseEvent* other) const { return AreEqual(*this, other); }

void AllowanceEvent::OnBeforeSerialize() {
  BaseEvent::OnBeforeSerialize();
  whole = ProfileLocale::AsCurrencyNoSymbolUSLocale(wholeDV);
}

void AllowanceEvent::OnAfterDeserialize() {
  BaseEvent::OnAfterDeserialize();
  ProfileLocale::TryParseUSLocaleDecimal(whole, wholeDV);
}

Decimal AllowanceEvent::GetAdjustment() const {
  // Payments count only once approved, the other value adjustments at once: with a valueDV of 5
  // and no approval, a WEEKLY_ALLOWANCE gives 0 and a REWARD gives 5.
  return IsValueAdjustment() || (IsAllowancePayment() && IsApproved()) ? valueDV : 0;
}

bool AllowanceEvent::HasPossibleAdjustment() const {
  return IsAllowancePayment() ? HasValue() : IsValueAdjustment() && !valueDV.IsZero();
}

Decimal AllowanceEvent::GetPossibleAdjustment() const {
  // A payment offers its full amount: with a wholeDV of 10 and a valueDV of 7 this gives 10, while
  // GetAdjustment gives 7 after approval.
  if (IsAllowancePayment() && wholeDV > 0) return wholeDV;
  return IsValueAdjustment() ? valueDV : 0;
}

int AllowanceEvent::ParentEventPk() const {
  // An allowance parent wins over a chore parent, and a key of 0 or less counts as none.
  if (parentallowanceeventpk > 0) return parentallowanceeventpk;
  return parentchoreeventpk > 0 ? parentchoreeventpk : -1;
}

bool AllowanceEvent::IsAllowancePayment() const {
  using enum EventCodes;
  return code == DAILY_ALLOWANCE || code == WEEKLY_ALLOWANCE || code == MONTHLY_ALLOWANCE;
}

bool AllowanceEvent::IsValueAdjustment() const {
  using enum EventCodes;
  // Shares no code with IsAllowancePayment. Codes in neither group, such as EDIT_DAILY and
  // PUNISH_LEVEL, leave the balance alone.
  return code == EDIT_TOTAL || code == SPEND || code == REWARD || code == PUNISH_TOTAL || code == AUTO_TRANSFER ||
         code == MANUAL_TRANSFER;
}

void ChoreEvent::Read(JsonReader& reader) {
  ReadCommonFields(reader);
  reader.Read("image", image);
  reader.Read("done", done);
  reader.Read("choretype", choretype);
  m_date.Set(reader.ReadDate("date", date));
  m_endDate.Set(reader.ReadDate("enddate", enddate));
  reader.Read("choredesc", choredesc);
  reader.Read("choredefinitionpk", choredefinitionpk);
  reader.Read("choreassignmentpk", choreassignmentpk);
  reader.Read("allowancepk", allowancepk);
  reader.Read("chorename", chorename);
  reader.Read("order", order);
  reader.Read("theme", theme);
  reader.Read("donedate", donedate);
  reader.Read("donebypk", donebypk);
  reader.Read("imageDone", imageDone);
  reader.Read("groupid", groupid);
  OnAfterDeserialize();
}

BaseEventPtr ChoreEvent::Clone() const { return std::make_shared<ChoreEvent>(*this); }

bool ChoreEvent::Equals(const BaseEvent* other) const { return AreEqual(*this, other); }

// An unapproved reward worth 3 has a possible adjustment of 3 but an adjustment of 0; approval
// makes both 3.
Decimal ChoreEvent::GetAdjustment() const { return IsApproved() ? GetPossibleAdjustment() : 0; }

bool ChoreEvent::HasPossibleAdjustment() const { return !GetPossibleAdjustment().IsZero(); }

Decimal ChoreEvent::GetPossibleAdjustment() const { return IsRewardOrUpForGrabs() ? valueDV : 0; }

std::optional<TQDate> ChoreEvent::GetAdjustmentDate() const {
  // A required chore moves no money, so it has no such day. Other chores fall back to the start of
  // their span until they are done.
  if (choretype == ChoreTypes::Required) return std::nullopt;
  return DoneDate().value_or(Date());
}

bool ChoreEvent::IsRewardOrUpForGrabs() const {
  return choretype == ChoreTypes::Reward || choretype == ChoreTypes::UpForGrabs;
}

TQDate ChoreEvent::GetDate() const { return TQDate::FromIsoDateString(date).value_or(TQDate()); }

TQDate ChoreEvent::Date() const { return m_date.Get(date); }

TQDate ChoreEvent::EndDate() const { return m_endDate.Get(enddate); }

std::optional<TQDate> ChoreEvent::DoneDate() const {
  return m_doneDate.Get([this] {
    const auto day = TQDate::FromIsoDateString(donedate);
    // Text that names no day leaves the chore without a done date.
    return day ? IntoSpan(*day) : day;
  });
}

std::optional<TQDate> ChoreEvent::EventDate() const {
  // Checked before anything is kept, so a call without a profile does not fix the answer for later
  // ones.
  if (DoneDate() || !CurrentProfile()) return DoneDate();
  // Today is taken at the first such call and kept from then on.
  return m_openDate.Get([this] { return IntoSpan(FamilyToday()); });
}

// For a span of 3 to 5 June, 1 June becomes 3 June, 9 June becomes 5 June and 4 June stays.
TQDate ChoreEvent::IntoSpan(const TQDate& day) const { return day < Date() ? Date() : std::min(day, EndDate()); }

void AllowanceDayTotal::Read(JsonReader& reader) {
  reader.Read("pk", pk);
  reader.Read("accountpk", accountpk);
  m_date.Set(reader.ReadDate("date", date));
  reader.Read("start", start);
  reader.Read("total", total);
  OnAfterDeserialize();
}

// The counterpart of OnAfterDeserialize: without it, changes to startDV and totalDV would not show
// in the texts.
void AllowanceDayTotal::OnBeforeSerialize() {
  start = ProfileLocale::AsCurrencyNoSymbolUSLocale(startDV);
  total = ProfileLocale::AsCurrencyNoSymbolUSLocale(totalDV);
}

void AllowanceDayTotal::OnAfterDeserialize() {
  ProfileLocale::TryParseUSLocaleDecimal(start, startDV);
  ProfileLocale::TryParseUSLocaleDecimal(total, totalDV);
}

TQDate AllowanceDayTotal::Date() const { return m_date.Get(date); }

}  // namespace kelvo
