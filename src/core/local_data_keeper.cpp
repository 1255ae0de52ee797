/*
 * Keeps settings under string keys in Preferences, and the password in the credential store.
 * Writes of values go through SetInt, SetFloat or SetString, which announce the key afterwards;
 * sets of numbers are stored as text with commas. On top of these sit the methods whose keys need
 * more care, such as moving old entries, fitting reminder options to the children and tracking
 * notice keys. A deleted key simply reads as its fallback again.
 */
#include "core/local_data_keeper.h"

#include <QUuid>

#include "core/application_controller.h"
#include "core/notification_manager.h"
#include "core/profile_manager.h"
#include "core/tq_tts_util.h"
#include "model/json_reader.h"
#include "platform/credential_store.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "service/allowance_server.h"
#include "service/auth_manager.h"

namespace kelvo {
namespace {

using namespace SettingKey;

// A notice this far below the last one seen means that the service has started counting again.
constexpr qint64 kRenumberingGap = 1'000'000;

Preferences& Store() { return Preferences::Instance(); }

QString VisibilityKey(int allowancePk) { return "visibility_" + QString::number(allowancePk); }
// With the version in the key, a new version finds nothing stored and reads the fallback. Entries
// of earlier versions stay until ClearData.
QString StartupsKey() { return "startups_" + ApplicationController::getAppVersion(); }
QString AskReviewKey() { return "askreview_" + ApplicationController::getAppVersion(); }

}  // namespace

QString LocalDataKeeper::Login() {
  QString login = GetString(kLogin);
  const QString oldName = GetString(kUsername);
  // Emptied on each read, so an old name is dealt with once. This also raises SettingChangedEvent
  // for kUsername each time, so a slot must not answer that key by calling Login or
  // HasCredentials, or it would call itself without end.
  SetString(kUsername, {});
  Log::Debug("login " + login + "    username " + oldName);

  // An old name fills an empty login. If both exist, the login wins, and the old name is reported
  // only when they differ by more than case: "ann" and "Ann" count as the same.
  if (!oldName.isEmpty() && login.isEmpty()) {
    login = oldName;
    SetLogin(login);
  } else if (!oldName.isEmpty() && login.compare(oldName, Qt::CaseInsensitive) != 0) {
    AllowanceServer::Instance().SendForgottenUsername(login, oldName);
  }
  Store().Flush();
  return login;
}

QString LocalDataKeeper::Password() {
  if (const QString old = GetString(kPassword); !old.isEmpty()) {
    // Stored in the new place before the old entry is deleted, so that there is no moment without
    // a copy.
    CredentialStore::Instance().SetPassword(old);
    Store().DeleteKey(kPassword);
    Store().Flush();
  }
  return CredentialStore::Instance().Password();
}

void LocalDataKeeper::SetPassword(const QString& password) {
  CredentialStore::Instance().SetPassword(password);
  // Or the next read would move an old password over this one.
  Store().DeleteKey(kPassword);
  // The password bypasses SetString, so the event has to be raised here.
  emit SettingChangedEvent(kPassword);
}

QString LocalDataKeeper::AppInstallUUID() {
  if (GetString(kInstallUuid).isEmpty()) {
    SetString(kInstallUuid, QUuid::createUuid().toString(QUuid::WithoutBraces));
    // Written out at once, so that the next run finds the same id even if this one ends abruptly.
    Store().Flush();
  }
  return GetString(kInstallUuid);
}

bool LocalDataKeeper::IsVisibilityChild(int allowancePk) const { return GetBool(VisibilityKey(allowancePk), true); }

void LocalDataKeeper::SetVisibilityChild(int allowancePk, bool visible) {
  SetBool(VisibilityKey(allowancePk), visible);
}

bool LocalDataKeeper::ShowParentalControls() const {
  // Hiding takes all three conditions. With the passcode turned off, the controls show even if
  // hiding is on and the lock is closed.
  return !(IsHideParentalControls() && IsPasscodeEnable() && ProfileManager::Instance().IsLock());
}

ReminderOptions LocalDataKeeper::ReminderOptions() const {
  const auto stored = ReadJson<kelvo::ReminderOptions>(GetString(kReminderOptions).toUtf8());
  if (!stored.error.isEmpty()) Log::Debug("Could not deserialize ReminderOptions" + stored.error);
  // Text that cannot be read is treated like none at all: the defaults stand in for it, and the
  // stored text stays as it is until the next write.
  auto options = stored.record.value_or(kelvo::ReminderOptions::GetDefaultReminderOptions());
  options.FixAllowances();
  return options;
}

bool LocalDataKeeper::ReminderOptionsNeedUpdate() {
  // Fitting the options to no children, or to another family's, would lose a hand-picked list for good.
  if (ProfileManager::Instance().IsEmpty() || AuthManager::Instance().IsImpersonating()) return false;
  const QString json = ReminderOptionsJSON();
  // Compares text, so a mere difference in formatting counts as a change, and so does having
  // nothing stored yet.
  if (json == GetString(kReminderOptions)) return false;
  SetReminderOptionsJSON(json);
  return true;
}

void LocalDataKeeper::ResetReminderOptions() {
  SetReminderOptions(kelvo::ReminderOptions::GetDefaultReminderOptions());
}

void LocalDataKeeper::SetLastNotificationReceived(int pk) {
  SetInt(kLastNotificationReceived, pk);
  // If 1,500,000 was last seen and 20 arrives, the gap of 1,499,980 exceeds the limit and the seen
  // key goes back to -1, so that 20 counts as unseen. At 600,000 the gap is 900,000 and nothing is
  // reset. The subtraction is done in 64 bits so that it cannot overflow.
  if (qint64{LastNotificationSeen()} - pk > kRenumberingGap) SetLastNotificationSeen(-1);
  emit LastNotificationChanged();
}

void LocalDataKeeper::SetLastNotificationSeen(int pk) {
  SetInt(kLastNotificationSeen, pk);
  emit LastNotificationChanged();
}

bool LocalDataKeeper::NotificationsAskedAbout() const {
  return !NotificationManager::NotificationsAllowed() || GetBool(kNotificationsAskedAbout, false);
}

void LocalDataKeeper::SetSelectedLanguageCode(const QString& code) {
  // Choosing the same language again, in whatever case, must not lose the chosen voice, which is
  // emptied below.
  if (code.toUpper() == GetString(kLanguageCode)) return;
  SetString(kLanguageCode, code.toUpper());
  SetSelectedVoiceID({});
}

QString LocalDataKeeper::SelectedVoiceID() const {
  const QString id = GetString(kVoiceId);
  return id.isEmpty() ? TQTTSUtil::GetCurrentLanguageDefaultVoice() : id;
}

void LocalDataKeeper::SetIsAndroidNavBarEnabled(bool on) {
  SetBool(kAndroidNavBar, on);
  UpdateAndroidNavBarEnabled();
}

void LocalDataKeeper::SetDontShowKey(int key) {
  std::set<int> keys = DontShowKeys();
  keys.insert(key);
  SetDontShowKeys(keys);
}

int LocalDataKeeper::StartupCount() const { return GetInt(StartupsKey(), 0); }

void LocalDataKeeper::IncrementStartupCount() { SetInt(StartupsKey(), StartupCount() + 1); }

bool LocalDataKeeper::AskForReviewVersion() const { return GetBool(AskReviewKey(), true); }

void LocalDataKeeper::SetAskForReviewVersion(bool ask) { SetBool(AskReviewKey(), ask); }

void LocalDataKeeper::ResetForLogout(const std::vector<int>& allowancePks) {
  // A setting that belongs to the family has to be listed here, or the next family on this device
  // inherits it.
  for (const char* key :
       {kLogin, kUsername, kPassword, kPasscode, kPasscodeBiometric, kChildPasscodeBiometricPk, kDontFlashLock,
        kDontFlashBell, kLastNotificationReceived, kLastNotificationSeen, kSocialPopup, kPunishButton, kShowNextChore,
        kHideParentalControls, kApproveAllowanceOption, kLanguageCode, kNotificationsAskedAbout}) {
    Store().DeleteKey(key);
  }
  CredentialStore::Instance().SetPassword({});
  // These keys contain the child's pk, so only the children passed in are forgotten.
  for (const int pk : allowancePks) Store().DeleteKey(VisibilityKey(pk));
  // Writes the defaults instead of deleting the key, so unlike the deletions above it raises
  // SettingChangedEvent.
  ResetReminderOptions();
  Store().Flush();
}

// Reaches Preferences only: the credential store is untouched, while the install id goes and is
// made anew on next use.
void LocalDataKeeper::ClearData() { Store().DeleteAll(); }

int LocalDataKeeper::GetInt(const QString& key, int fallback) const { return Store().GetInt(key, fallback); }

void LocalDataKeeper::SetInt(const QString& key, int value) {
  Store().SetInt(key, value);
  emit SettingChangedEvent(key);
}

double LocalDataKeeper::GetFloat(const QString& key, double fallback) const { return Store().GetFloat(key, fallback); }

void LocalDataKeeper::SetFloat(const QString& key, double value) {
  Store().SetFloat(key, value);
  emit SettingChangedEvent(key);
}

QString LocalDataKeeper::GetString(const QString& key) const { return Store().GetString(key); }

void LocalDataKeeper::SetString(const QString& key, const QString& text) {
  Store().SetString(key, text);
  emit SettingChangedEvent(key);
}

std::set<int> LocalDataKeeper::GetIntSet(const QString& key) const {
  std::set<int> numbers;
  // Parts that are not numbers are dropped, so "3,,x,7,3" gives 3 and 7. Empty text splits into
  // one empty part and gives an empty set.
  for (const QString& part : GetString(key).split(',')) {
    bool isNumber = false;
    const int number = part.toInt(&isNumber);
    if (isNumber) numbers.insert(number);
  }
  return numbers;
}

void LocalDataKeeper::SetIntSet(const QString& key, const std::set<int>& numbers) {
  QStringList parts;
  // The set is ordered, so equal sets always give the same text.
  for (const int number : numbers) parts << QString::number(number);
  SetString(key, parts.join(','));
}

}  // namespace kelvo
