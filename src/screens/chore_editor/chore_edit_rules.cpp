/*
 * Holds the state of a chore being edited and keeps its settings consistent with each other,
 * without touching any control. Load must come first; it fills the shared fields, the assignees in
 * turn order and the children to choose from. The setters then change that state and mark it as
 * changed, and some return an alert when a choice is refused or forces another setting to give
 * way. Before saving, CheckSave names the first obstacle, and Document packs the result. An
 * assignee's value is a difficulty for required chores and money for the other kinds, so switching
 * between them resets it.
 */
#include "screens/chore_editor/chore_edit_rules.h"

#include <algorithm>

#include "model/tq_date.h"
#include "robot/chore_themes.h"
#include "screens/framework/screen_settings.h"

namespace kelvo {

namespace {

// Both texts are string ids, not finished words. The -1 stands where other alerts carry their
// DontShowAgainKey, so these alerts have none.
ChoreEditAlert MainAlert(const char* text, ChoreEditSection open = ChoreEditSection::None) {
  return {QString::fromLatin1("NEW_CHORE_SCREEN_MAIN_TITLE"), QString::fromLatin1(text), -1, open};
}

// How many different days of [0, limit) the list names.
int DistinctBelow(const std::vector<int>& offsets, int limit) {
  // The set counts a repeated day once: for 1, 1, 3 and 9 with a limit of 7 the answer is 2.
  std::set<int> days;
  for (int offset : offsets)
    if (offset >= 0 && offset < limit) days.insert(offset);
  return static_cast<int>(days.size());
}

}  // namespace

// Starts from an existing group or, when the list is empty or its first entry is null, from a new
// daily required chore that starts today.
void ChoreEditRules::Load(const std::vector<ChoreAssignmentPtr>& assignments, const std::vector<AllowancePtr>& children,
                          const QString& today) {
  m_originalAssignees.clear();
  m_assignees.clear();
  m_children.clear();
  const ChoreAssignmentPtr first = assignments.empty() ? nullptr : assignments.front();
  if (first) {
    // The shared fields come from the first assignment as passed in, not from the one with the
    // lowest grouporder.
    m_common = *first;
    m_common.valueDV = first->valueDV;
    // A stored theme counts as the user's choice, so later edits of the name or description won't
    // replace it.
    m_themeChosen = m_common.theme >= 0;
    std::vector<ChoreAssignmentPtr> ordered;
    for (const auto& assignment : assignments)
      if (assignment) ordered.push_back(assignment);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->grouporder < b->grouporder; });
    for (const auto& assignment : ordered) {
      AssigneeInfo info;
      info.allowancepk = assignment->allowancepk;
      info.rewardDV = assignment->valueDV;
      // Kept as stored, before the turn and the rewards are adjusted below, so SelectAssignees can
      // give a child its old reward back.
      m_originalAssignees.push_back(info);
      m_assignees.push_back(info);
    }
    // A stored turn that has moved on is folded into the order, so the rows show who is next first.
    const int count = static_cast<int>(m_assignees.size());
    // With A, B, C and an offset of 1 the order becomes B, C, A and the offset 0, which keeps B
    // next. An offset outside the list is left as it is.
    if (m_common.rotoffset > 0 && m_common.rotoffset < count) {
      std::rotate(m_assignees.begin(), m_assignees.begin() + m_common.rotoffset, m_assignees.end());
      m_common.rotoffset = 0;
    }
    // A theme guessed here still follows later edits of the text, because m_themeChosen stays
    // false.
    if (m_common.theme < 0) m_common.theme = ThemeFromText();
  } else {
    m_common = ChoreAssignment();
    m_common.choretype = ChoreTypes::Required;
    m_common.repeattype = ChoreScheduleRepeatType::RepeatsDaily;
    m_common.repeatperiod = 1;
    m_common.rotperiod = ChoreRotPeriod::EachDay;
    m_common.start = today;
    m_common.groupid = -1;
    m_themeChosen = false;
  }
  if (m_common.choretype == ChoreTypes::Required) {
    // What the slider shows is what every child carries.
    m_common.valueDV = Decimal(Difficulty());
    SetRewardForAllAssignments(m_common.valueDV);
  }
  // Assignees come first, in turn order, and the other children follow as passed in. An assignee
  // without a matching child gets no entry here.
  for (const auto& assignee : m_assignees) {
    auto it = std::find_if(children.begin(), children.end(), [&](const AllowancePtr& child) {
      return child && child->allowancepk == assignee.allowancepk;
    });
    if (it != children.end()) m_children.push_back(*it);
  }
  for (const auto& child : children)
    if (child && std::find(m_children.begin(), m_children.end(), child) == m_children.end())
      m_children.push_back(child);
  // Filling the state is no edit, so a chore that was just loaded counts as unchanged.
  m_changes = false;
}

