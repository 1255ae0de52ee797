#pragma once

#include <algorithm>

#include "model/decimal.h"

namespace kelvo {

// The sums behind the partial approval of one payment: what the chores suggest, where the dialog opens, and how an
// amount, a share and a percentage follow from each other. Amounts stay between 0 and the whole amount; with a whole
// amount of 0 everything is 0.
class PartialApproval {
 public:
  PartialApproval(const Decimal& value, const Decimal& whole, const Decimal& donePoints, const Decimal& totalPoints,
                  bool approved);

  // To the nearest hundredth, halves to the even one.
  static Decimal Cents(const Decimal& value);
  static Decimal Share(const Decimal& value) { return std::clamp(value, Decimal(0), Decimal(1)); }

  // The share that the done chores earn, 0 without chores.
  Decimal Suggestion() const;
  // Where the slider starts: the approval made so far, else the suggestion, to two places.
  Decimal StartShare() const;
  // The amount that the dialog shows when it opens. An approval made before is shown as it is, to the cent, until the
  // parent moves something: OK right away keeps it.
  Decimal StartAmount() const;
  // The slider's position to two places, and what it gives.
  Decimal AmountForShare(const Decimal& share) const;
  static Decimal PercentForShare(const Decimal& share);
  // A typed amount held to 0..whole, and its share.
  Decimal HeldAmount(const Decimal& typed) const;
  Decimal ShareOfAmount(const Decimal& amount) const;
  static Decimal HeldPercent(const Decimal& typed);

  const Decimal& Whole() const { return m_whole; }

 private:
  Decimal m_value;
  Decimal m_whole;
  Decimal m_donePoints;
  Decimal m_totalPoints;
  bool m_approved;
};

}  // namespace kelvo
