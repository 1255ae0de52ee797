/*
 * Turns two picker positions, an amount and a note into one transfer between a child's accounts.
 * The positions arrive through the screen settings or the pickers, and the picker handlers write
 * each new value back, so the members follow what the pickers show. Positions become account keys
 * only when saving. SaveChanges is the one way out: it ends editing, checks the choice and the
 * amount, compares the amount with the newest balance and then hands the move to SendMove.
 */
#include "screens/children/allowance_accounts_transfer_screen.h"

#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/children/money_form.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

AllowanceAccountsTransferScreen::AllowanceAccountsTransferScreen(QQuickItem* parent) : ChildMoneyScreen(parent) {}

AllowanceAccountsTransferScreen::~AllowanceAccountsTransferScreen() = default;

void AllowanceAccountsTransferScreen::Init() {
  _navBar = NavigationBarType::Cancel;
  _showLock = true;
  _showHelp = true;
}

void AllowanceAccountsTransferScreen::Setup(const ScreenSettingsPtr& settings) {
  // Settings of another type, or none, leave both positions at 0. The two ends are then equal, and
  // SaveChanges refuses until the user picks different ones.
  if (const auto* record = dynamic_cast<const AllowanceAccountsTransferScreenSettings*>(settings.get())) {
    // The settings count one lower than the pickers: -1 becomes position 0, and 0 becomes position
    // 1.
    m_FromAccountIndex = record->FromAccountIndex + 1;
    m_ToAccountIndex = record->ToAccountIndex + 1;
  }
}

std::optional<RequiredAccess> AllowanceAccountsTransferScreen::GetScreenRequiredAccess() const {
  const UserProfilePtr profile = ProfileManager::Instance().CurrentUser();
  // With no current user the second flag is false, and the profile is not dereferenced.
  return RequiredAccess{true, profile && profile->IsChildPassTransfer()};
}

void AllowanceAccountsTransferScreen::SubscribeEvents() {
  // The assignment replaces the stored handles without disconnecting them, so UnsubscribeEvents
  // has to run before this is called again. Otherwise the old connections stay live and each
  // handler runs twice.
  m_subscriptions = {
      WatchChild(),
      connect(FromAccountSelect, &DropDownBase::onValueChanged, this,
              &AllowanceAccountsTransferScreen::OnFromAccountSelectChanged),
      connect(SwapButton, &Button::Clicked, this, &AllowanceAccountsTransferScreen::OnSwapClicked),
      connect(ToAccountSelect, &DropDownBase::onValueChanged, this,
              &AllowanceAccountsTransferScreen::OnToAccountSelectChanged),
      connect(TransferAmountEdit, &TQ_RichInputField::onValueChanged, this,
              &AllowanceAccountsTransferScreen::OnTransferAmountEditChanged),
      connect(TransferAmountEdit, &TQ_RichInputField::onEndEdit, this,
              &AllowanceAccountsTransferScreen::OnTransferAmountEditEndEdit),
      connect(TransferButton, &Button::Clicked, this, &AllowanceAccountsTransferScreen::OnTransferClicked),
  };
}

void AllowanceAccountsTransferScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  m_subscriptions.clear();
}

void AllowanceAccountsTransferScreen::SetLocalization() {
  SetTitleStringId("ACCOUNT_TRANSFER_SCREEN_TITLE");
  FromAccountTitle->SetText(Tr("ACCOUNT_TRANSFER_SCREEN_TRANSFER_FROM"));
  SetButtonTitle(FromAccountSelect, Tr("ACCOUNT_TRANSFER_SCREEN_TRANSFER_FROM"));
  SetButtonTitle(SwapButton, Tr("ACCOUNT_TRANSFER_SCREEN_TRANSFER_SWAP"));
  ToAccountTitle->SetText(Tr("ACCOUNT_TRANSFER_SCREEN_TRANSFER_TO"));
  SetButtonTitle(ToAccountSelect, Tr("ACCOUNT_TRANSFER_SCREEN_TRANSFER_TO"));
  TransferAmountText->SetText(Tr("ACCOUNT_TRANSFER_SCREEN_TRANSFER_AMOUNT"));
  SetInputFieldMark(Description, Tr("ACCOUNT_TRANSFER_SCREEN_DESCRIPTION_OF_TRANSFER"));
  WhereToFindEvent->SetText(Tr("ACCOUNT_TRANSFER_SCREEN_WHERE_TO_SEE_EVENTS"));
  SetButtonTitle(TransferButton, Tr("ACCOUNT_TRANSFER_SCREEN_TITLE"));
  // The main account's name follows the language.
  UpdateAccountOptions();
}

void AllowanceAccountsTransferScreen::SetViewData() {
  const AllowancePtr current = Allowances().CurrentAllowance();
  // The screen keeps its own copy, so its data stays as it was at this moment even if the
  // manager's object changes. With no current child it is null.
  m_allowance = current ? std::make_shared<Allowance>(*current) : nullptr;
  UpdateAccountOptions();
}

void AllowanceAccountsTransferScreen::CreateView() {
  if (m_allowance) Name->SetText(m_allowance->name);
  for (ExtraAccountDropDown* picker : {FromAccountSelect, ToAccountSelect}) SetAccountOptions(picker, m_listOptions);
  // Each picker keeps the value within its options, and says so through its handler.
  FromAccountSelect->SetValue(m_FromAccountIndex);
  ToAccountSelect->SetValue(m_ToAccountIndex);
  MoneyForm::ShowZero(TransferAmountEdit);
  Description->SetText({});
  // This has to come last: the picker and amount handlers call SetChangesMade(true), and filling
  // the controls above can set them off. Earlier, a freshly opened screen could count as changed.
  SetChangesMade(false);
}

