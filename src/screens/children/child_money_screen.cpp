/*
 * Keeps the child and its account options in step with the manager, and runs the sending of a
 * money move. SetViewData loads both, WatchChild drops the child when it changes, and SendMove
 * guards the time between a send and its answer.
 */
#include "screens/children/child_money_screen.h"

#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "screens/children/money_form.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

void ChildMoneyScreen::SetViewData() {
  m_allowance = Allowances().CurrentAllowance();
  UpdateAccountOptions();
}

bool ChildMoneyScreen::PasscodeNeeded() {
  return ProfileManager::HasInstance() && ProfileManager::Instance().IsLock() &&
         LocalDataKeeper::Instance().IsPasscodeEnable();
}

bool ChildMoneyScreen::AskAgainIfLockedSinceOpening(Callback<> retry) {
  // A true result tells the caller to stop, as `retry` carries the action on later.
  if (!m_openedUnlocked || !PasscodeNeeded()) return false;
  Screens().DoWithPermission(std::move(retry));
  return true;
}

AllowancePtr ChildMoneyScreen::NewestChild() const {
  return Allowances().GetAllowance(m_allowance ? m_allowance->allowancepk : Allowances().SelectedAllowancePk());
}

// With three options, indexes 0 to 2 give their own keys, while -1 and 3 give the main account's.
int ChildMoneyScreen::AccountPkAt(int index) const {
  return index >= 0 && index < static_cast<int>(m_listOptions.size()) ? m_listOptions[static_cast<size_t>(index)].Pk()
                                                                      : Allowance::SAVINGS_ACCOUNT_PK;
}

void ChildMoneyScreen::SendMove(const std::function<void(Callback<>, FailureCallback)>& send) {
  // Set before `send` runs, so an answer that arrives at once can clear it for good.
  m_sending = true;
  Screens().ShowLoadingScreen();
  send({this,
        [this] {
          m_sending = false;
          // Nothing is left to save, so leaving asks nothing.
          SetChangesMade(false);
          Screens().HideLoadingScreen();
          BackAction();
        }},
       {this, [this](const ErrorResponsePtr& error) {
          m_sending = false;
          Screens().HideLoadingScreen();
          MoneyForm::ShowSavingFailed(error);
        }});
}

void ChildMoneyScreen::UpdateAccountOptions() {
  if (m_allowance) ShowAccountOptions(*m_allowance);
}

void ChildMoneyScreen::ShowAccountOptions(const Allowance& child) {
  // AccountPkAt reads this same list, so it must change together with the pickers for their
  // indexes to match.
  m_listOptions = MoneyAccountOptions(child);
  for (ExtraAccountDropDown* picker : AccountPickers()) SetAccountOptions(picker, m_listOptions);
}

QMetaObject::Connection ChildMoneyScreen::WatchChild() {
  return connect(&Allowances(), &AllowancesManager::AllowanceUpdated, this, [this](int allowancePk) {
    if (!m_allowance || m_allowance->allowancepk != allowancePk) return;
    // This empties m_allowance, so the key is compared beforehand and the fresh record is passed
    // on directly; UpdateAccountOptions would now do nothing.
    ClearViewData();
    // Until the screen is built again, the accounts on show carry their new balances.
    if (const AllowancePtr fresh = Allowances().GetAllowance(allowancePk)) ShowAccountOptions(*fresh);
  });
}

}  // namespace kelvo
