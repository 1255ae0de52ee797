/*
 * Loads the children's history and chores, and merges the answers to chore changes into the held
 * records. Each request passes the server a merge step that looks children up again by key, since
 * the list may have been replaced while the request was under way. Answers that bring children go
 * through SetAllowances first, and assignments are handed out afterwards to the records then in
 * the list. SetChoreEvent and SetChoreEventDoneImage call the caller's success themselves, because
 * they have a chore event to pass on.
 */
#include <algorithm>

#include "core/allowances_manager.h"
#include "core/merge_then.h"
#include "model/collections.h"
#include "platform/jpeg.h"
#include "platform/log.h"
#include "service/allowance_server.h"

namespace kelvo {

void AllowancesManager::LoadEvents(const AllowancePtr& allowance, Callback<> onSuccess, FailureCallback onFailure) {
  const int pk = allowance->allowancepk;
  // Remembers which record was held when the request left. A different pointer on arrival shows
  // that the child has been replaced in between.
  const auto merge = [this, allowance, pk, heldThen = GetAllowance(pk)](const EventsArraysResponse& response) {
    if (!response.hasData) return;
    const EventsData& data = response.data;
    SetLoadedEvents(*allowance, data);

    // The caller may have passed the held record itself, which is then already filled, or a copy,
    // in which case the held one needs filling too. It is null if the child has gone.
    if (const AllowancePtr held = GetAllowance(pk); held && held != allowance) {
      // An answer that a later change has overtaken would pass for the whole ledger with that change missing.
      const bool isOvertaken = held != heldThen && data.allowance && data.allowance->updated < held->updated;
      if (!isOvertaken) {
        // The two records get separate entries, so editing one ledger leaves the other alone.
        // SetLoadedEvents doesn't read the child, hence the null.
        SetLoadedEvents(*held, {nullptr, CopiesOf(data.events), CopiesOf(data.choreevents), CopiesOf(data.daytotals)});
      }
    }
    emit EventsUpdated(pk);
  };
  m_server.AllowanceGetEvents(pk, MergeThen<EventsArraysResponse>(this, onSuccess, merge), onFailure);
}

void AllowancesManager::LoadChoreAssignments(const AllowancePtr& allowance, Callback<> onSuccess,
                                             FailureCallback onFailure) {
  const int pk = allowance->allowancepk;
  const auto merge = [this, allowance, pk](const ChoreAssignmentArrayResponse& response) {
    if (!response.hasData) return;
    // When the caller passed the held record, both entries are the same object, and the second
    // round merely fills it again with fresh copies.
    for (const AllowancePtr& child : {allowance, GetAllowance(pk)}) {
      if (!child) continue;
      child->ChoreAssignments = CopiesOf(response.data.choreassignments);
      child->IsAssignmentsLoad = true;
    }
    emit AssignmentsRefreshed(pk);
  };
  m_server.AllowanceGetChoreAssignments(pk, MergeThen<ChoreAssignmentArrayResponse>(this, onSuccess, merge), onFailure);
}

void AllowancesManager::LoadAllChoreAssignments(Callback<> onSuccess, FailureCallback onFailure) {
  const auto merge = [this](const ChoreAssignmentArrayResponse& response) {
    if (response.hasData) DistributeAssignments(response.data.choreassignments, Announce::Assignments);
  };
  m_server.GetAllChoreAssignments(MergeThen<ChoreAssignmentArrayResponse>(this, onSuccess, merge), onFailure);
}

void AllowancesManager::LoadAllEventsAndChoreAssignments(Callback<> onSuccess, FailureCallback onFailure) {
  using Response = EventsAndChoreAssignmentArrayResponse;
  const auto merge = [this](const Response& response) {
    if (!response.hasData) return;
    std::vector<AllowancePtr> children;
    for (const EventsData& entry : response.data.allowances) {
      // One entry without a child abandons the whole answer. This loop touches only the answer's
      // own records, so the held list is still as it was.
      if (!entry.allowance) return;
      SetLoadedEvents(*entry.allowance, entry);
      children.push_back(entry.allowance);
    }
    // The list must be in place first, because DistributeAssignments finds the children by key in
    // it.
    SetAllowances(std::move(children));
    DistributeAssignments(response.data.choreassignments, Announce::AssignmentsAndEvents);
  };
  m_server.GetAllEventsAndChoreAssignments(MergeThen<Response>(this, onSuccess, merge), onFailure);
}

void AllowancesManager::SetChoreEvent(int allowancePk, const ChoreEventDetails& details, const QImage& donePhoto,
                                      ChoreEventCallback onSuccess, FailureCallback onFailure) {
  const auto merge = [this, allowancePk, onSuccess](const ChoreEventResponse& response) {
    if (!response.hasData) return onSuccess(nullptr);
    // Copies the list but not the records. A child that the answer brings replaces the old one
    // only in this copy, so SetAllowances can still compare the two.
    std::vector<AllowancePtr> children = m_listAllowances;
    const ChoreEventPtr result = MergeChoreEvents(children, allowancePk, response.data);
    SetAllowances(std::move(children));
    onSuccess(result);
  };
  m_server.SetChoreEvent(allowancePk, details, EncodeJpeg(donePhoto), {this, merge}, onFailure);
}

void AllowancesManager::SetChoreEventDoneImage(int allowancePk, const ChoreEventDetails& details,
                                               const QImage& donePhoto, ChoreEventCallback onSuccess,
                                               FailureCallback onFailure) {
  const auto merge = [this, allowancePk, onSuccess](const ChoreEventResponse& response) {
    const ChoreEventPtr& event = response.data.choreevent;
    if (event) {
      // Changes the held record in place, so SetAllowances finds the same record in both lists and
      // has no older state to compare it with. EventsUpdated is what tells listeners about the
      // child's event.
      PutChoreEvent(m_listAllowances, event);
      SetAllowances(m_listAllowances);
      emit EventsUpdated(allowancePk);
    }
    onSuccess(event);
  };
  m_server.SetChoreEventDoneImage(allowancePk, details, EncodeJpeg(donePhoto), {this, merge}, onFailure);
}

void AllowancesManager::SetChoreOrder(int allowancePk, const std::vector<int>& assignmentPks, Callback<> onSuccess,
                                      FailureCallback onFailure) {
  const auto merge = [this, allowancePk, assignmentPks](const EmptyResponse&) {
    const AllowancePtr child = GetAllowance(allowancePk);
    if (!child) return;
    int order = 0;
    for (const int pk : assignmentPks) {
      const auto assignment = std::ranges::find(child->ChoreAssignments, pk, &ChoreAssignment::pk);
      // Only assignments that are found use up a number: with keys {7, 9, 4} and no 9, 7 gets 0
      // and 4 gets 1. Those not named keep their order, and the list itself isn't rearranged.
      if (assignment != child->ChoreAssignments.end()) (*assignment)->order = order++;
    }
    emit AssignmentsRefreshed(allowancePk);
  };
  m_server.SetChoreOrder(allowancePk, assignmentPks, MergeThen<EmptyResponse>(this, onSuccess, merge), onFailure);
}

void AllowancesManager::SetSingleMultiChoreAssignment(const MultiAssignmentDetails& details,
                                                      const std::optional<QByteArray>& bytesImage, Callback<> onSuccess,
                                                      FailureCallback onFailure) {
  m_server.SetSingleMultiAssignment(details, bytesImage, TakeChoreGroups(onSuccess), onFailure);
}

void AllowancesManager::SetMultipleMultiChoreAssignments(const MultipleMultiAssignmentDetails& details,
                                                         Callback<> onSuccess, FailureCallback onFailure) {
  m_server.SetMultipleMultiAssignments(details, TakeChoreGroups(onSuccess), onFailure);
}

ChoreEventPtr AllowancesManager::MergeChoreEvents(std::vector<AllowancePtr>& children, int allowancePk,
                                                  const ChoreEventData& data) {
  // A single child takes precedence over the list. The children go in before the events, so that
  // the later steps, which search by key, write to the new records.
  for (const AllowancePtr& child : data.allowance ? std::vector{data.allowance} : data.allowances) {
    // A child that the list doesn't hold is passed over, not added.
    Replace(children, child, Caches::Keep);
  }

  ChoreEventPtr result = data.choreevent;
  if (result) {
    Log::Debug("imagedone " + result->imageDone);
    PutChoreEvent(children, result);
  }
  for (const ChoreEventPtr& event : data.choreevents) {
    // The last listed event of this child wins, even over the single event above. For child 3,
    // events {21 of child 3, 22 of child 4, 23 of child 3} give 23, while 22 is still stored with
    // child 4.
    if (event->allowancepk == allowancePk) {
      result = event;
      Log::Debug("imagedone 2" + event->imageDone);
    }
    PutChoreEvent(children, event);
  }

  if (const AllowancePtr child = Find(children, allowancePk)) {
    // Comes after the events are stored, so a removed event doesn't stay even if the same answer
    // also lists it. Zero or less means that nothing was removed.
    if (const int removed = data.choreeventremovedpk; removed > 0) {
      std::erase_if(child->ChoreEvents, [removed](const ChoreEventPtr& event) { return event->pk == removed; });
    }
    // Empty totals leave the earlier ones standing.
    if (!data.daytotals.empty()) child->DayTotals = data.daytotals;
  }
  return result;
}

// Finds the child by the event's own key, not the caller's, and does nothing if that child isn't
// held. A known event keeps its place in the list; a new one goes to the end.
void AllowancesManager::PutChoreEvent(const std::vector<AllowancePtr>& children, const ChoreEventPtr& event) {
  const AllowancePtr child = Find(children, event->allowancepk);
  if (!child) return;
  const auto old = std::ranges::find(child->ChoreEvents, event->pk, &ChoreEvent::pk);
  if (old != child->ChoreEvents.end()) {
    *old = event;
  } else {
    child->ChoreEvents.push_back(event);
  }
}

void AllowancesManager::DistributeAssignments(const std::vector<ChoreAssignmentPtr>& assignments, Announce announce) {
  // Every child is marked before the first event, or a listener would find the others missing and load them again.
  for (const AllowancePtr& child : m_listAllowances) {
    // A child that gets no assignment below ends up empty but loaded, which tells "has none" from
    // "not asked yet".
    child->ChoreAssignments.clear();
    child->IsAssignmentsLoad = true;
  }
  for (const ChoreAssignmentPtr& assignment : assignments) {
    if (const AllowancePtr child = GetAllowance(assignment->allowancepk)) child->ChoreAssignments.push_back(assignment);
  }
  // Walks a copy of the keys, because a listener may replace the list during the loop.
  for (const int pk : AllowancePKs()) {
    emit AssignmentsRefreshed(pk);
    if (announce == Announce::AssignmentsAndEvents) emit EventsUpdated(pk);
  }
}

Callback<const MultiChoreAssignmentResponse&> AllowancesManager::TakeChoreGroups(Callback<> onSuccess) {
  return MergeThen<MultiChoreAssignmentResponse>(this, onSuccess, [this](const MultiChoreAssignmentResponse& response) {
    // A family with chores has children, so an answer without any has left them out.
    if (response.data.allowances.empty()) return;
    // Swaps the records before filling them. The other way round, the assignments would land in
    // records that are about to be replaced.
    SetAllowances(response.data.allowances);
    DistributeAssignments(response.data.choreassignments, Announce::Assignments);
  });
}

}  // namespace kelvo