// Returns null for a key that isn't among the loaded children.
AllowancePtr ChoreEditRules::Child(int allowancePk) const {
  for (const auto& child : m_children)
    if (child->allowancepk == allowancePk) return child;
  return nullptr;
}

int ChoreEditRules::ThemeFromText() const {
  return ChoreThemes::ThemeInfo::GetBestThemeIndexForText(m_common.chorename + QLatin1Char(' ') + m_common.choredesc);
}

// Follows the text only until a theme is picked, so typing can't undo the user's pick.
void ChoreEditRules::AutoTheme() {
  if (!m_themeChosen) m_common.theme = ThemeFromText();
}

void ChoreEditRules::SetName(const QString& name) {
  if (name == m_common.chorename) return;
  m_common.chorename = name;
  m_changes = true;
  AutoTheme();
}

void ChoreEditRules::SetDescription(const QString& description) {
  if (description == m_common.choredesc) return;
  m_common.choredesc = description;
  m_changes = true;
  AutoTheme();
}

void ChoreEditRules::PickTheme(int theme) {
  m_common.theme = theme;
  m_themeChosen = true;
  m_changes = true;
}

void ChoreEditRules::PictureChanged() {
  // The stored image name belongs to the former picture and must not be saved with the new one.
  m_common.image.clear();
  m_changes = true;
}

void ChoreEditRules::SetPaused(bool paused) {
  m_common.SetIsPaused(paused);
  m_changes = true;
}

// Doesn't mark a change itself, because Load uses it too; the callers that make an edit set
// m_changes.
void ChoreEditRules::SetRewardForAllAssignments(const Decimal& reward) {
  for (auto& assignee : m_assignees) assignee.rewardDV = reward;
}

// Lets the shared value follow the assignees once they agree. With rewards of 2 and 3 it stays as
// it was; when the 2 becomes 3, it becomes 3.
void ChoreEditRules::SyncValue() {
  if (m_common.choretype == ChoreTypes::Required || m_assignees.empty() || !AllAssignmentsSameReward()) return;
  m_common.valueDV = m_assignees.front().rewardDV;
}

// Goes back to difficulty 1 even if the chore was required already, and overwrites the reward of
// each assignee.
std::optional<ChoreEditAlert> ChoreEditRules::TurnOnRequired() {
  m_common.choretype = ChoreTypes::Required;
  m_common.valueDV = Decimal(1);
  SetRewardForAllAssignments(m_common.valueDV);
  m_changes = true;
  return std::nullopt;
}

std::optional<ChoreEditAlert> ChoreEditRules::TurnOnReward() {
  // A difficulty must not turn into money: coming from difficulty 7, the reward starts at 1.
  // Coming from up for grabs, the rewards are kept.
  if (m_common.choretype == ChoreTypes::Required) {
    m_common.valueDV = Decimal(1);
    SetRewardForAllAssignments(m_common.valueDV);
  }
  m_common.choretype = ChoreTypes::Reward;
  m_changes = true;
  return std::nullopt;
}

// Needs two assignees, since children compete for such a chore. With fewer the kind is refused and
// the alert opens the assignee section.
std::optional<ChoreEditAlert> ChoreEditRules::TurnOnUpForGrabs() {
  if (m_assignees.size() < 2) {
    // The previous kind comes back, and with it what turning it on does.
    if (m_common.choretype == ChoreTypes::Required) TurnOnRequired();
    return MainAlert("NEW_CHORE_SCREEN_UPFORGRABS_NEEDS_ASSIGNEES", ChoreEditSection::Assignees);
  }
  std::optional<ChoreEditAlert> alert;
  if (m_common.choretype == ChoreTypes::Required) {
    m_common.valueDV = Decimal(1);
    SetRewardForAllAssignments(m_common.valueDV);
  }
  // Up for grabs and rotating exclude each other. The choice made last wins, here by ending the
  // rotation, and the alert tells the user so.
  if (m_common.scheduletype == ChoreScheduleTypes::Rotating) {
    m_common.scheduletype = ChoreScheduleTypes::AllTheSame;
    alert = ChoreEditAlert{QStringLiteral("COMMON_ALERT"), QStringLiteral("NEW_CHORE_SCREEN_UPFORGRABS_CANT_ROTATE"),
                           static_cast<int>(DontShowAgainKey::UPFORGRABS_CANT_ROTATE_MESSAGE), ChoreEditSection::None};
  }
  m_common.choretype = ChoreTypes::UpForGrabs;
  m_changes = true;
  return alert;
}

