/*
 * Shows a child's extra accounts as rows that can be added, edited, deleted and reordered, or used
 * for a transfer. SetViewData turns the current allowance into a row list, which
 * SetExtraAccountOrderViews draws. Changes to the list go through ApplyAndSend: it takes fresh
 * rows from the manager, applies the change, redraws and sends the whole list, and a refusal
 * brings the earlier rows back. The list object is shared with the open editor, so it is refilled
 * in place. Accounts are found again by key, since positions may shift while another screen is
 * open.
 */
#include "screens/children/allowance_accounts_goals_screen.h"

#include <algorithm>

#include "controls/theme.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/profile_locale.h"
#include "model/string_ext.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "service/error_response.h"

namespace kelvo {
namespace {

// Header words of more than this many letters stand on lines of their own.
constexpr int kHeaderLineLength = 4;

// What the editor may change of an account; the rest (balance, order, key) stays as the child has it now.
ExtraAccount Merged(const ExtraAccount& current, const ExtraAccount& edited) {
  // Example: the editor opened on a balance of 20 and the child now has 25. The result keeps the
  // 25 and takes only the five fields below from the edit.
  ExtraAccount merged = current;
  merged.name = edited.name;
  merged.goalDV = edited.goalDV;
  merged.autodepositDV = edited.autodepositDV;
  merged.image = edited.image;
  merged.stopatgoal = edited.stopatgoal;
  merged.OnBeforeSerialize();
  return merged;
}

}  // namespace

AllowanceAccountsGoalsScreen::AllowanceAccountsGoalsScreen(QQuickItem* parent) : BaseScreen(parent) {}

AllowanceAccountsGoalsScreen::~AllowanceAccountsGoalsScreen() = default;

void AllowanceAccountsGoalsScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = true;
  _showHelp = true;
}

void AllowanceAccountsGoalsScreen::SubscribeEvents() {
  m_subscriptions = {
      connect(&Allowances(), &AllowancesManager::AllowanceUpdated, this,
              &AllowanceAccountsGoalsScreen::AllowanceChanged),
      connect(AddAccountButton, &Button::Clicked, this, &AllowanceAccountsGoalsScreen::PressedAddExtraAccount),
      connect(ExtraAccountsScroll, &ScrollList::SetupDataDoneEvent, this,
              &AllowanceAccountsGoalsScreen::OnExtraAccountsFilled),
  };
  // A header whose text changes wants another width.
  QQuickItem* headers[] = {SavingsGoalHeaderElement, GoalProgessHeaderElement, AutoDepositHeaderElement,
                           AccountBalanceHeaderElement};
  // Each lambda holds its own column number, and its handle joins the list so that
  // UnsubscribeEvents can drop it.
  for (int column = 0; column < ColumnWidthSync::kColumns; ++column) {
    m_subscriptions.push_back(connect(headers[column], &QQuickItem::implicitWidthChanged, this,
                                      [this, column] { ReportHeaderWidth(column); }));
  }
}

void AllowanceAccountsGoalsScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  m_subscriptions.clear();
}

void AllowanceAccountsGoalsScreen::SetLocalization() {
  SetTitleStringId("ALLOWANCE_SCREEN_ACCOUNTS_AND_GOALS");
  SetButtonTitle(AddAccountButton, Tr("ALLOWANCE_UPDATE_SCREEN_ADD_ACCOUNT"));
  SavingsGoalHeaderText->SetText(
      StringExt::FormatTextWithLineBreaks(Tr("ALLOWANCE_UPDATE_SCREEN_SAVINGS_GOAL_HEADER"), kHeaderLineLength));
  GoalProgessHeaderText->SetText(StringExt::FormatTextWithLineBreaks(
      Tr("ALLOWANCE_UPDATE_SCREEN_PROGRESS_TOWARDS_GOAL_HEADER"), kHeaderLineLength));
  AutoDepositHeaderText->SetText(StringExt::FormatTextWithLineBreaks(
      Tr("ALLOWANCE_UPDATE_SCREEN_AUTO_DEPOSIT_PERCENT_HEADER"), kHeaderLineLength));
  AccountBalanceHeaderText->SetText(
      StringExt::FormatTextWithLineBreaks(Tr("ALLOWANCE_UPDATE_SCREEN_ACCOUNT_BALANCE_HEADER"), kHeaderLineLength));
  // Reported directly, so the new texts count even while the width signals aren't connected.
  for (int column = 0; column < ColumnWidthSync::kColumns; ++column) ReportHeaderWidth(column);
}

