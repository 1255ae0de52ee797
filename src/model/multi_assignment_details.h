#pragma once

#include <QString>
#include <vector>

#include "model/chore_assignment.h"

namespace kelvo {

// One child of a chore group, with that child's reward.
struct AssigneeInfo {
  void Read(JsonReader& reader);
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  int allowancepk = -1;
  Uncopied<QString> reward = {};
  Decimal rewardDV = 0;
};

// The document that creates, changes or deletes a chore group: one chore given to several children.
struct MultiAssignmentDetails {
  // The chore's settings come from `assignment`; for a row of the chart or the grid, that is its first one.
  MultiAssignmentDetails(std::vector<AssigneeInfo> children, const ChoreAssignment& assignment);

  QString ToJsonString() const;

  // Empty takes the chore away from every child.
  std::vector<AssigneeInfo> assignees;
  // -1 asks for a new group.
  int groupid;
  QString chorename;
  QString choredesc;
  bool paused;
  ChoreTypes choretype;
  int keepundone;
  int keepmaxdays;
  ChoreScheduleRepeatType repeattype;
  int repeatperiod;
  int theme;
  QString start;
  int rotoffset;
  ChoreRotPeriod rotperiod;
  std::vector<int> offsets;
  QString imagepath;
  ChoreScheduleTypes scheduletype;
  int firstweekday;
};

// Several chore groups that are saved together.
struct MultipleMultiAssignmentDetails {
  bool IsEmtpy() const { return groups.empty(); }
  QString ToJsonString() const;

  std::vector<MultiAssignmentDetails> groups;
};

}  // namespace kelvo
