/*
 * Serves the requests about chores: groups of assignments, their calendar, the library of
 * definitions and the instances that children check off. Handlers turn the form into a Group or
 * find a stored record, then hand it to the rules for saving, ticking or approving. Reading goes
 * on after a fault, which is kept in the call's status, so handlers test that status before they
 * save what was read. Answers are built last, because Present ends the changing.
 */
#include <QUrl>

#include "devserver/requests/routes.h"
#include "devserver/rules/approvals.h"
#include "devserver/rules/chores.h"

namespace kelvo::devserver {
namespace {

Schedule ReadSchedule(const Reader& document) {
  Schedule schedule;
  schedule.repeat = document.Choice("repeattype", Repeat::Once, Repeat::Monthly);
  // A period of 0 is accepted and becomes 1, so a schedule never carries a period of 0.
  schedule.period = std::max(1, document.Number("repeatperiod", 0, 366));
  schedule.offsets = document.Numbers("offsets");
  schedule.firstWeekday = document.Number("firstweekday", 0, 6);
  schedule.start = document.Date("start");
  schedule.sharing = document.Choice("scheduletype", Sharing::AllTheSame, Sharing::Individual);
  schedule.rotation = document.Choice("rotperiod", Rotation::EachPeriod, Rotation::EachDay);
  schedule.rotationOffset = document.Number("rotoffset");
  schedule.keepUndone = document.Flag("keepundone");
  schedule.keepMaxDays = document.Number("keepmaxdays", 0, 366);
  return schedule;
}

// A chore can only take over a picture that one of the family's chores or library entries has.
QString OwnPicture(const Family& family, const QString& address) {
  // Only the path is compared, so scheme, host and query don't matter. An empty address gives an
  // empty result, whether or not some record without a picture matches it.
  const QString path = QUrl(address).path();
  const auto shows = [&](const auto& record) { return record.label.picture == path; };
  return std::ranges::any_of(family.groups, shows) || std::ranges::any_of(family.definitions, shows) ? path : QString();
}

// Returns a group even when the document is at fault: a negative reward or an empty name refuses
// the request but doesn't stop the reading. Callers must look at call.Ok() before saving the
// result.
Group ReadGroup(const Family& family, const Reader& document) {
  Group group;
  group.key = document.Number("groupid");
  for (const Reader& assignee : document.Objects("assignees")) {
    Assignment& assignment = group.assignments.emplace_back();
    assignment.child = assignee.Number("allowancepk");
    assignment.value = assignee.Amount("reward");
    document.Require(assignment.value >= 0);
  }
  group.label = {document.Text("chorename").trimmed(), document.OptionalText("choredesc"),
                 OwnPicture(family, document.OptionalText("imagepath")), document.Number("theme")};
  document.Require(!group.label.name.isEmpty());
  group.kind = document.Choice("choretype", ChoreKind::Required, ChoreKind::UpForGrabs);
  group.paused = document.Flag("paused");
  group.schedule = ReadSchedule(document);
  return group;
}

QJsonValue GroupsAnswer(Call& call) {
  const Presenter presenter = call.Present();
  return QJsonObject{{"allowances", presenter.Children()}, {"choreassignments", presenter.Assignments()}};
}

QJsonValue SaveOneGroup(Call& call) {
  Group group = ReadGroup(call.Data(), call.form.Document("jsondata"));
  // An upload replaces the picture that ReadGroup took over from "imagepath".
  if (const QString picture = call.TakePicture("image"); !picture.isEmpty()) group.label.picture = picture;
  if (call.Ok()) call.form.Check(SaveGroup(call.Changing(), group));
  return GroupsAnswer(call);
}

QJsonValue SaveGroups(Call& call) {
  // Groups are read and saved in turn, so a later one can take over a picture that an earlier one
  // brought along. After the first refusal the rest are still read but no longer saved.
  for (const Reader& document : call.form.Document("jsondata").Objects("groups")) {
    const Group group = ReadGroup(call.Data(), document);
    if (call.Ok()) call.form.Check(SaveGroup(call.Changing(), group));
  }
  return GroupsAnswer(call);
}

// Needs no sign-in: it reads nothing but the request.
QJsonValue Preview(Call& call) {
  const Reader document = call.form.Document("jsondata");
  const Schedule schedule = ReadSchedule(document);
  QJsonArray rows;
  // Occurrences gets just the number of rows, so it knows assignees by position and not by key.
  // The keys go back in the same order under "assignees", for the positions in "a" to be matched
  // with them.
  for (const Reader& assignee : document.Objects("assignees")) rows.push_back(assignee.Number("allowancepk"));
  const QDate start = call.form.Date("datestart");
  const int days = call.form.Number("days", 1, 366);
  const int sequence = call.form.Number("sequence");
  // Checked before the occurrences are worked out, which bounds the work to 100 assignees over 366
  // days.
  if (!call.form.Require(rows.size() <= 100)) return {};

  // The map puts the days in ascending order and leaves out those on which nothing starts.
  std::map<qint64, QJsonArray> byDay;
  for (const Occurrence& occurrence :
       Occurrences(schedule, static_cast<int>(rows.size()), start, start.addDays(days - 1))) {
    // Days are counted from the start date, and "k" is how many days the occurrence lasts beyond
    // its first. With a start on the 1st, an occurrence from the 3rd to the 5th is listed under
    // day 2 with a "k" of 2; one that ends the day it starts has 0.
    byDay[start.daysTo(occurrence.first)].push_back(
        QJsonObject{{"a", occurrence.assignee}, {"k", occurrence.first.daysTo(occurrence.last)}});
  }
  QJsonArray listed;
  for (const auto& [day, assignees] : byDay) listed.push_back(QJsonObject{{"day", day}, {"assignees", assignees}});
  return QJsonObject{{"sequence", sequence},
                     {"datestart", start.toString(Qt::ISODate)},
                     {"days", days},
                     {"assignees", rows},
                     {"schedule", listed}};
}

// The route for the whole family passes 0 as the child; ListChildAssignments passes a real key.
QJsonValue ListAssignments(Call& call, int child) {
  return QJsonObject{{"choreassignments", call.Present().Assignments(child)}};
}

QJsonValue ListChildAssignments(Call& call) {
  const Child* child = call.NamedChild();
  return child ? ListAssignments(call, child->key) : QJsonValue();
}

QJsonValue SetOrder(Call& call) {
  call.form.Require(call.form.Has("choreorder"));
  if (Child* child = call.NamedChild())
    call.form.Check(OrderChores(call.Data(), *child, call.form.Numbers("choreorder")));
  return {};
}

QJsonValue ListDefinitions(Call& call) { return QJsonObject{{"choredefinitions", call.Present().Definitions()}}; }

QJsonValue DeleteDefinition(Call& call) {
  const int key = call.form.Number("choredefinitionpk");
  // The count of erased entries doubles as the test: 0 means that no entry had the key. Groups
  // made from the definition aren't touched here.
  const auto removed =
      std::erase_if(call.Data().definitions, [key](const Definition& other) { return other.key == key; });
  call.form.Require(removed > 0, Status::NoSuchDefinition);
  return QJsonObject{{"choredefinitionpk", key}};
}

// Finds the instance by its own key if one is sent, and otherwise by assignment and date. Null
// means that the request has been refused, so callers just return.
Instance* NamedInstance(Call& call, Child& child) {
  const Reader& form = call.form;
  Instance* instance = form.Has("choreeventpk")
                           ? Find(child.instances, form.Number("choreeventpk"))
                           : InstanceOn(call.Changing(), child, form.Number("choreassignmentpk"), form.Date("date"));
  return form.Require(instance != nullptr, Status::NoSuchInstance) ? instance : nullptr;
}

// `checked` is a copy from before the change, since ticking or unticking can take the instance out
// of the child's list. It is looked up again by key, and if it is gone the answer names the key as
// removed.
QJsonValue CheckOffAnswer(Call& call, const Child& child, const Instance& checked) {
  const Presenter presenter = call.Present();
  QJsonObject answer{{"daytotals", presenter.Totals(child)}};
  const Instance* stored = Find(child.instances, checked.key);
  if (!stored) answer["choreeventremovedpk"] = checked.key;
  // The app takes a new photo from here alone, whatever the kind of chore.
  if (stored) answer["choreevent"] = presenter.InstanceRecord(child.key, *stored);
  if (checked.kind != ChoreKind::UpForGrabs) {
    answer["allowance"] = presenter.ChildRecord(child);
    return answer;
  }
  QJsonArray instances;
  for (const Child& sibling : call.Data().children) {
    // A chore that is up for grabs concerns the siblings too, so their matching instances are sent
    // along. The child's own is the one looked up above, and a child without a matching instance
    // is skipped.
    const Instance* instance = &sibling == &child ? stored : SiblingInstance(sibling, checked);
    if (instance) instances.push_back(presenter.InstanceRecord(sibling.key, *instance));
  }
  answer["allowances"] = presenter.Children();
  answer["choreevents"] = instances;
  return answer;
}

// The form also repeats the chore's name, value and approval. Those are never taken from it.
QJsonValue CheckOff(Call& call) {
  Child* child = call.NamedChild();
  Instance* instance = child ? NamedInstance(call, *child) : nullptr;
  if (!instance) return {};
  const Reader& form = call.form;
  Change& change = call.Changing();
  const QString photo = call.TakePicture("imageDone");
  // An uploaded photo replaces the old one. With no upload, a form that still has the field keeps
  // the stored photo, and a form without the field clears it.
  if (!photo.isEmpty() || !form.Has("imageDone")) instance->photo = photo;

  // Copied before Tick and Untick, after which `instance` may no longer point to anything. The
  // copy has the new photo already, and its key and kind shape the answer.
  const Instance checked = *instance;
  if (form.Flag("done")) {
    // Without "checkeddate" the instance itself picks the day, given today's date.
    const QDate day = form.Has("checkeddate") ? form.Date("checkeddate") : instance->ShownOn(change.Today());
    form.Check(Tick(change, *child, *instance, day));
  } else {
    Untick(change, *child, *instance);
  }
  return CheckOffAnswer(call, *child, checked);
}

// A new entry under a name that the library has already changes that entry, as a saved chore would.
QJsonValue SaveDefinition(Call& call) {
  const Reader& form = call.form;
  const int key = form.Has("choredefinitionpk") ? form.Number("choredefinitionpk") : 0;
  const QString name = form.Text("name").trimmed();
  auto& definitions = call.Data().definitions;
  Definition* definition = key > 0 ? Find(definitions, key) : nullptr;
  // A key of 0 or less asks for a new entry; a positive one must exist. An empty name is refused
  // in both cases, before anything is added.
  if (!form.Require(!name.isEmpty()) || !form.Require(key <= 0 || definition, Status::NoSuchDefinition)) return {};
  if (!definition) {
    const auto same = std::ranges::find_if(
        definitions, [&](const Definition& other) { return other.label.name.compare(name, Qt::CaseInsensitive) == 0; });
    // Adding an entry can move the others in memory, so the pointer is taken from the result, and
    // nothing is added after it. A new "Dishes" finds an existing "dishes", which then takes the
    // new spelling.
    definition = same != definitions.end()
                     ? &*same
                     : &definitions.emplace_back(Definition{call.Changing().NewKey(), {}, call.Changing().Now()});
  }
  definition->label.name = name;
  definition->label.description = form.OptionalText("description");
  return QJsonObject{{"choredefinition", call.Present().DefinitionRecord(*definition)}};
}

// The group in which a child holds an assignment.
Group* GroupWith(Family& family, int child, int assignment) {
  for (Group& group : family.groups) {
    const Assignment* own = group.AssignmentOf(child);
    // Both child and key must fit: the key of a sibling's assignment in the same group finds
    // nothing.
    if (own && own->key == assignment) return &group;
  }
  return nullptr;
}

// One chore for one child, in the flat form of older screens. A new one is a group of its own; a change keeps how
// its group is shared and what the other children get.
QJsonValue SaveOneAssignment(Call& call) {
  Child* child = call.NamedChild();
  if (!child) return {};
  const Reader& form = call.form;
  Family& family = call.Data();
  const int key = form.Has("choreassignmentpk") ? form.Number("choreassignmentpk") : 0;
  const Group* stored = key > 0 ? GroupWith(family, child->key, key) : nullptr;
  if (!form.Require(key <= 0 || stored, Status::NoSuchAssignment)) return {};
  Group group;
  // These are the defaults of a new group, which starts today and has one assignment. A stored
  // group replaces them all.
  group.key = -1;
  group.schedule.start = call.Changing().Today();
  group.assignments.push_back({.child = child->key});
  // The edits go to a copy, so a refusal before SaveGroup leaves the stored group as it was.
  if (stored) group = *stored;

  // The child is sure to be found: a new group was just given its assignment, and a stored one was
  // chosen because it has one. The reference is taken after the copy, which replaces the
  // assignments.
  Assignment& own = *std::ranges::find(group.assignments, child->key, &Assignment::child);
  Schedule& schedule = group.schedule;
  if (form.Has("chorename")) group.label.name = form.Text("chorename").trimmed();
  if (form.Has("choredesc")) group.label.description = form.Text("choredesc");
  if (form.Has("theme")) group.label.theme = form.Number("theme");
  if (form.Has("choretype")) group.kind = form.Choice("choretype", ChoreKind::Required, ChoreKind::UpForGrabs);
  if (form.Has("value")) own.value = form.Amount("value");
  if (form.Has("repeattype")) schedule.repeat = form.Choice("repeattype", Repeat::Once, Repeat::Monthly);
  if (form.Has("repeatperiod")) schedule.period = std::max(1, form.Number("repeatperiod", 0, 366));
  if (form.Has("start")) schedule.start = form.Date("start");
  if (form.Has("offsets")) schedule.offsets = form.Numbers("offsets");
  if (const QString picture = call.TakePicture("image"); !picture.isEmpty()) group.label.picture = picture;
  if (!form.Require(!group.label.name.isEmpty() && own.value >= 0)) return {};
  if (!form.Check(SaveGroup(call.Changing(), group))) return {};

  // A new group is the last one.
  const Group& saved = stored ? *Find(family.groups, group.key) : family.groups.back();
  // AssignmentRecord takes a position within the group: 1 for the second of three children.
  const auto index = std::ranges::find(saved.assignments, child->key, &Assignment::child) - saved.assignments.begin();
  const Presenter presenter = call.Present();
  // Relies on SaveGroup having left the group with the key of a definition that is in the library.
  return QJsonObject{{"allowance", presenter.ChildRecord(*child)},
                     {"choreassignment", presenter.AssignmentRecord(saved, static_cast<int>(index))},
                     {"choredefinition", presenter.DefinitionRecord(*Find(family.definitions, saved.definition))}};
}

QJsonValue DeleteAssignment(Call& call) {
  const Child* child = call.NamedChild();
  const int key = call.form.Number("choreassignmentpk");
  const Group* group = child ? GroupWith(call.Data(), child->key, key) : nullptr;
  if (!call.form.Require(group != nullptr, Status::NoSuchAssignment)) return {};
  // Works on a copy and leaves the storing to SaveGroup. In a group of two children the other
  // keeps its assignment; if this was the last one, SaveGroup gets a group without assignments.
  Group rest = *group;  // NOLINT(clang-analyzer-core.NonNullParamChecker): Require refused a null one
  std::erase_if(rest.assignments, [key](const Assignment& assignment) { return assignment.key == key; });
  call.form.Check(SaveGroup(call.Changing(), rest));
  return QJsonObject{{"choreassignmentpk", key}};
}

// Takes back what the chore earned. The day's instance isn't made again unless its group is saved.
QJsonValue DeleteInstance(Call& call) {
  Child* child = call.NamedChild();
  const int key = call.form.Number("choreeventpk");
  Instance* instance = child ? Find(child->instances, key) : nullptr;
  if (!call.form.Require(instance != nullptr, Status::NoSuchInstance)) return {};
  // Require refused a missing child or instance, which the analyzer can't see.
  // NOLINTBEGIN(clang-analyzer-core.NonNullParamChecker)
  if (!call.form.Check(ApproveInstance(call.Changing(), *child, key, false))) return {};
  Untick(call.Changing(), *child, *instance);
  // NOLINTEND(clang-analyzer-core.NonNullParamChecker)
  std::erase_if(child->instances, [key](const Instance& other) { return other.key == key; });
  return {};
}

}  // namespace

// Preview's `false` switches off the sign-in that a Route needs by default.
std::vector<Route> ChoreRoutes() {
  return {{"/setsinglemultichoreassignment", SaveOneGroup},
          {"/setmultiplemultichoreassignment", SaveGroups},
          {"/getquickchorecalendar", Preview, false},
          {"/getallchoreassignments", [](Call& call) { return ListAssignments(call, 0); }},
          {"/allowancegetchoreassignments", ListChildAssignments},
          {"/setchoreorder", SetOrder},
          {"/getchoredefinitions", ListDefinitions},
          {"/deletechoredefinition", DeleteDefinition},
          {"/setchoreevent", CheckOff},
          {"/setchoredefinition", SaveDefinition},
          {"/setchoreassignment", SaveOneAssignment},
          {"/deletechoreassignment", DeleteAssignment},
          {"/deletechoreevent", DeleteInstance}};
}

}  // namespace kelvo::devserver