void AllowanceAccountsGoalsScreen::OnStart() {
  // The drag helper exists from here on; AllowanceChanged allows for m_reorder being null before
  // that.
  m_reorder =
      std::make_unique<DragReorderOf<ExtraAccountOrderItem>>(*ExtraAccountsScroll, *this, ScrollDragIndicator, *this);
}

void AllowanceAccountsGoalsScreen::ClearViewData() {
  // The copy is dropped only when the manager has an allowance to take its place; without one, the
  // old data stays in use.
  if (Allowances().CurrentAllowance()) _allowance = nullptr;
}

void AllowanceAccountsGoalsScreen::SetViewData() {
  const AllowancePtr current = Allowances().CurrentAllowance();
  _allowance = current ? std::make_shared<Allowance>(*current) : nullptr;
  // Emptied in place, because an open editor holds the same list and checks names and shares
  // against it.
  m_listExtraAccountsInfos->clear();
  Name->SetText({});
  PrimayName->SetText(Tr("ACCOUNTS_AND_GOALS_SCREEN_SAVINGS_TOTAL"));
  PrimayTotal->SetText({});
  // With no allowance the screen is left with an empty name and total, and no rows.
  if (!_allowance) return;
  Name->SetText(_allowance->name);
  PrimayTotal->SetText(ProfileLocale::AsCurrency(_allowance->totalDV));
  // A balance of exactly 0 takes the positive colour.
  PrimayTotal->SetColor(_allowance->totalDV >= 0 ? Theme::Pos_Balance_Dark : Theme::Neg_Balance_Dark);
  for (const ExtraAccountPtr& account : _allowance->extraaccounts) {
    // The size before the push is the row's position, so the rows number from 0 without gaps.
    const int index = static_cast<int>(m_listExtraAccountsInfos->size());
    m_listExtraAccountsInfos->push_back(std::make_shared<ExtraAccountOrderInfo>(*account, index));
  }
}

void AllowanceAccountsGoalsScreen::CreateView() { SetExtraAccountOrderViews(); }

void AllowanceAccountsGoalsScreen::SetExtraAccountOrderViews() {
  Infos& infos = *m_listExtraAccountsInfos;
  for (int index = 0; index < static_cast<int>(infos.size()); ++index) {
    ExtraAccountOrderInfo& info = *infos[index];
    // Renumbered on each call: after a delete or a restore, the infos still hold their former
    // positions.
    info.SetIndex(index);
    // The three actions are set before SetupData hands the infos to the list, so a row finds them
    // in place from the start.
    info.ExtraAccountPopupMenuEvent = {this, [this](int at, const QRectF& rect) { OnPopupMenu(at, rect); }};
    info.ExtraAccountClearAction = {this, [this](ExtraAccountOrderItem* row, int at) { OnClearExtraAccount(row, at); }};
    info.ExtraAccountColumnWidthAction = {this, [this](ExtraAccountOrderItem* row, int at, int column, double width) {
                                            OnSetColumnWidthExtraAccount(row, at, column, width);
                                          }};
  }
  ExtraAccountsScroll->SetupData(infos, false, 0, 0);
  ExtraAccountsScroll->setVisible(!infos.empty());
  HeaderPanel->setVisible(!infos.empty());
  // No rows: the message tells how to add one. One row: it is empty, as there is nothing to
  // reorder. Two or more: it tells how to reorder.
  if (infos.empty()) {
    AdditionalAccountsMessage->SetText(Tr("ALLOWANCE_UPDATE_SCREEN_HOW_TO_ADD_ACCOUNT"));
  } else if (infos.size() == 1) {
    AdditionalAccountsMessage->SetText({});
  } else {
    AdditionalAccountsMessage->SetText(Tr("ALLOWANCE_UPDATE_SCREEN_HOW_TO_REORDER"));
  }
  for (int column = 0; column < ColumnWidthSync::kColumns; ++column) ReportHeaderWidth(column);
}

// DragReorder takes the rows' long presses by itself; the rows only need their widths counted afresh.
void AllowanceAccountsGoalsScreen::OnExtraAccountsFilled() {
  // This waits for the list's signal that its rows are set up, because a row must exist before it
  // can give its widths.
  for (ExtraAccountOrderItem* row : ExtraAccountsScroll->Items()) row->UpdateColumnWidths();
}

void AllowanceAccountsGoalsScreen::OnClearExtraAccount(ExtraAccountOrderItem* row, int) {
  // Withdrawn under the row, the same source that OnSetColumnWidthExtraAccount reports its widths
  // under.
  ColmWidthMaster.Withdraw(row);
}

