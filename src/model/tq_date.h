#pragma once

#include <QDateTime>
#include <QString>
#include <compare>
#include <functional>
#include <optional>

namespace kelvo {

class ProfileTimeZone;

// A day of the Gregorian calendar, without a time, in the years 1 to 9999; arithmetic stops at those ends. An absent
// date is a std::optional, which orders below every date.
class TQDate {
 public:
  // 1970-01-01.
  constexpr TQDate() = default;
  // A day that the month lacks becomes its last.
  TQDate(int year, int month, int day);
  explicit TQDate(QDate date);
  explicit TQDate(const QDateTime& dt) : TQDate(dt.date()) {}
  // The day of an instant in Unix seconds. No zone means UTC.
  TQDate(qint64 epochtime, const ProfileTimeZone* tzinfo);

  // Reads "2024-03-05" or "2024-3-5".
  static std::optional<TQDate> FromIsoDateString(QStringView isodate);
  // FamilyToday() gives this for the family's zone.
  static TQDate Today(const ProfileTimeZone* tzinfo);

  int Year() const { return m_year; }
  int Month() const { return m_month; }
  int Day() const { return m_day; }
  // Sunday 0 to Saturday 6.
  int DayOfWeek() const;
  // Monday 0 to Sunday 6, as pay days and chore offsets count.
  int WireWeekday() const;

  QString ToIsoDateString() const;
  QDate ToQDate() const { return {m_year, m_month, m_day}; }
  QDateTime ToDateTime() const;

  TQDate AddDays(qint64 days) const;
  TQDate AddMonths(int months) const;
  TQDate operator+(qint64 days) const { return AddDays(days); }
  TQDate operator-(qint64 days) const { return AddDays(-days); }
  // Whole days, positive when this date is the later one.
  int operator-(const TQDate& other) const;

  // The check takes the defaulted comparison's own zero for a null pointer.
  auto operator<=>(const TQDate&) const = default;  // NOLINT(modernize-use-nullptr)
  bool Equals(const std::optional<TQDate>& other) const { return *this == other; }
  int CompareTo(const std::optional<TQDate>& other) const;
  int GetHashCode() const;

  // In the interface culture.
  QString ToLocaleShortDateString() const;
  QString ToLocaleLongDateString() const;
  QString ToShortMonthDayString() const;
  QString AbbreviatedWeekdayName() const;
  // A single character, for the chart's day headers.
  QString WeekdayInitial() const;
  QString WeekdayName() const;
  QString AbbreviatedMonthName() const;
  QString MonthName() const;

 private:
  int m_year = 1970;
  int m_month = 1;
  int m_day = 1;
};

inline size_t qHash(const TQDate& date, size_t seed = 0) { return static_cast<size_t>(date.GetHashCode()) ^ seed; }

}  // namespace kelvo

template <>
struct std::hash<kelvo::TQDate> {
  size_t operator()(const kelvo::TQDate& date) const { return qHash(date); }
};
