#pragma once

#include <QString>
#include <compare>
#include <concepts>
#include <optional>

namespace kelvo {

// An exact decimal number: a sign, 96 bits of digits and up to 28 places after the point. 5.0 equals 5.00.
// No operation fails: a result with too many places is rounded half to even, one beyond the range stops at its end,
// and dividing by zero gives zero.
class Decimal {
 public:
  enum class Rounding { HalfEven, HalfAwayFromZero };

  constexpr Decimal() = default;
  template <std::integral Whole>
  constexpr Decimal(Whole whole) : m_units(whole) {}
  Decimal(std::floating_point auto) = delete;

  // `units` divided by ten to the power of `places`: FromUnits(250, 2) is 2.50.
  static Decimal FromUnits(qint64 units, int places);
  // Reads white space, a sign, digits with "." as the point, an exponent and white space; only the digits are needed.
  static std::optional<Decimal> Parse(QStringView text);

  bool IsZero() const { return m_units == 0; }
  bool IsNegative() const { return m_units < 0; }

  Decimal Abs() const { return IsNegative() ? -*this : *this; }
  Decimal Round(int places = 0, Rounding rounding = Rounding::HalfEven) const;
  Decimal Truncate() const;
  Decimal Floor() const;
  Decimal Ceiling() const { return -(-*this).Floor(); }

  // The whole part, held to the range of the result.
  qint64 ToInt64() const;
  // For drawing only.
  double ToDouble() const;
  // The exact value with "." as the point and no zeros at the end of the fraction: "12.5", "-100".
  QString ToString() const;
  // Exactly `places` places, rounded half away from zero. What rounds to zero has no sign.
  QString ToFixed(int places) const;

  Decimal operator-() const { return {-m_units, m_places}; }
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
  Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
  Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
  Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

  friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return std::is_eq(a <=> b); }

 private:
  class Exact;

  constexpr Decimal(__int128 units, int places) : m_units(units), m_places(places) {}

  // The value is m_units divided by ten to the power of m_places.
  __int128 m_units = 0;
  int m_places = 0;
};

}  // namespace kelvo