// Rounds half to even and then limits to 1 to 10: 2.5 gives 2, 3.5 gives 4, 0 gives 1 and 25 gives
// 10.
int ChoreEditRules::Difficulty() const {
  const qint64 whole = m_common.valueDV.Round(0, Decimal::Rounding::HalfEven).ToFixed(0).toLongLong();
  return static_cast<int>(std::clamp<qint64>(whole, 1, 10));
}

void ChoreEditRules::MoveDifficulty(int difficulty) {
  // The dimmed slider of a money chore is only a picture.
  if (m_common.choretype != ChoreTypes::Required) return;
  const Decimal value(std::clamp(difficulty, 1, 10));
  // Returning for an equal value keeps a slider that is merely set to the current value from
  // counting as an edit.
  if (value == m_common.valueDV) return;
  m_common.valueDV = value;
  SetRewardForAllAssignments(value);
  m_changes = true;
}

void ChoreEditRules::EndRewardEdit(const Decimal& typed, bool changed) {
  // Leaving the field without typing must not level rewards that were set for single children.
  if (!changed || m_common.choretype == ChoreTypes::Required) return;
  m_common.valueDV = typed;
  SetRewardForAllAssignments(typed);
  m_changes = true;
}

void ChoreEditRules::SetAssigneeReward(int allowancePk, const Decimal& reward) {
  auto it = std::find_if(m_assignees.begin(), m_assignees.end(),
                         [&](const AssigneeInfo& info) { return info.allowancepk == allowancePk; });
  // An unknown key changes nothing and isn't marked as an edit.
  if (it == m_assignees.end()) return;
  it->rewardDV = reward;
  SyncValue();
  m_changes = true;
}

// Replaces the assignees by the chosen children. If B and A had the chore and A and C are ticked,
// the result is A, C: B drops out, A keeps its place and C is added at the end.
void ChoreEditRules::SelectAssignees(const std::set<int>& chosen, const Decimal& typedReward) {
  std::set<int> left = chosen;
  std::vector<AssigneeInfo> next;
  // Those who had the chore keep their turns; the newly ticked follow in the dialog's order.
  for (const auto& assignee : m_assignees) {
    // Erasing each kept child leaves just the newly ticked ones in the set for the next loop.
    if (left.erase(assignee.allowancepk) > 0) next.push_back(assignee);
  }
  for (const auto& child : m_children) {
    if (!left.count(child->allowancepk)) continue;
    AssigneeInfo info;
    info.allowancepk = child->allowancepk;
    auto old = std::find_if(m_originalAssignees.begin(), m_originalAssignees.end(),
                            [&](const AssigneeInfo& o) { return o.allowancepk == child->allowancepk; });
    // A new assignee gets the difficulty for a required chore. Otherwise its stored reward comes
    // first, so unticking and ticking a child again brings that back, then the reward of the first
    // current assignee, then the typed one.
    if (m_common.choretype == ChoreTypes::Required)
      info.rewardDV = Decimal(Difficulty());
    else if (old != m_originalAssignees.end())
      info.rewardDV = old->rewardDV;
    else if (!m_assignees.empty())
      info.rewardDV = m_assignees.front().rewardDV;
    else
      info.rewardDV = typedReward;
    next.push_back(info);
  }
  m_assignees = std::move(next);
  // One child alone can neither compete nor take turns, so both settings fall back here instead of
  // being refused later.
  if (m_assignees.size() <= 1) {
    if (m_common.choretype == ChoreTypes::UpForGrabs) m_common.choretype = ChoreTypes::Reward;
    if (m_common.scheduletype == ChoreScheduleTypes::Rotating) m_common.scheduletype = ChoreScheduleTypes::AllTheSame;
  }
  SyncValue();
  m_changes = true;
}

