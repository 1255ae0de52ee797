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
  EXPECT_EQ(sorted("en-US"), "Anna Åsa ben Zoe");
  EXPECT_EQ(sorted("sv-SE"), "Anna ben Zoe Åsa");
}

TEST(Culture, AlwaysWritesGregorianDatesInLatinDigits) {
  for (const QString tag : {"en-US", "th-TH", "ne-NP"}) {
    EXPECT_EQ(Culture::Find(tag)->FormatDate(QDate(2025, 3, 12), "y-MM-dd"), "2025-03-12") << tag;
    EXPECT_EQ(Culture::Find(tag)->FormatDate(QDate(1500, 3, 12), "y-MM-dd"), "1500-03-12") << tag;
  }
}

}  // namespace
}  // namespace kelvo
