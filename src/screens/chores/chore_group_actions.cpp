#include "screens/chores/chore_group_actions.h"

#include <utility>

#include "core/allowances_manager.h"
#include "platform/text_table.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/screen_manager.h"
#include "screens/framework/screen_settings.h"
#include "service/error_response.h"

namespace kelvo {
namespace {

ScreenManager& Screens() { return ScreenManager::Instance(); }
AllowancesManager& Allowances() { return AllowancesManager::Instance(); }

FailureCallback Failed(QObject* owner) {
  return {owner, [](const ErrorResponsePtr& error) {
            Screens().HideLoadingScreen();
            BaseScreen::ShowError(Tr("COMMON_SAVING_CHANGES_FAILED"), error);
          }};
}

// Hides the overlay and runs what the screen does next; a failure keeps everything as it was.
Callback<> Succeeded(QObject* owner, std::function<void()> onDone) {
  return {owner, [onDone = std::move(onDone)] {
            Screens().HideLoadingScreen();
            onDone();
          }};
}

}  // namespace

ChoreGroupActions::ChoreGroupActions(QObject* owner, FindRow findRow) : m_owner(owner), m_findRow(std::move(findRow)) {}

void ChoreGroupActions::AskThen(int groupid, const QString& titleKey, const QString& questionKey,
                                std::function<void(const ChoreGroupRow&)> send, std::function<void()> onDone) const {
  QObject* owner = m_owner;
  if (!owner) return;
  const FindRow findRow = m_findRow;
  // Another device may have changed the family's chores while the question was open, and its notice leaves the
  // children without them until they are loaded again. A group that has gone by then is left alone, and the screen
  // is built again to show that it has gone.
  const auto sendNow = [findRow, groupid, send, onDone] {
    if (Allowances().GetChoreAssignmentsForGroup(groupid).empty()) return onDone();
    if (const std::optional<ChoreGroupRow> row = findRow(groupid)) send(*row);
  };
  const auto whenCurrent = [owner, sendNow] {
    if (Allowances().AllAssignmentsLoaded()) return sendNow();
    Screens().ShowLoadingScreen();
    Allowances().LoadAllChoreAssignments(Succeeded(owner, sendNow), Failed(owner));
  };
  Screens().DoWithPermission(
      {owner, [owner, findRow, groupid, titleKey, questionKey, whenCurrent] {
         const std::optional<ChoreGroupRow> row = findRow(groupid);
         if (!row) return;
         auto confirm = std::make_shared<AlertConfirmationScreenSettings>();
         confirm->Title = Tr(titleKey);
         confirm->Question = Tr(questionKey, row->first.chorename);
         // The lock may have closed while the question was open.
         confirm->ConfirmAction = {owner, [owner, whenCurrent] { Screens().DoWithPermission({owner, whenCurrent}); }};
         Screens().ShowAlert(confirm);
       }});
}

void ChoreGroupActions::Duplicate(int groupid, std::function<void()> onDuplicated) const {
  QObject* owner = m_owner;
  AskThen(
      groupid, "MULTICHORE_ASSIGN_SCREEN_CONFIRM_DUPLICATE_TITLE",
      "MULTICHORE_ASSIGN_SCREEN_CONFIRM_DUPLICATE_CHORE_BYNAME_TEXT",
      [owner, onDuplicated](const ChoreGroupRow& row) {
        ChoreAssignment copy(row.first);
        copy.groupid = -1;
        Screens().ShowLoadingScreen();
        Allowances().SetSingleMultiChoreAssignment(MultiAssignmentDetails(row.stored, copy), std::nullopt,
                                                   Succeeded(owner, onDuplicated), Failed(owner));
      },
      onDuplicated);
}

void ChoreGroupActions::Delete(int groupid, std::function<void()> onDeleted) const {
  QObject* owner = m_owner;
  AskThen(
      groupid, "CHORE_ASSIGNMENT_SCREEN_CONFIRM_DELETE_TITLE",
      "MULTICHORE_ASSIGN_SCREEN_CONFIRM_DELETE_CHORE_BYNAME_TEXT",
      [owner, onDeleted](const ChoreGroupRow& row) {
        MultipleMultiAssignmentDetails details;
        details.groups.emplace_back(std::vector<AssigneeInfo>{}, row.first);
        Screens().ShowLoadingScreen();
        Allowances().SetMultipleMultiChoreAssignments(details, Succeeded(owner, onDeleted), Failed(owner));
      },
      onDeleted);
}

}  // namespace kelvo
