/*
 * Fills the payload structs from the "data" of an answer, each field from the key of the same
 * name. Single records go through ReadIfKeyed, which is also given the name of the record's own
 * key field: "allowancepk" for a child and "pk" for the other records. Lists and plain values go
 * through Read.
 */
#include "model/payloads.h"

#include "model/json_reader.h"

namespace kelvo {

void AllowancePkData::Read(JsonReader& reader) { reader.Read("allowancepk", allowancepk); }

void AllowanceData::Read(JsonReader& reader) { reader.ReadIfKeyed("allowance", allowance, "allowancepk"); }

void ChoreAssignmentsData::Read(JsonReader& reader) { reader.Read("choreassignments", choreassignments); }

void ChoreAssignmentPkData::Read(JsonReader& reader) { reader.Read("choreassignmentpk", choreassignmentpk); }

void ChoreAssignmentData::Read(JsonReader& reader) {
  reader.ReadIfKeyed("allowance", allowance, "allowancepk");
  reader.ReadIfKeyed("choreassignment", choreassignment, "pk");
  reader.ReadIfKeyed("choredefinition", choredefinition, "pk");
}

void ChoreDefinitionsData::Read(JsonReader& reader) { reader.Read("choredefinitions", choredefinitions); }

void ChoreDefinitionPkData::Read(JsonReader& reader) { reader.Read("choredefinitionpk", choredefinitionpk); }

void ChoreDefinitionData::Read(JsonReader& reader) { reader.ReadIfKeyed("choredefinition", choredefinition, "pk"); }

// An answer has room for one chore event and for a list of them, and likewise for one child and
// for several, so a caller has to look at both forms.
void ChoreEventData::Read(JsonReader& reader) {
  reader.ReadIfKeyed("choreevent", choreevent, "pk");
  reader.Read("choreevents", choreevents);
  reader.ReadIfKeyed("allowance", allowance, "allowancepk");
  reader.Read("allowances", allowances);
  reader.Read("daytotals", daytotals);
  reader.Read("choreeventremovedpk", choreeventremovedpk);
}

void EventsData::Read(JsonReader& reader) {
  reader.ReadIfKeyed("allowance", allowance, "allowancepk");
  reader.Read("events", events);
  reader.Read("choreevents", choreevents);
  reader.Read("daytotals", daytotals);
}

// Here "allowances" holds EventsData, each a child together with its history. In
// MultiChoreAssignmentData the same key holds the bare children, so the two structs cannot stand
// in for each other.
void EventsAndChoreAssignmentsData::Read(JsonReader& reader) {
  reader.Read("choreassignments", choreassignments);
  reader.Read("allowances", allowances);
}

void MultiChoreAssignmentData::Read(JsonReader& reader) {
  reader.Read("choreassignments", choreassignments);
  reader.Read("allowances", allowances);
}

void QCSAssignee::Read(JsonReader& reader) {
  reader.Read("a", a);
  reader.Read("k", k);
}

void QCSScheduleDay::Read(JsonReader& reader) {
  reader.Read("day", day);
  reader.Read("assignees", assignees);
}

// "assignees" means two things in this document: here it lists the children's keys, while inside a
// day it lists occurrences that point into this list. With the keys 41 and 57 here, an occurrence
// whose `a` is 1 belongs to child 57.
void QCSSchedule::Read(JsonReader& reader) {
  reader.Read("sequence", sequence);
  reader.Read("datestart", datestart);
  reader.Read("days", days);
  reader.Read("assignees", assignees);
  reader.Read("schedule", schedule);
}

void ImageSearchElement::Read(JsonReader& reader) {
  reader.Read("image", image);
  reader.Read("thumb", thumb);
}

void CodeData::Read(JsonReader& reader) { reader.Read("code", code); }

}  // namespace kelvo
