#pragma once

#include <QDate>
#include <QStringList>
#include <memory>

namespace kelvo {

// How a culture writes numbers and sums of money. Digits are always 0 to 9.
struct NumberFormatInfo {
  QString negativeSign;
  QString positiveSign;
  QString decimalSeparator;

  QString currencySymbol;
  QString currencyDecimalSeparator;
  QString currencyGroupSeparator;
  int currencyDecimals = 2;
  // Digits in the group next to the point, and in each group beyond it. 0 means no grouping.
  int firstGroupSize = 0;
  int laterGroupSize = 0;
  // "¤" stands for the symbol, "#" for the number and "-" for the negative sign: en-US has "¤#" and "-¤#".
  QString positiveCurrencyPattern;
  QString negativeCurrencyPattern;
};

// How a culture writes dates. Days start with Sunday and months with January.
struct DateTimeFormatInfo {
  QStringList dayNames;
  QStringList abbreviatedDayNames;
  QStringList monthNames;
  QStringList abbreviatedMonthNames;
  // Unicode date patterns, for Culture::FormatDate.
  QString shortDatePattern;
  QString longDatePattern;
  // A month of a year, as a calendar's title: "September 2024", "2024年9月".
  QString yearMonthPattern;
};

// The customs of one language in one country, from ICU. A culture never changes and lives as long as the process. For
// the main thread only.
class Culture {
 public:
  // For a tag such as "de-AT". None when the language is unknown; an unusual pairing takes the language's customs and
  // the country's currency.
  static const Culture* Find(const QString& tag);
  static const Culture& EnglishUS();

  ~Culture();

  const QString& Name() const { return m_name; }
  bool IsRightToLeft() const { return m_isRightToLeft; }
  const NumberFormatInfo& NumberFormat() const { return m_numbers; }
  const DateTimeFormatInfo& DateTimeFormat() const { return m_dates; }

  // `pattern` is a Unicode date pattern, such as "MMM dd".
  QString FormatDate(QDate date, const QString& pattern) const;
  // Dictionary order: below zero when `a` comes first.
  int Compare(const QString& a, const QString& b) const;

 private:
  struct Services;

  Culture(QString name, std::unique_ptr<Services> services);

  QString m_name;
  std::unique_ptr<Services> m_services;
  bool m_isRightToLeft;
  NumberFormatInfo m_numbers;
  DateTimeFormatInfo m_dates;
};

}  // namespace kelvo
