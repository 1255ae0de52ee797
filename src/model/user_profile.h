#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "model/allowance.h"
#include "model/polly_voice.h"
#include "model/profile_time_zone.h"
#include "model/uncopied.h"

namespace kelvo {

enum class AllowanceRepeatTypes { Invalid = -1, Daily = 0, Weekly = 1, Monthly = 2 };

enum class AllowanceAutoApproveType {
  NONE = -1,
  MANUAL = 0,
  ALWAYS = 1,
  AUTOMATIC_ALL_REQUIRED = 2,
  AUTOMATIC_PERCENTAGE = 3,
};

enum class ChorePhotoType { NONE = 0, ALLOW_PHOTOS = 1, REQUIRE_PHOTOS = 2 };

// The parent's account with the family's settings and time zone. A copy has no children and no app versions.
class UserProfile {
 public:
  void Read(JsonReader& reader);

  bool IsStaff() const { return staff == 1; }
  bool IsSuperUser() const { return superuser == 1; }
  bool IsAnyChorePhotos() const { return chorephotos != ChorePhotoType::NONE; }
  bool IsAllowChorePhotos() const { return chorephotos == ChorePhotoType::ALLOW_PHOTOS; }
  bool IsRequireChorePhotos() const { return chorephotos == ChorePhotoType::REQUIRE_PHOTOS; }
  bool IsAllowPastChores() const { return allowpastchores == 1; }
  bool IsAllowFutureChores() const { return allowfuturechores == 1; }
  bool IsRequiredChoresFirst() const { return requiredchoresfirst == 1; }
  bool IsHideRewardChoresUntilRequiredDone() const { return hiderewardchoresuntilrequireddone == 1; }
  bool IsParentUncheckChores() const { return parentuncheckchores == 1; }
  bool IsParentCheckChores() const { return parentcheckchores == 1; }
  bool IsShowSavings() const { return showsavings == 1; }
  bool IsShowRibbon() const { return showribbon == 1; }
  bool IsChildPassAvatar() const { return childpass_avatar == 1; }
  bool IsChildPassScreen() const { return childpass_childscreen == 1; }
  bool IsChildPassChores() const { return childpass_chores == 1; }
  bool IsChildPassSpend() const { return childpass_spend == 1; }
  bool IsChildPassTransfer() const { return childpass_transfer == 1; }
  bool IsChildPassEditAccounts() const { return childpass_editaccounts == 1; }
  bool IsChildPassImageSearch() const { return childpass_imagesearch == 1; }
  bool IsPasscodeSetup() const { return !adminpin.isEmpty(); }
  bool IsAutoApproveAllowancesSetup() const { return autoapprove != AllowanceAutoApproveType::NONE; }
  bool IsPeriodSetup() const { return allowanceperiod != AllowanceRepeatTypes::Invalid; }
  bool IsAllowanceDaily() const { return allowanceperiod == AllowanceRepeatTypes::Daily; }
  bool IsAllowanceWeekly() const { return allowanceperiod == AllowanceRepeatTypes::Weekly; }
  bool IsAllowanceMonthly() const { return allowanceperiod == AllowanceRepeatTypes::Monthly; }
  int ChildSort() const { return qMax(childsort, 0); }

  // True when the service's day is not today in the family's zone.
  bool IsUpdateDateChanged() const;
  // `locale` as "en-US".
  QString FixedLocale() const;
  // Among the loaded assignments of the children that the app holds.
  int GetChoreGroupCount() const;
  // None when the service offers none or its list is unreadable.
  const std::optional<std::vector<PollyVoice>>& PollyVoices() const;

  // The date-times carry the zone's offset: their date() and time() are the family's.
  const ProfileTimeZone* GetProfileTimeZone() const;
  QDateTime ConvertUtcToProfileTimeZone(const QDateTime& dt) const;
  QDateTime ConvertUnixTimeToProfileTimeZone(double unixtime) const;
  QDateTime GetProfileTimeZoneNow() const;
  QDateTime GetProfileTimeZoneToday() const;

  // The parental passcode.
  QString adminpin;
  int staff = 0;
  int superuser = 0;
  QString last_name;
  QString locale;
  AllowanceRepeatTypes allowanceperiod = AllowanceRepeatTypes::Daily;
  // Empty means the device's.
  QString currency;
  int showsavings = 0;
  int showribbon = 0;
  // The pay days of a monthly period, each the day of the month minus one.
  std::vector<int> allowanceoffsets;
  QString timezone;
  int timezone_offset = 0;
  std::vector<TimezoneTransition> timezone_transitions;
  Uncopied<std::vector<AllowancePtr>> allowances;
  qint64 date_joined = 0;
  QString first_name;
  qint64 last_login = 0;
  int allowfuturechores = 0;
  int requiredchoresfirst = 0;
  int hiderewardchoresuntilrequireddone = 0;
  int parentuncheckchores = 0;
  int parentcheckchores = 0;
  QString email;
  QString username;
  int childsort = 0;
  AllowanceAutoApproveType autoapprove = AllowanceAutoApproveType::MANUAL;
  int autoapprovechores = 0;
  ChorePhotoType chorephotos = ChorePhotoType::NONE;
  int allowpastchores = 0;
  int userpk = 0;
  // The pay day of a weekly period, Monday 0 to Sunday 6.
  int allowanceoffset = 0;
  int childpass_avatar = 0;
  int childpass_chores = 0;
  int childpass_childscreen = 0;
  int childpass_spend = 0;
  int childpass_transfer = 0;
  int childpass_editaccounts = 0;
  int childpass_imagesearch = 0;
  Uncopied<QString> latest_app_version;
  Uncopied<QString> minimum_app_version;
  Uncopied<QString> latest_app_url;
  // The service raises it at every change of the family's data.
  qint64 updatecount = 0;
  // The service's current day.
  QString updatedate;
  QString pollyvoicejson;

 private:
  FirstUse<ProfileTimeZone> m_profileTimeZone;
  FirstUse<std::optional<std::vector<PollyVoice>>> m_pollyVoices;
};

using UserProfilePtr = std::shared_ptr<UserProfile>;

}  // namespace kelvo
