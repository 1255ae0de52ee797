/*
 * Does decimal arithmetic on integers: a signed count of units plus a number of places after the
 * point. Results that may outgrow 96 bits are built as an unsigned 192-bit magnitude with a
 * separate sign, and Fit then scales or shortens them to what a Decimal can hold. The arithmetic
 * operators saturate when Fit finds no room, while Parse passes the failure on. Comparison uses
 * the same wide numbers but never rounds them.
 */
#include "model/decimal.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kelvo {
namespace {

using Digits = unsigned __int128;

constexpr int kMaxPlaces = 28;
constexpr Digits kMaxDigits = (Digits{1} << 96) - 1;

// Indexed by a number of places, so it relies on m_places staying within 0 to 28.
constexpr auto kPowersOfTen = [] {
  std::array<__int128, kMaxPlaces + 1> powers{1};
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

Digits Magnitude(__int128 units) { return static_cast<Digits>(units < 0 ? -units : units); }

// An unsigned number of 192 bits: room for any product of two decimals, and for any decimal with 28 more places.
struct Wide {
  Wide(Digits value = 0) : high(value >> 64), low(static_cast<quint64>(value)) {}

  // Multiplies by the two halves of `b` in turn. The second product is not widened: inputs below
  // 2^96 keep `b >> 64` below 2^32, so it fits in 128 bits.
  static Wide Product(Digits a, Digits b) {
    Wide product = Wide(a).Times(static_cast<quint64>(b));
    product.high += a * (b >> 64);
    return product;
  }

  Wide Times(quint64 factor) const {
    Wide product(Digits{low} * factor);
    product.high += high * factor;
    return product;
  }

  Wide Plus(const Wide& other) const {
    Wide sum(Digits{low} + other.low);
    sum.high += high + other.high;
    return sum;
  }

  // Needs `smaller` to be no larger than this number, or the result wraps around. The low halves
  // may wrap on their own; the 1 taken from `high` is that borrow.
  Wide Minus(const Wide& smaller) const {
    Wide difference;
    difference.low = low - smaller.low;
    difference.high = high - smaller.high - (low < smaller.low ? 1 : 0);
    return difference;
  }

  // Divides by ten and gives the remainder.
  int DropDigit() {
    // The remainder of `high` is below 10, so the quotient of `rest` still fits in 64 bits.
    const Digits rest = (high % 10) << 64 | low;
    high /= 10;
    low = static_cast<quint64>(rest / 10);
    return static_cast<int>(rest % 10);
  }

  // Loses everything above 128 bits, so the size has to be checked first, as Fit does.
  Digits Narrow() const { return high << 64 | low; }
  // Compares the members in the order of their declaration, so `high` has to stay ahead of `low`.
  auto operator<=>(const Wide&) const = default;  // NOLINT(modernize-use-nullptr): the defaulted zero

  Digits high;
  quint64 low;
};

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Takes a sign off the front of `text`. True for a minus.
bool TakeSign(QStringView& text) {
  const bool isMinus = text.startsWith(u'-');
  if (isMinus || text.startsWith(u'+')) text = text.sliced(1);
  return isMinus;
}

QStringView TakeDigits(QStringView& text) {
  const QStringView digits(text.begin(), std::ranges::find_if_not(text, IsDigit));
  text = text.sliced(digits.size());
  return digits;
}

// Reads all of `text` as "e-5" or the like; nothing at all counts as 0.
std::optional<qint64> ParseExponent(QStringView text) {
  if (text.isEmpty()) return 0;
  if (text.front() != u'e' && text.front() != u'E') return std::nullopt;
  text = text.sliced(1);
  const bool isNegative = TakeSign(text);
  const QStringView digits = TakeDigits(text);
  if (digits.isEmpty() || !text.isEmpty()) return std::nullopt;
  qint64 exponent = 0;
  // The cap keeps a long run of exponent digits from overflowing.
  for (const QChar digit : digits) exponent = std::min<qint64>(exponent * 10 + digit.digitValue(), 1'000'000'000);
  return isNegative ? -exponent : exponent;
}

}  // namespace

// A result before it has been fitted into a Decimal.
class Decimal::Exact {
 public:
  // The same value with at least `places` places.
  static Exact Of(const Decimal& value, int places) {
    const int added = std::max(places - value.m_places, 0);
    return {Wide::Product(Magnitude(value.m_units), Magnitude(kPowersOfTen[added])), value.m_places + added,
            value.IsNegative()};
  }

  // None when the whole part is too large.
  std::optional<Decimal> Fit() {
    // Scales a negative number of places up to none: 12 with -2 places becomes 1200. Zero skips
    // the loop, because it would never grow past the limit and a huge exponent would keep it
    // running.
    for (; places < 0 && digits != Wide(); ++places) {
      if (digits > Wide(kMaxDigits)) return std::nullopt;
      digits = digits.Times(10);
    }
    int dropped = 0;
    const auto rounded = [&] {
      // Half to even, judged by all the digits dropped so far. Cut to one digit, 25 gives 2 and 35
      // gives 4, but 251 gives 3, because hasRest remembers the 1 behind the 5.
      const bool isUp = dropped > 5 || (dropped == 5 && (hasRest || digits.low % 2 == 1));
      return digits.Plus(Wide(isUp ? 1 : 0));
    };
    // Tests the rounded value, since rounding up can itself pass the limit. `digits` stays
    // unrounded until the end, so nothing is rounded twice.
    for (; places > kMaxPlaces || rounded() > Wide(kMaxDigits); --places) {
      if (places <= 0) return std::nullopt;
      // Ends the loop early for tiny values such as 1e-1000000000, which would otherwise go on
      // dropping zeros.
      if (digits == Wide()) return Decimal();
      hasRest = hasRest || dropped != 0;
      dropped = digits.DropDigit();
    }
    const auto units = static_cast<__int128>(rounded().Narrow());
    return Decimal(isNegative ? -units : units, static_cast<int>(std::max<qint64>(places, 0)));
  }

  Decimal FitOrSaturate() {
    const auto limit = static_cast<__int128>(kMaxDigits);
    return Fit().value_or(Decimal(isNegative ? -limit : limit, 0));
  }

  Wide digits;
  qint64 places = 0;
  bool isNegative = false;
  // Digits other than zeros follow those that are kept.
  bool hasRest = false;
};

Decimal Decimal::FromUnits(qint64 units, int places) {
  return Exact{Magnitude(units), places, units < 0}.FitOrSaturate();
}

std::optional<Decimal> Decimal::Parse(QStringView text) {
  text = text.trimmed();
  Exact exact{.isNegative = TakeSign(text)};
  const QStringView whole = TakeDigits(text);
  QStringView fraction;
  if (text.startsWith(u'.')) {
    text = text.sliced(1);
    fraction = TakeDigits(text);
  }
  const auto exponent = ParseExponent(text);
  if (!exponent || (whole.isEmpty() && fraction.isEmpty())) return std::nullopt;

  // The exponent only shifts the point: "1.25e1" has the digits 125 and 2 - 1 = 1 place, which is
  // 12.5.
  exact.places = fraction.size() - *exponent;
  for (const QStringView digits : {whole, fraction}) {
    for (const QChar digit : digits) {
      if (exact.digits <= Wide(kMaxDigits)) {
        exact.digits = exact.digits.Times(10).Plus(Wide(digit.unicode() - u'0'));
      } else {
        // Past the limit Fit must drop at least one digit or fail, so further digits matter only
        // as a rest. Each digit left out takes one place away, which keeps the scale right.
        exact.hasRest = exact.hasRest || digit != u'0';
        --exact.places;
      }
    }
  }
  return exact.Fit();
}

Decimal Decimal::Round(int places, Rounding rounding) const {
  places = std::max(places, 0);
  if (places >= m_places) return *this;
  const __int128 unit = kPowersOfTen[m_places - places];
  const __int128 kept = m_units / unit;
  const auto twiceTheRest = static_cast<__int128>(Magnitude(m_units % unit) * 2);
  // Doubling the rest compares it with one half without fractions. For 2.5 the unit is 10, `kept`
  // is 2 and twice the rest is 10, a tie: HalfEven gives 2, HalfAwayFromZero 3.
  const bool isAway =
      twiceTheRest > unit || (twiceTheRest == unit && (rounding == Rounding::HalfAwayFromZero || kept % 2 != 0));
  // The sign comes from the whole value, because `kept` may be 0: -0.7 has to become -1.
  return {isAway ? kept + (IsNegative() ? -1 : 1) : kept, places};
}

Decimal Decimal::Truncate() const { return {m_units / kPowersOfTen[m_places], 0}; }

Decimal Decimal::Floor() const {
  // Truncation goes toward zero, so only negative fractions need the step down: -1.5 becomes -1,
  // then -2.
  const Decimal whole = Truncate();
  return whole > *this ? whole - 1 : whole;
}

qint64 Decimal::ToInt64() const {
  using Limits = std::numeric_limits<qint64>;
  return static_cast<qint64>(std::clamp<__int128>(Truncate().m_units, Limits::min(), Limits::max()));
}

double Decimal::ToDouble() const { return static_cast<double>(m_units) / static_cast<double>(kPowersOfTen[m_places]); }

QString Decimal::ToString() const {
  int places = m_places;
  // Only zeros are cut, so the rounding in ToFixed changes nothing here.
  for (__int128 units = m_units; places > 0 && units % 10 == 0; units /= 10) --places;
  return ToFixed(places);
}

QString Decimal::ToFixed(int places) const {
  const Decimal rounded = Round(places, Rounding::HalfAwayFromZero);
  QString text;
  // Writes at least one digit more than there are places, so that one stands before the point: 5
  // units with 2 places become "005", then "0.05".
  for (Digits rest = Magnitude(rounded.m_units); rest != 0 || text.size() <= rounded.m_places; rest /= 10) {
    text.prepend(QChar(u'0' + static_cast<int>(rest % 10)));
  }
  if (places > 0) {
    text += QString(places - rounded.m_places, u'0');
    text.insert(text.size() - places, u'.');
  }
  return rounded.IsNegative() ? u'-' + text : text;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  // The short way for equal scales. Two 96-bit magnitudes cannot overflow the 128-bit sum.
  if (const __int128 sum = a.m_units + b.m_units; a.m_places == b.m_places && Magnitude(sum) <= kMaxDigits) {
    return {sum, a.m_places};
  }
  auto larger = Decimal::Exact::Of(a, b.m_places);
  auto smaller = Decimal::Exact::Of(b, a.m_places);
  // Minus cannot go below zero, so the larger magnitude comes first and lends its sign. For 1.5 +
  // -0.25 that is 150 - 25 = 125 with 2 places, or 1.25.
  if (larger.digits < smaller.digits) std::swap(larger, smaller);
  larger.digits = larger.isNegative == smaller.isNegative ? larger.digits.Plus(smaller.digits)
                                                          : larger.digits.Minus(smaller.digits);
  return larger.FitOrSaturate();
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  return Decimal::Exact{Wide::Product(Magnitude(a.m_units), Magnitude(b.m_units)), a.m_places + b.m_places,
                        a.IsNegative() != b.IsNegative()}
      .FitOrSaturate();
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (b.IsZero()) return {};
  const Digits divisor = Magnitude(b.m_units);
  Digits quotient = Magnitude(a.m_units) / divisor;
  Digits rest = Magnitude(a.m_units) % divisor;
  int places = a.m_places - b.m_places;
  // Long division, carried one digit beyond what fits so that the rounding is right.
  for (; rest != 0 && places <= kMaxPlaces && quotient <= kMaxDigits; ++places) {
    // For 1 / 8 the quotient goes 0, 1, 12, 125 while the rest goes 1, 2, 4, 0, which ends at 3
    // places: 0.125.
    quotient = quotient * 10 + rest * 10 / divisor;
    rest = rest * 10 % divisor;
  }
  // A rest still left is passed as hasRest, so that a final 5 counts as more than a half.
  return Decimal::Exact{quotient, places, a.IsNegative() != b.IsNegative(), rest != 0}.FitOrSaturate();
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
  // With a zero or with opposite signs, the signs of the units decide whatever the scales are.
  if (a.m_places == b.m_places || a.IsZero() || b.IsZero() || a.IsNegative() != b.IsNegative()) {
    return a.m_units <=> b.m_units;
  }
  const Wide left = Decimal::Exact::Of(a, b.m_places).digits;
  const Wide right = Decimal::Exact::Of(b, a.m_places).digits;
  // `left` and `right` are magnitudes, so two negatives compare the other way round: -2 is below
  // -1.5 because 20 is above 15.
  return a.IsNegative() ? right <=> left : left <=> right;
}

}  // namespace kelvo
