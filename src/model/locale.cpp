/*
 * Works out the language, country, currency and culture to use from three sources: the forced
 * values, the device and the user's choice. Language and country are joined into a tag such as
 * "de-US", for which a culture is looked up. Each step has a fallback, so callers get a usable
 * culture even when the device reports nothing.
 */
#include "model/locale.h"

#include "model/model_delegate.h"
#include "platform/android_bridge.h"
#include "platform/culture.h"
#include "platform/text_table.h"

namespace kelvo {
namespace {

AndroidValue DefaultLocale() { return AndroidBridge::Class("java.util.Locale").Call("getDefault"); }

// Reduces a longer code to its language, so "pt-BR" becomes "PT".
QString LanguageOf(const QString& code) { return code.left(2).trimmed().toUpper(); }

QString NameOf(const QString& keyPrefix, const QString& code) {
  static const QStringList named{"EN", "KO", "ZH", "ES", "DE", "PT", "JA", "IT", "RU", "FR"};
  // Checked against the list first, so that no text is looked up for a language without a name.
  // "de" leads to the key prefix followed by "DE".
  return named.contains(LanguageOf(code)) ? Tr(keyPrefix + LanguageOf(code)) : QString();
}

QString TagOf(const QString& language) { return language.toLower() + "-" + Locale::GetSystemCountry().toUpper(); }

// Our Chinese texts are simplified Chinese, so dates and numbers are too, wherever the device is: left to itself, ICU
// takes a Chinese speaker outside China (zh-US) for one who writes traditional characters.
QString CultureTagOf(const QString& tag) {
  // "zh-US" becomes "zh-Hans-US", while "de-US" is returned unchanged.
  return tag.section(u'-', 0, 0).compare("zh", Qt::CaseInsensitive) == 0 ? "zh-Hans-" + tag.section(u'-', 1) : tag;
}

// The screens are laid out from left to right only.
const Culture* UsableCulture(const QString& tag) {
  const Culture* culture = Culture::Find(CultureTagOf(tag));
  // Null stands both for an unknown culture and for one written from right to left; the callers
  // then fall back.
  return culture && !culture->IsRightToLeft() ? culture : nullptr;
}

}  // namespace

QString LocaleAndroid::GetLanguageCode() { return DefaultLocale().Call("getLanguage").ToString(); }

QString LocaleAndroid::GetCountryCode() { return DefaultLocale().Call("getCountry").ToString(); }

QString LocaleAndroid::GetCurrencyCode() {
  const AndroidValue currency = AndroidBridge::Class("java.util.Currency").Call("getInstance", {DefaultLocale()});
  return currency.Call("getCurrencyCode").ToString();
}

QStringList Locale::GetAvailableLanguages() {
  QStringList languages;
  for (const QString& listed : TextTable::Instance().Languages()) {
    const QString code = listed.trimmed().toUpper();
    // Blank entries and "N" are not offered as languages.
    if (!code.isEmpty() && code != "N") languages << code;
  }
  return languages;
}

QString Locale::GetSystemLanguage() {
  // A forced language is returned as it stands, without a check that there are texts for it.
  if (!FORCE_LANGUAGE.isEmpty()) return FORCE_LANGUAGE;
  const QString language = LanguageOf(LocaleAndroid::GetLanguageCode());
  return GetAvailableLanguages().contains(language) ? language : "EN";
}

QString Locale::GetCurrentLanguage() {
  const QString chosen = ModelDelegate::HasInstance() ? ModelDelegate::Instance().SelectedLanguageCode() : QString();
  // Without a delegate or a choice by the user, the system language applies. LanguageOf also
  // brings a forced value such as "de" into the usual form.
  return LanguageOf(chosen.isEmpty() ? GetSystemLanguage() : chosen);
}

QString Locale::GetLanguageName(const QString& code) { return NameOf("LANGUAGE_NAME_", code); }

QString Locale::GetLanguageNativeName(const QString& code) { return NameOf("LANGUAGE_NATIVE_NAME_", code); }

QString Locale::GetSystemCountry() {
  const QString country = FORCE_COUNTRY.isEmpty() ? LocaleAndroid::GetCountryCode() : FORCE_COUNTRY;
  // Keeps the tag complete: without a country it would end in a hyphen.
  return country.isEmpty() ? "US" : country;
}

QString Locale::GetSystemCurrencyCode() {
  const QString code = FORCE_CURRENCY.isEmpty() ? LocaleAndroid::GetCurrencyCode() : FORCE_CURRENCY;
  return code.isEmpty() ? "USD" : code;
}

// Ignores the user's choice of language, so amounts keep the device's format when the interface
// language changes.
QString Locale::GetLocale() { return TagOf(GetSystemLanguage()); }

QString Locale::GetLocaleWithCurrentLanguage() { return TagOf(GetCurrentLanguage()); }

const Culture& Locale::GetCultureInfo() {
  const Culture* culture = UsableCulture(GetLocale());
  return culture ? *culture : Culture::EnglishUS();
}

const Culture& Locale::GetCultureInfoWithCurrentLanguage() {
  const Culture* culture = UsableCulture(GetLocaleWithCurrentLanguage());
  // Falls back in two steps, first to the device culture and from there to US English. An
  // interface in Arabic, for example, takes its day names from the device culture, if that one is
  // usable.
  return culture ? *culture : GetCultureInfo();
}

}  // namespace kelvo
