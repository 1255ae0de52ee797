#pragma once

#include <QStringList>

namespace kelvo {

class Culture;

// What the phone says about its default locale; empty where it says nothing.
namespace LocaleAndroid {

QString GetLanguageCode();
QString GetCountryCode();
QString GetCurrencyCode();

}  // namespace LocaleAndroid

// The device's language, country and currency, and the language of the interface. Languages are two capitals ("EN"),
// tags look like "en-US".
class Locale {
 public:
  // For trying out another locale: one that is not empty replaces what the device reports.
  static inline QString FORCE_LANGUAGE;
  static inline QString FORCE_COUNTRY;
  static inline QString FORCE_CURRENCY;

  static QStringList GetAvailableLanguages();
  // The device's language if we have texts for it, else English.
  static QString GetSystemLanguage();
  // The user's choice, else the system language.
  static QString GetCurrentLanguage();
  // Both are empty for a language that we have no name for.
  static QString GetLanguageName(const QString& code);
  static QString GetLanguageNativeName(const QString& code);

  static QString GetSystemCountry();
  static QString GetSystemCurrencyCode();
  static QString GetLocale();
  static QString GetLocaleWithCurrentLanguage();

  // The device culture, in which amounts are shown.
  static const Culture& GetCultureInfo();
  // The interface culture, which names days and months.
  static const Culture& GetCultureInfoWithCurrentLanguage();

  static bool IsXCodeSandbox() { return false; }
};

}  // namespace kelvo
