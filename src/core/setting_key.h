/*
 * Gives each stored setting one constant, so that the code that writes a value and the code that
 * listens for its change use the same text.
 */
#pragma once

// The keys of the settings store, as LocalDataKeeper::SettingChangedEvent names them. They are on the user's disk, so
// they never change.
namespace kelvo::SettingKey {

// These are char arrays, so == between two of them compares addresses. Comparing one with a
// QString compares the text.
inline constexpr char kLogin[] = "login";
inline constexpr char kUsername[] = "username";
inline constexpr char kPassword[] = "password";
// The text on disk is shorter than the constant's name, so look for the quoted text when reading
// stored settings.
inline constexpr char kInstallUuid[] = "instuuid";
inline constexpr char kReminderOptions[] = "reminder_options";
inline constexpr char kLastNotificationReceived[] = "last_ntfy_rcvd";
inline constexpr char kLastNotificationSeen[] = "last_ntfy_seen";
inline constexpr char kNotificationsAskedAbout[] = "notifications_asked_about";
inline constexpr char kAndroidNavBar[] = "android_navbar_enabled";
inline constexpr char kDontShowAgain[] = "dont_show_again";
inline constexpr char kLanguageCode[] = "language_code";
inline constexpr char kVoiceId[] = "voice_id";
inline constexpr char kHasLoggedIn[] = "has_logged_in";
inline constexpr char kLastRanVersion[] = "last_ran_version";
// Written without underscores, unlike its neighbours. Under last_ask_review a value already stored
// would not be found.
inline constexpr char kLastAskReview[] = "lastaskreview";
inline constexpr char kPasscode[] = "passcode";
inline constexpr char kPasscodeBiometric[] = "passcode_biometric";
inline constexpr char kChildPasscodeBiometricPk[] = "child_passcode_biometric_pk";
inline constexpr char kHideParentalControls[] = "hide_parental_controls";
inline constexpr char kDontFlashLock[] = "dont_flash_lock";
inline constexpr char kDontFlashBell[] = "dont_flash_bell";
inline constexpr char kSocialPopup[] = "social_network_popup";
inline constexpr char kPunishButton[] = "punish_button_enabled";
inline constexpr char kShowNextChore[] = "show_next_chore_enabled";
inline constexpr char kShowRobot[] = "show_robot_enabled";
inline constexpr char kShowChoreBackground[] = "show_chore_background_enabled";
inline constexpr char kSoundEffects[] = "sound_effects";
// This text also begins the next two keys, so compare whole keys: a prefix test for tip_of_day
// would match tip_of_day_index as well. The same goes for passcode and passcode_biometric.
inline constexpr char kTipOfDay[] = "tip_of_day";
inline constexpr char kTipOfDayIndex[] = "tip_of_day_index";
inline constexpr char kTipOfDayDate[] = "tip_of_day_last_shown_date";
inline constexpr char kApproveHideApproved[] = "approve_hide_approved";
inline constexpr char kApproveHideIgnored[] = "approve_hide_ignored";
inline constexpr char kApproveHideNotDone[] = "approve_hide_not_done";
inline constexpr char kApproveAllowanceOption[] = "approve_allowance_option";
inline constexpr char kChartGroupBy[] = "chorechart_groupby_option";
inline constexpr char kChartChoresWidth[] = "chorechart_chores_multiplier";
inline constexpr char kChartChildrenWidth[] = "chorechart_children_multiplier";
// Not a mirror of the approve_hide group: the first key here says unapproved where that one says
// approved.
inline constexpr char kLedgerHideUnapproved[] = "ledger_hide_unapproved";
inline constexpr char kLedgerHideIgnored[] = "ledger_hide_ignored";
inline constexpr char kLedgerHideNotDone[] = "ledger_hide_not_done";
inline constexpr char kLedgerAllKeywords[] = "ledger_all_keywords";

}  // namespace kelvo::SettingKey
