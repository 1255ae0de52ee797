#pragma once

#include <QDate>
#include <QString>
#include <algorithm>
#include <map>
#include <vector>

#include "devserver/rules/money.h"
#include "devserver/rules/schedule.h"

// A family's data as plain values. Pictures are held as the path under which the service serves them.
namespace kelvo::devserver {

inline constexpr int kMainAccount = 0;

// The record with a key, or null.
template <typename Records>
auto Find(Records& records, int key) -> decltype(records.data()) {
  for (auto& record : records) {
    if (record.key == key) return &record;
  }
  return nullptr;
}

enum class Code {
  DailyPayment,
  WeeklyPayment,
  EditTotal,
  EditDaily,
  EditWeekly,
  EditLevel,
  Spend,
  Reward,
  Withhold,
  Deduct,
  MonthlyPayment,
  EditMonthly,
  AutoTransfer,
  Transfer,
};

enum class Approval { Unset = -1, Manual, Always, AllRequired, Percentage };
enum class Period { Unset = -1, Daily, Weekly, Monthly };
enum class ChoreKind { Required = 1, Reward, UpForGrabs };

// One line of a child's ledger.
struct Entry {
  int key = 0;
  Code code = Code::Spend;
  // Kept as the family's wall clock showed it, so that an entry stays on its day when the family changes its zone.
  QDate day;
  int second = 0;
  Cents value = 0;
  Cents whole = 0;
  int level = 0;
  QString description;
  bool approved = true;
  bool ignored = false;
  Approval approval = Approval::Unset;
  int account = kMainAccount;
  int otherAccount = -1;
  int mirror = 0;  // The other half of a transfer.
  int parentEntry = -1;
  int parentInstance = -1;

  bool IsPayment() const;
  // Whether a parent may change its amount or delete it.
  bool IsEditable() const;
  bool IsWaiting() const;
  // What it does to its account's balance.
  Cents Adjustment() const;
  bool operator==(const Entry&) const = default;
};

// What a chore is called and looks like.
struct ChoreLabel {
  QString name;
  QString description;
  QString picture;
  int theme = 0;

  bool operator==(const ChoreLabel&) const = default;
};

// One occurrence of a chore for one child.
struct Instance {
  int key = 0;
  int group = 0;
  int assignment = 0;
  int definition = 0;
  ChoreLabel label;
  ChoreKind kind = ChoreKind::Required;
  Cents value = 0;
  int order = 0;
  QDate first;
  QDate last;
  QDate doneOn;
  int doneBy = -1;      // For an up-for-grabs chore this may be a sibling.
  qint64 doneRank = 0;  // Rises in the order in which chores were ticked.
  QString photo;
  bool approved = false;
  bool ignored = false;

  bool IsDone() const { return doneOn.isValid(); }
  bool IsOpen() const { return doneBy < 0 && !approved; }
  bool IsWaiting() const;
  // What it adds to the main balance, and on which day.
  Cents Adjustment() const;
  QDate CreditDay() const { return IsDone() ? doneOn : first; }
  // The day under which the app lists it.
  QDate ShownOn(QDate today) const { return IsDone() ? doneOn : std::clamp(today, first, last); }
  bool operator==(const Instance&) const = default;
};

// One of a child's extra accounts.
struct Account {
  int key = 0;
  QString name;
  QString picture;
  qint64 inserted = 0;
  Cents goal = 0;
  Cents depositPercent = 0;
  bool stopAtGoal = false;
  Cents opening = 0;  // The balance at the start of Child::liveFrom.
  // A deleted account stays, hidden and empty, for as long as the live ledger mentions it.
  bool deleted = false;

  bool operator==(const Account&) const = default;
};

// Where an archive page can be fetched.
struct PageLink {
  int key = 0;
  QDate first;
  QDate last;
  QString name;

  bool operator==(const PageLink&) const = default;
};

// A child with the part of its history that can still be changed. Balances are never stored: they are the opening
// balances plus that history, so the two can't disagree.
struct Child {
  int key = 0;
  QString name;
  QString passcode;
  QString picture;
  int avatar = 0;
  int order = 0;
  int level = 0;
  qint64 inserted = 0;
  qint64 updated = 0;
  Cents daily = 0;
  Cents weekly = 0;
  Cents monthly = 0;
  QDate liveFrom;
  Cents opening = 0;
  std::vector<Account> accounts;
  std::vector<Entry> entries;
  std::vector<Instance> instances;
  std::vector<PageLink> pages;

  bool operator==(const Child&) const = default;
};

// One child's part in a chore group.
struct Assignment {
  int key = 0;
  int child = 0;
  Cents value = 0;
  int order = 0;
  qint64 inserted = 0;

  bool operator==(const Assignment&) const = default;
};

// A chore given to one or several children, who are listed in the order of the rotation.
struct Group {
  int key = 0;
  int definition = 0;
  ChoreLabel label;
  ChoreKind kind = ChoreKind::Required;
  bool paused = false;
  Schedule schedule;
  std::vector<Assignment> assignments;

  const Assignment* AssignmentOf(int child) const;
  // Nothing while it is paused.
  std::vector<Occurrence> Due(QDate from, QDate to) const;
  bool operator==(const Group&) const = default;
};

// An entry of the family's chore library.
struct Definition {
  int key = 0;
  ChoreLabel label;
  qint64 inserted = 0;

  bool operator==(const Definition&) const = default;
};

enum class NoticeKind {
  ChoresToday,
  ChoreDone,
  PaymentsWaiting,
  Spent,
  Deposit,
  Deduction,
  Withholding,
  PaymentApproved,
  Message,
  GoalReached,
};

// Something that the family's devices are told.
struct Notice {
  int key = 0;
  NoticeKind kind = NoticeKind::Message;
  int child = 0;
  QString subject;  // The chore, the goal or the message.
  Cents value = 0;
  QString text;
  qint64 time = 0;

  bool operator==(const Notice&) const = default;
};

// The family's settings.
struct Settings {
  QString passcode;
  QString zone = "UTC";
  QString locale;
  QString currency;
  Period period = Period::Unset;
  int payWeekday = 0;
  std::vector<int> payMonthDays = {0};
  Approval approval = Approval::Unset;
  int chorePhotos = 0;
  int childSort = 0;
  // By their names on the wire. Only the app acts on them, except for kApproveChores.
  std::map<QString, bool> flags = DefaultFlags();

  static constexpr char kApproveChores[] = "autoapprovechores";
  static std::map<QString, bool> DefaultFlags();
  bool IsPayday(QDate day) const;
  bool operator==(const Settings&) const = default;
};

// Everything that one sign-in can see. A request works on one of these and can reach nothing else.
struct Family {
  qint64 joined = 0;
  qint64 updateCount = 1;
  QDate day;  // The last day whose payments and chores have been made.
  Settings settings;
  std::vector<Child> children;
  std::vector<Group> groups;
  std::vector<Definition> definitions;
  std::vector<Notice> notices;

  bool operator==(const Family&) const = default;
};

// An account's balance at the start and at the end of a day.
struct DayTotal {
  int account = kMainAccount;
  QDate day;
  Cents start = 0;
  Cents end = 0;
};

// A stretch of a child's history.
struct History {
  int child = 0;
  std::vector<Entry> entries;
  std::vector<Instance> instances;
  std::vector<DayTotal> totals;
};

}  // namespace kelvo::devserver
