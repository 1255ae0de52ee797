/*
 * Gives tests of the service a small family and short ways to change and read it through plain
 * requests, without the app's client. The constructor signs the family up and adds its children;
 * the form builders produce request fields, which can be sent as they are or altered first to
 * provoke a refusal. Reading helpers ask the service anew each time, so they show the state after
 * the latest request.
 */
#pragma once

#include <gmock/gmock.h>

#include <QDir>
#include <QJsonDocument>

#include "support/local_service.h"
#include "support/test_device.h"

namespace kelvo {

inline QString Text(int number) { return QString::number(number); }
// Going through QVariant turns numbers into texts too, so 7 and "7" both give "7".
inline QString Text(const QJsonValue& value) { return value.toVariant().toString(); }
inline QString Document(const QJsonObject& object) { return QString::fromUtf8(QJsonDocument(object).toJson()); }

// One field of each record in a list.
inline QStringList Column(const QJsonValue& records, const QString& field) {
  QStringList column;
  // A record without the field adds an empty text, so the column keeps one entry for each record,
  // in the same order.
  for (const QJsonValue record : records.toArray()) column << Text(record[field]);
  return column;
}

// The records in which a field has a value.
inline QJsonArray Where(const QJsonValue& records, const QString& field, const QJsonValue& value) {
  QJsonArray found;
  for (const QJsonValue record : records.toArray()) {
    // JSON values are compared with their type: a field holding 1 is not found by "1".
    if (record[field] == value) found.push_back(record);
  }
  return found;
}

// A request that must be refused with `status`, for tables of them.
struct Refused {
  const char* path;
  devserver::Fields fields;
  int status;
};

// A new family with two children, spoken to in the wire's own words. It is Wednesday, 12 March 2025; Ann gets 10.00
// every Saturday.
class FamilyTest : public testing::Test {
 protected:
  static constexpr char kLogin[] = "pat@example.com";
  // The numbers of both enums go over the wire. An enumerator without a number follows the one
  // before it, so kUpForGrabs is 3, kEditTotal 2 and kTransfer 13, and inserting one would shift
  // those after it.
  enum ChoreType { kRequired = 1, kReward, kUpForGrabs };
  enum EntryCode { kWeekly = 1, kEditTotal, kSpend = 6, kAutoTransfer = 12, kTransfer };

  explicit FamilyTest(LocalService::Content content = LocalService::Content::Empty) : service(content) {
    // The order matters: the login must exist before the other requests use it, and Ann's key must
    // be known before her weekly amount is set.
    Do("/signup", {{"timezone", "Europe/Berlin"}});
    // Offset 5 is the Saturday named above, with Monday as 0.
    Do("/setuserdetails", {{"allowanceperiod", "1"}, {"allowanceoffset", "5"}, {"autoapprove", "0"}});
    ann = Do("/addallowance", {{"name", "Ann"}, {"total", "0.00"}})["allowancepk"].toInt();
    bo = Do("/addallowance", {{"name", "Bo"}, {"total", "0.00"}})["allowancepk"].toInt();
    DoFor(ann, "/setallowanceparams", {{"weekly", "10.00"}});
  }

  QJsonValue Do(const QString& path, const devserver::Fields& fields = {}) { return service.Do(path, fields, kLogin); }
  // Takes the fields by value, so adding the key leaves the caller's form as it was.
  QJsonValue DoFor(int child, const QString& path, devserver::Fields fields = {}) {
    fields.emplace("allowancepk", Text(child));
    return Do(path, fields);
  }
  int StatusFor(int child, const QString& path, devserver::Fields fields = {}) {
    fields.emplace("allowancepk", Text(child));
    // An answer without a numeric status gives -1 and can't be mistaken for 0, success.
    return service.Ask(path, fields, kLogin)["status"].toInt(-1);
  }

