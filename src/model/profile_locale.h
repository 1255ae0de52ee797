#pragma once

#include <QStringList>
#include <vector>

#include "model/decimal.h"

namespace kelvo {

class Culture;
struct DateTimeFormatInfo;

// The family's currency, and every way in which an amount is written, read or spoken.
class ProfileLocale {
 public:
  enum class CentsTypes { NONE = 0, Cents = 1, Pence = 2 };

  // A currency, or a play unit such as stars.
  struct Currency {
    QString singular() const;
    QString plural() const;
    // The amount in words, for speech.
    QString speakable(const Decimal& value) const;

    QString code;
    QString symbol;
    CentsTypes centtype = CentsTypes::NONE;
  };

  // The service's form, "-1234.50". The readers leave 0 in `result` when they fail.
  static QString AsCurrencyNoSymbolUSLocale(const Decimal& value);
  static bool TryParseUSLocaleDecimal(const QString& s, Decimal& result);
  static bool TryParseUSLocaleInt32(const QString& s, int& result);

  // For showing, in the device culture.
  static QString AsCurrency(const Decimal& value);
  static QString AsCurrency(const Decimal& value, const QString& currencyCode);
  // For an edit field: TryParse reads it back as the same amount. `useMinusSign` writes "-" in place of the culture's
  // own negative sign.
  static QString AsCurrencyNoSymbol(const Decimal& value, bool useMinusSign);
  // A plain number, such as a percentage.
  static QString AsLocaleString(const Decimal& value);
  // Reads what the user typed.
  static bool TryParse(const QString& s, Decimal& result);

  // Empty while nobody is signed in.
  static QString GetCurrencyCode();
  // Entries live as long as the process. None for an unknown code.
  static const Currency* GetCurrencyForCode(const QString& code);
  static const Currency* GetCurrency();
  // All of them for the picker: the family's first, then the device's.
  static std::vector<const Currency*> Currencies();

  static const Culture& SelectedCulture();
  static const DateTimeFormatInfo& DateTimeFormat();
  // Sunday first, without dots.
  static QStringList AbbreviatedWeekDayNames();
  // One character for each day, Sunday first: the first of each abbreviated name, or the culture's narrow names where
  // those tell more days apart.
  static QStringList WeekdayInitials();
};

}  // namespace kelvo
