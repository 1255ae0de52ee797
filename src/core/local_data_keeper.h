#pragma once

#include <QObject>
#include <QString>
#include <set>
#include <vector>

#include "core/reminder_options.h"
#include "core/setting_key.h"
#include "platform/single_instance.h"

namespace kelvo {

// Everything that the app remembers on this device between runs. The family's own settings live in its profile, and the
// password in the credential store.
class LocalDataKeeper : public QObject, public SingleInstance<LocalDataKeeper> {
  Q_OBJECT

 public:
  // Reading these two also moves over what earlier versions left under other keys.
  QString Login();
  void SetLogin(const QString& login) { SetString(SettingKey::kLogin, login); }
  QString Password();
  void SetPassword(const QString& password);
  bool HasCredentials() { return !Login().isEmpty() && !Password().isEmpty(); }

  // Made on first use.
  QString AppInstallUUID();

  bool IsVisibilityChild(int allowancePk) const;
  void SetVisibilityChild(int allowancePk, bool visible);
  // False while parental controls are to be hidden behind the closed lock.
  bool ShowParentalControls() const;

  // Fitted to the children that the app holds.
  kelvo::ReminderOptions ReminderOptions() const;
  void SetReminderOptions(const kelvo::ReminderOptions& options) { SetReminderOptionsJSON(options.ToJson()); }
  QString ReminderOptionsJSON() const { return ReminderOptions().ToJson(); }
  void SetReminderOptionsJSON(const QString& json) { SetString(SettingKey::kReminderOptions, json); }
  // Stores the fitted options; true when that changed them, so that the service has to be told.
  bool ReminderOptionsNeedUpdate();
  void ResetReminderOptions();

  // Notice keys; -1 for none.
  int LastNotificationReceived() const { return GetInt(SettingKey::kLastNotificationReceived, -1); }
  void SetLastNotificationReceived(int pk);
  int LastNotificationSeen() const { return GetInt(SettingKey::kLastNotificationSeen, -1); }
  void SetLastNotificationSeen(int pk);
  void MarkAllNotificationsSeen() { SetLastNotificationSeen(LastNotificationReceived()); }
  bool NotificationsAskedAbout() const;
  void SetNotificationsAskedAbout(bool asked) { SetBool(SettingKey::kNotificationsAskedAbout, asked); }

  // In capitals; empty to follow the device. A new language starts with its default voice.
  QString SelectedLanguageCode() const { return GetString(SettingKey::kLanguageCode).toUpper(); }
  void SetSelectedLanguageCode(const QString& code);
  QString SelectedVoiceID() const;
  void SetSelectedVoiceID(const QString& id) { SetString(SettingKey::kVoiceId, id); }

  bool IsAndroidNavBarEnabled() const { return GetBool(SettingKey::kAndroidNavBar, true); }
  void SetIsAndroidNavBarEnabled(bool on);
  void UpdateAndroidNavBarEnabled() { emit FullScreenWanted(!IsAndroidNavBarEnabled()); }

  // The alerts that the user has silenced.
  std::set<int> DontShowKeys() const { return GetIntSet(SettingKey::kDontShowAgain); }
  void SetDontShowKeys(const std::set<int>& keys) { SetIntSet(SettingKey::kDontShowAgain, keys); }
  bool HasDontShowKey(int key) const { return DontShowKeys().contains(key); }
  void SetDontShowKey(int key);

  // These two start afresh with every version of the app.
  int StartupCount() const;
  void IncrementStartupCount();
  bool AskForReviewVersion() const;
  void SetAskForReviewVersion(bool ask);

  // The device's past.
  bool HasEverLoggedIn() const { return GetBool(SettingKey::kHasLoggedIn, false); }
  void SetHasEverLoggedIn(bool on) { SetBool(SettingKey::kHasLoggedIn, on); }
  QString LastRanVersion() const { return GetString(SettingKey::kLastRanVersion); }
  void SetLastRanVersion(const QString& text) { SetString(SettingKey::kLastRanVersion, text); }
  QString LastAskForReview() const { return GetString(SettingKey::kLastAskReview); }
  void SetLastAskForReview(const QString& text) { SetString(SettingKey::kLastAskReview, text); }

  // The parental lock, and the child (0 for none) for whom the biometric check may stand in.
  bool IsPasscodeEnable() const { return GetBool(SettingKey::kPasscode, true); }
  void SetIsPasscodeEnable(bool on) { SetBool(SettingKey::kPasscode, on); }
  bool IsPasscodeBiometricEnable() const { return GetBool(SettingKey::kPasscodeBiometric, false); }
  void SetIsPasscodeBiometricEnable(bool on) { SetBool(SettingKey::kPasscodeBiometric, on); }
  int ChildPasscodeBiometricPK() const { return GetInt(SettingKey::kChildPasscodeBiometricPk, 0); }
  void SetChildPasscodeBiometricPK(int value) { SetInt(SettingKey::kChildPasscodeBiometricPk, value); }
  bool IsHideParentalControls() const { return GetBool(SettingKey::kHideParentalControls, false); }
  void SetIsHideParentalControls(bool on) { SetBool(SettingKey::kHideParentalControls, on); }