// Rebuilds the list from the keys, so the caller must pass every assignee: one whose key is
// missing leaves the chore. Keys that are no assignee or have no loaded child are skipped.
void ChoreEditRules::Reorder(const std::vector<int>& allowancePks) {
  std::vector<AssigneeInfo> next;
  for (int pk : allowancePks) {
    auto it = std::find_if(m_assignees.begin(), m_assignees.end(),
                           [&](const AssigneeInfo& info) { return info.allowancepk == pk; });
    if (it != m_assignees.end() && Child(pk)) next.push_back(*it);
  }
  m_assignees = std::move(next);
  m_changes = true;
}

// The one reward to show for all assignees. It is empty for required chores and for mixed rewards;
// without assignees it is the shared value.
std::optional<Decimal> ChoreEditRules::SharedReward() const {
  if (m_common.choretype == ChoreTypes::Required) return std::nullopt;
  if (m_assignees.empty()) return m_common.valueDV;
  if (!AllAssignmentsSameReward()) return std::nullopt;
  return m_assignees.front().rewardDV;
}

// False for required chores, whose values aren't money, and true for an empty list, where nothing
// differs.
bool ChoreEditRules::AllAssignmentsSameReward() const {
  if (m_common.choretype == ChoreTypes::Required) return false;
  std::optional<Decimal> reference;
  for (const auto& assignee : m_assignees) {
    if (!reference)
      reference = assignee.rewardDV;
    else if (assignee.rewardDV != *reference)
      return false;
  }
  return true;
}

bool ChoreEditRules::AnyAssignmentsZeroReward() const {
  if (m_common.choretype == ChoreTypes::Required) return false;
  std::optional<Decimal> least;
  for (const auto& assignee : m_assignees)
    if (!least || assignee.rewardDV < *least) least = assignee.rewardDV;
  // Looks at the smallest reward, so a negative one counts as zero too. An empty list also answers
  // true, which is why CheckSave asks only when there are assignees.
  return !least || *least <= Decimal(0);
}

void ChoreEditRules::SetRepeatType(ChoreScheduleRepeatType type) {
  // Read before it is overwritten, as the step from once to repeating is recognised by comparing
  // the two.
  const ChoreScheduleRepeatType previous = m_common.repeattype;
  int keep = m_common.keepmaxdays;
  m_common.repeattype = type;
  m_changes = true;
  // Taking turns needs repeats, so a one-time chore can't stay rotating.
  if (type == ChoreScheduleRepeatType::OneTime && m_common.scheduletype == ChoreScheduleTypes::Rotating)
    m_common.scheduletype = ChoreScheduleTypes::AllTheSame;
  if (!IsRepeating(previous) && IsRepeating(type)) keep = 0;
  // Must follow the new repeat type, which sets the lower limit: a 0 from a repeating chore
  // becomes 1 when it turns into a one-time chore.
  SetKeepMaxDays(keep);
}

void ChoreEditRules::SetRepeatPeriod(int period) {
  m_common.repeatperiod = std::clamp(period, 1, kMaxRepeatPeriod);
  m_changes = true;
}

void ChoreEditRules::SetOffset(int offset, bool on) {
  auto& offsets = m_common.offsets;
  if (on) {
    // Keeps the list sorted and without duplicates, so switching the same day on twice adds it
    // once.
    if (std::find(offsets.begin(), offsets.end(), offset) == offsets.end()) {
      offsets.push_back(offset);
      std::sort(offsets.begin(), offsets.end());
    }
  } else {
    offsets.erase(std::remove(offsets.begin(), offsets.end(), offset), offsets.end());
  }
  m_changes = true;
}

bool ChoreEditRules::HasOffset(int offset) const {
  return std::find(m_common.offsets.begin(), m_common.offsets.end(), offset) != m_common.offsets.end();
}

void ChoreEditRules::SetFirstWeekday(int weekday) {
  m_common.firstweekday = std::clamp(weekday, 0, 6);
  m_changes = true;
}

