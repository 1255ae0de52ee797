/*
 * Turns numbers, amounts, key lists and flags into form field text, leaving amounts and lists to
 * the shared formatters.
 */
#include "model/wire.h"

#include "model/collections.h"
#include "model/profile_locale.h"

namespace kelvo {

QString Wire(int number) { return QString::number(number); }

QString Wire(const Decimal& amount) { return ProfileLocale::AsCurrencyNoSymbolUSLocale(amount); }

QString Wire(const std::vector<int>& keys) { return List::ConcatValuesWithComma(keys); }

QString WireFlag(bool flag) { return flag ? "1" : "0"; }

}  // namespace kelvo
