/*
 * Turns ICU's data for a language tag into plain Qt structures that the rest of the app can read.
 * Find opens the ICU services on the first request for a tag, and the constructor copies symbols,
 * names and patterns out of them, so reading those later touches no ICU. FormatDate and Compare
 * still work on the ICU objects, which the culture keeps. Both outcomes of opening a tag are
 * remembered, a failure as a null entry.
 */
#include "platform/culture.h"

#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include <QDateTime>
#include <QRegularExpression>
#include <limits>
#include <map>

namespace kelvo {
namespace {

// ICU's buffer need not end in a null character, so the length has to go along.
QString FromIcu(const icu::UnicodeString& text) { return QString::fromUtf16(text.getBuffer(), text.length()); }

icu::UnicodeString ToIcu(const QString& text) { return {QStringView(text).utf16(), static_cast<int32_t>(text.size())}; }

QStringList FromIcu(const icu::UnicodeString* texts, int count) {
  QStringList list;
  // ICU leaves the first entry of its weekday lists empty.
  for (int i = 0; i < count; ++i) {
    // Dropping the empty entry moves Sunday from ICU's index 1 to index 0 and leaves the twelve
    // months as they are.
    if (!texts[i].isEmpty()) list << FromIcu(texts[i]);
  }
  return list;
}

// ICU builds a locale from any well-formed tag and falls back to general data, so success there
// doesn't show that it knows the language. Only the language is compared, which lets an unusual
// country through.
bool IsKnownLanguage(const icu::Locale& locale) {
  int count = 0;
  const icu::Locale* available = icu::Locale::getAvailableLocales(count);
  return std::any_of(available, available + count, [&](const icu::Locale& candidate) {
    return qstrcmp(candidate.getLanguage(), locale.getLanguage()) == 0;
  });
}

NumberFormatInfo ReadNumberFormat(const icu::DecimalFormat& format) {
  using Symbols = icu::DecimalFormatSymbols;
  const auto symbol = [&](Symbols::ENumberFormatSymbol which) {
    return FromIcu(format.getDecimalFormatSymbols()->getSymbol(which));
  };
  icu::UnicodeString pattern;
  // Each run of digit signs shrinks to one "#" and the parts around ";" are split:
  // "¤#,##0.00;(¤#,##0.00)" gives "¤#" and "(¤#)". A pattern without a second part gets "-" in
  // front of the first.
  const QStringList patterns =
      FromIcu(format.toPattern(pattern)).replace(QRegularExpression("[#0,.]+"), "#").split(u';');
  // Indian English has a first group of 3 and later groups of 2, as in 12,34,567. Where ICU gives
  // no second size, the first serves for both.
  const int groupSize = format.isGroupingUsed() ? format.getGroupingSize() : 0;
  return {
      .negativeSign = symbol(Symbols::kMinusSignSymbol),
      .positiveSign = symbol(Symbols::kPlusSignSymbol),
      .decimalSeparator = symbol(Symbols::kDecimalSeparatorSymbol),
      .currencySymbol = symbol(Symbols::kCurrencySymbol),
      .currencyDecimalSeparator = symbol(Symbols::kMonetarySeparatorSymbol),
      .currencyGroupSeparator = symbol(Symbols::kMonetaryGroupingSeparatorSymbol),
      .currencyDecimals = format.getMaximumFractionDigits(),
      .firstGroupSize = groupSize,
      .laterGroupSize = format.getSecondaryGroupingSize() > 0 ? format.getSecondaryGroupingSize() : groupSize,
      .positiveCurrencyPattern = patterns[0],
      .negativeCurrencyPattern = patterns.value(1, "-" + patterns[0]),
  };
}

// A missing format and one of another class both fail the cast and get the ISO-like pattern.
// "M/d/yy" becomes "M/d/y", which writes 2024 and not 24.
QString DatePattern(const icu::Locale& locale, icu::DateFormat::EStyle style) {
  const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(style, locale));
  const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get());
  icu::UnicodeString pattern;
  // Years are always written in full.
  return simple ? FromIcu(simple->toPattern(pattern)).replace(QRegularExpression("y+"), "y") : "y-MM-dd";
}

QString YearMonthPattern(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status) || !generator) return "MMMM y";
  // "yMMMM" only names the wanted fields. ICU picks their order and whatever stands between them.
  const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString("yMMMM"), status);
  return U_SUCCESS(status) ? FromIcu(pattern) : "MMMM y";
}

