#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "model/chore_assignment.h"
#include "model/multi_assignment_details.h"

namespace kelvo {

// What copying or deleting a chore group takes from the row that shows it.
struct ChoreGroupRow {
  // The chore's settings, and its name for the question, come from this one.
  ChoreAssignment first;
  // The children who have the group now, each with their own reward, in their turns.
  std::vector<AssigneeInfo> stored;
};

// Duplicating and deleting a chore group from a row's menu, as the chart and the assignment grid both offer it: the
// parental passcode, the question that names the group, and the request behind the loading overlay. The screen says
// how to find a group's row by its id, since its rows may be built again while the question is open, and what to do
// once the service has taken the change.
class ChoreGroupActions {
 public:
  using FindRow = std::function<std::optional<ChoreGroupRow>(int groupid)>;

  // Nothing is done once `owner` is gone.
  ChoreGroupActions(QObject* owner, FindRow findRow);

  // A new group with the same chore for the same children. `onDuplicated` runs once the service has the copy, or
  // once it turns out that the group has gone.
  void Duplicate(int groupid, std::function<void()> onDuplicated) const;
  // Takes the chore away from every child of the group; `onDeleted` runs once it has gone.
  void Delete(int groupid, std::function<void()> onDeleted) const;

 private:
  // Asks for the passcode, then the question, and runs `send` with the row as it is once the parent said yes; when
  // the group has gone by then, only `onDone`.
  void AskThen(int groupid, const QString& titleKey, const QString& questionKey,
               std::function<void(const ChoreGroupRow&)> send, std::function<void()> onDone) const;

  QPointer<QObject> m_owner;
  FindRow m_findRow;
};

}  // namespace kelvo
