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

// Hides the overlay and runs what the screen does next; the failure keeps everything as it was.
std::pair<Callback<>, FailureCallback> Answers(QObject* owner, std::function<void()> onDone) {
  return {{owner,
           [onDone = std::move(onDone)] {
             Screens().HideLoadingScreen();
             onDone();
           }},
          {owner, [](const ErrorResponsePtr& error) {
             Screens().HideLoadingScreen();
             BaseScreen::ShowError(Tr("COMMON_SAVING_CHANGES_FAILED"), error);
           }}};
}

}  // namespace

ChoreGroupActions::ChoreGroupActions(QObject* owner, FindRow findRow) : m_owner(owner), m_findRow(std::move(findRow)) {}

void ChoreGroupActions::AskThen(int groupid, const QString& titleKey, const QString& questionKey,
                                std::function<void(const ChoreGroupRow&)> send) const {
  QObject* owner = m_owner;
  if (!owner) return;
  const FindRow findRow = m_findRow;
  const auto sendNow = [findRow, groupid, send] {
    if (const std::optional<ChoreGroupRow> row = findRow(groupid)) send(*row);
  };
  Screens().DoWithPermission(
      {owner, [owner, findRow, groupid, titleKey, questionKey, sendNow] {
         const std::optional<ChoreGroupRow> row = findRow(groupid);
         if (!row) return;
         auto confirm = std::make_shared<AlertConfirmationScreenSettings>();
         confirm->Title = Tr(titleKey);
         confirm->Question = Tr(questionKey, row->first.chorename);
         // The lock may have closed while the question was open; the group is found again, wherever it shows now.
         confirm->ConfirmAction = {owner, [owner, sendNow] { Screens().DoWithPermission({owner, sendNow}); }};
         Screens().ShowAlert(confirm);
       }});
}

void ChoreGroupActions::Duplicate(int groupid, std::function<void()> onDuplicated) const {
  QObject* owner = m_owner;
  AskThen(groupid, "MULTICHORE_ASSIGN_SCREEN_CONFIRM_DUPLICATE_TITLE",
          "MULTICHORE_ASSIGN_SCREEN_CONFIRM_DUPLICATE_CHORE_BYNAME_TEXT",
          [owner, onDuplicated = std::move(onDuplicated)](const ChoreGroupRow& row) {
            ChoreAssignment copy(row.first);
            copy.groupid = -1;
            auto [succeeded, failed] = Answers(owner, onDuplicated);
            Screens().ShowLoadingScreen();
            AllowancesManager::Instance().SetSingleMultiChoreAssignment(MultiAssignmentDetails(row.stored, copy),
                                                                        std::nullopt, succeeded, failed);
          });
}

void ChoreGroupActions::Delete(int groupid, std::function<void()> onDeleted) const {
  QObject* owner = m_owner;
  AskThen(groupid, "CHORE_ASSIGNMENT_SCREEN_CONFIRM_DELETE_TITLE",
          "MULTICHORE_ASSIGN_SCREEN_CONFIRM_DELETE_CHORE_BYNAME_TEXT",
          [owner, onDeleted = std::move(onDeleted)](const ChoreGroupRow& row) {
            MultipleMultiAssignmentDetails details;
            details.groups.emplace_back(std::vector<AssigneeInfo>{}, row.first);
            auto [succeeded, failed] = Answers(owner, onDeleted);
            Screens().ShowLoadingScreen();
            AllowancesManager::Instance().SetMultipleMultiChoreAssignments(details, succeeded, failed);
          });
}

}  // namespace kelvo