// The seven weekdays in display order, beginning with the chosen first one: for 5 the rows are 5,
// 6, 0, 1, 2, 3, 4.
std::vector<int> ChoreEditRules::WeekdayRows() const {
  std::vector<int> rows;
  int weekday = std::clamp(m_common.firstweekday, 0, 6);
  for (int i = 0; i < 7; ++i) {
    rows.push_back(weekday);
    weekday = (weekday + 1) % 7;
  }
  return rows;
}

void ChoreEditRules::SetStart(const QString& isoDate) {
  m_common.start = isoDate;
  m_changes = true;
}

void ChoreEditRules::TurnOnAllTheSame() {
  m_common.scheduletype = ChoreScheduleTypes::AllTheSame;
  m_changes = true;
}

// Rotating needs two assignees and a repeating schedule; without either the schedule falls back to
// the same for all. An up for grabs chore becomes a reward chore instead, with an alert that says
// so.
std::optional<ChoreEditAlert> ChoreEditRules::TurnOnRotating() {
  if (m_assignees.size() < 2) {
    m_common.scheduletype = ChoreScheduleTypes::AllTheSame;
    return MainAlert("NEW_CHORE_SCREEN_ROTATE_NEEDS_ASSIGNEES", ChoreEditSection::Assignees);
  }
  if (!IsRepeating(m_common.repeattype)) {
    m_common.scheduletype = ChoreScheduleTypes::AllTheSame;
    return MainAlert("NEW_CHORE_SCREEN_ROTATE_CANT_BE_ONCE");
  }
  std::optional<ChoreEditAlert> alert;
  if (m_common.choretype == ChoreTypes::UpForGrabs) {
    m_common.choretype = ChoreTypes::Reward;
    alert =
        ChoreEditAlert{QStringLiteral("COMMON_ALERT"), QStringLiteral("NEW_CHORE_SCREEN_ROTATE_CANT_BE_UPFORGRABS"),
                       static_cast<int>(DontShowAgainKey::ROTATE_CANT_BE_UPFORGRABS_MESSAGE), ChoreEditSection::None};
  }
  m_common.scheduletype = ChoreScheduleTypes::Rotating;
  m_changes = true;
  return alert;
}

void ChoreEditRules::SetRotPeriod(ChoreRotPeriod period) {
  m_common.rotperiod = period;
  m_changes = true;
}

// The period can be chosen only for a rotating weekly or monthly chore; a daily one offers no
// choice.
bool ChoreEditRules::RotPeriodEnabled() const {
  return m_common.scheduletype != ChoreScheduleTypes::AllTheSame &&
         (m_common.repeattype == ChoreScheduleRepeatType::RepeatsWeekly ||
          m_common.repeattype == ChoreScheduleRepeatType::RepeatsMonthly);
}

// Only a period of 1 can fill every day. Weekly then needs all of the days 0 to 6, and monthly all
// of 0 to 27.
bool ChoreEditRules::OccursEveryDay() const {
  if (m_common.repeatperiod != 1) return false;
  switch (m_common.repeattype) {
    case ChoreScheduleRepeatType::RepeatsDaily: return true;
    case ChoreScheduleRepeatType::RepeatsWeekly:
      // Month days left in the list from an earlier monthly schedule don't make a week.
      return DistinctBelow(m_common.offsets, 7) == 7;
    case ChoreScheduleRepeatType::RepeatsMonthly: return DistinctBelow(m_common.offsets, 28) == 28;
    default: return false;
  }
}

std::optional<ChoreEditAlert> ChoreEditRules::SetKeepUndone(bool on) {
  // A chore that comes again each day leaves no room for extra days, so keeping it is refused and
  // switched off.
  if (on && OccursEveryDay()) {
    m_common.keepundone = 0;
    return MainAlert("NEW_CHORE_SCREEN_ALLOW_EXTRA_DAYS_RULE");
  }
  if (on) {
    m_common.keepundone = 1;
    // Switching it on starts from the lowest value that SetKeepMaxDays allows for the repeat type.
    m_common.keepmaxdays = IsRepeating(m_common.repeattype) ? 0 : 1;
  } else {
    m_common.keepundone = 0;
  }
  m_changes = true;
  return std::nullopt;
}

void ChoreEditRules::SetKeepMaxDays(int days) {
  const int least = IsRepeating(m_common.repeattype) ? 0 : 1;
  m_common.keepmaxdays = std::clamp(days, least, kMaxKeepDays);
  m_changes = true;
}