void AllowanceAccountsGoalsScreen::OnSetColumnWidthExtraAccount(ExtraAccountOrderItem* row, int, int column,
                                                                double width) {
  ColmWidthMaster.Report(row, row, column, width);
}

void AllowanceAccountsGoalsScreen::ReportHeaderWidth(int column) {
  const QQuickItem* headers[] = {SavingsGoalHeaderElement, GoalProgessHeaderElement, AutoDepositHeaderElement,
                                 AccountBalanceHeaderElement};
  if (column < 0 || column >= ColumnWidthSync::kColumns || !headers[column]) return;
  // The screen itself stands as the source of the header widths, as each row does for its own.
  ColmWidthMaster.Report(this, this, column, headers[column]->implicitWidth());
}

void AllowanceAccountsGoalsScreen::SetColmMinWidth(int column, double width) {
  // An equal width stops here, so a width that hasn't changed doesn't set the bindings on the
  // column widths going again.
  if (column < 0 || column >= m_columnWidths.size() || m_columnWidths[column] == width) return;
  m_columnWidths[column] = width;
  emit columnWidthsChanged();
}

// The screen's own sends bring this too. A screen in view takes the new child at once, so that the next change
// starts from it; one that is covered takes it when it shows again.
void AllowanceAccountsGoalsScreen::AllowanceChanged(int allowancePk) {
  // Once the copy has been dropped, further updates end at this test until it is filled again.
  if (!_allowance || _allowance->allowancepk != allowancePk) return;
  ClearViewData();
  // If the copy is still there, the manager has nothing to load. During a send the reload is left
  // to the success handler, and during a drag the lifted row must keep the list it came from.
  if (_allowance || m_sending || (m_reorder && m_reorder->IsDragging())) return;
  if (VisibilityState() == ScreenVisibilityState::Shown) LoadView(true);
}

int AllowanceAccountsGoalsScreen::IndexOfKey(int accountPk) const {
  // A key of 0 or less doesn't identify an account, so it matches none.
  if (accountPk <= 0) return -1;
  const Infos& infos = *m_listExtraAccountsInfos;
  const auto found =
      std::ranges::find_if(infos, [accountPk](const auto& info) { return info->Account().pk == accountPk; });
  return found == infos.end() ? -1 : static_cast<int>(found - infos.begin());
}

void AllowanceAccountsGoalsScreen::RefreshWorkingList() {
  const AllowancePtr current = Allowances().CurrentAllowance();
  // When the manager has turned to another child, the rows stay as they are, so that its accounts
  // don't end up in this child's list.
  if (!current || (_allowance && current->allowancepk != _allowance->allowancepk)) return;
  // AllowanceChanged may have dropped the copy without a reload, and UpdateAllowance needs it to
  // tell which child the rows belong to.
  if (!_allowance) _allowance = std::make_shared<Allowance>(*current);
  // These infos are built without a picture, so one that went out with an earlier save isn't sent
  // again. They are moved into the existing vector, which lets an open editor see them through its
  // shared pointer.
  Infos fresh;
  for (const ExtraAccountPtr& account : current->extraaccounts) {
    fresh.push_back(std::make_shared<ExtraAccountOrderInfo>(*account, static_cast<int>(fresh.size())));
  }
  *m_listExtraAccountsInfos = std::move(fresh);
}

void AllowanceAccountsGoalsScreen::ApplyAndSend(const Change& change, Callback<bool> onSaved) {
  // The order matters: fresh rows first, then the copy to fall back on, then the change. A copy
  // taken before the refresh would bring back outdated rows after a refusal.
  RefreshWorkingList();
  const Infos previous = *m_listExtraAccountsInfos;
  // The table shows the change before the service has answered; the error handler in
  // UpdateAllowance takes it back.
  if (change(*m_listExtraAccountsInfos)) SetExtraAccountOrderViews();
  UpdateAllowance(previous, std::move(onSaved));
}

