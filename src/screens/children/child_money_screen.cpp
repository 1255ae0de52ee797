#include "screens/children/child_money_screen.h"

#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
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
  if (!m_openedUnlocked || !PasscodeNeeded()) return false;
  Screens().DoWithPermission(std::move(retry));
  return true;
}

void ChildMoneyScreen::UpdateAccountOptions() {
  if (m_allowance) ShowAccountOptions(*m_allowance);
}

void ChildMoneyScreen::ShowAccountOptions(const Allowance& child) {
  m_listOptions = MoneyAccountOptions(child);
  for (ExtraAccountDropDown* picker : AccountPickers()) SetAccountOptions(picker, m_listOptions);
}

QMetaObject::Connection ChildMoneyScreen::WatchChild() {
  return connect(&Allowances(), &AllowancesManager::AllowanceUpdated, this, [this](int allowancePk) {
    if (!m_allowance || m_allowance->allowancepk != allowancePk) return;
    ClearViewData();
    // Until the screen is built again, the accounts on show carry their new balances.
    if (const AllowancePtr fresh = Allowances().GetAllowance(allowancePk)) ShowAccountOptions(*fresh);
  });
}

}  // namespace kelvo
