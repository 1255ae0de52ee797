/*
 * Fills the account record from JSON and answers what takes more than reading one field. Read
 * stores the raw values; the time zone and the voice list are worked out from them at first use
 * and then kept, so Read has to come before the first call that needs either. The date-time
 * methods all rest on that one zone: today is cut from now, and the check of the service's day
 * compares with today.
 */
#include "model/user_profile.h"

#include <QRegularExpression>
#include <set>

#include "model/date_time_ext.h"
#include "model/json_reader.h"
#include "model/model_delegate.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace kelvo {

void UserProfile::Read(JsonReader& reader) {
  reader.Read("adminpin", adminpin);
  reader.Read("staff", staff);
  reader.Read("superuser", superuser);
  reader.Read("last_name", last_name);
  reader.Read("locale", locale);
  reader.Read("allowanceperiod", allowanceperiod);
  reader.Read("currency", currency);
  reader.Read("showsavings", showsavings);
  reader.Read("showribbon", showribbon);
  reader.Read("allowanceoffsets", allowanceoffsets);
  reader.Read("timezone", timezone);
  reader.Read("timezone_offset", timezone_offset);
  reader.Read("timezone_transitions", timezone_transitions);
  reader.Read("allowances", allowances);
  reader.Read("date_joined", date_joined);
  reader.Read("first_name", first_name);
  reader.Read("last_login", last_login);
  reader.Read("allowfuturechores", allowfuturechores);
  reader.Read("requiredchoresfirst", requiredchoresfirst);
  reader.Read("hiderewardchoresuntilrequireddone", hiderewardchoresuntilrequireddone);
  reader.Read("parentuncheckchores", parentuncheckchores);
  reader.Read("parentcheckchores", parentcheckchores);
  reader.Read("email", email);
  reader.Read("username", username);
  reader.Read("childsort", childsort);
  reader.Read("autoapprove", autoapprove);
  reader.Read("autoapprovechores", autoapprovechores);
  reader.Read("chorephotos", chorephotos);
  reader.Read("allowpastchores", allowpastchores);
  reader.Read("userpk", userpk);
  reader.Read("allowanceoffset", allowanceoffset);
  reader.Read("childpass_avatar", childpass_avatar);
  reader.Read("childpass_chores", childpass_chores);
  reader.Read("childpass_childscreen", childpass_childscreen);
  reader.Read("childpass_spend", childpass_spend);
  reader.Read("childpass_transfer", childpass_transfer);
  reader.Read("childpass_editaccounts", childpass_editaccounts);
  reader.Read("childpass_imagesearch", childpass_imagesearch);
  reader.Read("latest_app_version", latest_app_version);
  reader.Read("minimum_app_version", minimum_app_version);
  reader.Read("latest_app_url", latest_app_url);
  reader.Read("updatecount", updatecount);
  reader.Read("updatedate", updatedate);
  reader.Read("pollyvoicejson", pollyvoicejson);
}

bool UserProfile::IsUpdateDateChanged() const {
  if (updatedate.isEmpty()) {
    Log::Debug("updatedate not set");
    return false;
  }
  // This compares text, so the same day spelled differently would count as a change.
  return updatedate != DateTimeExt::ToIsoDateString(GetProfileTimeZoneToday());
}

QString UserProfile::FixedLocale() const {
  // Splits at a space, an underscore or a hyphen: "en_us" gives "en" and "us", and so "en-US".
  // With any other number of pieces, as in "zh_Hant_TW", the locale is returned as it came.
  const QStringList pieces = locale.split(QRegularExpression("[ _-]"), Qt::SkipEmptyParts);
  return pieces.size() == 2 ? pieces[0].toLower() + "-" + pieces[1].toUpper() : locale;
}

int UserProfile::GetChoreGroupCount() const {
  if (!ModelDelegate::HasInstance()) return 0;
  // The set keeps each group once, however many assignments or children share it.
  std::set<int> groups;
  for (const AllowancePtr& child : ModelDelegate::Instance().Children()) {
    for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments) groups.insert(assignment->groupid);
  }
  return static_cast<int>(groups.size());
}

const std::optional<std::vector<PollyVoice>>& UserProfile::PollyVoices() const {
  // The absent result is kept too, so an unreadable document is not parsed again at every call.
  return m_pollyVoices.Get([this]() -> std::optional<std::vector<PollyVoice>> {
    // The service writes this document with single quotes.
    auto document = ReadJson<kelvo::PollyVoices>(pollyvoicejson.toUtf8().replace('\'', '"')).record;
    if (!document) return std::nullopt;
    // A member of a local is not moved by a plain return, so the move is spelled out to spare
    // copying the list.
    return std::move(document->voices);
  });
}

const ProfileTimeZone* UserProfile::GetProfileTimeZone() const {
  // The pointer leads into this profile, so it must not be used after the profile is gone.
  return &m_profileTimeZone.Get([this] { return ProfileTimeZone(timezone, timezone_offset, timezone_transitions); });
}

QDateTime UserProfile::ConvertUtcToProfileTimeZone(const QDateTime& dt) const {
  // The offset is looked up for the instant being converted, not for now, so each date gets the
  // offset in force then. The instant stays the same and only its reading changes: 23:30 UTC at an
  // offset of 3600 seconds reads 00:30 on the next day.
  return dt.toOffsetFromUtc(GetProfileTimeZone()->GetUtcOffset(dt.toSecsSinceEpoch()));
}

QDateTime UserProfile::ConvertUnixTimeToProfileTimeZone(double unixtime) const {
  return ConvertUtcToProfileTimeZone(DateTimeExt::ConvertFromUnixTimestamp(unixtime));
}

QDateTime UserProfile::GetProfileTimeZoneNow() const { return ConvertUtcToProfileTimeZone(Clock::Instance().UtcNow()); }

QDateTime UserProfile::GetProfileTimeZoneToday() const {
  QDateTime today = GetProfileTimeZoneNow();
  // The time is cut only after the conversion; cutting it in UTC could leave the wrong day. The
  // offset stays the one in force now, even if it has changed since midnight.
  today.setTime(QTime(0, 0));
  return today;
}

}  // namespace kelvo