// Sends the rows as the child's whole list of accounts, with what else the child has as the manager holds it now:
// a balance that moved while the screen was open is not sent back as it was.
void AllowanceAccountsGoalsScreen::UpdateAllowance(const Infos& previous, Callback<bool> onSaved) {
  const AllowancePtr current = Allowances().CurrentAllowance();
  // The manager's data serves only if it is of the same child. Otherwise the screen's own copy is
  // used, so the rows don't go out under another child's key.
  const AllowancePtr base =
      current && _allowance && current->allowancepk == _allowance->allowancepk ? current : _allowance;
  if (!base) return;
  Allowance child(*base);
  child.extraaccounts.clear();
  AllowancesManager::AccountPictures pictures;
  const Infos& infos = *m_listExtraAccountsInfos;
  for (int index = 0; index < static_cast<int>(infos.size()); ++index) {
    // New account objects are made, so that the list being sent shares none with the rows.
    child.extraaccounts.push_back(std::make_shared<ExtraAccount>(infos[index]->Account()));
    // A picture is tied to its account by the position in the list sent: one chosen for the third
    // row goes under "2". Rows without a newly chosen picture add nothing.
    if (!infos[index]->Texture().isNull()) pictures.emplace_back(QString::number(index), infos[index]->Texture());
  }
  if (child.allowancepk == 0) return;

  Screens().ShowLoadingScreen();
  // Set before the call, so that an AllowanceUpdated which arrives during the send doesn't reload
  // the rows.
  m_sending = true;
  Allowances().UpdateAllowance(child, QImage(), pictures,
                               {this,
                                [this, onSaved] {
                                  m_sending = false;
                                  Screens().HideLoadingScreen();
                                  // An update that came during the send dropped the copy but
                                  // loaded nothing. It is loaded now if the screen is in view.
                                  if (!_allowance && VisibilityState() == ScreenVisibilityState::Shown) LoadView(true);
                                  onSaved(true);
                                }},
                               {this, [this, previous, onSaved](const ErrorResponsePtr& error) {
                                  m_sending = false;
                                  Screens().HideLoadingScreen();
                                  // Nothing was stored: the table shows again what the child has.
                                  *m_listExtraAccountsInfos = previous;
                                  // The restored list shares its infos with the changed one, where
                                  // their indexes may have been altered. Drawing the rows again
                                  // also renumbers them.
                                  SetExtraAccountOrderViews();
                                  auto alert = std::make_shared<AlertScreenSettings>();
                                  alert->Title = Tr("ALLOWANCE_UPDATE_SCREEN_UPDATE_FAILED_TITLE");
                                  alert->Text = error ? error->GetErrorMessage() : QString();
                                  // The error counts as handled only once the alert is accepted.
                                  alert->AcceptAction = [error] {
                                    if (error) error->FinishedHandlingError();
                                  };
                                  Screens().ShowAlert(alert);
                                  // For a save from the editor, this is the refusal that keeps it
                                  // open with the user's edits.
                                  onSaved(false);
                                }});
}

int AllowanceAccountsGoalsScreen::ChildKeyForGuard(bool guarded) const {
  // The child's key is given only when the action is guarded, a child is loaded and it has a
  // passcode. Otherwise the result is -1, the value that the delete path passes outright.
  return guarded && _allowance && _allowance->HasPasscode() ? _allowance->allowancepk : -1;
}

void AllowanceAccountsGoalsScreen::OnPopupMenu(int index, const QRectF& sceneRect) {
  const Infos& infos = *m_listExtraAccountsInfos;
  if (index < 0 || index >= static_cast<int>(infos.size())) return;
  // The menu hands back the position; the account is found again by its key, should the rows have changed.
  const int pk = infos[index]->Account().pk;
  // Example: the menu opens on row 1, key 42, and a refresh moves that account to row 2. The menu
  // still hands back 1, and the key gives 2. An account without a key falls back on the position.
  // One that has gone gives -1, which the edit and delete handlers ignore.
  const auto resolve = [this, pk](int at) { return pk > 0 ? IndexOfKey(pk) : at; };
  auto settings = std::make_shared<AdditionalAccountEditPopupMenuScreenSettings>();
  settings->Index = index;
  settings->ScreenRect = sceneRect;
  settings->EditAction = {this, [this, resolve](int at) { OnEditExtraAccount(resolve(at)); }};
  settings->TransferAction = {this, [this, resolve](int at) { OnTransferExtraAccount(resolve(at)); }};
  settings->DeleteAction = {this, [this, resolve](int at) { OnDeleteExtraAccount(resolve(at)); }};
  Screens().ShowScreenFullScreen(PanelScreens::AdditionalAccountEditPopupMenu, ShowType::Over, false, settings);
}

void AllowanceAccountsGoalsScreen::PressedAddExtraAccount() {
  const UserProfilePtr profile = Profiles().CurrentUser();
  if (!profile) return;
  // The index -1 marks a new account, both for the editor's checks and for its save action.
  Screens().DoWithPermission({this, [this] { OpenEditor(-1, std::nullopt); }}, {}, {},
                             ChildKeyForGuard(profile->IsChildPassEditAccounts()), true);
}

