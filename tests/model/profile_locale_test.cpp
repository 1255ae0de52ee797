/*
 * Tests how amounts are written for the service, shown, edited and spoken, and how currencies are
 * ordered and named. Three settings steer the results: UseLocale sets the device's culture and
 * forces its language, the profile holds the family's currency, and TextTable has a language of
 * its own for spoken names. Tests that need a family currency must sign in first, since there is
 * no profile before that.
 */
#include "model/profile_locale.h"

#include "model/model_fixture.h"
#include "platform/text_table.h"

namespace kelvo {
namespace {

using Amounts = ModelFixture;

TEST_F(Amounts, TravelWithTwoDecimalsAndAPointInEveryCulture) {
  UseLocale("de_DE");
  // Halves go away from zero, so 2.005 gives 2.01, which a binary double would miss because it
  // holds slightly less than 2.005. A negative amount that rounds to zero keeps its minus sign
  // here.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "0.00"}, {"-12.5", "-12.50"}, {"1234567.891", "1234567.89"}, {"2.005", "2.01"}, {"-0.004", "-0.00"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ProfileLocale::AsCurrencyNoSymbolUSLocale(Amount(value)), text);

  // Starts away from zero to show that a failed parse overwrites the number with 0.
  Decimal amount = 7;
  EXPECT_FALSE(ProfileLocale::TryParseUSLocaleDecimal("1,50", amount));
  EXPECT_EQ(amount, 0);

  int number = 0;
  EXPECT_TRUE(ProfileLocale::TryParseUSLocaleInt32(" -17 ", number));
  EXPECT_EQ(number, -17);
  // The first text is one more than the largest 32-bit int. A decimal point is refused even when
  // the value is whole, and so is a group separator.
  for (const char* text : {"2147483648", "1.0", "1,000", ""}) {
    EXPECT_FALSE(ProfileLocale::TryParseUSLocaleInt32(text, number)) << text;
    EXPECT_EQ(number, 0);
  }
}

TEST_F(Amounts, AreShownInTheDevicesCultureWithTheFamilysSymbol) {
  // The culture decides the separators and the places of sign and symbol, while the currency
  // decides the symbol: zloty in Germany read "-1.234,50 zł". An empty or unknown code falls back
  // on the currency of the device's country. Yen and won are shown without decimals, so 1234.5
  // becomes 1,235. Unlike the form with two decimals and a point, -0.004 loses its minus sign
  // here.
  const struct {
    const char *locale, *currency, *value, *text;
  } cases[] = {
      {"en_US", "", "-5", "-$5.00"},
      {"en_US", "", "-0.004", "$0.00"},
      {"en_US", "st", "1234567.005", "★1,234,567.01"},
      {"en_US", "VEF", "999.999", "Bs. F1,000.00"},
      {"en_GB", "unknown", "5", "£5.00"},
      {"en_IN", "USD", "1234567", "$12,34,567.00"},
      {"de_DE", "PLZ", "-1234.5", "-1.234,50\u00a0zł"},
      {"de_CH", "EUR", "-5", "€-5.00"},
      {"ja_JP", "", "1234.5", "¥1,235"},
      {"ko_KR", "", "1234.5", "₩1,235"},
      {"zh_CN", "", "-1234.5", "-¥1,234.50"},
      {"zh_TW", "", "1234.5", "NT$1,234.50"},
      {"es_ES", "", "-1234.5", "-1.234,50\u00a0€"},
      {"es_US", "", "-1234.5", "-$1,234.50"},
      {"es_MX", "", "1234.5", "$1,234.50"},
      {"pt_BR", "", "-1234.5", "-R$\u00a01.234,50"},
      {"it_IT", "", "1234.5", "1.234,50\u00a0€"},
      {"fr_FR", "", "-1234.5", "-1\u202f234,50\u00a0€"},
      {"ru_RU", "", "1234.5", "1\u00a0234,50\u00a0р"},
  };
  // Without this there is no profile for the loop to set a currency on.
  SignIn();
  for (const auto& c : cases) {
    UseLocale(c.locale);
    profile->currency = c.currency;
    EXPECT_EQ(ProfileLocale::AsCurrency(Amount(c.value)), c.text) << c.locale;
  }
}

TEST_F(Amounts, InAnEditFieldReadBackTheSameInEveryCulture) {
  // Runs through every locale that Qt knows, so a Qt with other locale data can bring in new
  // cases.
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry)) {
    UseLocale(locale.name());
    for (const char* value : {"-5", "2.50", "-1234567.89", "0"}) {
      for (const bool useMinusSign : {false, true}) {
        // The text must survive with either kind of minus sign, since TryParse is not told which
        // one was used.
        const QString text = ProfileLocale::AsCurrencyNoSymbol(Amount(value), useMinusSign);
        Decimal read;
        ASSERT_TRUE(ProfileLocale::TryParse(text, read)) << locale.name() << ": " << text;
        ASSERT_EQ(read, Amount(value)) << locale.name() << ": " << text;
      }
    }
  }
}

