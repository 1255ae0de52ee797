#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "controls/lists/row_data.h"
#include "model/chore_types.h"
#include "model/decimal.h"
#include "model/tq_date.h"

namespace kelvo {

class Allowance;
class ChoreAssignment;
class ChoreEvent;

// One dated chore of one child, as the chore lists show it and check it off: either a stored instance or a day on
// which an assignment is scheduled and nothing is stored yet. It owns copies of everything it shows.
class ChoreEventInfo : public BaseScrollData<ChoreEventInfo> {
 public:
  // Where the occurrence's day lies against today.
  enum class WhenType { PAST = 0, TODAY = 1, FUTURE = 2 };
  using DoneAction = std::function<void(ChoreEventInfo&)>;

  static std::shared_ptr<ChoreEventInfo> Make(const ChoreEvent& instance, int allowancepk, WhenType when,
                                              DoneAction onDone);
  // A period of `assignment` from `start` to `end` that has no stored instance.
  static std::shared_ptr<ChoreEventInfo> Make(const ChoreAssignment& assignment, const TQDate& start, const TQDate& end,
                                              int allowancepk, WhenType when, DoneAction onDone);

  // Everything but the callback and whether the row is expanded. False for none.
  bool Equals(const ChoreEventInfo* other) const;
  using BaseScrollData<ChoreEventInfo>::Equals;
  bool operator==(const ChoreEventInfo& other) const { return Equals(&other); }
  // By `Order`; 1 for none.
  int CompareTo(const ChoreEventInfo* other) const;
  // Runs the showing screen's callback, if any.
  void OnChoreDone();

  bool IsExpanded() const { return expanded; }
  void SetIsExpanded(bool isExpanded) { expanded = isExpanded; }

  int AllowancePk = 0;
  // -1 until it is stored.
  int ChoreEventPk = -1;
  int ChoreAssignmentPk = 0;
  int ChoreDefinitionPk = 0;
  QString ChoreName;
  QString ChoreDesc;
  ChoreTypes ChoreType{};
  Decimal Value;
  QString Date;
  QString EndDate;
  bool Done = false;
  bool Approved = false;
  QString Image;
  int Order = 0;
  WhenType When = WhenType::TODAY;
  int Theme = 0;
  std::optional<QString> DoneDate;
  int DoneByPk = -1;
  // The photo taken when it was done.
  std::optional<QString> ImageDone;
  // The day on which it is shown, set by the showing screen before it can be checked.
  std::optional<TQDate> CheckedDate;
  DoneAction OnDoneAction;
  bool expanded = false;
};

using ChoreEventInfoPtr = std::shared_ptr<ChoreEventInfo>;

ChoreEventInfo::WhenType GetWhenType(const TQDate& day, const TQDate& today);

// One child's occurrences filed by day, and the days to show: a week either side of today, widened to take in every
// occurrence.
struct ChoreDays {
  bool HasChores(const TQDate& day) const { return days.contains(day); }

  std::map<TQDate, std::vector<ChoreEventInfoPtr>> days;
  TQDate firstDay;
  TQDate lastDay;
};

// Stored instances go under their display day. A scheduled period that starts today or later adds one occurrence on
// its start day, unless that day already holds one of the same assignment; paused assignments add none.
ChoreDays CreateChoresForDays(const Allowance& child, const TQDate& today, const ChoreEventInfo::DoneAction& onDone);

// The occurrence of the child's next chore, checked today; none without a next chore.
ChoreEventInfoPtr MakeNextChore(const Allowance& child, const TQDate& today, ChoreEventInfo::DoneAction onDone);

}  // namespace kelvo
