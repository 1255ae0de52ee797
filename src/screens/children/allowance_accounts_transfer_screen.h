/*
 * Declares the screen that pairs two account pickers with an amount field. The QML side supplies
 * the controls as required properties, and the class keeps only the two chosen positions and its
 * signal connections. The public handlers are the slots those controls are connected to; they
 * update the positions, and SaveChanges reads them.
 */
#pragma once

#include <vector>

#include "controls/button.h"
#include "controls/fields/amount_field.h"
#include "controls/label.h"
#include "model/allowance.h"
#include "screens/children/child_money_screen.h"
#include "screens/ledger/extra_account_drop_down.h"

namespace kelvo {

// Moves money between two accounts of the selected child: the main account and the extra ones. The user picks the
// source and the target, may swap them, types the amount and a note, and Transfer sends it at once and closes the
// screen. No account can give more than it holds.
class AllowanceAccountsTransferScreen : public ChildMoneyScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(AllowanceAccountsTransferScreenBase)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::Label* fromAccountTitle MEMBER FromAccountTitle REQUIRED)
  Q_PROPERTY(kelvo::ExtraAccountDropDown* fromAccountSelect MEMBER FromAccountSelect REQUIRED)
  Q_PROPERTY(kelvo::Button* swapButton MEMBER SwapButton REQUIRED)
  Q_PROPERTY(kelvo::Label* toAccountTitle MEMBER ToAccountTitle REQUIRED)
  Q_PROPERTY(kelvo::ExtraAccountDropDown* toAccountSelect MEMBER ToAccountSelect REQUIRED)
  Q_PROPERTY(kelvo::Label* transferAmountText MEMBER TransferAmountText REQUIRED)
  Q_PROPERTY(kelvo::AmountField* transferAmountEdit MEMBER TransferAmountEdit REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* description MEMBER Description REQUIRED)
  Q_PROPERTY(kelvo::Label* whereToFindEvent MEMBER WhereToFindEvent REQUIRED)
  Q_PROPERTY(kelvo::Button* transferButton MEMBER TransferButton REQUIRED)

 public:
  explicit AllowanceAccountsTransferScreen(QQuickItem* parent = nullptr);
  ~AllowanceAccountsTransferScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::AccountTransfer; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override;
  // Sends the transfer if it passes every check; a failed check on the accounts or the amount
  // shows an alert and sends nothing.
  void SaveChanges(Callback<> onSaved) override;
  std::vector<HelpInfo> GetHelpInfos() override;

  // A position in the picker's option list, not an account key. It is one higher than the index
  // passed in the settings.
  int FromAccountIndex() const { return m_FromAccountIndex; }
  int ToAccountIndex() const { return m_ToAccountIndex; }

  void OnFromAccountSelectChanged(int index);
  void OnToAccountSelectChanged(int index);
  void OnSwapClicked();
  void OnTransferAmountEditChanged();
  void OnTransferAmountEditEndEdit();
  void OnTransferClicked();

  // The controls are null until QML assigns them through the required properties, so the
  // constructor must not use them.
  Label* Name = nullptr;
  Label* FromAccountTitle = nullptr;
  ExtraAccountDropDown* FromAccountSelect = nullptr;
  Button* SwapButton = nullptr;
  Label* ToAccountTitle = nullptr;
  ExtraAccountDropDown* ToAccountSelect = nullptr;
  Label* TransferAmountText = nullptr;
  AmountField* TransferAmountEdit = nullptr;
  TQ_RichInputField* Description = nullptr;
  Label* WhereToFindEvent = nullptr;
  Button* TransferButton = nullptr;

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void SetLocalization() override;
  void SetViewData() override;
  void CreateView() override;
  // The list is built anew on each call, so it holds the controls QML has assigned by then, source
  // first.
  std::vector<ExtraAccountDropDown*> AccountPickers() const override { return {FromAccountSelect, ToAccountSelect}; }

 private:
  // Only shows the alert; the caller has to return by itself.
  void Refuse(const QString& text);

  // Both ends start at the same position, which SaveChanges does not accept, so a transfer needs a
  // choice from the settings or the user.
  int m_FromAccountIndex = 0;
  int m_ToAccountIndex = 0;
  // Holds the handles of what SubscribeEvents connected, so that UnsubscribeEvents can drop
  // exactly those.
  std::vector<QMetaObject::Connection> m_subscriptions;
};

}  // namespace kelvo
