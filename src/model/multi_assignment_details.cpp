/*
 * Turns a chore's settings and its list of children into the JSON text that the service takes, for
 * one chore group or for several under "groups". The constructor copies the settings out of one
 * assignment, and both ToJsonString methods go through the same ToJson, so a group looks the same
 * alone and in a list. A child's reward is held twice, as text for the wire and as a Decimal for
 * the app: reading fills the number from the text, and writing fills the text from the number.
 */
#include "model/multi_assignment_details.h"

#include <nlohmann/json.hpp>

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/profile_locale.h"

namespace kelvo {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const MultiAssignmentDetails& group) {
  Json assignees = Json::array();
  // Each child is taken by value, since OnBeforeSerialize writes to it and the group is const. The
  // reward that is sent is thus made from `rewardDV`, whatever text `reward` held.
  for (AssigneeInfo assignee : group.assignees) {
    assignee.OnBeforeSerialize();
    assignees.push_back({{"allowancepk", assignee.allowancepk}, {"reward", assignee.reward.toStdString()}});
  }
  return {
      {"assignees", assignees},
      {"groupid", group.groupid},
      {"chorename", group.chorename.toStdString()},
      {"choredesc", group.choredesc.toStdString()},
      {"paused", group.paused},
      {"choretype", group.choretype},
      {"keepundone", group.keepundone},
      {"keepmaxdays", group.keepmaxdays},
      {"repeattype", group.repeattype},
      {"repeatperiod", group.repeatperiod},
      {"theme", group.theme},
      {"start", group.start.toStdString()},
      {"rotoffset", group.rotoffset},
      {"rotperiod", group.rotperiod},
      {"offsets", group.offsets},
      {"imagepath", group.imagepath.toStdString()},
      {"scheduletype", group.scheduletype},
      {"firstweekday", group.firstweekday},
  };
}

}  // namespace

void AssigneeInfo::Read(JsonReader& reader) {
  reader.Read("allowancepk", allowancepk);
  reader.Read("reward", reward);
  // Must follow the reading of "reward", whose text it parses.
  OnAfterDeserialize();
}

void AssigneeInfo::OnBeforeSerialize() { reward = ProfileLocale::AsCurrencyNoSymbolUSLocale(rewardDV); }

// The outcome of the parsing is not looked at: text that is no number leaves a reward of 0.
void AssigneeInfo::OnAfterDeserialize() { ProfileLocale::TryParseUSLocaleDecimal(reward, rewardDV); }

// The group's key comes along with the settings, so details built from an assignment of an
// existing group address that same group.
MultiAssignmentDetails::MultiAssignmentDetails(std::vector<AssigneeInfo> children, const ChoreAssignment& assignment)
    : assignees(std::move(children)),
      groupid(assignment.groupid),
      chorename(assignment.chorename),
      choredesc(assignment.choredesc),
      paused(assignment.IsPaused()),
      choretype(assignment.choretype),
      keepundone(assignment.keepundone),
      keepmaxdays(assignment.keepmaxdays),
      repeattype(assignment.repeattype),
      repeatperiod(assignment.repeatperiod),
      theme(assignment.theme),
      start(assignment.start),
      rotoffset(assignment.rotoffset),
      rotperiod(assignment.rotperiod),
      offsets(assignment.offsets),
      imagepath(assignment.image),
      scheduletype(assignment.scheduletype),
      firstweekday(assignment.firstweekday) {}

QString MultiAssignmentDetails::ToJsonString() const { return ToJsonText(ToJson(*this)); }

QString MultipleMultiAssignmentDetails::ToJsonString() const {
  Json list = Json::array();
  for (const MultiAssignmentDetails& group : groups) list.push_back(ToJson(group));
  return ToJsonText({{"groups", list}});
}

}  // namespace kelvo
