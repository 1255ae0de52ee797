/*
 * Checks Decimal from text to result: parsing, arithmetic, limits, ordering and rounding. Values
 * have at most 28 decimal places and reach up to kLargest in either direction. Text beyond that
 * range is refused, whereas arithmetic stops at the nearest end.
 */
#include "model/decimal.h"

#include "support/model_values.h"

namespace kelvo {
namespace {

const QString kLargest = "79228162514264337593543950335";

TEST(Decimal, ReadsPlainAndExponentFormsOnly) {
  // All of these are 125 units with one decimal place; spaces around the number, a plus sign and
  // leading zeros change nothing.
  for (const char* text : {"12.5", " 12.50\t", "+12.5", "1.25e1", "125E-1", "0012.5", ".125e+2"}) {
    EXPECT_EQ(Decimal::Parse(QString(text)), Decimal::FromUnits(125, 1)) << text;
  }
  // Grouping, currency signs, a trailing minus and digits outside ASCII are refused, as are
  // numbers from kLargest + 1 upwards.
  for (const char* text : {"", " ", ".", "-", "1,234.50", "$5", "(5)", "5-", "abc", "- 5", "1e", "e5", "1.2.3", "٥",
                           "NaN", "79228162514264337593543950336", "1e29", "1e99999999999999999999"}) {
    EXPECT_EQ(Decimal::Parse(QString(text)), std::nullopt) << text;
  }
}

TEST(Decimal, RoundsTextWithMoreDigitsThanItHolds) {
  EXPECT_EQ(Amount("0." + QString(500, '6')).ToString(), "0.6666666666666666666666666667");
  // Half of the smallest step is a tie and goes to the even 0. In the next line a 1 far behind the
  // 5 breaks the tie upwards, so digits beyond the precision still have to be looked at.
  EXPECT_EQ(Amount("0.5e-28"), 0);
  EXPECT_EQ(Amount("0.5" + QString(40, '0') + "1e-28"), Amount("1e-28"));
  // These exponents do not fit 64 bits. A tiny number becomes 0, and zero digits stay 0 whatever
  // the exponent.
  EXPECT_EQ(Amount("1e-99999999999999999999"), 0);
  EXPECT_EQ(Amount("0e99999999999999999999"), 0);
  EXPECT_EQ(Amount(kLargest + ".4").ToString(), kLargest);
}

// The long product is 3 + 1e-28 + 3e-28 + 1e-56, whose last part is rounded away. 100 / 3 keeps 27
// places, because a 28th would need more units than kLargest.
TEST(Decimal, CalculatesExactly) {
  const std::pair<Decimal, QString> cases[] = {
      {Amount("0.1") + Amount("0.20"), "0.3"},
      {Amount("1.05") - 3, "-1.95"},
      {Amount("-1.5") - Amount("-1.50"), "0"},
      {Amount("1e20") - Amount("1e-8"), "99999999999999999999.99999999"},
      {Amount("1.10") * Amount("-3.3"), "-3.63"},
      {Amount("1.0000000000000000000000000001") * Amount("3.0000000000000000000000000001"),
       "3.0000000000000000000000000004"},
      {Decimal(10) / 4, "2.5"},
      {Decimal(-2) / 3, "-0.6666666666666666666666666667"},
      {Decimal(100) / 3, "33.333333333333333333333333333"},
      {Decimal(5) / Amount("0.001"), "5000"},
  };
  for (const auto& [result, expected] : cases) EXPECT_EQ(result.ToString(), expected);
}

TEST(Decimal, StopsAtTheEndsOfItsRange) {
  const Decimal largest = Amount(kLargest);
  EXPECT_EQ(largest + 1, largest);
  EXPECT_EQ(largest * -largest, -largest);
  EXPECT_EQ(largest / Amount("1e-28"), largest);
  // Division by zero gives 0 and does not stop at the largest value.
  EXPECT_EQ(largest / 0, 0);
  EXPECT_EQ(largest.ToInt64(), std::numeric_limits<qint64>::max());
}

TEST(Decimal, ComparesByValue) {
  EXPECT_EQ(Amount("5.0"), Amount("5.00"));
  EXPECT_EQ(Amount("-0.00"), 0);
  const QStringList ascending{"-" + kLargest, "-2", "-1.99", "-1e-28", "0", "0.09", "0.1", "2", kLargest};
  for (int i = 1; i < ascending.size(); ++i) EXPECT_LT(Amount(ascending[i - 1]), Amount(ascending[i]));
}

TEST(Decimal, RoundsEachWay) {
  // A tie goes to the even neighbour in Round but away from zero in ToFixed, so -2.5 gives -2 and
  // -3. 2.501 is no tie and gives 3 in both. A result of zero is written without a minus sign.
  const struct {
    const char *value, *even, *away, *truncated, *floor, *ceiling;
  } cases[] = {
      {"2.5", "2", "3", "2", "2", "3"},   {"3.5", "4", "4", "3", "3", "4"},   {"-2.5", "-2", "-3", "-2", "-3", "-2"},
      {"2.501", "3", "3", "2", "2", "3"}, {"-0.4", "0", "0", "0", "-1", "0"}, {"-7.0", "-7", "-7", "-7", "-7", "-7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Amount(c.value).Round().ToString(), c.even);
    EXPECT_EQ(Amount(c.value).ToFixed(0), c.away);
    EXPECT_EQ(Amount(c.value).Truncate().ToString(), c.truncated);
    EXPECT_EQ(Amount(c.value).Floor().ToString(), c.floor);
    EXPECT_EQ(Amount(c.value).Ceiling().ToString(), c.ceiling);
  }
}

}  // namespace
}  // namespace kelvo
