#include "model/profile_locale.h"

#include "model/model_fixture.h"
#include "platform/text_table.h"

namespace kelvo {
namespace {

using Amounts = ModelFixture;

TEST_F(Amounts, TravelWithTwoDecimalsAndAPointInEveryCulture) {
  UseLocale("de_DE");
  const std::pair<const char*, const char*> cases[] = {
      {"0", "0.00"}, {"-12.5", "-12.50"}, {"1234567.891", "1234567.89"}, {"2.005", "2.01"}, {"-0.004", "-0.00"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ProfileLocale::AsCurrencyNoSymbolUSLocale(Amount(value)), text);

  Decimal amount = 7;
  EXPECT_FALSE(ProfileLocale::TryParseUSLocaleDecimal("1,50", amount));
  EXPECT_EQ(amount, 0);

  int number = 0;
  EXPECT_TRUE(ProfileLocale::TryParseUSLocaleInt32(" -17 ", number));
  EXPECT_EQ(number, -17);
  for (const char* text : {"2147483648", "1.0", "1,000", ""}) {
    EXPECT_FALSE(ProfileLocale::TryParseUSLocaleInt32(text, number)) << text;
    EXPECT_EQ(number, 0);
  }
}

TEST_F(Amounts, AreShownInTheDevicesCultureWithTheFamilysSymbol) {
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
  SignIn();
  for (const auto& c : cases) {
    UseLocale(c.locale);
    profile->currency = c.currency;
    EXPECT_EQ(ProfileLocale::AsCurrency(Amount(c.value)), c.text) << c.locale;
  }
}

TEST_F(Amounts, InAnEditFieldReadBackTheSameInEveryCulture) {
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry)) {
    UseLocale(locale.name());
    for (const char* value : {"-5", "2.50", "-1234567.89", "0"}) {
      for (const bool useMinusSign : {false, true}) {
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
  EXPECT_EQ(ProfileLocale::AsCurrencyNoSymbol(-5, false), "−5,00");
  EXPECT_EQ(ProfileLocale::AsCurrencyNoSymbol(-5, true), "-5,00");

  UseLocale("en_US");
  device.Android().answers["getDecimalSeperator"] = ",";
  EXPECT_EQ(ProfileLocale::AsCurrencyNoSymbol(Amount("1250.5"), true), "1250,50");
  Decimal read = 1;
  EXPECT_FALSE(ProfileLocale::TryParse("1.250", read));
  EXPECT_EQ(read, 0);
}

TEST_F(Amounts, AsPlainNumbersHaveNoNeedlessZeros) {
  UseLocale("de_DE");
  const std::pair<const char*, const char*> cases[] = {{"12.50", "12,5"},    {"1000.00", "1000"},
                                                       {"0.00", "0"},        {"0.0001", "0,0001"},
                                                       {"0.00001", "1E-05"}, {"-1.2e-12", "-1,2E-12"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ProfileLocale::AsLocaleString(Amount(value)), text);
}

TEST_F(Amounts, AreSpoken) {
  const struct {
    const char *currency, *value, *text;
  } cases[] = {
      {"USD", "0", ""},
      {"USD", "1", "1 US dollar "},
      {"USD", "0.05", "5 cents "},
      {"USD", "0.025", "2 cents "},
      {"USD", "1.999", "2 US dollars "},
      {"EUR", "-2.50", "minus 2 Euros and 50 cents "},
      {"GBP", "1.01", "1 British pound and 1 penny "},
      {"st", "1.00", "1 Star"},
      {"st", "10", "10 Stars"},
      {"st", "-2.50", "-2.5 Stars"},
      {"XXX", "0", "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProfileLocale::GetCurrencyForCode(c.currency)->speakable(Amount(c.value)), c.text);
  UseLocale("ja_JP");
  EXPECT_EQ(ProfileLocale::GetCurrencyForCode("JPY")->speakable(100), "100 Japanese yen");
}

// Russian names what it counts in one of three forms, chosen by the number's last digits; a fraction takes the few
// form.
TEST_F(Amounts, AreSpokenInRussianWithTheFormThatEachNumberTakes) {
  UseLocale("ru_RU");
  TextTable::Instance().SetLanguage("RU");
  const struct {
    const char *value, *rubles, *dollars;
  } cases[] = {
      {"1", "1 Российский рубль", "1 Доллар США "},
      {"2", "2 Российских рубля", "2 Доллара США "},
      {"5", "5 Российских рублей", "5 Долларов США "},
      {"11", "11 Российских рублей", "11 Долларов США "},
      {"21", "21 Российский рубль", "21 Доллар США "},
      {"22", "22 Российских рубля", "22 Доллара США "},
      {"25", "25 Российских рублей", "25 Долларов США "},
      {"112", "112 Российских рублей", "112 Долларов США "},
      {"1.50", "1,5 Российских рубля", "1 Доллар США и 50 центов "},
      {"0.01", "0,01 Российских рубля", "1 цент "},
      {"-0.22", "-0,22 Российских рубля", "минус 22 цента "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileLocale::GetCurrencyForCode("RUB")->speakable(Amount(c.value)), c.rubles) << c.value;
    EXPECT_EQ(ProfileLocale::GetCurrencyForCode("USD")->speakable(Amount(c.value)), c.dollars) << c.value;
  }
  EXPECT_EQ(ProfileLocale::GetCurrencyForCode("GBP")->speakable(Amount("3.03")), "3 Британских фунта и 3 пенса ");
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
  EXPECT_EQ(ProfileLocale::GetCurrency(), nullptr);
  EXPECT_EQ(firstFour(), "EUR un st pt");
  SignIn();
  EXPECT_EQ(ProfileLocale::GetCurrencyCode(), "EUR");
  EXPECT_EQ(firstFour(), "EUR un st pt");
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
  EXPECT_EQ(singulars.size(), 98);
  EXPECT_EQ(plurals.size(), 98);
}

}  // namespace
}  // namespace kelvo
