/*
 * Defines the change requests that the program can send, each as a set of named text fields. A
 * caller creates one of the derived classes, calls setters for the values to change, and then
 * takes the result from Data(). The setters fix the field names and pass their values through the
 * protected helpers of BaseSetupEntity, which keep the text format of numbers, flags and amounts
 * in one place. AddsAccount and AddsGroup tell the caller whether the request makes the service
 * create something.
 */
#pragma once

#include <QString>
#include <vector>

#include "model/form_fields.h"
#include "model/user_profile.h"

namespace kelvo {

// The fields of one change request. Only those that a setter was called for go out, in the order of the first calls.
class BaseSetupEntity {
 public:
  // Refers to the map inside this object, so it must not outlive the request, and later setter
  // calls show through it.
  const FormFields& Data() const { return m_data; }

 protected:
  // The one way into m_data: the typed helpers below end here too. Texts are passed on unchanged,
  // with no check for empty ones.
  void SetKey(const QString& key, const QString& value) { m_data.Set(key, value); }
  void SetFlag(const QString& key, bool flag);
  void SetNumber(const QString& key, int number);
  void SetNumbers(const QString& key, const std::vector<int>& numbers);
  void SetAmount(const QString& key, const Decimal& amount);

 private:
  // Private, so that derived classes write through SetKey and read through Data().
  FormFields m_data;
};

// A child's extra accounts as the JSON document that travels inside AllowanceDetails.
struct ExtraAccountsDetails {
  // Looks at the list alone; ToJsonString still gives a whole document when this is true.
  bool IsEmtpy() const { return accounts.empty(); }
  QString ToJsonString() const;

  // Shares the records with the caller, so ToJsonString writes the values they have when it is
  // called. No pointer may be null.
  std::vector<ExtraAccountPtr> accounts;
};

// A child's settings.
class AllowanceDetails : public BaseSetupEntity {
 public:
  // With a child, holds everything that a save sends.
  explicit AllowanceDetails(const Allowance* child = nullptr);

  void SetName(const QString& name) { SetKey("name", name); }
  void SetPin(const QString& pin) { SetKey("pin", pin); }
  void SetTotal(const Decimal& total) { SetAmount("total", total); }
  void SetDaily(const Decimal& daily) { SetAmount("daily", daily); }
  void SetWeekly(const Decimal& weekly) { SetAmount("weekly", weekly); }
  void SetMonthly(const Decimal& monthly) { SetAmount("monthly", monthly); }
  void SetAvatar(int avatar) { SetNumber("avatar", avatar); }
  // The constructor does not call this, so a request built from a child has no level until the
  // caller sets one.
  void SetLevel(int level) { SetNumber("level", level); }
  // Takes the complete list, not just the changed accounts, and also updates what AddsAccount
  // returns.
  void SetExtraAccounts(const std::vector<ExtraAccountPtr>& accounts);

  // One of the accounts has no key yet, so the service will create it.
  bool AddsAccount() const { return m_addsAccount; }

 private:
  // Stays false until SetExtraAccounts finds an account whose key is 0 or less.
  bool m_addsAccount = false;
};

// One chore given to one child.
class ChoreAssignmentDetails : public BaseSetupEntity {
 public:
  // AddsGroup reads this field back by the same name, so the two must be changed together.
  void SetChoreAssignmentPk(int pk) { SetNumber("choreassignmentpk", pk); }
  void SetChoreName(const QString& name) { SetKey("chorename", name); }
  void SetChoreDesc(const QString& desc) { SetKey("choredesc", desc); }
  // Enumerations go out as their numbers, so renumbering the enumerators would change what the
  // service receives.
  void SetChoreType(ChoreTypes type) { SetNumber("choretype", static_cast<int>(type)); }
  void SetValue(const Decimal& value) { SetAmount("value", value); }
  void SetRepeatType(ChoreScheduleRepeatType type) { SetNumber("repeattype", static_cast<int>(type)); }
  void SetRepeatPeriod(int period) { SetNumber("repeatperiod", period); }
  void SetStart(const QString& start) { SetKey("start", start); }
  // The field name is plural, unlike the method name.
  void SetOffset(const std::vector<int>& offsets) { SetNumbers("offsets", offsets); }
  void SetTheme(int theme) { SetNumber("theme", theme); }

