/*
 * Builds the short display texts for a chore from its assignment record. Schedule joins an
 * optional part about the children to a part about the repetition, with DaysOfWeek and DaysOfMonth
 * turning the stored offsets into readable days. The functions keep no state of their own.
 */
#include "screens/chores/chore_schedule_text.h"

#include <QStringList>

#include "model/chore_assignment.h"
#include "model/collections.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"

namespace kelvo::ChoreScheduleText {

QString Status(const ChoreAssignment* first, const QString& rewardText) {
  if (!first) return {};
  // Tested before the kind, so a paused chore says so whatever its type is.
  if (first->IsPaused()) return Tr("COMMON_PAUSED");
  switch (first->choretype) {
    case ChoreTypes::UpForGrabs: return Tr("CHORE_ITEM_UPFORGRABS", rewardText);
    case ChoreTypes::Reward: return Tr("CHORE_ITEM_REWARD", rewardText);
    case ChoreTypes::Required: return Tr("CHORE_ITEM_REQUIRED", first->valueDV.Round().ToString());
  }
  return {};
}

QString Schedule(const ChoreAssignment* first, int assignees) {
  if (!first) return {};
  // Stays empty for no children, and for two or more under a schedule type not handled below; the
  // result is then the repetition alone.
  QString who;
  if (assignees == 1) {
    who = Tr("COMMON_ASSIGNED_TO_ONE_ASSIGNEE");
  } else if (assignees >= 2 && first->scheduletype == ChoreScheduleTypes::Rotating) {
    who = Tr("COMMON_ROTATES_BETWEEN_N_ASSIGNEES", QString::number(assignees));
  } else if (assignees >= 2 && first->scheduletype == ChoreScheduleTypes::AllTheSame) {
    who = Tr("COMMON_ASSIGNED_TO_N_ASSIGNEES", QString::number(assignees));
  }
  const int period = first->repeatperiod;
  const QString p = QString::number(period);
  QString when;
  switch (first->repeattype) {
    case ChoreScheduleRepeatType::OneTime: when = Tr("COMMON_ONCE"); break;
    case ChoreScheduleRepeatType::RepeatsDaily:
      when = period == 1 ? Tr("COMMON_EVERY_DAY") : Tr("COMMON_EVERY_N_DAYS", p);
      break;
    case ChoreScheduleRepeatType::RepeatsWeekly:
      // With a period of 2 and offsets 0 and 2, the text gets "2" and the names of Monday and
      // Wednesday.
      when = period == 1 ? Tr("COMMON_EVERY_WEEK_ON_X", DaysOfWeek(first->offsets))
                         : Tr("COMMON_EVERY_N_WEEKS_ON_X", p, DaysOfWeek(first->offsets));
      break;
    case ChoreScheduleRepeatType::RepeatsMonthly:
      when = period == 1 ? Tr("COMMON_EVERY_MONTH_ON_X", DaysOfMonth(first->offsets))
                         : Tr("COMMON_EVERY_N_MONTHS_ON_X", p, DaysOfMonth(first->offsets));
      break;
  }
  return who.isEmpty() ? when : who + " " + when;
}

QString DaysOfWeek(const std::vector<int>& offsets) {
  // The culture's names start on Sunday; offsets start on Monday.
  const QStringList sundayFirst = ProfileLocale::AbbreviatedWeekDayNames();
  QStringList names;
  for (const int offset : offsets) {
    // Offset 0, Monday, reads entry 1, and offset 6, Sunday, wraps round to entry 0.
    if (offset >= 0 && offset < 7) names << sundayFirst.value((offset + 1) % 7);
  }
  return List::ConcatValuesWithComma(names);
}

QString DaysOfMonth(const std::vector<int>& offsets) {
  QStringList days;
  // Offsets 0 and 14 become 1 and 15, in the order given.
  for (const int offset : offsets) days << QString::number(offset + 1);
  return List::ConcatValuesWithComma(days);
}

}  // namespace kelvo::ChoreScheduleText
