#pragma once

#include <functional>
#include <vector>

#include "model/allowance.h"
#include "screens/framework/base_screen.h"
#include "screens/ledger/extra_account_drop_down.h"
#include "service/error_response.h"

namespace kelvo {

// What the screens that move a child's money share: the child they work on, and pickers of its accounts that keep
// showing the balances as they are, also while a change of the child waits for the screen to be built again.
class ChildMoneyScreen : public BaseScreen {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using BaseScreen::BaseScreen;

  const std::vector<ExtraAccountDropDownOption>& Options() const { return m_listOptions; }

 protected:
  bool ViewHasData() const override { return m_allowance != nullptr; }
  void ClearViewData() override { m_allowance.reset(); }
  // The selected child, as the manager holds it.
  void SetViewData() override;
  // The pickers that list the child's accounts.
  virtual std::vector<ExtraAccountDropDown*> AccountPickers() const = 0;
  void UpdateAccountOptions();
  // Drops the child when the manager changes it; for the screen's subscriptions.
  QMetaObject::Connection WatchChild();
  // True when the parental lock was open as the screen opened and has been closed since: the screen then asks for
  // the parental passcode and runs `retry` once it is given. A screen that a child's passcode opened never asks.
  bool AskAgainIfLockedSinceOpening(Callback<> retry);
  // The child's newest record: the one the screen holds may have been dropped for a newer one while it was open.
  AllowancePtr NewestChild() const;
  // The key of the account at `index` of the pickers' options; the main account's where there is none.
  int AccountPkAt(int index) const;
  // True from a send until its answer, so that one tap books the money once however often it lands.
  bool Sending() const { return m_sending; }
  // Books a move of money behind the loading overlay: `send` is given what to run on the answer. Once booked the
  // screen closes; a refusal is told and the screen stays with its entries.
  void SendMove(const std::function<void(Callback<> done, FailureCallback failed)>& send);

  AllowancePtr m_allowance;
  std::vector<ExtraAccountDropDownOption> m_listOptions;

 private:
  static bool PasscodeNeeded();

  void ShowAccountOptions(const Allowance& child);

  bool m_openedUnlocked = !PasscodeNeeded();
  bool m_sending = false;
};

}  // namespace kelvo
