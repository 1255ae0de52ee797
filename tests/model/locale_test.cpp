/*
 * Tests how the language, country and currency are settled from the device's locale, the language
 * chosen in the app and the FORCE_ fields. The tests set these sources and read the result back
 * through static methods of Locale. The FORCE_ fields are static too, so the fixture clears them
 * after each test.
 */
#include "model/locale.h"

#include "model/model_fixture.h"

#include "platform/culture.h"

#include "platform/text_table.h"

#include "support/environment.h"

namespace kelvo {
namespace {

using DeviceLocale = ModelFixture;

TEST_F(DeviceLocale, SpeaksTheDevicesLanguageOnlyWhenThereAreTextsForIt) {
  const QTemporaryDir folder;
  // The one-letter folder is not taken for a language.
  for (const QString language : {"en", "de", "n"}) WriteFile(folder.filePath(language + "/a.json"), "{}");
  // Without the reset, the new table would be built while the member still held the old one.
  device.texts.reset();
  device.texts = std::make_shared<TextTable>(folder.path());
  EXPECT_THAT(Locale::GetAvailableLanguages(), testing::ElementsAre("EN", "DE"));

  device.Android().SetLocale("de_AT");
  EXPECT_EQ(Locale::GetLocale(), "de-AT");
  EXPECT_EQ(Locale::GetCurrentLanguage(), "DE");
  device.Android().SetLocale("he_IL");
  // There are no Hebrew texts, so the language becomes English, but the country stays and still
  // decides the currency.
  EXPECT_EQ(Locale::GetLocale(), "en-IL");
  EXPECT_EQ(Locale::GetSystemCurrencyCode(), "ILS");

  chosenLanguage = "FRA";
  EXPECT_EQ(Locale::GetLocale(), "en-IL");
  EXPECT_EQ(Locale::GetLocaleWithCurrentLanguage(), "fr-IL");
}

TEST_F(DeviceLocale, FallsBackWhenTheDeviceSaysNothing) {
  device.Android().SetLocale("de_AT");
  // The failure outweighs the locale set just before, so nothing of de_AT shows in the results.
  device.Android().answers["getDefault"] = AndroidValue::Failure("broken");
  EXPECT_EQ(Locale::GetLocale(), "en-US");
  EXPECT_EQ(Locale::GetSystemCurrencyCode(), "USD");

  Locale::FORCE_COUNTRY = "gb";
  Locale::FORCE_CURRENCY = "GBP";
  EXPECT_EQ(Locale::GetLocale(), "en-GB");
  EXPECT_EQ(Locale::GetSystemCurrencyCode(), "GBP");
}

TEST_F(DeviceLocale, ReplacesUnknownAndRightToLeftCultures) {
  for (const QString language : {"AR", "ZZ", "?!"}) {
    // This also sets FORCE_LANGUAGE back to "DE", undoing what the round before forced.
    UseLocale("de_DE");
    chosenLanguage = language;
    // A chosen language that cannot be used gives way to the device's culture, but a forced one
    // gives way to en-US.
    EXPECT_EQ(Locale::GetCultureInfoWithCurrentLanguage().Name(), "de-DE") << language;
    Locale::FORCE_LANGUAGE = language;
    EXPECT_EQ(Locale::GetCultureInfo().Name(), "en-US") << language;
  }
}

TEST_F(DeviceLocale, NamesTheTenLanguages) {
  EXPECT_EQ(Locale::GetLanguageName("deu"), "German");
  EXPECT_EQ(Locale::GetLanguageNativeName("DE"), "Deutsch");
  EXPECT_EQ(Locale::GetLanguageName("sv"), "");
  for (const QString code : {"EN", "KO", "ZH", "ES", "DE", "PT", "JA", "IT", "RU", "FR"}) {
    // A result that starts with LANGUAGE_ would be a key that found no text.
    EXPECT_FALSE(Locale::GetLanguageName(code).isEmpty() || Locale::GetLanguageName(code).startsWith("LANGUAGE_"))
        << code;
    EXPECT_FALSE(Locale::GetLanguageNativeName(code).isEmpty() ||
                 Locale::GetLanguageNativeName(code).startsWith("LANGUAGE_"))
        << code;
  }
}

}  // namespace
}  // namespace kelvo
