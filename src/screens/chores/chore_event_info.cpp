/*
 * Builds the dated chore records that the lists show and check off. Both Make overloads go through
 * MakeFrom for the fields that a stored instance and an assignment share, then add their own.
 * CreateChoresForDays files one child's records by day in two passes, stored instances first, so
 * that the pass over scheduled periods can see what is already there. MakeNextChore builds a
 * single record outside that map. Each record carries the caller's callback, which OnChoreDone
 * runs.
 */
#include "screens/chores/chore_event_info.h"

#include <algorithm>

#include "model/allowance.h"
#include "model/chore_assignment.h"
#include "model/events.h"

namespace kelvo {

namespace {

// Turns an empty string into no value, so that DoneDate and ImageDone test and compare as unset.
std::optional<QString> UnlessEmpty(const QString& text) {
  return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// What a stored instance and an assignment both say of their chore, under the same names.
template <typename Record>
std::shared_ptr<ChoreEventInfo> MakeFrom(const Record& record, int allowancepk, ChoreEventInfo::WhenType when,
                                         ChoreEventInfo::DoneAction onDone) {
  auto info = std::make_shared<ChoreEventInfo>();
  info->AllowancePk = allowancepk;
  info->ChoreDefinitionPk = record.choredefinitionpk;
  info->ChoreName = record.chorename;
  info->ChoreDesc = record.choredesc;
  info->ChoreType = record.choretype;
  info->Value = record.valueDV;
  info->Image = record.image;
  info->Order = record.order;
  info->When = when;
  info->Theme = record.theme;
  info->OnDoneAction = std::move(onDone);
  return info;
}

}  // namespace

std::shared_ptr<ChoreEventInfo> ChoreEventInfo::Make(const ChoreEvent& instance, int allowancepk, WhenType when,
                                                     DoneAction onDone) {
  auto info = MakeFrom(instance, allowancepk, when, std::move(onDone));
  info->ChoreEventPk = instance.pk;
  info->ChoreAssignmentPk = instance.choreassignmentpk;
  info->Date = instance.date;
  info->EndDate = instance.enddate;
  // Only a stored 1 counts as done or approved; any other number reads as false.
  info->Done = instance.done == 1;
  info->Approved = instance.approved == 1;
  info->DoneDate = UnlessEmpty(instance.donedate);
  info->DoneByPk = instance.donebypk;
  info->ImageDone = UnlessEmpty(instance.imageDone);
  return info;
}

std::shared_ptr<ChoreEventInfo> ChoreEventInfo::Make(const ChoreAssignment& assignment, const TQDate& start,
                                                     const TQDate& end, int allowancepk, WhenType when,
                                                     DoneAction onDone) {
  // Leaves ChoreEventPk at -1 and Done and Approved at false, their defaults, since nothing is
  // stored for this period.
  auto info = MakeFrom(assignment, allowancepk, when, std::move(onDone));
  info->ChoreAssignmentPk = assignment.pk;
  info->Date = start.ToIsoDateString();
  info->EndDate = end.ToIsoDateString();
  return info;
}

bool ChoreEventInfo::Equals(const ChoreEventInfo* other) const {
  if (!other) return false;
  return AllowancePk == other->AllowancePk && ChoreEventPk == other->ChoreEventPk &&
         ChoreAssignmentPk == other->ChoreAssignmentPk && ChoreDefinitionPk == other->ChoreDefinitionPk &&
         ChoreName == other->ChoreName && ChoreDesc == other->ChoreDesc && ChoreType == other->ChoreType &&
         Value == other->Value && Date == other->Date && EndDate == other->EndDate && Done == other->Done &&
         Approved == other->Approved && Image == other->Image && Order == other->Order && When == other->When &&
         Theme == other->Theme && DoneDate == other->DoneDate && DoneByPk == other->DoneByPk &&
         ImageDone == other->ImageDone && CheckedDate == other->CheckedDate;
}

int ChoreEventInfo::CompareTo(const ChoreEventInfo* other) const {
  if (!other) return 1;
  // Compared and not subtracted, so far-apart orders can't overflow: 2 against 5 gives -1, equal
  // orders give 0.
  return Order < other->Order ? -1 : Order > other->Order ? 1 : 0;
}

void ChoreEventInfo::OnChoreDone() {
  if (OnDoneAction) OnDoneAction(*this);
}

ChoreEventInfo::WhenType GetWhenType(const TQDate& day, const TQDate& today) {
  if (today > day) return ChoreEventInfo::WhenType::PAST;
  if (today < day) return ChoreEventInfo::WhenType::FUTURE;
  return ChoreEventInfo::WhenType::TODAY;
}

ChoreDays CreateChoresForDays(const Allowance& child, const TQDate& today, const ChoreEventInfo::DoneAction& onDone) {
  ChoreDays result;
  // With today the 10th, the range starts as the 3rd to the 17th; a chore on the 20th moves
  // lastDay to the 20th, and one on the 12th moves neither end.
  result.firstDay = today - 7;
  result.lastDay = today + 7;
  const auto widen = [&result](const TQDate& day) {
    result.firstDay = std::min(result.firstDay, day);
    result.lastDay = std::max(result.lastDay, day);
  };

  for (const auto& instance : child.ChoreEvents) {
    // Only an open instance while nobody is signed in has no day; it has nowhere to go.
    const auto day = instance ? instance->GetDisplayDate() : std::nullopt;
    if (!day) continue;
    widen(*day);
    result.days[*day].push_back(ChoreEventInfo::Make(*instance, child.allowancepk, GetWhenType(*day, today), onDone));
  }

  for (const auto& assignment : child.ChoreAssignments) {
    if (!assignment || assignment->IsPaused()) continue;
    for (const auto& period : assignment->assigned) {
      if (!period) continue;
      const TQDate start = period->startDate;
      const TQDate end = start + period->k;
      // Past this line start is today or later, so the record made below is TODAY or FUTURE, never
      // PAST.
      if (start < today) continue;
      widen(start);
      // The lookup may add an empty list, but the list always ends with an entry: either it held
      // one already or the push below adds it. HasChores relies on that, as it only looks for the
      // key.
      auto& list = result.days[start];
      // Sees records added by this loop too, so two periods of one assignment with the same start
      // give one row.
      const bool filed = std::any_of(list.begin(), list.end(), [&assignment](const ChoreEventInfoPtr& info) {
        return info->ChoreAssignmentPk == assignment->pk;
      });
      if (filed) continue;
      list.push_back(
          ChoreEventInfo::Make(*assignment, start, end, child.allowancepk, GetWhenType(start, today), onDone));
    }
  }
  return result;
}

ChoreEventInfoPtr MakeNextChore(const Allowance& child, const TQDate& today, ChoreEventInfo::DoneAction onDone) {
  if (!child.nextchore) return nullptr;
  // Marked TODAY whatever date the record itself carries.
  auto info =
      ChoreEventInfo::Make(*child.nextchore, child.allowancepk, ChoreEventInfo::WhenType::TODAY, std::move(onDone));
  info->CheckedDate = today;
  return info;
}

}  // namespace kelvo
