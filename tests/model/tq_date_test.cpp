/*
 * Tests the calendar dates of the model: reading ISO text, counting, comparing, finding today, and
 * naming days and months. Dates stay between 0001-01-01 and 9999-12-31, and sums that would pass
 * these ends stop there. Today depends on the clock and on the zone of the signed-in family, while
 * names depend on the chosen language, and so the tests set these through the fixture.
 */
#include "model/tq_date.h"

#include "model/date_time_ext.h"

#include "model/model_fixture.h"

namespace kelvo {
namespace {

using Dates = ModelFixture;

TEST_F(Dates, ReadOnlyIsoTextThatNamesADay) {
  // Single digits and spaces around a number are accepted, and the output is always padded.
  EXPECT_EQ(IsoDay("2024-3- 5 ").ToIsoDateString(), "2024-03-05");
  EXPECT_EQ(TQDate(999, 1, 2).ToIsoDateString(), "0999-01-02");
  EXPECT_EQ(IsoDay("2024-12-31").ToIsoDateString(), "2024-12-31");
  EXPECT_EQ(IsoDay("+202-03-05").ToIsoDateString(), "0202-03-05");
  for (const QString text :
       {"", "2024/03/05", "2024-03", "2024-03-05T10:00", "2024-02-30", "2024--05", "0000-01-01", "10000-01-01",
        "-2024-03-05", "99999999999-1-1", "2024-13-05", "2024-00-10", "20a4-03-05", "2024-03-0x"}) {
    EXPECT_EQ(TQDate::FromIsoDateString(text), std::nullopt) << text;
    // This parser has no way to say that it failed: it returns 0001-01-01, the same as for a text
    // that names that day.
    EXPECT_EQ(DateTimeExt::ToIsoDateString(DateTimeExt::ParseIsoDateString(text)), "0001-01-01");
  }
}

TEST_F(Dates, CountDaysAndMonths) {
  // A day that the target month lacks becomes its last: 31 January plus one month is 29 February
  // 2024. The last three cases go far out of range and must stop at the first or last date instead
  // of overflowing.
  const std::pair<TQDate, QString> cases[] = {
      {IsoDay("2024-02-28") + 1, "2024-02-29"},
      {IsoDay("2024-01-01") - 1, "2023-12-31"},
      {IsoDay("2023-12-15").AddMonths(1), "2024-01-15"},
      {IsoDay("2024-03-10").AddMonths(-14), "2023-01-10"},
      {IsoDay("2024-01-31").AddMonths(1), "2024-02-29"},
      {TQDate() + std::numeric_limits<int>::max(), "9999-12-31"},
      {TQDate().AddMonths(std::numeric_limits<int>::min()), "0001-01-01"},
      {TQDate(std::numeric_limits<qint64>::max(), nullptr), "9999-12-31"},
  };
  for (const auto& [date, expected] : cases) EXPECT_EQ(date.ToIsoDateString(), expected);
  EXPECT_EQ(IsoDay("2024-02-01") - IsoDay("2024-03-01"), -29);
  EXPECT_EQ(IsoDay("2025-03-09").DayOfWeek(), 0);
  // The same Sunday is 0 in one numbering and 6 in the other, so the two must not be mixed.
  EXPECT_EQ(IsoDay("2025-03-09").WireWeekday(), 6);
}

TEST_F(Dates, ComeAfterAnAbsentDate) {
  // Even the earliest date comes after an absent one.
  EXPECT_EQ(TQDate(1, 1, 1).CompareTo(std::nullopt), 1);
  EXPECT_EQ(IsoDay("2023-12-31").CompareTo(IsoDay("2024-01-01")), -1);
  // A date made without arguments is 1 January 1970, not the earliest date.
  EXPECT_EQ(TQDate().CompareTo(IsoDay("1970-01-01")), 0);
}

TEST_F(Dates, TakeTodayInTheFamilysZone) {
  SetNow("2025-03-12T20:00Z");
  EXPECT_EQ(FamilyToday(), IsoDay("2025-03-12"));
  // Ten hours ahead, 20:00 UTC is already 06:00 on the next day.
  SignIn(10);
  EXPECT_EQ(FamilyToday(), IsoDay("2025-03-13"));
  EXPECT_EQ(TQDate::Today(profile->GetProfileTimeZone()), IsoDay("2025-03-13"));

  device.Time().zone = QTimeZone(-3 * 3600);
  // This follows the device's zone and not the family's: 1.5 seconds past the epoch, three hours
  // behind UTC, is 21:00:01.5 the evening before.
  EXPECT_EQ(DateTimeExt::ConvertFromUnixTimestamp(1.5, "ignored").time(), QTime(21, 0, 1, 500));
}

TEST_F(Dates, AreNamedInTheChosenLanguage) {
  // The bars in the expected texts part these results in this order.
  const auto names = [date = IsoDay("2025-02-05")] {
    return QStringList{date.ToLocaleShortDateString(),
                       date.ToLocaleLongDateString(),
                       date.ToShortMonthDayString(),
                       date.AbbreviatedWeekdayName(),
                       date.WeekdayName(),
                       date.AbbreviatedMonthName(),
                       date.MonthName()}
        .join('|');
  };
  // On a phone in the US, each language names days and months as it does at home.
  const struct {
    const char *language, *texts;
  } cases[] = {
      {"EN", "2/5/2025|Wednesday, February 5, 2025|Feb 05|Wed|Wednesday|Feb|February"},
      {"FR", "05/02/2025|mercredi 5 février 2025|févr 05|mer|mercredi|févr|février"},
      {"KO", "2025. 2. 5.|2025년 2월 5일 수요일|2월 05|수|수요일|2월|2월"},
      {"ZH", "2025/2/5|2025年2月5日星期三|2月 05|周三|星期三|2月|二月"},
      {"ES", "5/2/2025|miércoles, 5 de febrero de 2025|feb 05|mié|miércoles|feb|febrero"},
      {"DE", "05.02.2025|Mittwoch, 5. Februar 2025|Feb 05|Mi|Mittwoch|Feb|Februar"},
      {"PT", "05/02/2025|quarta-feira, 5 de fevereiro de 2025|fev 05|qua|quarta-feira|fev|fevereiro"},
      {"JA", "2025/02/05|2025年2月5日水曜日|2月 05|水|水曜日|2月|2月"},
      {"IT", "05/02/2025|mercoledì 5 febbraio 2025|feb 05|mer|mercoledì|feb|febbraio"},
      {"RU", "05.02.2025|среда, 5 февраля 2025\u202fг.|февр 05|ср|среда|февр|февраль"},
  };
  for (const auto& c : cases) {
    chosenLanguage = c.language;
    EXPECT_EQ(names(), c.texts) << c.language;
  }
}

TEST_F(Dates, HaveInitialsThatTellTheDaysApartWhereTheLanguageCan) {
  // The device's locale matters as well as the language: Spanish in Spain has X for Wednesday, but
  // on a US phone Tuesday and Wednesday are both "m". Chinese days all begin with the same
  // character, so theirs is the one that differs.
  const struct {
    const char *locale, *language, *initials;
  } cases[] = {
      {"en_US", "EN", "SMTWTFS"},        {"en_US", "ZH", "日一二三四五六"}, {"zh_CN", "ZH", "日一二三四五六"},
      {"en_US", "KO", "일월화수목금토"}, {"en_US", "JA", "日月火水木金土"}, {"es_ES", "ES", "DLMXJVS"},
      {"en_US", "ES", "dlmmjvs"},        {"en_US", "DE", "SMDMDFS"},        {"ru_RU", "RU", "впвсчпс"},
  };
  for (const auto& c : cases) {
    UseLocale(c.locale);
    chosenLanguage = c.language;
    QString initials;
    // 2 February 2025 was a Sunday.
    for (int day = 2; day < 9; ++day) initials += TQDate(2025, 2, day).WeekdayInitial();
    EXPECT_EQ(initials, c.initials) << c.locale << " " << c.language;
  }
}

}  // namespace
}  // namespace kelvo
