#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "model/chore_types.h"
#include "model/decimal.h"
#include "model/tq_date.h"
#include "model/uncopied.h"

namespace kelvo {

class JsonReader;

// One occurrence of a chore: the day `d` and `k` further days.
struct Assigned {
  void Read(JsonReader& reader);

  bool AssignedOn(const TQDate& date) const { return startDate <= date && date <= endDate; }

  QString d;
  int k = 0;
  TQDate startDate;
  TQDate endDate;
};

using AssignedPtr = std::shared_ptr<Assigned>;

// One chore given to one child, with its schedule. A copy shares the periods in `assigned`.
class ChoreAssignment {
 public:
  void Read(JsonReader& reader);
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  bool IsPaused() const { return paused == 1; }
  void SetIsPaused(bool isPaused) { paused = isPaused; }
  bool IsKeepUndone() const { return keepundone == 1; }
  void SetIsKeepUndone(bool isKeepUndone) { keepundone = isKeepUndone; }

  bool IsAssignedOn(const TQDate& date) const;
  // False for a text that names no day.
  bool IsAssignedOn(const QString& isodate) const;
  // Periods count as equal only when they are the very same objects.
  bool Equals(const ChoreAssignment* other) const;

  // Every so many days, weeks or months.
  int repeatperiod = 0;
  // Weekdays from Monday 0, or days of the month minus one; ascending.
  std::vector<int> offsets;
  QString image;
  int paused = 0;
  ChoreTypes choretype{};
  int keepundone = 0;
  int keepmaxdays = 0;
  ChoreScheduleRepeatType repeattype{};
  QString choredesc;
  int choredefinitionpk = 0;
  qint64 inserted = 0;
  Uncopied<QString> value;
  Decimal valueDV;
  QString start;
  int rotoffset = 0;
  ChoreRotPeriod rotperiod{};
  int pk = 0;
  QString chorename;
  int order = 0;
  int theme = 0;
  // Negative when the chore belongs to no group.
  int groupid = 0;
  int grouporder = 0;
  int groupcount = 0;
  ChoreScheduleTypes scheduletype{};
  std::vector<AssignedPtr> assigned;
  // Monday 0 to Sunday 6.
  int firstweekday = 0;
  int allowancepk = 0;
};

using ChoreAssignmentPtr = std::shared_ptr<ChoreAssignment>;

}  // namespace kelvo
