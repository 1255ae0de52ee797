#include <QHash>
#include <algorithm>

#include "model/locale.h"
#include "model/model_delegate.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "platform/text_table.h"

// ProfileLocale's table of currencies, and how their amounts are spoken.

namespace kelvo {
namespace {

using Currency = ProfileLocale::Currency;

// The play units, the currencies, and "no currency".
const std::vector<Currency>& CurrencyTable() {
  using enum ProfileLocale::CentsTypes;
  // clang-format off
  static const std::vector<Currency> s_CurrenciesArray{
      {"un", "∪"}, {"st", "★"}, {"pt", "•"}, {"sm", "☺"}, {"dm", "♦"}, {"si", "§"}, {"kr", "☼"}, {"fc", "₢"},
      {"lb", "Ł"}, {"AFN", "Af"}, {"ALL", "Lek"}, {"ARS", "$", Cents}, {"AUD", "$", Cents}, {"AZN", "man"},
      {"BAM", "KM"}, {"BGN", "лв"}, {"BND", "$", Cents}, {"BOB", "$b"}, {"BRL", "R$", Cents}, {"BYR", "р"},
      {"BZD", "BZ$", Cents}, {"CAD", "$", Cents}, {"CHF", "fr"}, {"CLP", "$"}, {"CNY", "¥"}, {"COP", "$"},
      {"CRC", "₡"}, {"CSD", "Din"}, {"CSK", "kr"}, {"CZK", "Kč"}, {"DKK", "kr"}, {"DOP", "RD$"}, {"DZD", "DZD"},
      {"EEK", "kr"}, {"ETB", "ETB"}, {"EUR", "€", Cents}, {"GBP", "£", Pence}, {"GEL", "Lari"}, {"GTQ", "Q"},
      {"HKD", "HK$"}, {"HNL", "L"}, {"HRK", "kn"}, {"HUF", "Ft"}, {"IDR", "Rp"}, {"ILS", "₪"}, {"INR", "रु"},
      {"ISK", "kr"}, {"JMD", "J$"}, {"JPY", "¥"}, {"KES", "S"}, {"KGS", "сом"}, {"KHR", "KHR"}, {"KRW", "₩"},
      {"KZT", "Т"}, {"LAK", "₭"}, {"LKR", "LKR"}, {"LTL", "Lt"}, {"LVL", "Ls"}, {"MKD", "ден"}, {"MNT", "₮"},
      {"MOP", "MOP"}, {"MVR", "MVR"}, {"MXN", "$", Cents}, {"MYR", "RM"}, {"NIO", "N"}, {"NOK", "kr"}, {"NPR", "रु"},
      {"NZD", "$", Cents}, {"PAB", "B/"}, {"PEN", "S/"}, {"PHP", "PhP"}, {"PKR", "Rs"}, {"PLN", "zł"}, {"PYG", "Gs"},
      {"RON", "lei"}, {"RSD", "Din"}, {"RUB", "р"}, {"RWF", "RWF"}, {"SBD", "$", Cents}, {"SEK", "kr"},
      {"SGD", "$", Cents}, {"SRD", "$", Cents}, {"THB", "฿"}, {"TJS", "т.р"}, {"TMT", "m"}, {"TRY", "TL"},
      {"TTD", "TT$", Cents}, {"TWD", "NT$", Cents}, {"UAH", "₴"}, {"USD", "$", Cents}, {"UYU", "$U", Cents},
      {"UZS", "so'm"}, {"VEF", "Bs. F"}, {"VND", "₫"}, {"XOF", "XOF"}, {"ZAR", "R"}, {"ZWL", "Z$", Cents},
      {"XXX", " "},
  };
  // clang-format on
  return s_CurrenciesArray;
}

// Codes that a device may report in place of one of ours.
const QHash<QString, QString>& CurrencyCodeMapping() {
  static const QHash<QString, QString> mapping{
      {"USN", "USD"}, {"USS", "USD"}, {"ZMW", "ZWL"}, {"XFU", "CHF"}, {"PLZ", "PLN"}};
  return mapping;
}

// The forms that a name takes after a number. Russian says "1 рубль", "2 рубля", "5 рублей", "21 рубль", and a
// fraction counts as a few ("1,5 рубля"); it keeps those forms under CURRENCY_FEW_ and CURRENCY_MANY_ beside the
// plural, which names a currency in the picker. Every other language takes the singular for exactly one and its
// plural for everything else.
enum class CountForm { One, Few, Many };

CountForm FormAfter(const Decimal& number) {
  if (TextTable::Instance().Language() != "RU") return number == 1 ? CountForm::One : CountForm::Many;
  const Decimal whole = number.Abs();
  if (whole != whole.Truncate()) return CountForm::Few;
  const qint64 lastTwo = (whole - (whole / 100).Truncate() * 100).ToInt64();
  const qint64 last = lastTwo % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return CountForm::Many;
  if (last == 1) return CountForm::One;
  return last >= 2 && last <= 4 ? CountForm::Few : CountForm::Many;
}

// `name` is a currency's code, or CENTS or PENCE.
QString CountedName(const QString& name, const Decimal& number) {
  const TextTable& texts = TextTable::Instance();
  switch (FormAfter(number)) {
    case CountForm::One: return Tr("CURRENCY_SINGULAR_" + name);
    case CountForm::Few:
      if (texts.Has("CURRENCY_FEW_" + name)) return Tr("CURRENCY_FEW_" + name);
      break;
    case CountForm::Many:
      if (texts.Has("CURRENCY_MANY_" + name)) return Tr("CURRENCY_MANY_" + name);
      break;
  }
  return Tr("CURRENCY_PLURAL_" + name);
}

QString WithoutTrailingZeros(QString number) {
  const auto isSeparator = [](QChar c) { return !c.isDigit() && c != u'-'; };
  if (std::ranges::none_of(number, isSeparator)) return number;
  while (number.endsWith(u'0')) number.chop(1);
  if (isSeparator(number.back())) number.chop(1);
  return number;
}

}  // namespace

QString Currency::singular() const { return Tr("CURRENCY_SINGULAR_" + code); }

QString Currency::plural() const { return Tr("CURRENCY_PLURAL_" + code); }

QString Currency::speakable(const Decimal& value) const {
  if (centtype == CentsTypes::NONE) {
    const QString number = WithoutTrailingZeros(AsCurrencyNoSymbol(value, true));
    return code == "XXX" ? number : number + " " + CountedName(code, value);
  }
  // Rounding first makes 1.999 two dollars, not one dollar and a hundred cents.
  const Decimal amount = value.Abs().Round(2);
  const Decimal major = amount.Truncate();
  const Decimal minor = (amount - major) * 100;

  QString text = value.IsNegative() ? Tr("CURRENCY_SPEAKABLE_NEGATIVE") + " " : QString();
  if (major > 0) text += major.ToString() + " " + CountedName(code, major) + " ";
  if (major > 0 && minor > 0) text += Tr("CURRENCY_SPEAKABLE_AND_AMOUNT") + " ";
  if (minor > 0)
    text += minor.ToString() + " " + CountedName(centtype == CentsTypes::Pence ? "PENCE"_L1 : "CENTS"_L1, minor) + " ";
  return text;
}

QString ProfileLocale::GetCurrencyCode() {
  const UserProfilePtr profile = CurrentProfile();
  if (!profile) return {};
  return profile->currency.isEmpty() ? Locale::GetSystemCurrencyCode() : profile->currency;
}

const Currency* ProfileLocale::GetCurrencyForCode(const QString& code) {
  static const auto s_mapCode2Currency = [] {
    QHash<QString, const Currency*> map;
    for (const Currency& currency : CurrencyTable()) map.insert(currency.code, &currency);
    return map;
  }();
  return s_mapCode2Currency.value(CurrencyCodeMapping().value(code, code));
}

const Currency* ProfileLocale::GetCurrency() { return GetCurrencyForCode(GetCurrencyCode()); }

std::vector<const Currency*> ProfileLocale::Currencies() {
  std::vector<const Currency*> currencies;
  for (const Currency& currency : CurrencyTable()) currencies.push_back(&currency);
  for (const Currency* first : {GetCurrencyForCode(Locale::GetSystemCurrencyCode()), GetCurrency()}) {
    // The iterator form, because clang 14 cannot compile the range form with this standard library.
    std::stable_partition(currencies.begin(), currencies.end(),
                          [first](const Currency* currency) { return currency == first; });
  }
  return currencies;
}

}  // namespace kelvo