// The names are the standalone forms, fit for headings. Some languages, such as Polish, inflect a
// month inside a full date, and FormatDate leaves that to ICU.
DateTimeFormatInfo ReadDateTimeFormat(const icu::Locale& locale, const icu::DateFormatSymbols& symbols) {
  using Symbols = icu::DateFormatSymbols;
  const auto days = [&](Symbols::DtWidthType width) {
    int count = 0;
    const icu::UnicodeString* names = symbols.getWeekdays(count, Symbols::STANDALONE, width);
    return FromIcu(names, count);
  };
  const auto months = [&](Symbols::DtWidthType width) {
    int count = 0;
    const icu::UnicodeString* names = symbols.getMonths(count, Symbols::STANDALONE, width);
    return FromIcu(names, count);
  };
  return {
      .dayNames = days(Symbols::WIDE),
      .abbreviatedDayNames = days(Symbols::ABBREVIATED),
      .monthNames = months(Symbols::WIDE),
      .abbreviatedMonthNames = months(Symbols::ABBREVIATED),
      .shortDatePattern = DatePattern(locale, icu::DateFormat::kShort),
      .longDatePattern = DatePattern(locale, icu::DateFormat::kFull),
      .yearMonthPattern = YearMonthPattern(locale),
  };
}

}  // namespace

// The ICU objects behind one culture, defined here so that the header needs no ICU.
struct Culture::Services {
  // None when ICU has no customs for the tag.
  static std::unique_ptr<Services> Open(const QString& tag) {
    UErrorCode status = U_ZERO_ERROR;
    auto services = std::make_unique<Services>();
    icu::Locale& locale = services->locale;
    locale = icu::Locale::forLanguageTag(tag.toStdString(), status);
    // Without these two, a Thai culture would count Buddhist years, 2567 for 2024, and some Arabic
    // ones would write other digits than 0 to 9. ICU calls do nothing once `status` holds a
    // failure, so one check covers the whole row.
    locale.setKeywordValue("calendar", "gregorian", status);
    locale.setKeywordValue("numbers", "latn", status);
    if (U_FAILURE(status) || !IsKnownLanguage(locale)) return nullptr;

    services->money.reset(icu::NumberFormat::createCurrencyInstance(locale, status));
    services->collator.reset(icu::Collator::createInstance(locale, status));
    // The pattern stays empty because FormatDate sets one on each call.
    services->dates = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(), locale, status);
    icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), locale, status);
    // Like QDate, count in the Gregorian way before 1582 too.
    calendar.setGregorianChange(std::numeric_limits<UDate>::lowest(), status);
    // The constructor casts `money` to DecimalFormat without a check, so anything else has to be
    // turned away here.
    if (U_FAILURE(status) || !dynamic_cast<icu::DecimalFormat*>(services->money.get())) return nullptr;
    services->dates->setCalendar(calendar);
    return services;
  }

  icu::Locale locale;
  std::unique_ptr<icu::NumberFormat> money;
  std::unique_ptr<icu::Collator> collator;
  std::unique_ptr<icu::SimpleDateFormat> dates;
};

const Culture* Culture::Find(const QString& tag) {
  // Opening a culture takes milliseconds, and every amount on screen asks for one.
  static std::map<QString, std::unique_ptr<const Culture>> cultures;
  // A new entry starts as null and stays so when opening fails, so an unknown tag is tried once.
  // Map entries hold pointers, so a culture stays where it is as others are added.
  const auto [entry, isNew] = cultures.try_emplace(tag);
  if (isNew) {
    if (auto services = Services::Open(tag)) entry->second.reset(new Culture(tag, std::move(services)));
  }
  return entry->second.get();
}

const Culture& Culture::EnglishUS() { return *Find("en-US"); }

// Members are initialised in the order the class declares them, so m_services must stay declared
// ahead of the three that read from it.
Culture::Culture(QString name, std::unique_ptr<Services> services)
    : m_name(std::move(name)),
      m_services(std::move(services)),
      m_isRightToLeft(m_services->locale.isRightToLeft()),
      m_numbers(ReadNumberFormat(static_cast<const icu::DecimalFormat&>(*m_services->money))),
      m_dates(ReadDateTimeFormat(m_services->locale, *m_services->dates->getDateFormatSymbols())) {}

Culture::~Culture() = default;

// Sets the pattern on the shared formatter, so even this const method must not run on two threads
// at once. The date goes in as midnight UTC and the calendar is on GMT; a zone further west would
// print the day before.
QString Culture::FormatDate(QDate date, const QString& pattern) const {
  icu::UnicodeString text;
  m_services->dates->applyPattern(ToIcu(pattern));
  return FromIcu(m_services->dates->format(static_cast<UDate>(date.startOfDay(Qt::UTC).toMSecsSinceEpoch()), text));
}

// Follows ICU's collation and not character codes, so in English "é" sorts beside "e" and not
// after "z".
int Culture::Compare(const QString& a, const QString& b) const {
  UErrorCode status = U_ZERO_ERROR;
  return m_services->collator->compare(ToIcu(a), ToIcu(b), status);
}

}  // namespace kelvo
