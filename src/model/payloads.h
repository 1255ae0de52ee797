#pragma once

#include <QString>
#include <vector>

#include "model/allowance.h"
#include "model/chore_definition.h"

// What the service's answers carry under "data". A single record may be absent; a list never holds a null.

namespace kelvo {

struct AllowancePkData {
  void Read(JsonReader& reader);

  int allowancepk = 0;
};

struct AllowanceData {
  void Read(JsonReader& reader);

  AllowancePtr allowance;
};

struct ChoreAssignmentsData {
  void Read(JsonReader& reader);

  std::vector<ChoreAssignmentPtr> choreassignments;
};

struct ChoreAssignmentPkData {
  void Read(JsonReader& reader);

  int choreassignmentpk = 0;
};

struct ChoreAssignmentData {
  void Read(JsonReader& reader);

  AllowancePtr allowance;
  ChoreAssignmentPtr choreassignment;
  ChoreDefinitionPtr choredefinition;
};

struct ChoreDefinitionsData {
  void Read(JsonReader& reader);

  std::vector<ChoreDefinitionPtr> choredefinitions;
};

struct ChoreDefinitionPkData {
  void Read(JsonReader& reader);

  int choredefinitionpk = 0;
};

struct ChoreDefinitionData {
  void Read(JsonReader& reader);

  ChoreDefinitionPtr choredefinition;
};

struct ChoreEventData {
  void Read(JsonReader& reader);

  ChoreEventPtr choreevent;
  std::vector<ChoreEventPtr> choreevents;
  AllowancePtr allowance;
  std::vector<AllowancePtr> allowances;
  std::vector<AllowanceDayTotalPtr> daytotals;
  int choreeventremovedpk = 0;
};

// One child with its recent history.
struct EventsData {
  void Read(JsonReader& reader);

  AllowancePtr allowance;
  std::vector<AllowanceEventPtr> events;
  std::vector<ChoreEventPtr> choreevents;
  std::vector<AllowanceDayTotalPtr> daytotals;
};

struct EventsAndChoreAssignmentsData {
  void Read(JsonReader& reader);

  std::vector<ChoreAssignmentPtr> choreassignments;
  std::vector<EventsData> allowances;
};

struct MultiChoreAssignmentData {
  void Read(JsonReader& reader);

  std::vector<ChoreAssignmentPtr> choreassignments;
  // All of the family's children.
  std::vector<AllowancePtr> allowances;
};

// One occurrence in a schedule preview.
struct QCSAssignee {
  void Read(JsonReader& reader);

  // An index into the schedule's `assignees`, as the service sent it.
  int a = 0;
  // The further days that it spans.
  int k = 0;
};

struct QCSScheduleDay {
  void Read(JsonReader& reader);

  // Counted from the schedule's `datestart`.
  int day = 0;
  std::vector<QCSAssignee> assignees;
};

// The preview of a chore group's coming days.
struct QCSSchedule {
  void Read(JsonReader& reader);

  // The number that the request carried.
  int sequence = 0;
  QString datestart;
  int days = 0;
  // The children's keys, one for each row.
  std::vector<int> assignees;
  std::vector<QCSScheduleDay> schedule;
};

// The addresses of a picture found on the web and of its thumbnail.
struct ImageSearchElement {
  void Read(JsonReader& reader);

  QString image;
  QString thumb;
};

struct CodeData {
  void Read(JsonReader& reader);

  QString code;
};

}  // namespace kelvo
