/*
 * Converts amounts between Decimal and text in two separate forms. The service's form has a point
 * and two decimals and ignores the device, while the device's form follows its culture for showing
 * and its keyboard for typing. TryParse joins the two: it rewrites what was typed into the
 * service's form and passes it to TryParseUSLocaleDecimal. Numbers follow the device's culture,
 * but the weekday names follow the culture with the currently selected language.
 */
#include "model/profile_locale.h"

#include <algorithm>

#include "model/locale.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/tq_native_android.h"

namespace kelvo {
namespace {

// The service keeps every amount to the cent, whatever the currency.
constexpr int kWirePlaces = 2;

const NumberFormatInfo& DeviceNumbers() { return Locale::GetCultureInfo().NumberFormat(); }

// The separator on the device's keyboard, which need not be the culture's.
QChar DeviceSeparator(const QString& operation) {
  const QChar separator = TQNativeAndroid::GetDecimalSeperator();
  Log::Debug(operation + " DecimalSeperator " + separator);
  return separator;
}

// Works from the right, so a separator already put in does not shift the places still to come.
// "1234567" becomes "1,234,567" with groups of 3 and 3, and "12,34,567" with a first group of 3
// and later ones of 2. The loop stops before 0, so "123" gets no leading separator.
QString Grouped(QString digits, const NumberFormatInfo& format) {
  if (format.firstGroupSize <= 0) return digits;
  for (qsizetype at = digits.size() - format.firstGroupSize; at > 0; at -= format.laterGroupSize) {
    digits.insert(at, format.currencyGroupSeparator);
  }
  return digits;
}

// "0.000012" becomes "1.2E-05".
QString InExponentNotation(const QString& tiny) {
  // For "0.000012" the first digit that counts is at index 6. One less, for the point, gives the
  // exponent 5. The value must not be zero, or there would be no such digit to find.
  const auto first = std::ranges::find_if(tiny, [](QChar c) { return c != u'0' && c != u'.'; }) - tiny.begin();
  QString digits = tiny.sliced(first);
  if (digits.size() > 1) digits.insert(1, u'.');
  return digits + "E-" + QString::number(first - 1).rightJustified(2, u'0');
}

}  // namespace

QString ProfileLocale::AsCurrencyNoSymbolUSLocale(const Decimal& value) {
  return (value.IsNegative() ? "-" : "") + value.Abs().ToFixed(kWirePlaces);
}

bool ProfileLocale::TryParseUSLocaleDecimal(const QString& s, Decimal& result) {
  const std::optional<Decimal> parsed = Decimal::Parse(s);
  result = parsed.value_or(0);
  return parsed.has_value();
}

bool ProfileLocale::TryParseUSLocaleInt32(const QString& s, int& result) {
  bool isRead = false;
  // toInt reads in the C locale, so the device's culture plays no part. It returns 0 for text that
  // is no number or does not fit an int.
  result = s.trimmed().toInt(&isRead);
  return isRead;
}

QString ProfileLocale::AsCurrency(const Decimal& value) { return AsCurrency(value, GetCurrencyCode()); }

QString ProfileLocale::AsCurrency(const Decimal& value, const QString& currencyCode) {
  const NumberFormatInfo& format = DeviceNumbers();
  // Rounded before the sign is looked at, so the pattern is chosen by the amount as shown. With
  // two decimals, 2.345 gives 2.35 and -2.345 gives -2.35.
  const Decimal rounded = value.Round(format.currencyDecimals, Decimal::Rounding::HalfAwayFromZero);
  // Without decimals there is no point to split at, so the list has one piece and the join below
  // adds no separator. Only the whole part is grouped.
  QStringList number = rounded.Abs().ToFixed(format.currencyDecimals).split(u'.');
  number[0] = Grouped(number[0], format);

  const Currency* currency = GetCurrencyForCode(currencyCode);
  QString text = rounded.IsNegative() ? format.negativeCurrencyPattern : format.positiveCurrencyPattern;
  // The symbol goes in last, so that a "-" or "#" inside it is not taken for a placeholder. The
  // pattern "-¤#" turns -1234.5 into "-$1,234.50" with US settings. An unknown currency code falls
  // back to the culture's own symbol.
  return text.replace(u'-', format.negativeSign)
      .replace(u'#', number.join(format.currencyDecimalSeparator))
      .replace(u'¤', currency ? currency->symbol : format.currencySymbol);
}

// The culture's currency pattern is not used: its blanks and its place for the sign would not read back.
QString ProfileLocale::AsCurrencyNoSymbol(const Decimal& value, bool useMinusSign) {
  const NumberFormatInfo& format = DeviceNumbers();
  const bool wouldLoseCents = value.Round(format.currencyDecimals) != value;
  // In a culture without currency decimals, 12 is written "12" but 12.5 becomes "12.50", since
  // rounding it would change the amount once the field is read back.
  const int places = wouldLoseCents ? std::max(format.currencyDecimals, kWirePlaces) : format.currencyDecimals;
  // No thousands separators are put in, because TryParse takes none out.
  QString number = value.Abs().ToFixed(places).replace(u'.', DeviceSeparator("AsCurrencyNoSymbol"));
  if (!value.IsNegative()) return number;
  return (useMinusSign ? "-" : format.negativeSign) + number;
}

QString ProfileLocale::AsLocaleString(const Decimal& value) {
  QString number = value.Abs().ToString();
  // The exponent form must be made while the number still has its point: the search for the first
  // digit skips "0" and ".", but would stop at a comma.
  if (!value.IsZero() && value.Abs() < Decimal::FromUnits(1, 4)) number = InExponentNotation(number);
  number.replace(u'.', DeviceSeparator("AsLocaleString"));
  return value.IsNegative() ? DeviceNumbers().negativeSign + number : number;
}

bool ProfileLocale::TryParse(const QString& s, Decimal& result) {
  const NumberFormatInfo& format = DeviceNumbers();
  const QChar separator = DeviceSeparator("TryParse");
  // Where the point groups thousands, "1.250" must not pass for one and a quarter.
  if (separator != u'.' && s.contains(u'.')) {
    result = 0;
    return false;
  }
  // With a comma as separator, "-1,5" is handed on as "-1.5". The culture's own signs are turned
  // into plain ones, which undoes what AsCurrencyNoSymbol writes.
  return TryParseUSLocaleDecimal(
      QString(s).replace(separator, u'.').replace(format.negativeSign, "-").replace(format.positiveSign, "+"), result);
}

const Culture& ProfileLocale::SelectedCulture() { return Locale::GetCultureInfoWithCurrentLanguage(); }

const DateTimeFormatInfo& ProfileLocale::DateTimeFormat() { return SelectedCulture().DateTimeFormat(); }

QStringList ProfileLocale::AbbreviatedWeekDayNames() {
  return QStringList(DateTimeFormat().abbreviatedDayNames).replaceInStrings(".", "");
}

QStringList ProfileLocale::WeekdayInitials() {
  // Every Chinese abbreviation starts with the same character, and Spain writes X for Wednesday where its
  // abbreviations give two m's. English keeps its two T's: its narrow names are no better.
  const auto initials = [](const QStringList& names) {
    QStringList firsts;
    for (const QString& name : names) firsts << name.left(1);
    return firsts;
  };
  const auto distinct = [](const QStringList& list) { return QSet<QString>(list.begin(), list.end()).size(); };
  const QStringList abbreviated = initials(AbbreviatedWeekDayNames());
  const QStringList narrow = initials(DateTimeFormat().narrowDayNames);
  // The narrow names must win outright; a tie keeps the abbreviations. English has 5 different
  // initials either way, so its abbreviations stay. A narrow list of another length is passed
  // over, as its entries would not line up with the days.
  return narrow.size() == abbreviated.size() && distinct(narrow) > distinct(abbreviated) ? narrow : abbreviated;
}

}  // namespace kelvo