  // The names of the messages that the service has sent, oldest first.
  QStringList Outbox() const {
    // The folder lies beside the certificate. Sorting by name gives the order of sending only as
    // long as the file names sort that way.
    return QDir(QFileInfo(service.CertificatePath()).path() + "/outbox").entryList(QDir::Files, QDir::Name);
  }
  // All that a family can read of itself, and the outbox: what a refused request must leave as it was.
  QJsonValue Snapshot(const QString& login = kLogin) {
    // Everything goes into one JSON value, so a snapshot from before and one from after compare
    // with a single ==.
    return QJsonArray{service.Ask("/getalleventsandchoreassignments", {}, login), service.Do("/login", {}, login),
                      service.Do("/getchoredefinitions", {}, login), Outbox().join(' ')};
  }

  QJsonValue Events(int child) { return DoFor(child, "/allowancegetevents"); }
  QJsonValue Record(int child) { return Events(child)["allowance"]; }
  QJsonArray Entries(int child, EntryCode code) { return Where(Events(child)["events"], "code", code); }
  // The main balance, then those of the extra accounts.
  QString Balances(int child) {
    // Read once, so all balances are from the same moment. A child with 10.00 and two accounts
    // gives, for example, "10.00 2.50 0.00".
    const QJsonValue record = Record(child);
    return (QStringList{record["total"].toString()} + Column(record["extraaccounts"], "total")).join(' ');
  }

  static QJsonObject NewAccount(const QString& name, const QString& percent, const QString& goal = "0.00") {
    return {{"pk", 0}, {"name", name}, {"autodeposit", percent}, {"goal", goal}, {"stopatgoal", 1}, {"total", "99.00"}};
  }
  static devserver::Fields AccountsForm(const QJsonArray& accounts) {
    // The list is wrapped in an object and sent as the text of a single form field.
    return {{"extraaccounts", Document({{"accounts", accounts}})}};
  }
  QJsonArray SetAccounts(int child, const QJsonArray& accounts) {
    // Returns the accounts as stored, including the keys they were given, ready to be changed and
    // sent again.
    return DoFor(child, "/setallowanceparams", AccountsForm(accounts))[0]["extraaccounts"].toArray();
  }

  // A daily chore from today, but for `changes`.
  static devserver::Fields GroupForm(const std::vector<int>& children, ChoreType type, const QString& value,
                                     const QJsonObject& changes = {}) {
    QJsonArray assignees;
    // Every child gets the same reward.
    for (const int child : children) assignees.push_back(QJsonObject{{"allowancepk", child}, {"reward", value}});
    QJsonObject group{{"assignees", assignees}, {"groupid", -1},
                      {"chorename", "Sweep"},   {"paused", false},
                      {"choretype", type},      {"keepundone", 0},
                      {"keepmaxdays", 0},       {"repeattype", 1},
                      {"repeatperiod", 1},      {"theme", 2},
                      {"rotoffset", 0},         {"rotperiod", 0},
                      {"scheduletype", 0},      {"start", "2025-03-12"},
                      {"firstweekday", 6}};
    // Applied last, so a change replaces the default of the same name, or adds a field that has
    // none.
    for (const QString& key : changes.keys()) group[key] = changes[key];
    return {{"jsondata", Document(group)}};
  }
  // Returns the family's last assignment.
  QJsonValue SaveGroup(const std::vector<int>& children, ChoreType type, const QString& value,
                       const QJsonObject& changes = {}) {
    const QJsonArray all =
        Do("/setsinglemultichoreassignment", GroupForm(children, type, value, changes))["choreassignments"].toArray();
    // last() must not be called on an empty array, so no assignments give a null value.
    return all.isEmpty() ? QJsonValue() : all.last();
  }
  static devserver::Fields CheckForm(const QJsonValue& assignment, const QString& date, bool done = true) {
    // Child and key both come from the assignment, and the chore is ticked on the very day it is
    // due.
    return {{"allowancepk", Text(assignment["allowancepk"])},
            {"choreassignmentpk", Text(assignment["pk"])},
            {"date", date},
            {"checkeddate", date},
            {"done", done ? "1" : "0"}};
  }
  QJsonValue Check(const QJsonValue& assignment, const QString& date, bool done = true) {
    return Do("/setchoreevent", CheckForm(assignment, date, done));
  }

  // Must be declared before the device, whose options come from the running service.
  LocalService service;
  TestDevice device{service.AppOptions()};
  int ann = 0;
  int bo = 0;
};

}  // namespace kelvo
