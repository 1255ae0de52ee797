/*
 * Reads, writes and divides amounts in whole cents, without floating point, so that no fractions
 * creep into the ledger.
 */
#include "devserver/rules/money.h"

#include <QRegularExpression>

namespace kelvo::devserver {

std::optional<Cents> ParseAmount(const QString& text) {
  static const QRegularExpression pattern(R"(\A(-?)([0-9]{1,12})(?:\.([0-9]{1,2}))?\z)");
  const auto match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  // Padding on the right makes the "5" of "-0.5" fifty cents. The sign is applied last, as "-0"
  // alone would lose it.
  const Cents size = match.captured(2).toLongLong() * 100 + match.captured(3).leftJustified(2, '0').toLongLong();
  return match.captured(1).isEmpty() ? size : -size;
}

QString AmountText(Cents amount) {
  QString text = QString::number(std::abs(amount)).rightJustified(3, '0');
  text.insert(text.size() - 2, '.');
  return amount < 0 ? '-' + text : text;
}

Cents Share(Cents amount, Cents part, Cents whole) {
  // Splitting off the remainder keeps the products smaller than `amount * part`. `whole` mustn't
  // be zero. Half of 15 is 7.5 and becomes 8, while half of 5 is 2.5 and becomes 2.
  const Cents rest = amount % whole * part;
  const Cents share = amount / whole * part + rest / whole;
  const Cents twiceLeft = rest % whole * 2;
  return share + (twiceLeft > whole || (twiceLeft == whole && share % 2 == 1));
}

}  // namespace kelvo::devserver
