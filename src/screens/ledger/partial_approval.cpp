/*
 * Turns chore points or an earlier approval into a share, an amount and a percentage. A slider
 * share is rounded to two places before it is multiplied, so the amount follows the position
 * shown. The results depend on the constructor's values and the arguments alone, so calls may come
 * in any order.
 */
#include "screens/ledger/partial_approval.h"

#include <algorithm>

namespace kelvo {

// A negative whole becomes 0, as std::clamp needs an upper bound that isn't below the lower one.
PartialApproval::PartialApproval(const Decimal& value, const Decimal& whole, const Decimal& donePoints,
                                 const Decimal& totalPoints, bool approved)
    : m_value(value),
      m_whole(std::max(whole, Decimal(0))),
      m_donePoints(donePoints),
      m_totalPoints(totalPoints),
      m_approved(approved) {}

Decimal PartialApproval::Cents(const Decimal& value) { return value.Round(2, Decimal::Rounding::HalfEven); }

Decimal PartialApproval::Suggestion() const {
  // Without points there is nothing to divide by; 3 of 4 points give 0.75.
  return m_totalPoints.IsZero() ? Decimal(0) : Share(m_donePoints / m_totalPoints);
}

Decimal PartialApproval::StartShare() const {
  if (m_approved) return m_whole > 0 ? Share(Cents(m_value / m_whole)) : Decimal(0);
  return Share(Cents(Suggestion()));
}

Decimal PartialApproval::StartAmount() const {
  if (m_approved) return HeldAmount(m_value);
  return AmountForShare(StartShare());
}

Decimal PartialApproval::AmountForShare(const Decimal& share) const {
  // With a whole of 10, a share of 0.333 becomes 0.33 and gives 3.30.
  return std::clamp(Cents(m_whole * Cents(share)), Decimal(0), m_whole);
}

Decimal PartialApproval::PercentForShare(const Decimal& share) {
  return std::clamp((Cents(share) * 100).Round(0, Decimal::Rounding::HalfEven), Decimal(0), Decimal(100));
}

Decimal PartialApproval::HeldAmount(const Decimal& typed) const {
  return std::clamp(Cents(typed), Decimal(0), m_whole);
}

Decimal PartialApproval::ShareOfAmount(const Decimal& amount) const {
  return m_whole > 0 ? Share(amount / m_whole) : Decimal(0);
}

Decimal PartialApproval::HeldPercent(const Decimal& typed) {
  return std::clamp(Cents(typed), Decimal(0), Decimal(100));
}

}  // namespace kelvo
