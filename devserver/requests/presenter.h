#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

#include "devserver/rules/family.h"
#include "devserver/storage/store.h"

namespace kelvo::devserver {

inline constexpr char kPicturesPath[] = "/pictures/";
inline constexpr char kArchivePath[] = "/archive/";

// Writes a family's records as the app reads them.
class Presenter {
 public:
  // `origin` is the service's own address, which goes before the paths of pictures and pages.
  Presenter(const Family& family, const QDateTime& now, QString origin);

  QJsonObject Profile(const User& user) const;
  QJsonObject ChildRecord(const Child& child) const;
  // With the child that has the key `first` in front.
  QJsonArray Children(int first = 0) const;
  // Of one child, or of all.
  QJsonArray Assignments(int child = 0) const;
  QJsonArray Definitions() const;
  QJsonObject DefinitionRecord(const Definition& definition) const;
  // The assignment at `index` of a group, with its coming days.
  QJsonObject AssignmentRecord(const Group& group, int index) const;
  QJsonObject InstanceRecord(int child, const Instance& instance) const;
  QJsonArray Totals(const Child& child) const;
  // The child with its live history.
  QJsonObject Events(const Child& child) const;
  QJsonObject Page(const History& history) const;

 private:
  QJsonArray Accounts(const Child& child) const;
  QJsonObject EntryRecord(const Entry& entry) const;
  QJsonArray Transitions() const;
  void AddLabel(QJsonObject& record, const ChoreLabel& label) const;
  QString Address(const QString& path) const;
  qint64 Stamp(QDate day, int second) const;

  const Family& m_family;
  QString m_origin;
  QTimeZone m_zone;
  QDateTime m_now;
  QDate m_today;
};

QJsonObject NoticeRecord(const Notice& notice);
QByteArray JsonText(const QJsonObject& object);

}  // namespace kelvo::devserver
