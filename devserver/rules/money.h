#pragma once

#include <QString>
#include <optional>

namespace kelvo::devserver {

// An amount in hundredths. A percentage is held the same way: 12.5 % is 1250.
using Cents = qint64;

inline constexpr Cents kHundredPercent = 100'00;

// Reads "12", "-0.5" or "12.50": at most twelve digits and two decimals.
std::optional<Cents> ParseAmount(const QString& text);
QString AmountText(Cents amount);
// amount × part ÷ whole for numbers that aren't negative, with halves going to the even cent.
Cents Share(Cents amount, Cents part, Cents whole);

}  // namespace kelvo::devserver