void AllowanceAccountsTransferScreen::OnFromAccountSelectChanged(int index) {
  SetChangesMade(true);
  // The picker's own value is stored, so if it settled on another position than it was given, the
  // member follows it.
  m_FromAccountIndex = index;
}

void AllowanceAccountsTransferScreen::OnToAccountSelectChanged(int index) {
  SetChangesMade(true);
  m_ToAccountIndex = index;
}

void AllowanceAccountsTransferScreen::OnSwapClicked() {
  SetChangesMade(true);
  // Both members are swapped before either picker is touched, because SetValue can run a handler
  // that overwrites its member. With from 0 and to 2, giving the first picker the 2 directly would
  // set the from member to 2 and lose the 0, leaving both ends at 2.
  std::swap(m_FromAccountIndex, m_ToAccountIndex);
  FromAccountSelect->SetValue(m_FromAccountIndex);
  ToAccountSelect->SetValue(m_ToAccountIndex);
}

void AllowanceAccountsTransferScreen::OnTransferAmountEditChanged() { SetChangesMade(true); }

// The field has written the amount out properly by now.
void AllowanceAccountsTransferScreen::OnTransferAmountEditEndEdit() { SetChangesMade(true); }

void AllowanceAccountsTransferScreen::OnTransferClicked() {
  SaveChanges({this, [this] { PopPanel(true); }});
}

void AllowanceAccountsTransferScreen::Refuse(const QString& text) {
  ShowAlert(Tr("ACCOUNT_TRANSFER_SCREEN_TITLE"), text);
}

// The checks run from cheap to costly, and the first that fails ends the attempt with the inputs
// left as they are. If the access question comes up, the whole method runs again afterwards, so
// nothing checked before it is relied on.
void AllowanceAccountsTransferScreen::SaveChanges(Callback<> onSaved) {
  // One tap moves the money once, however often it lands before the answer.
  if (Sending() || AskAgainIfLockedSinceOpening({this, [this, onSaved] { SaveChanges(onSaved); }})) return;
  // Editing ends before the amount is read, so a number still being typed is taken in.
  MoneyForm::EndEditing({TransferAmountEdit, Description});
  const int count = static_cast<int>(m_listOptions.size());
  // With three options, positions 0 to 2 pass and 3 does not; with an empty list none does.
  const auto inside = [count](int index) { return index >= 0 && index < count; };
  if (m_FromAccountIndex == m_ToAccountIndex || !inside(m_FromAccountIndex) || !inside(m_ToAccountIndex)) {
    return Refuse(Tr("ACCOUNT_TRANSFER_SCREEN_SELECT_DIFFERENT_ACCOUNTS"));
  }
  const Decimal amount = MoneyForm::Amount(TransferAmountEdit);
  if (amount <= 0) return Refuse(Tr("ACCOUNT_TRANSFER_SCREEN_ENTER_AMOUNT"));

  // The service and the newest child are asked by account key, not by position, since a position
  // has meaning only within this screen's option list.
  const int fromKey = AccountPkAt(m_FromAccountIndex);
  const int toKey = AccountPkAt(m_ToAccountIndex);
  // What the source holds now counts, not what it held when the screen opened.
  const AllowancePtr child = NewestChild();
  if (!child) return;
  // The comparison is strict, so an account may be emptied: with 20.00 in it, 20.00 passes and
  // 20.01 is refused.
  if (amount > child->GetAccountTotal(fromKey)) {
    return Refuse(Tr("ACCOUNT_TRANSFER_SCREEN_AMOUNT_TOO_BIG", child->GetAccountName(fromKey)));
  }
  // Child, keys and amount are captured by value, so later changes to the pickers or the amount
  // field do not alter this move. The note is read from its field when the lambda runs.
  SendMove([this, allowancePk = child->allowancepk, fromKey, toKey, amount](Callback<> done, FailureCallback failed) {
    Allowances().Transfer(allowancePk, fromKey, toKey, amount, Description->Text(), done, failed);
  });
}

std::vector<HelpInfo> AllowanceAccountsTransferScreen::GetHelpInfos() {
  return {
      HelpInfo::MakeWhitened(FromAccountSelect, Tr("ACCOUNT_TRANSFER_SCREEN_HELP_TRANSFER_FROM"),
                             HelpInfoType::ARROW_UP),
      HelpInfo::MakeWhitened(SwapButton, Tr("ACCOUNT_TRANSFER_SCREEN_HELP_SWAP"), HelpInfoType::ARROW_UP),
      HelpInfo::MakeWhitened(ToAccountSelect, Tr("ACCOUNT_TRANSFER_SCREEN_HELP_TRANSFER_TO"), HelpInfoType::ARROW_UP),
      HelpInfo::MakeWhitened(TransferAmountEdit, Tr("ACCOUNT_TRANSFER_SCREEN_HELP_AMOUNT"), HelpInfoType::ARROW_UP),
      HelpInfo::MakeWhitened(Description, Tr("ACCOUNT_TRANSFER_SCREEN_HELP_DESCRIPTION"), HelpInfoType::ARROW_UP),
      HelpInfo::MakeWhitened(TransferButton, Tr("ACCOUNT_TRANSFER_SCREEN_HELP_TRANSFER"), HelpInfoType::ARROW_UP),
  };
}

}  // namespace kelvo
