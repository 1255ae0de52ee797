/*
 * Supplies the parts of TQDate that need the clock, a time zone or the interface culture. Unix
 * seconds become a day by way of a date-time in the zone; text comes from the selected culture,
 * either through a pattern or from a list of names.
 */
#include "model/date_time_ext.h"
#include "model/profile_locale.h"
#include "model/tq_date.h"
#include "platform/culture.h"

namespace kelvo {

TQDate::TQDate(qint64 epochtime, const ProfileTimeZone* tzinfo)
    : TQDate(DateTimeExt::ConvertFromEpochTime(epochtime, tzinfo)) {}

// Takes the same path as any other instant, so a null zone gives the day in UTC.
TQDate TQDate::Today(const ProfileTimeZone* tzinfo) { return {DateTimeExt::GetEpochNow(), tzinfo}; }

QString TQDate::ToLocaleShortDateString() const {
  return ProfileLocale::SelectedCulture().FormatDate(ToQDate(), ProfileLocale::DateTimeFormat().shortDatePattern);
}

QString TQDate::ToLocaleLongDateString() const {
  return ProfileLocale::SelectedCulture().FormatDate(ToQDate(), ProfileLocale::DateTimeFormat().longDatePattern);
}

QString TQDate::ToShortMonthDayString() const {
  return ProfileLocale::SelectedCulture().FormatDate(ToQDate(), "MMM dd").remove(u'.');
}

// The index is 0 for Sunday, so the list must begin with Sunday.
QString TQDate::AbbreviatedWeekdayName() const { return ProfileLocale::AbbreviatedWeekDayNames().value(DayOfWeek()); }

QString TQDate::WeekdayInitial() const { return ProfileLocale::WeekdayInitials().value(DayOfWeek()); }

QString TQDate::WeekdayName() const { return ProfileLocale::DateTimeFormat().dayNames.value(DayOfWeek()); }

QString TQDate::AbbreviatedMonthName() const {
  // Months count from 1 and the list from 0: March, month 3, reads entry 2.
  return ProfileLocale::DateTimeFormat().abbreviatedMonthNames.value(m_month - 1).remove(u'.');
}

QString TQDate::MonthName() const { return ProfileLocale::DateTimeFormat().monthNames.value(m_month - 1); }

}  // namespace kelvo