  // Without a key of its own, the service makes a new group for the child.
  bool AddsGroup() const { return Data().Value("choreassignmentpk").toInt() <= 0; }
};

// One dated instance of a chore.
class ChoreEventDetails : public BaseSetupEntity {
 public:
  // The event, its assignment and its definition have separate keys. None of the three setters
  // fills in another, so the caller sets each one that the request needs.
  void SetChoreEventPk(int pk) { SetNumber("choreeventpk", pk); }
  void SetChoreAssignmentPk(int pk) { SetNumber("choreassignmentpk", pk); }
  void SetChoreDefinitionPk(int pk) { SetNumber("choredefinitionpk", pk); }
  void SetChoreName(const QString& name) { SetKey("chorename", name); }
  void SetChoreDesc(const QString& desc) { SetKey("choredesc", desc); }
  void SetChoreType(ChoreTypes type) { SetNumber("choretype", static_cast<int>(type)); }
  void SetValue(const Decimal& value) { SetAmount("value", value); }
  // Dates given as text go out as they are; the caller must format them. SetCheckedDate formats
  // its own.
  void SetDate(const QString& date) { SetKey("date", date); }
  void SetEndDate(const QString& date) { SetKey("enddate", date); }
  // False is a value that is sent. To leave the state out of the request, do not call the setter.
  void SetDone(bool done) { SetFlag("done", done); }
  // An empty address is left out.
  void SetImageDone(const QString& address);
  void SetApproved(bool approved) { SetFlag("approved", approved); }
  void SetCheckedDate(const TQDate& date) { SetKey("checkeddate", date.ToIsoDateString()); }
};

// A parent's review of a child's ledger entries and chore instances, each named by its key.
class EventsApprovalDetails : public BaseSetupEntity {
 public:
  // An amount may be less than the entry's value.
  void SetApproveValueEvents(const OrderedMap<int, Decimal>& amounts);
  // Ledger entries and chore instances are listed in separate fields. The keys here belong to
  // ledger entries; those of chore instances go to the setters with ChoreEvents in their names.
  void SetUnapproveEvents(const std::vector<int>& pks) { SetNumbers("unapproveevents", pks); }
  void SetIgnoreEvents(const std::vector<int>& pks) { SetNumbers("ignoreevents", pks); }
  void SetUnignoreEvents(const std::vector<int>& pks) { SetNumbers("unignoreevents", pks); }
  void SetApproveChoreEvents(const std::vector<int>& pks) { SetNumbers("approvechoreevents", pks); }
  void SetUnapproveChoreEvents(const std::vector<int>& pks) { SetNumbers("unapprovechoreevents", pks); }
  void SetIgnoreChoreEvents(const std::vector<int>& pks) { SetNumbers("ignorechoreevents", pks); }
  void SetUnignoreChoreEvents(const std::vector<int>& pks) { SetNumbers("unignorechoreevents", pks); }
  // Each text is stored under the key of the entry it describes, and all of them travel as one
  // JSON object in one field.
  void SetUpdateDescriptions(const OrderedMap<int, QString>& descriptions);
};

// The family's settings.
class UserDetails : public BaseSetupEntity {
 public:
  void SetShowSavings(bool on) { SetFlag("showsavings", on); }
  void SetShowRibbon(bool on) { SetFlag("showribbon", on); }
  // A number and not a flag, as the choice is an enumeration.
  void SetChorePhotos(ChorePhotoType type) { SetNumber("chorephotos", static_cast<int>(type)); }
  void SetAllowPastChores(bool on) { SetFlag("allowpastchores", on); }
  void SetAllowFutureChores(bool on) { SetFlag("allowfuturechores", on); }
  void SetRequiredChoresFirst(bool on) { SetFlag("requiredchoresfirst", on); }
  void SetHideRewardChoresUntilRequiredDone(bool on) { SetFlag("hiderewardchoresuntilrequireddone", on); }
  void SetParentUncheckChores(bool on) { SetFlag("parentuncheckchores", on); }
  void SetParentCheckChores(bool on) { SetFlag("parentcheckchores", on); }
  void SetTimeZone(const QString& zone) { SetKey("timezone", zone); }
  void SetLocale(const QString& locale) { SetKey("locale", locale); }
  void SetCurrency(const QString& code) { SetKey("currency", code); }
  void SetAllowancePeriod(AllowanceRepeatTypes period) { SetNumber("allowanceperiod", static_cast<int>(period)); }
  // Fills a different field from SetAllowanceOffsets, though the names differ by one letter: this
  // one holds a single number, the other a list. Setting one leaves the other alone.
  void SetAllowanceOffset(int weekday) { SetNumber("allowanceoffset", weekday); }
  void SetAllowanceOffsets(const std::vector<int>& days) { SetNumbers("allowanceoffsets", days); }
  // Independent of SetAutoApproveChores, which sends a flag in a field of its own.
  void SetAutoApprove(AllowanceAutoApproveType type) { SetNumber("autoapprove", static_cast<int>(type)); }
  void SetAutoApproveChores(bool on) { SetFlag("autoapprovechores", on); }
  // The field names of this group have an underscore after the prefix, unlike the family settings
  // above.
  void SetChildPassAvatar(bool on) { SetFlag("childpass_avatar", on); }
  void SetChildPassImageSearch(bool on) { SetFlag("childpass_imagesearch", on); }
  void SetChildPassChildScreen(bool on) { SetFlag("childpass_childscreen", on); }
  void SetChildPassChores(bool on) { SetFlag("childpass_chores", on); }
  void SetChildPassSpend(bool on) { SetFlag("childpass_spend", on); }
  void SetChildPassTransfer(bool on) { SetFlag("childpass_transfer", on); }
  void SetChildPassEditAccounts(bool on) { SetFlag("childpass_editaccounts", on); }
};

}  // namespace kelvo
