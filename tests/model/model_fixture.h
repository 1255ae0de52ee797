#pragma once

#include <gmock/gmock.h>

#include "model/locale.h"
#include "model/model_delegate.h"
#include "model/user_profile.h"
#include "support/model_values.h"
#include "support/test_device.h"

namespace kelvo {

// A device, and a stand-in for the layers above the records. Nobody is signed in at first.
class ModelFixture : public testing::Test, public ModelDelegate {
 protected:
  ~ModelFixture() override { Locale::FORCE_LANGUAGE = Locale::FORCE_COUNTRY = Locale::FORCE_CURRENCY = QString(); }

  UserProfilePtr CurrentUser() const override { return profile; }
  std::vector<AllowancePtr> Children() const override { return children; }
  QString SelectedLanguageCode() const override { return chosenLanguage; }
  void FetchPage(const QString& url, PageCallback onComplete) override { fetches.push_back({url, onComplete}); }

  void SignIn(int hoursAheadOfUtc = 0) {
    profile = std::make_shared<UserProfile>();
    profile->timezone_offset = hoursAheadOfUtc * 3600;
  }

  // Such as "pt_BR", whether or not there are texts in that language.
  void UseLocale(const QString& name) {
    device.Android().SetLocale(name);
    Locale::FORCE_LANGUAGE = name.left(2).toUpper();
  }

  void SetNow(const QString& utc) { device.Time().SetUtcNow(QDateTime::fromString(utc, Qt::ISODate)); }

  struct Fetch {
    QString url;
    PageCallback answer;
  };

  TestDevice device;
  UserProfilePtr profile;
  std::vector<AllowancePtr> children;
  QString chosenLanguage;
  std::vector<Fetch> fetches;
};

}  // namespace kelvo