// The schedule setters don't look at keepundone, so a chore may come to occur daily after it was
// switched on. This settles the conflict and returns true if it had to switch it off.
bool ChoreEditRules::BeforePreview() {
  if (!OccursEveryDay() || !m_common.IsKeepUndone()) return false;
  SetKeepUndone(false);
  return true;
}

bool ChoreEditRules::OffsetBelow(int limit) const { return DistinctBelow(m_common.offsets, limit) > 0; }

// Gives the string id of the first reason against a preview, or an empty string if none applies. A
// pause outranks missing assignees, and these outrank missing days.
QString ChoreEditRules::PreviewMessage() const {
  if (m_common.IsPaused()) return QStringLiteral("NEW_CHORE_SCREEN_SCHEDULE_MSG_CHORE_PAUSED");
  if (m_assignees.empty()) return QStringLiteral("NEW_CHORE_SCREEN_SCHEDULE_MSG_NEED_ASSIGNEES");
  if (m_common.repeattype == ChoreScheduleRepeatType::RepeatsMonthly && !OffsetBelow(28))
    return QStringLiteral("NEW_CHORE_SCREEN_SCHEDULE_MSG_NEED_MONTHDAYS");
  if (m_common.repeattype == ChoreScheduleRepeatType::RepeatsWeekly && !OffsetBelow(7))
    return QStringLiteral("NEW_CHORE_SCREEN_SCHEDULE_MSG_NEED_WEEKDAYS");
  return {};
}

QString ChoreEditRules::PreviewStart(const QString& today) const {
  const auto start = TQDate::FromIsoDateString(m_common.start);
  const auto now = TQDate::FromIsoDateString(today);
  // A past or unreadable start gives today: a start on the 3rd with today the 10th previews from
  // the 10th. If today itself can't be read, a valid start is used unchecked.
  if (!start || (now && *start < *now)) return today;
  return start->ToIsoDateString();
}

// Reports one obstacle at a time, in the order name, rewards, days, and names the section where it
// can be mended. The days are checked only for chores with assignees.
ChoreEditSaveCheck ChoreEditRules::CheckSave() const {
  using Outcome = ChoreEditSaveCheck::Outcome;
  if (m_common.chorename.isEmpty()) return {Outcome::Refuse, MainAlert("NEW_CHORE_SCREEN_NEED_NAME")};
  if (!m_assignees.empty()) {
    if (AnyAssignmentsZeroReward()) {
      // Rewards of 0 and 0 point to the options, where one entry changes both; 0 and 2 point to
      // the assignee list, where the single reward is set.
      if (AllAssignmentsSameReward())
        return {Outcome::Refuse, MainAlert("NEW_CHORE_SCREEN_ALL_REWARD_ZERO", ChoreEditSection::Options)};
      return {Outcome::Refuse, MainAlert("NEW_CHORE_SCREEN_SOME_REWARD_ZERO", ChoreEditSection::Assignees)};
    }
    if (m_common.repeattype == ChoreScheduleRepeatType::RepeatsMonthly && !OffsetBelow(28))
      return {Outcome::Refuse, MainAlert("NEW_CHORE_SCREEN_NEW_CHORE_NO_OFFSETS_MONTHLY", ChoreEditSection::Schedule)};
    if (m_common.repeattype == ChoreScheduleRepeatType::RepeatsWeekly && !OffsetBelow(7))
      return {Outcome::Refuse, MainAlert("NEW_CHORE_SCREEN_NEW_CHORE_NO_OFFSETS_WEEKLY", ChoreEditSection::Schedule)};
    return {};
  }
  // Without assignees a new chore has nobody to go to and is refused, while for an existing one it
  // means removal, which the user is asked about.
  if (IsNewChore())
    return {Outcome::Refuse, MainAlert("NEW_CHORE_SCREEN_NEW_CHORE_NEEDS_ASSIGNEES", ChoreEditSection::Assignees)};
  return {Outcome::AskDelete, MainAlert("NEW_CHORE_SCREEN_OLD_CHORE_NO_ASSIGNEES_DELETE")};
}

// Without assignees the result still carries the shared fields, just with an empty list.
MultiAssignmentDetails ChoreEditRules::Document(bool withAssignees) const {
  return MultiAssignmentDetails(withAssignees ? m_assignees : std::vector<AssigneeInfo>{}, m_common);
}

}  // namespace kelvo
