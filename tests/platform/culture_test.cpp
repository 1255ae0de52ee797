/*
 * Checks that cultures found by their tag sort names, write dates and title months by the right
 * rules. The tags are picked where languages differ: in the order of letters, the calendar, the
 * digits and the month pattern.
 */
#include "platform/culture.h"

#include <gmock/gmock.h>

#include "support/printers.h"

namespace kelvo {
namespace {

TEST(Culture, SortsNamesAsItsDictionaryDoes) {
  const auto sorted = [](const QString& tag) {
    QStringList names{"Zoe", "Åsa", "ben", "Anna"};
    std::ranges::sort(names, [&](const QString& a, const QString& b) { return Culture::Find(tag)->Compare(a, b) < 0; });
    return names.join(' ');
  };
  // English takes Å as a kind of A, while Swedish has it as a letter of its own after Z.
  EXPECT_EQ(sorted("en-US"), "Anna Åsa ben Zoe");
  EXPECT_EQ(sorted("sv-SE"), "Anna ben Zoe Åsa");
}

TEST(Culture, AlwaysWritesGregorianDatesInLatinDigits) {
  for (const QString tag : {"en-US", "th-TH", "ne-NP"}) {
    // Thai dates often count Buddhist years, where 2025 is 2568, and Nepali has digits of its own;
    // neither may show.
    EXPECT_EQ(Culture::Find(tag)->FormatDate(QDate(2025, 3, 12), "y-MM-dd"), "2025-03-12") << tag;
    // 1500 lies before the Gregorian calendar began in 1582, so a calendar that changes to Julian
    // there would print another day.
    EXPECT_EQ(Culture::Find(tag)->FormatDate(QDate(1500, 3, 12), "y-MM-dd"), "1500-03-12") << tag;
  }
}

TEST(Culture, TitlesAMonthAsItsCalendarsDo) {
  const std::pair<const char*, const char*> titles[] = {
      {"en-US", "September 2024"}, {"de-DE", "September 2024"}, {"ja-JP", "2024年9月"}, {"ko-KR", "2024년 9월"}};
  for (const auto& [tag, title] : titles) {
    const Culture* culture = Culture::Find(tag);
    ASSERT_TRUE(culture) << tag;
    EXPECT_EQ(culture->FormatDate(QDate(2024, 9, 1), culture->DateTimeFormat().yearMonthPattern), title) << tag;
  }
}

}  // namespace
}  // namespace kelvo