  // What is shown and heard.
  bool DontFlashLockEnable() const { return GetBool(SettingKey::kDontFlashLock, false); }
  void SetDontFlashLockEnable(bool on) { SetBool(SettingKey::kDontFlashLock, on); }
  bool DontFlashBellEnable() const { return GetBool(SettingKey::kDontFlashBell, false); }
  void SetDontFlashBellEnable(bool on) { SetBool(SettingKey::kDontFlashBell, on); }
  bool IsSocialPopupEnable() const { return GetBool(SettingKey::kSocialPopup, true); }
  void SetIsSocialPopupEnable(bool on) { SetBool(SettingKey::kSocialPopup, on); }
  bool IsPunishButtonEnabled() const { return GetBool(SettingKey::kPunishButton, true); }
  void SetIsPunishButtonEnabled(bool on) { SetBool(SettingKey::kPunishButton, on); }
  bool IsShowNextChoreEnabled() const { return GetBool(SettingKey::kShowNextChore, true); }
  void SetIsShowNextChoreEnabled(bool on) { SetBool(SettingKey::kShowNextChore, on); }
  bool IsShowRobotEnabled() const { return GetBool(SettingKey::kShowRobot, true); }
  void SetIsShowRobotEnabled(bool on) { SetBool(SettingKey::kShowRobot, on); }
  bool IsShowChoreBackgroundEnabled() const { return GetBool(SettingKey::kShowChoreBackground, true); }
  void SetIsShowChoreBackgroundEnabled(bool on) { SetBool(SettingKey::kShowChoreBackground, on); }
  bool IsSoundEffectsEnable() const { return GetBool(SettingKey::kSoundEffects, true); }
  void SetIsSoundEffectsEnable(bool on) { SetBool(SettingKey::kSoundEffects, on); }

  // The tip of the day.
  bool IsTipOfDayEnable() const { return GetBool(SettingKey::kTipOfDay, true); }
  void SetIsTipOfDayEnable(bool on) { SetBool(SettingKey::kTipOfDay, on); }
  int TipOfDayIndex() const { return GetInt(SettingKey::kTipOfDayIndex, 0); }
  void SetTipOfDayIndex(int value) { SetInt(SettingKey::kTipOfDayIndex, value); }
  QString TipOfDayLastShownDate() const { return GetString(SettingKey::kTipOfDayDate); }
  void SetTipOfDayLastShownDate(const QString& text) { SetString(SettingKey::kTipOfDayDate, text); }

  // The approval screen. Option 0 asks how much of a payment to approve, 1 approves all of it.
  bool ApproveHideApproved() const { return GetBool(SettingKey::kApproveHideApproved, false); }
  void SetApproveHideApproved(bool on) { SetBool(SettingKey::kApproveHideApproved, on); }
  bool ApproveHideIgnored() const { return GetBool(SettingKey::kApproveHideIgnored, false); }
  void SetApproveHideIgnored(bool on) { SetBool(SettingKey::kApproveHideIgnored, on); }
  bool ApproveHideNotDone() const { return GetBool(SettingKey::kApproveHideNotDone, false); }
  void SetApproveHideNotDone(bool on) { SetBool(SettingKey::kApproveHideNotDone, on); }
  int ApproveAllowanceOption() const { return GetInt(SettingKey::kApproveAllowanceOption, 0); }
  void SetApproveAllowanceOption(int value) { SetInt(SettingKey::kApproveAllowanceOption, value); }

  // The chore chart. Option 0 has a row for each chore, 1 for each child; each has its own width of the left column.
  int ChoreChartGroupByOption() const { return GetInt(SettingKey::kChartGroupBy, 0); }
  void SetChoreChartGroupByOption(int value) { SetInt(SettingKey::kChartGroupBy, value); }
  int ChoreChartChoresLeftSideMult() const { return GetInt(SettingKey::kChartChoresWidth, 1); }
  void SetChoreChartChoresLeftSideMult(int value) { SetInt(SettingKey::kChartChoresWidth, value); }
  int ChoreChartChildrenLeftSideMult() const { return GetInt(SettingKey::kChartChildrenWidth, 2); }
  void SetChoreChartChildrenLeftSideMult(int value) { SetInt(SettingKey::kChartChildrenWidth, value); }

  // The ledger.
  bool LedgerHideUnapproved() const { return GetBool(SettingKey::kLedgerHideUnapproved, true); }
  void SetLedgerHideUnapproved(bool on) { SetBool(SettingKey::kLedgerHideUnapproved, on); }
  bool LedgerHideIgnored() const { return GetBool(SettingKey::kLedgerHideIgnored, true); }
  void SetLedgerHideIgnored(bool on) { SetBool(SettingKey::kLedgerHideIgnored, on); }
  bool LedgerHideNotDone() const { return GetBool(SettingKey::kLedgerHideNotDone, true); }
  void SetLedgerHideNotDone(bool on) { SetBool(SettingKey::kLedgerHideNotDone, on); }
  bool LedgerAllKeywords() const { return GetBool(SettingKey::kLedgerAllKeywords, false); }
  void SetLedgerAllKeywords(bool on) { SetBool(SettingKey::kLedgerAllKeywords, on); }

  // Forgets what belongs to the family that is leaving, and keeps how the device is set up.
  void ResetForLogout(const std::vector<int>& allowancePks);
  void ClearData();

  int GetInt(const QString& key, int fallback) const;
  void SetInt(const QString& key, int value);
  bool GetBool(const QString& key, bool fallback) const { return GetInt(key, fallback) == 1; }
  void SetBool(const QString& key, bool on) { SetInt(key, on); }
  double GetFloat(const QString& key, double fallback) const;
  void SetFloat(const QString& key, double value);
  QString GetString(const QString& key) const;
  void SetString(const QString& key, const QString& text);
  std::set<int> GetIntSet(const QString& key) const;
  void SetIntSet(const QString& key, const std::set<int>& numbers);

 signals:
  // After every write, changed or not. Deleting a key says nothing.
  void SettingChangedEvent(const QString& key);
  void LastNotificationChanged();
  // The app should cover the system's navigation bar, or stop doing so.
  void FullScreenWanted(bool fullScreen);
};

}  // namespace kelvo
