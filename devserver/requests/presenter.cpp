/*
 * Turns a family's stored state into the JSON records that the app reads. The constructor fixes
 * the moment, the time zone and the family's own date for today, and the record builders share
 * these, so one presenter describes one moment. Larger records are put together from smaller ones:
 * Profile holds the result of Children, which goes through ChildRecord down to Accounts and
 * InstanceRecord, and Events adds a child to what Page makes of its history. The family is held by
 * reference, so it must outlive the presenter. Nothing here changes it.
 */
#include "devserver/requests/presenter.h"

#include <QJsonDocument>

#include "devserver/content/speech.h"
#include "devserver/rules/approvals.h"
#include "devserver/rules/ledger.h"
#include "devserver/rules/zones.h"

namespace kelvo::devserver {
namespace {

// How far past today AssignmentRecord asks a group for its due days: on 1 March it asks up to 29
// March.
constexpr int kAssignedDays = 28;
// In seconds, like the second of the day that Stamp takes.
constexpr int kHour = 60 * 60;

// On the wire an enumeration is its number and a flag is 1 or 0.
int Number(auto value) { return static_cast<int>(value); }

// An invalid date gives an empty text, which is how a day that isn't set goes out.
QString DayText(QDate day) { return day.toString(Qt::ISODate); }

QJsonArray Numbers(const std::vector<int>& numbers) {
  QJsonArray list;
  for (const int number : numbers) list.push_back(number);
  return list;
}

// The size is read before the record goes in, so the keys of a list run 1, 2, 3 in the order of
// the totals.
QJsonArray TotalRecords(const std::vector<DayTotal>& totals) {
  QJsonArray records;
  for (const DayTotal& total : totals) {
    // Totals are worked out, not stored, so a key only tells apart the records of one list.
    records.push_back(QJsonObject{{"pk", records.size() + 1},
                                  {"accountpk", total.account},
                                  {"date", DayText(total.day)},
                                  {"start", AmountText(total.start)},
                                  {"total", AmountText(total.end)}});
  }
  return records;
}

}  // namespace

// Today is the family's date and not the server's: at 23:30 UTC on 1 May, a family two hours ahead
// is already at 2 May. The zone has to be initialized before the date that is worked out from it,
// and the order of the members in the class decides that, not the order of this list.
Presenter::Presenter(const Family& family, const QDateTime& now, QString origin)
    : m_family(family),
      m_origin(std::move(origin)),
      m_zone(ZoneNamed(family.settings.zone)),
      m_now(now),
      m_today(now.toTimeZone(m_zone).date()) {}

// An empty path stays empty. With the origin in front, a record without a picture would seem to
// have one.
QString Presenter::Address(const QString& path) const { return path.isEmpty() ? path : m_origin + path; }

// The app only takes the date from a stamp, with daylight-saving rules that can be an hour off around a change of the
// clocks. Staying an hour clear of midnight keeps the date right.
qint64 Presenter::Stamp(QDate day, int second) const {
  // Keeps the time between 01:00:00 and 22:59:59, so second 0 becomes 3600 and second 86399
  // becomes 82799. Entries made close to midnight therefore lose their exact time but keep their
  // day.
  const QTime time = QTime(0, 0).addSecs(std::clamp(second, kHour, 23 * kHour - 1));
  const QDateTime wallClock(day, time, Qt::UTC);
  // The offset has to be looked up at a real instant, which isn't known yet, so this first guess
  // takes it at the local time read as if it were UTC. The last line looks it up again at the
  // guess. Say a zone goes from +1 to +2 hours at 01:00 UTC: for 01:30 local the first lookup
  // gives +2 and the guess 23:30 UTC the day before, where the offset is still +1, so the stamp is
  // the correct 00:30 UTC.
  const QDateTime near = wallClock.addSecs(-m_zone.offsetFromUtc(wallClock));
  return wallClock.toSecsSinceEpoch() - m_zone.offsetFromUtc(near);
}

// The app turns stamps into local time with this list, so the list must reach back past the oldest
// of them and some way into the future.
QJsonArray Presenter::Transitions() const {
  QJsonArray records;
  // `joined` is in seconds since the epoch. Starting a year earlier takes in a clock change before
  // the family's first day, in zones that change their clocks yearly.
  const QDateTime from = QDateTime::fromSecsSinceEpoch(m_family.joined, Qt::UTC).addYears(-1);
  // A zone without changes in this span gives an empty list.
  for (const QTimeZone::OffsetData& transition : m_zone.transitions(from, m_now.addYears(2))) {
    // Offsets are in seconds, and `utcoffset` includes the daylight part: one hour of standard
    // offset in summer gives 7200 here and 3600 as `dstoffset`.
    records.push_back(QJsonObject{{"timestamp", transition.atUtc.toSecsSinceEpoch()},
                                  {"utcoffset", transition.offsetFromUtc},
                                  {"dstoffset", transition.daylightTimeOffset},
                                  {"tzname", transition.abbreviation}});
  }
  return records;
}

QJsonObject Presenter::Profile(const User& user) const {
  const Settings& settings = m_family.settings;
  // `timezone_offset` leaves daylight saving out; the transitions carry that. `allowances` holds
  // complete child records, so this is as costly as Children and changes whenever a child does.
  QJsonObject record{{"userpk", user.key},
                     {"username", user.email},
                     {"email", user.email},
                     {"first_name", ""},
                     {"last_name", ""},
                     {"staff", Number(user.superuser)},
                     {"superuser", Number(user.superuser)},
                     {"date_joined", m_family.joined},
                     {"last_login", user.lastLogin},
                     {"adminpin", settings.passcode},
                     {"locale", settings.locale},
                     {"currency", settings.currency},
                     {"timezone", settings.zone},
                     {"timezone_offset", m_zone.standardTimeOffset(m_now)},
                     {"timezone_transitions", Transitions()},
                     {"allowanceperiod", Number(settings.period)},
                     {"allowanceoffset", settings.payWeekday},
                     {"allowanceoffsets", Numbers(settings.payMonthDays)},
                     {"autoapprove", Number(settings.approval)},
                     {"chorephotos", settings.chorePhotos},
                     {"childsort", settings.childSort},
                     {"allowances", Children()},
                     {"latest_app_version", KELVO_APP_VERSION},
                     {"minimum_app_version", "0.0.0"},
                     {"latest_app_url", ""},
                     {"updatecount", m_family.updateCount},
                     {"updatedate", DayText(m_today)},
                     {"pollyvoicejson", VoicesText()}};
  // The flags are stored under their wire names, the same ones that SetDetails looks for in a
  // form. They are written last, so a flag named like one of the fields above would replace it.
  for (const auto& [name, set] : settings.flags) record[name] = Number(set);
  return record;
}

QJsonArray Presenter::Accounts(const Child& child) const {
  QJsonArray records;
  for (const Account& account : child.accounts) {
    // Skipping happens before `order` is taken from the size of the list, so positions have no
    // gaps: with the second of three accounts deleted, the third goes out with order 1.
    if (account.deleted) continue;
    records.push_back(QJsonObject{{"pk", account.key},
                                  {"name", account.name},
                                  {"currency", m_family.settings.currency},
                                  {"inserted", account.inserted},
                                  {"total", AmountText(Balance(child, account.key))},
                                  {"goal", AmountText(account.goal)},
                                  {"order", records.size()},
                                  {"autodeposit", AmountText(account.depositPercent)},
                                  {"image", Address(account.picture)},
                                  {"stopatgoal", Number(account.stopAtGoal)}});
  }
  return records;
}

// One pass over the instances finds the next chore, the last one done and today's counts. The two
// pointers lead into the child's own list, which stays as it is until they are used at the end.
QJsonObject Presenter::ChildRecord(const Child& child) const {
  const Instance* next = nullptr;
  const Instance* last = nullptr;
  int open = 0;
  int required = 0;
  // Pairs compare from left to right and false sorts before true, so required chores come first
  // and the order decides among equals. A required chore with order 5 ranks as (false, 5), ahead
  // of another kind with order 0 as (true, 0).
  const auto rank = [](const Instance& instance) {
    return std::pair(instance.kind != ChoreKind::Required, instance.order);
  };
  for (const Instance& instance : child.instances) {
    // An instance can span several days, so the day it is shown on decides whether it belongs to
    // today, not its first day.
    if (instance.ShownOn(m_today) != m_today) continue;
    // The highest `doneRank` is the latest. This has to come before the next line, which skips
    // what isn't open.
    if (instance.IsDone() && (!last || instance.doneRank > last->doneRank)) last = &instance;
    if (!instance.IsOpen()) continue;
    ++open;
    // The comparison adds 1 or 0, so `requiredtoday` is a part of `chorestoday` and never above
    // it.
    required += instance.kind == ChoreKind::Required;
    // With equal ranks the earlier instance in the list stays.
    if (!next || rank(instance) < rank(*next)) next = &instance;
  }

  QJsonArray pages;
  for (const PageLink& page : child.pages) {
    // Just a link to the page. Its content is fetched separately, through Service::GetStored,
    // which recognizes it by the same path prefix.
    pages.push_back(QJsonObject{{"pk", page.key},
                                {"datestart", DayText(page.first)},
                                {"dateend", DayText(page.last)},
                                {"url", Address(kArchivePath + page.name)}});
  }
  // Counts groups and not assignments, so a child that appears twice in one group counts once.
  const auto isAssigned = [&](const Group& group) { return group.AssignmentOf(child.key) != nullptr; };
  // `total` is the main account alone. The other accounts bring their own totals in
  // `extraaccounts`.
  QJsonObject record{{"allowancepk", child.key},
                     {"name", child.name},
                     {"pin", child.passcode},
                     {"level", child.level},
                     {"image", Address(child.picture)},
                     {"avatar", child.avatar},
                     {"order", child.order},
                     {"inserted", child.inserted},
                     {"updated", child.updated},
                     {"total", AmountText(Balance(child, kMainAccount))},
                     {"daily", AmountText(child.daily)},
                     {"weekly", AmountText(child.weekly)},
                     {"monthly", AmountText(child.monthly)},
                     {"unapproved", WaitingCount(child)},
                     {"chorestoday", open},
                     {"requiredtoday", required},
                     {"chorecount", Number(std::ranges::count_if(m_family.groups, isAssigned))},
                     {"history", pages},
                     {"extraaccounts", Accounts(child)}};
  // Without such a chore the field is left out altogether, rather than sent as null.
  if (next) record["nextchore"] = InstanceRecord(child.key, *next);
  if (last) record["lastchore"] = InstanceRecord(child.key, *last);
  return record;
}

// The family's order is kept apart from the one child moved to the front: keys 4, 7 and 9 with 7
// as `first` give 7, 4, 9. If no child has that key, as with the default 0, nothing moves.
QJsonArray Presenter::Children(int first) const {
  QJsonArray records;
  for (const Child& child : m_family.children)
    records.insert(child.key == first ? 0 : records.size(), ChildRecord(child));
  return records;
}

// Assignments and instances share these four names. DefinitionRecord uses `name` and `desc`
// instead, so it can't go through here.
void Presenter::AddLabel(QJsonObject& record, const ChoreLabel& label) const {
  record["chorename"] = label.name;
  record["choredesc"] = label.description;
  record["image"] = Address(label.picture);
  record["theme"] = label.theme;
}

// The index must be a valid position in the group's assignments, as it isn't checked here.
// Assignments passes in such positions.
QJsonObject Presenter::AssignmentRecord(const Group& group, int index) const {
  QJsonArray assigned;
  // A group works out its due days for all its assignees together, so those of the others are
  // dropped here. The assignee is a position in the group's list, not a child's key.
  for (const Occurrence& occurrence : group.Due(m_today, m_today.addDays(kAssignedDays))) {
    if (occurrence.assignee != index) continue;
    // `k` is the number of days from the first to the last, so a chore for a single day has 0 and
    // one from Monday to Wednesday has 2.
    assigned.push_back(QJsonObject{{"d", DayText(occurrence.first)}, {"k", occurrence.first.daysTo(occurrence.last)}});
  }
  const Assignment& assignment = group.assignments[index];
  const Schedule& schedule = group.schedule;
  // What belongs to the group or its schedule is repeated in the record of each of its
  // assignments; `groupid` and `grouporder` tell the app how they fit together.
  QJsonObject record{{"pk", assignment.key},
                     {"allowancepk", assignment.child},
                     {"value", AmountText(assignment.value)},
                     {"order", assignment.order},
                     {"inserted", assignment.inserted},
                     {"groupid", group.key},
                     {"grouporder", index},
                     {"groupcount", Number(group.assignments.size())},
                     {"choredefinitionpk", group.definition},
                     {"choretype", Number(group.kind)},
                     {"paused", Number(group.paused)},
                     {"repeattype", Number(schedule.repeat)},
                     {"repeatperiod", schedule.period},
                     {"offsets", Numbers(schedule.offsets)},
                     {"firstweekday", schedule.firstWeekday},
                     {"start", DayText(schedule.start)},
                     {"scheduletype", Number(schedule.sharing)},
                     {"rotperiod", Number(schedule.rotation)},
                     {"rotoffset", schedule.rotationOffset},
                     {"keepundone", Number(schedule.keepUndone)},
                     {"keepmaxdays", schedule.keepMaxDays},
                     {"assigned", assigned}};
  AddLabel(record, group.label);
  return record;
}

QJsonArray Presenter::Assignments(int child) const {
  QJsonArray records;
  for (const Group& group : m_family.groups) {
    // The signed size keeps the comparison with an int index free of a mix of signed and unsigned.
    for (int index = 0; index < std::ssize(group.assignments); ++index) {
      if (child == 0 || group.assignments[index].child == child) records.push_back(AssignmentRecord(group, index));
    }
  }
  return records;
}

QJsonArray Presenter::Definitions() const {
  QJsonArray records;
  for (const Definition& definition : m_family.definitions) records.push_back(DefinitionRecord(definition));
  return records;
}

QJsonObject Presenter::DefinitionRecord(const Definition& definition) const {
  return {{"pk", definition.key},
          {"name", definition.label.name},
          {"desc", definition.label.description},
          {"image", Address(definition.label.picture)},
          {"theme", definition.label.theme},
          {"inserted", definition.inserted}};
}

// The child's key comes from the caller, because an archived page has it on the history and not in
// reach of a Child.
QJsonObject Presenter::InstanceRecord(int child, const Instance& instance) const {
  // `inserted` isn't a stored time but is made from the first day, and since Stamp lifts second 0
  // to 01:00, it is one in the morning local time.
  QJsonObject record{{"pk", instance.key},
                     {"allowancepk", child},
                     {"groupid", instance.group},
                     {"choreassignmentpk", instance.assignment},
                     {"choredefinitionpk", instance.definition},
                     {"choretype", Number(instance.kind)},
                     {"value", AmountText(instance.value)},
                     {"order", instance.order},
                     {"inserted", Stamp(instance.first, 0)},
                     {"date", DayText(instance.first)},
                     {"enddate", DayText(instance.last)},
                     {"done", Number(instance.IsDone())},
                     {"donedate", DayText(instance.doneOn)},
                     {"donebypk", instance.doneBy},
                     {"imageDone", Address(instance.photo)},
                     {"approved", Number(instance.approved)},
                     {"ignored", Number(instance.ignored)}};
  AddLabel(record, instance.label);
  return record;
}

QJsonObject Presenter::EntryRecord(const Entry& entry) const {
  // `inserted` goes through Stamp too, so an entry made ten seconds after midnight goes out as
  // 01:00 on the same day.
  return {{"pk", entry.key},
          {"code", Number(entry.code)},
          {"inserted", Stamp(entry.day, entry.second)},
          {"value", AmountText(entry.value)},
          {"whole", AmountText(entry.whole)},
          {"level", entry.level},
          {"desc", entry.description},
          {"approved", Number(entry.approved)},
          {"ignored", Number(entry.ignored)},
          {"approvetype", Number(entry.approval)},
          {"accountpk", entry.account},
          {"otheraccountpk", entry.otherAccount},
          {"parentallowanceeventpk", entry.parentEntry},
          {"parentchoreeventpk", entry.parentInstance}};
}

// Worked out anew up to today with each call, from the child's live history.
QJsonArray Presenter::Totals(const Child& child) const { return TotalRecords(DayTotals(child, m_today)); }

QJsonObject Presenter::Events(const Child& child) const {
  // The live history takes the same way out as an archived one, so the app gets both in the same
  // shape. What is added below is the child as it stands now.
  QJsonObject record = Page({child.key, child.entries, child.instances, DayTotals(child, m_today)});
  record["allowance"] = ChildRecord(child);
  return record;
}

// Takes the totals as the history brings them and doesn't work them out again, so an archived page
// shows those it was stored with.
QJsonObject Presenter::Page(const History& history) const {
  QJsonArray entries;
  for (const Entry& entry : history.entries) entries.push_back(EntryRecord(entry));
  QJsonArray instances;
  for (const Instance& instance : history.instances) instances.push_back(InstanceRecord(history.child, instance));
  return {{"events", entries}, {"choreevents", instances}, {"daytotals", TotalRecords(history.totals)}};
}

// The subject goes into `chore` or `goal` depending on the kind, and the other stays empty. For
// any other kind both are empty, and the text has to say it all. `allowances` is a list even
// though a notice concerns one child.
QJsonObject NoticeRecord(const Notice& notice) {
  return {{"pk", notice.key},
          {"reminder", Number(notice.kind)},
          {"allowances", QJsonArray{notice.child}},
          {"chore", notice.kind == NoticeKind::ChoreDone ? notice.subject : ""},
          {"goal", notice.kind == NoticeKind::GoalReached ? notice.subject : ""},
          {"value", AmountText(notice.value)},
          {"text", notice.text},
          {"sound", ""},
          {"time", notice.time}};
}

// The compact form has no line breaks or indentation, and the bytes are UTF-8.
QByteArray JsonText(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

}  // namespace kelvo::devserver