TEST_F(Amounts, InAnEditFieldUseTheKeyboardsSeparator) {
  UseLocale("ja_JP");
  EXPECT_EQ(ProfileLocale::AsCurrencyNoSymbol(Amount("100.00"), true), "100");
  UseLocale("sv_SE");
  // With false the text keeps the culture's own minus, U+2212 in Swedish; with true it has the
  // plain hyphen.
  EXPECT_EQ(ProfileLocale::AsCurrencyNoSymbol(-5, false), "−5,00");
  EXPECT_EQ(ProfileLocale::AsCurrencyNoSymbol(-5, true), "-5,00");

  UseLocale("en_US");
  // The keyboard's comma replaces the point of the US culture, and the thousands stay ungrouped.
  device.Android().answers["getDecimalSeperator"] = ",";
  EXPECT_EQ(ProfileLocale::AsCurrencyNoSymbol(Amount("1250.5"), true), "1250,50");
  Decimal read = 1;
  // With a comma as separator, "1.250" is refused rather than read as 1.25 or 1250, and read drops
  // from 1 to 0.
  EXPECT_FALSE(ProfileLocale::TryParse("1.250", read));
  EXPECT_EQ(read, 0);
}

TEST_F(Amounts, AsPlainNumbersHaveNoNeedlessZeros) {
  UseLocale("de_DE");
  // Trailing zeros go and thousands stay ungrouped. 0.0001 is still written out, but 0.00001 turns
  // to an exponent of at least two digits.
  const std::pair<const char*, const char*> cases[] = {{"12.50", "12,5"},    {"1000.00", "1000"},
                                                       {"0.00", "0"},        {"0.0001", "0,0001"},
                                                       {"0.00001", "1E-05"}, {"-1.2e-12", "-1,2E-12"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ProfileLocale::AsLocaleString(Amount(value)), text);
}

// A name after a number takes the form that the number asks for: in most languages the singular for exactly one and
// the plural for the rest. Russian has three forms, chosen by the number's last digits, and a fraction takes the
// form for a few.
TEST_F(Amounts, AreSpokenWithTheFormThatEachNumberTakes) {
  // Dollars, euros and pounds are spoken in two units, with the sign as a word and a space at the
  // end; stars, yen and roubles are one number and a name. Zero dollars say nothing at all. 1.999
  // rounds up to 2 dollars, but the half cent in 0.025 is dropped, giving 2 cents. In Russian 21
  // takes the form of 1 and 22 that of 2, yet 11 and 112 take that of 5.
  const struct {
    const char *locale, *language, *currency, *value, *text;
  } cases[] = {
      {"en_US", "EN", "USD", "0", ""},
      {"en_US", "EN", "USD", "1", "1 US dollar "},
      {"en_US", "EN", "USD", "0.05", "5 cents "},
      {"en_US", "EN", "USD", "0.025", "2 cents "},
      {"en_US", "EN", "USD", "1.999", "2 US dollars "},
      {"en_US", "EN", "EUR", "-2.50", "minus 2 Euros and 50 cents "},
      {"en_US", "EN", "GBP", "1.01", "1 British pound and 1 penny "},
      {"en_US", "EN", "st", "1.00", "1 Star"},
      {"en_US", "EN", "st", "10", "10 Stars"},
      {"en_US", "EN", "st", "-2.50", "-2.5 Stars"},
      {"en_US", "EN", "XXX", "0", "0"},
      {"ja_JP", "EN", "JPY", "100", "100 Japanese yen"},
      {"ru_RU", "RU", "RUB", "1", "1 Российский рубль"},
      {"ru_RU", "RU", "RUB", "2", "2 Российских рубля"},
      {"ru_RU", "RU", "RUB", "5", "5 Российских рублей"},
      {"ru_RU", "RU", "RUB", "11", "11 Российских рублей"},
      {"ru_RU", "RU", "RUB", "21", "21 Российский рубль"},
      {"ru_RU", "RU", "RUB", "22", "22 Российских рубля"},
      {"ru_RU", "RU", "RUB", "25", "25 Российских рублей"},
      {"ru_RU", "RU", "RUB", "112", "112 Российских рублей"},
      {"ru_RU", "RU", "RUB", "1.50", "1,5 Российских рубля"},
      {"ru_RU", "RU", "RUB", "0.01", "0,01 Российских рубля"},
      {"ru_RU", "RU", "RUB", "-0.22", "-0,22 Российских рубля"},
      {"ru_RU", "RU", "USD", "1", "1 Доллар США "},
      {"ru_RU", "RU", "USD", "2", "2 Доллара США "},
      {"ru_RU", "RU", "USD", "5", "5 Долларов США "},
      {"ru_RU", "RU", "USD", "11", "11 Долларов США "},
      {"ru_RU", "RU", "USD", "21", "21 Доллар США "},
      {"ru_RU", "RU", "USD", "22", "22 Доллара США "},
      {"ru_RU", "RU", "USD", "25", "25 Долларов США "},
      {"ru_RU", "RU", "USD", "112", "112 Долларов США "},
      {"ru_RU", "RU", "USD", "1.50", "1 Доллар США и 50 центов "},
      {"ru_RU", "RU", "USD", "0.01", "1 цент "},
      {"ru_RU", "RU", "USD", "-0.22", "минус 22 цента "},
      {"ru_RU", "RU", "GBP", "3.03", "3 Британских фунта и 3 пенса "},
  };
  for (const auto& c : cases) {
    UseLocale(c.locale);
    // UseLocale does not switch the table, and the yen row needs the two to differ: a Japanese
    // culture with English names.
    TextTable::Instance().SetLanguage(c.language);
    EXPECT_EQ(ProfileLocale::GetCurrencyForCode(c.currency)->speakable(Amount(c.value)), c.text)
        << c.language << " " << c.currency << " " << c.value;
  }
  // The rows end in Russian, so this keeps later readers of the same table from getting Russian
  // texts.
  TextTable::Instance().SetLanguage("EN");
}

using Currencies = ModelFixture;

TEST_F(Currencies, AreOfferedWithTheFamilysAndTheDevicesFirst) {
  const auto firstFour = [] {
    QStringList codes;
    for (const auto* currency : ProfileLocale::Currencies()) codes << currency->code;
    return codes.first(4).join(' ');
  };
  UseLocale("de_DE");
  // Nobody is signed in, so there is no family currency, yet the list still opens with the
  // device's.
  EXPECT_EQ(ProfileLocale::GetCurrency(), nullptr);
  EXPECT_EQ(firstFour(), "EUR un st pt");
  SignIn();
  EXPECT_EQ(ProfileLocale::GetCurrencyCode(), "EUR");
  EXPECT_EQ(firstFour(), "EUR un st pt");
  // USN is offered as USD, ahead of the device's EUR. In lower case "usd" matches nothing, and the
  // list is as it was without a family currency.
  profile->currency = "USN";
  EXPECT_EQ(firstFour(), "USD EUR un st");
  profile->currency = "usd";
  EXPECT_EQ(firstFour(), "EUR un st pt");
}

TEST_F(Currencies, EachHaveNamesOfTheirOwn) {
  QSet<QString> singulars;
  QSet<QString> plurals;
  // A name is looked up by a key made from the code, which no check of the code's own keys can see.
  for (const auto* currency : ProfileLocale::Currencies()) {
    EXPECT_FALSE(currency->singular().startsWith("CURRENCY_")) << currency->code;
    EXPECT_FALSE(currency->plural().startsWith("CURRENCY_")) << currency->code;
    singulars << currency->singular();
    plurals << currency->plural();
  }
  // The sets drop duplicates, so two currencies that share a name would make a count fall short. A
  // currency added to the list changes both numbers.
  EXPECT_EQ(singulars.size(), 98);
  EXPECT_EQ(plurals.size(), 98);
}

}  // namespace
}  // namespace kelvo
