#pragma once

#include <QDateTime>
#include <functional>

#include "devserver/rules/family.h"

namespace kelvo::devserver {

// A family while it is being changed: the rules find the time and new keys here, and leave what they cut off.
class Change {
 public:
  Change(Family& family, const QDateTime& now, std::function<int()> newKey);

  // Takes the time anew, in the zone that the family has now.
  void SetNow(const QDateTime& now);
  qint64 Now() const { return m_now; }
  QDate Today() const { return m_today; }
  int SecondOfDay() const { return m_secondOfDay; }
  // Keys are unique across all families and kinds of record, and rise.
  int NewKey() const { return m_newKey(); }

  void Notify(NoticeKind kind, const Child& child, Cents value = 0, const QString& subject = {});

  Family& family;
  // Archive pages to be stored, by name.
  std::map<QString, History> newPages;

 private:
  std::function<int()> m_newKey;
  qint64 m_now = 0;
  QDate m_today;
  int m_secondOfDay = 0;
};

}  // namespace kelvo::devserver