void AllowanceAccountsGoalsScreen::OnEditExtraAccount(int index) {
  const UserProfilePtr profile = Profiles().CurrentUser();
  const Infos& infos = *m_listExtraAccountsInfos;
  if (!profile || index < 0 || index >= static_cast<int>(infos.size())) return;
  // Copied before permission is asked, because the rows may be rebuilt while the question is open.
  const ExtraAccount account = infos[index]->Account();
  Screens().DoWithPermission({this, [this, index, account] { OpenEditor(index, account); }}, {}, {},
                             ChildKeyForGuard(profile->IsChildPassEditAccounts()), true);
}

// The editor may stay open while the child changes: its actions find the account again by key.
void AllowanceAccountsGoalsScreen::OpenEditor(int index, const std::optional<ExtraAccount>& account) {
  // A new account gets 0, which matches no row by key and sends the actions below to the position
  // instead.
  const int pk = account ? account->pk : 0;
  auto settings = std::make_shared<AdditionalAccountUpdateScreenSettings>();
  settings->AccountIndex = index;
  settings->Account = account;
  settings->ExtraAccountsInfos = m_listExtraAccountsInfos;
  settings->DeleteAction = {this, [this, pk](int at) {
                              ApplyAndSend([this, pk, at](Infos& infos) {
                                // IndexOfKey searches the screen's own list, which is the very
                                // vector ApplyAndSend passes in and has just refreshed, so the
                                // result is a position in infos.
                                const int found = pk > 0 ? IndexOfKey(pk) : at;
                                if (found < 0 || found >= static_cast<int>(infos.size())) return false;
                                infos.erase(infos.begin() + found);
                                return true;
                              });
                            }};
  if (!account) {
    settings->SaveAction = {
        this, [this](int at, const ExtraAccount& added, const QImage& picture, Callback<bool> onSaved) {
          ApplyAndSend(
              [at, added, picture](Infos& infos) {
                // Only the -1 of a new account may append. A refusal takes the row out again, so a
                // second try from the open editor doesn't add it twice.
                if (at >= 0) return false;
                infos.push_back(
                    std::make_shared<ExtraAccountOrderInfo>(added, static_cast<int>(infos.size()), picture));
                return true;
              },
              std::move(onSaved));
        }};
  } else {
    settings->SaveAction = {
        this, [this, pk](int at, const ExtraAccount& edited, const QImage& picture, Callback<bool> onSaved) {
          ApplyAndSend(
              [this, pk, at, edited, picture](Infos& infos) {
                const int found = pk > 0 ? IndexOfKey(pk) : at;
                if (found < 0 || found >= static_cast<int>(infos.size())) return false;
                // The info is replaced and not altered, because the copy that ApplyAndSend falls
                // back on still points to the old one. The edit is laid over the account as it is
                // now, not as it was when the editor opened.
                infos[found] =
                    std::make_shared<ExtraAccountOrderInfo>(Merged(infos[found]->Account(), edited), found, picture);
                return true;
              },
              std::move(onSaved));
        }};
  }
  Screens().ShowScreenOnContentPanel(PanelScreens::AdditionalAccountUpdate, ShowType::Right, true, settings);
}

void AllowanceAccountsGoalsScreen::OnTransferExtraAccount(int index) {
  const UserProfilePtr profile = Profiles().CurrentUser();
  Screens().DoWithPermission({this,
                              [index] {
                                auto settings = std::make_shared<AllowanceAccountsTransferScreenSettings>();
                                // The transfer screen is given a position, which the menu's action
                                // has just worked out from the key.
                                settings->FromAccountIndex = index;
                                settings->ToAccountIndex = -1;
                                ScreenManager::Instance().ShowScreenOnContentPanel(PanelScreens::AccountTransfer,
                                                                                   ShowType::Right, true, settings);
                              }},
                             {}, {}, ChildKeyForGuard(profile && profile->IsChildPassTransfer()), true);
}

