#pragma once

#include <QString>
#include <optional>
#include <set>
#include <vector>

#include "model/allowance.h"
#include "model/chore_assignment.h"
#include "model/decimal.h"
#include "model/multi_assignment_details.h"

namespace kelvo {

// The most that the repeat period and the days an undone chore is kept can be; the form offers 1 up to these.
constexpr int kMaxRepeatPeriod = 32;
constexpr int kMaxKeepDays = 30;

// A chore that comes again, rather than once.
inline bool IsRepeating(ChoreScheduleRepeatType type) { return type != ChoreScheduleRepeatType::OneTime; }

// The sections of the chore editor's form, in the order they stand.
enum class ChoreEditSection { None = -1, NameDescription = 0, Assignees = 1, Options = 2, Schedule = 3 };

// A one-button message that a rule asks the screen to show. Keys are text keys; `openOnAccept` is the section the
// message's button opens.
struct ChoreEditAlert {
  QString title;
  QString text;
  int dontShowAgainKey = -1;
  ChoreEditSection openOnAccept = ChoreEditSection::None;

  bool operator==(const ChoreEditAlert&) const = default;
};

// What Save finds: go ahead, refuse with a message, or ask whether the group should go, having no children left.
struct ChoreEditSaveCheck {
  enum class Outcome { Save, Refuse, AskDelete };
  Outcome outcome = Outcome::Save;
  ChoreEditAlert alert;
};

// Everything the chore editor knows about the group it edits, and every rule between its fields: what the kind of
// chore, the schedule, the repeat and the number of children allow together. It holds no controls; the screen calls
// one operation per user action, then draws the fields again without running its own handlers, so no rule can fire
// while the form is being filled.
class ChoreEditRules {
 public:
  // A new group when `assignments` is empty; `children` are the family's children in their sort order; `today` is the
  // family's date, as "yyyy-MM-dd".
  void Load(const std::vector<ChoreAssignmentPtr>& assignments, const std::vector<AllowancePtr>& children,
            const QString& today);

  bool IsNewChore() const { return m_originalAssignees.empty(); }
  const ChoreAssignment& Common() const { return m_common; }
  const std::vector<AssigneeInfo>& Assignees() const { return m_assignees; }
  const std::vector<AssigneeInfo>& OriginalAssignees() const { return m_originalAssignees; }
  // The children the assignee dialog offers: the group's own first, in turn order, then the others.
  const std::vector<AllowancePtr>& Children() const { return m_children; }
  AllowancePtr Child(int allowancePk) const;
  bool ChangesMade() const { return m_changes; }
  void SetChangesMade(bool changes) { m_changes = changes; }
  bool ThemeChosen() const { return m_themeChosen; }

  // Name, description and look.
  void SetName(const QString& name);
  void SetDescription(const QString& description);
  void PickTheme(int theme);
  // A picture picked or removed by hand: the stored one goes.
  void PictureChanged();
  void SetPaused(bool paused);

  // Kind and value. Each returns the message a refusal or a side effect shows.
  std::optional<ChoreEditAlert> TurnOnRequired();
  std::optional<ChoreEditAlert> TurnOnReward();
  std::optional<ChoreEditAlert> TurnOnUpForGrabs();
  // Moves of the difficulty slider; only a required chore has one.
  void MoveDifficulty(int difficulty);
  // The reward field lost the focus; `typed` is what it reads (0 when it can't be read), `changed` whether the user
  // typed anything since it got the focus. An untouched field changes no reward.
  void EndRewardEdit(const Decimal& typed, bool changed);
  void SetAssigneeReward(int allowancePk, const Decimal& reward);
  // The assignee dialog's choice; `typedReward` is what the reward field reads, for a group that had no children.
  void SelectAssignees(const std::set<int>& chosen, const Decimal& typedReward);
  // The children's turn order after a drag: their keys as the rows now stand.
  void Reorder(const std::vector<int>& allowancePks);

  // The value of the reward field when every child earns the same; none when the rewards differ.
  std::optional<Decimal> SharedReward() const;
  bool AllAssignmentsSameReward() const;
  bool AnyAssignmentsZeroReward() const;
  // The difficulty as the slider shows it, 1 to 10.
  int Difficulty() const;

  // Schedule.
  void SetRepeatType(ChoreScheduleRepeatType type);
  void SetRepeatPeriod(int period);
  void SetOffset(int offset, bool on);
  void SetFirstWeekday(int weekday);
  void SetStart(const QString& isoDate);
  void TurnOnAllTheSame();
  std::optional<ChoreEditAlert> TurnOnRotating();
  void SetRotPeriod(ChoreRotPeriod period);
  std::optional<ChoreEditAlert> SetKeepUndone(bool on);
  void SetKeepMaxDays(int days);
  // The weekday shown by each of the seven weekday rows, the first weekday first.
  std::vector<int> WeekdayRows() const;
  bool HasOffset(int offset) const;
  // The chore falls on every day, so keeping it open for later days would mean nothing.
  bool OccursEveryDay() const;
  // The rotation period only means something for a shared weekly or monthly chore.
  bool RotPeriodEnabled() const;

  // Run before each preview: a chore that now occurs every day can't be kept open. True when that turned it off.
  bool BeforePreview();
  // The message the preview shows instead of asking the service; empty when it should ask.
  QString PreviewMessage() const;
  // The first day of the preview: the start date, or today when that has passed.
  QString PreviewStart(const QString& today) const;

  ChoreEditSaveCheck CheckSave() const;
  // The document that Save, Delete and the preview send. Delete sends no children.
  MultiAssignmentDetails Document(bool withAssignees = true) const;

  // The theme that fits the name and description best.
  int ThemeFromText() const;

 private:
  void SetRewardForAllAssignments(const Decimal& reward);
  // A money chore whose children agree shows their reward as its value.
  void SyncValue();
  void AutoTheme();
  bool OffsetBelow(int limit) const;

  ChoreAssignment m_common;
  std::vector<AssigneeInfo> m_originalAssignees;
  std::vector<AssigneeInfo> m_assignees;
  std::vector<AllowancePtr> m_children;
  bool m_themeChosen = false;
  bool m_changes = false;
};

}  // namespace kelvo
