#include "model/tq_date.h"

#include <algorithm>

// The calendar alone, which the local service shares. What needs a clock, a zone or a culture is in tq_date_local.cpp.

namespace kelvo {
namespace {

constexpr int kLastYear = 9999;
constexpr qint64 kLongestSpan = qint64{kLastYear} * 366;

}  // namespace

TQDate::TQDate(int year, int month, int day)
    : m_year(std::clamp(year, 1, kLastYear)),
      m_month(std::clamp(month, 1, 12)),
      m_day(std::clamp(day, 1, QDate(m_year, m_month, 1).daysInMonth())) {}

TQDate::TQDate(QDate date) {
  std::clamp(date, QDate(1, 1, 1), QDate(kLastYear, 12, 31)).getDate(&m_year, &m_month, &m_day);
}

// Read in place, with no list of its pieces: opening the chore chart reads the days of every chore it holds.
namespace {

// The value of the digits of `text` from `from` for `count` places, or nothing where one is no digit.
std::optional<int> Digits(QStringView text, qsizetype from, qsizetype count) {
  int value = 0;
  for (const QChar digit : text.sliced(from, count)) {
    if (digit < u'0' || digit > u'9') return std::nullopt;
    value = value * 10 + (digit.unicode() - u'0');
  }
  return value;
}

}  // namespace

std::optional<TQDate> TQDate::FromIsoDateString(QStringView isodate) {
  // The usual form, "yyyy-mm-dd", read at once: the chart reads thousands of these as it opens.
  if (isodate.size() == 10 && isodate[4] == u'-' && isodate[7] == u'-') {
    const std::optional<int> year = Digits(isodate, 0, 4);
    const std::optional<int> month = Digits(isodate, 5, 2);
    const std::optional<int> day = Digits(isodate, 8, 2);
    if (year && month && day) {
      if (!QDate::isValid(*year, *month, *day) || *year > kLastYear) return std::nullopt;
      return TQDate(*year, *month, *day);
    }
  }
  const qsizetype first = isodate.indexOf(u'-');
  const qsizetype second = first < 0 ? -1 : isodate.indexOf(u'-', first + 1);
  if (second < 0 || isodate.indexOf(u'-', second + 1) >= 0) return std::nullopt;
  // A piece that is no number reads as 0, which no date has.
  const int year = isodate.first(first).trimmed().toInt();
  const int month = isodate.sliced(first + 1, second - first - 1).trimmed().toInt();
  const int day = isodate.sliced(second + 1).trimmed().toInt();
  if (!QDate::isValid(year, month, day) || year > kLastYear) return std::nullopt;
  return TQDate(year, month, day);
}

int TQDate::DayOfWeek() const { return ToQDate().dayOfWeek() % 7; }

int TQDate::WireWeekday() const { return ToQDate().dayOfWeek() - 1; }

// Written out digit by digit: the culture's formatter costs as much as the rest of assembling the chore chart.
QString TQDate::ToIsoDateString() const {
  QString iso(10, u'-');
  const auto put = [&iso](qsizetype at, int value, int places) {
    for (qsizetype place = at + places - 1; place >= at; --place, value /= 10) iso[place] = QChar(u'0' + value % 10);
  };
  put(0, m_year, 4);
  put(5, m_month, 2);
  put(8, m_day, 2);
  return iso;
}

QDateTime TQDate::ToDateTime() const { return ToQDate().startOfDay(Qt::UTC); }

TQDate TQDate::AddDays(qint64 days) const {
  return TQDate(ToQDate().addDays(std::clamp(days, -kLongestSpan, kLongestSpan)));
}

TQDate TQDate::AddMonths(int months) const {
  const auto count = static_cast<int>(
      std::clamp<qint64>(qint64{months} + qint64{m_year} * 12 + m_month - 1, 12, qint64{kLastYear} * 12 + 11));
  return {count / 12, count % 12 + 1, m_day};
}

int TQDate::operator-(const TQDate& other) const { return static_cast<int>(other.ToQDate().daysTo(ToQDate())); }

int TQDate::CompareTo(const std::optional<TQDate>& other) const { return (*this > other) - (*this < other); }

int TQDate::GetHashCode() const { return ((m_year * 397) ^ m_month) * 397 ^ m_day; }

}  // namespace kelvo