void AllowanceAccountsGoalsScreen::OnDeleteExtraAccount(int index) {
  Screens().DoWithPermission({this,
                              [this, index] {
                                const Infos& infos = *m_listExtraAccountsInfos;
                                // Checked only when permission comes, since rows may have gone
                                // while it was being asked.
                                if (index < 0 || index >= static_cast<int>(infos.size())) return;
                                const ExtraAccount& account = infos[index]->Account();
                                // Any balance other than 0 ends here, a negative one too.
                                if (account.totalDV != 0) {
                                  return BaseScreen::ShowAlert(
                                      Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_CHORES_DELETE_ACCOUNT_TITLE"),
                                      Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_CHORES_DELETE_NONZERO_ACCOUNT"));
                                }
                                // Taken by value, because the reference above points into a row
                                // that may be replaced before the user confirms.
                                const int pk = account.pk;
                                auto confirm = std::make_shared<AlertConfirmationScreenSettings>();
                                confirm->Title = Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_CHORES_DELETE_ACCOUNT_TITLE");
                                confirm->Question = Tr("ADDITIONAL_ACCOUNT_UPDATE_SCREEN_CHORES_DELETE_ACCOUNT_TEXT");
                                confirm->Info = Tr("ACTION_CANNOT_BE_UNDONE");
                                confirm->ConfirmAction = {this, [this, pk, index] {
                                                            ApplyAndSend([this, pk, index](Infos& rows) {
                                                              const int found = pk > 0 ? IndexOfKey(pk) : index;
                                                              if (found < 0 || found >= static_cast<int>(rows.size()))
                                                                return false;
                                                              rows.erase(rows.begin() + found);
                                                              return true;
                                                            });
                                                          }};
                                Screens().ShowAlert(confirm);
                              }},
                             {}, {}, -1, true);
}

// The guard is asked at the drop, while the row is still lifted: a refusal sends it back and nothing moves.
void AllowanceAccountsGoalsScreen::AskBeforeLanding(ExtraAccountOrderItem&, int, int, Callback<bool> answer) {
  const UserProfilePtr profile = Profiles().CurrentUser();
  // Both outcomes give an answer, since the lifted row waits for one.
  Screens().DoWithPermission({this, [answer] { answer(true); }}, {this, [answer] { answer(false); }}, {},
                             ChildKeyForGuard(profile && profile->IsChildPassEditAccounts()), true);
}

// The order is read from the rows in the scroll list, so the positions passed in aren't needed.
void AllowanceAccountsGoalsScreen::OnRowMoved(ExtraAccountOrderItem&, int, int) { SetOrderFromExtraAccountsScroll(); }

void AllowanceAccountsGoalsScreen::SetOrderFromExtraAccountsScroll() {
  std::vector<int> order;
  for (ExtraAccountOrderItem* row : ExtraAccountsScroll->Items()) {
    // Keys are collected and not infos, because ApplyAndSend may replace the infos before the
    // change runs.
    if (const auto* info = row->DataAs<ExtraAccountOrderInfo>()) order.push_back(info->Account().pk);
  }
  ApplyAndSend([order](Infos& infos) {
    // Accounts that came in meanwhile keep their places after the ones that were shown.
    Infos sorted;
    // Example: the rows show keys 7 and 3, and the child now has 3, 7 and 9. This loop gives 7, 3
    // and the next one adds 9. A key that has gone meanwhile isn't found and drops out.
    for (const int pk : order) {
      const auto found = std::ranges::find_if(infos, [pk](const auto& info) { return info->Account().pk == pk; });
      if (found != infos.end()) sorted.push_back(*found);
    }
    for (const ExtraAccountOrderInfoPtr& info : infos) {
      // Compared by pointer, which works because sorted holds the same info objects as this list.
      if (std::ranges::find(sorted, info) == sorted.end()) sorted.push_back(info);
    }
    for (int index = 0; index < static_cast<int>(sorted.size()); ++index) sorted[index]->SetIndex(index);
    infos = std::move(sorted);
    return true;
  });
}

std::vector<HelpInfo> AllowanceAccountsGoalsScreen::GetHelpInfos() {
  std::vector<HelpInfo> infos{
      HelpInfo::Make(AddAccountButton, Tr("ACCOUNTS_AND_GOALS_HELP_ADD"), HelpInfoType::ARROW_DOWN).ExtraWhitenText()};
  const std::vector<ExtraAccountOrderItem*> rows = ExtraAccountsScroll->Items();
  // Only the first row gets the edit hint; without rows there is no button to point at.
  if (!rows.empty()) {
    infos.push_back(
        HelpInfo::Make(rows.front()->EditButton, Tr("ACCOUNTS_AND_GOALS_HELP_EDIT_ACCOUNT"), HelpInfoType::ARROW_UP)
            .ExtraWhitenText());
  }
  return infos;
}

}  // namespace kelvo
