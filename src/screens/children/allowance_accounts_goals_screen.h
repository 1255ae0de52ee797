#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <memory>
#include <optional>
#include <vector>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/lists/drag_reorder.h"
#include "model/allowance.h"
#include "screens/children/column_width_sync.h"
#include "screens/children/extra_account_order_item.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// A child's savings and extra accounts, as a table with a row for each account: its goal, how far along it is, the
// share of earnings it takes and its balance. A parent adds an account here, opens a row's menu to edit, move money
// from or delete it, and drags rows into another order. Every change goes to the service at once, as the child's
// whole list of accounts; there is nothing to save on leaving. A change that the service refuses is taken back.
class AllowanceAccountsGoalsScreen : public BaseScreen,
                                     public ColumnWidthSync::Row,
                                     public ReorderHandler<ExtraAccountOrderItem> {
  Q_OBJECT
  QML_NAMED_ELEMENT(AllowanceAccountsGoalsScreenBase)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::Label* primayName MEMBER PrimayName REQUIRED)
  Q_PROPERTY(kelvo::Label* primayTotal MEMBER PrimayTotal REQUIRED)
  Q_PROPERTY(kelvo::Label* additionalAccountsMessage MEMBER AdditionalAccountsMessage REQUIRED)
  Q_PROPERTY(kelvo::Button* addAccountButton MEMBER AddAccountButton REQUIRED)
  Q_PROPERTY(QQuickItem* headerPanel MEMBER HeaderPanel REQUIRED)
  Q_PROPERTY(kelvo::Label* savingsGoalHeaderText MEMBER SavingsGoalHeaderText REQUIRED)
  Q_PROPERTY(QQuickItem* savingsGoalHeaderElement MEMBER SavingsGoalHeaderElement REQUIRED)
  Q_PROPERTY(kelvo::Label* goalProgessHeaderText MEMBER GoalProgessHeaderText REQUIRED)
  Q_PROPERTY(QQuickItem* goalProgessHeaderElement MEMBER GoalProgessHeaderElement REQUIRED)
  Q_PROPERTY(kelvo::Label* autoDepositHeaderText MEMBER AutoDepositHeaderText REQUIRED)
  Q_PROPERTY(QQuickItem* autoDepositHeaderElement MEMBER AutoDepositHeaderElement REQUIRED)
  Q_PROPERTY(kelvo::Label* accountBalanceHeaderText MEMBER AccountBalanceHeaderText REQUIRED)
  Q_PROPERTY(QQuickItem* accountBalanceHeaderElement MEMBER AccountBalanceHeaderElement REQUIRED)
  Q_PROPERTY(kelvo::ExtraAccountsOrderScrollList* extraAccountsScroll MEMBER ExtraAccountsScroll REQUIRED)
  Q_PROPERTY(QQmlComponent* scrollDragIndicator MEMBER ScrollDragIndicator REQUIRED)
  // The least widths of the header's four cells, which the synchroniser sets.
  Q_PROPERTY(QList<double> columnWidths READ ColumnWidths NOTIFY columnWidthsChanged)

 public:
  using Infos = std::vector<ExtraAccountOrderInfoPtr>;
  using InfosPtr = std::shared_ptr<Infos>;

  explicit AllowanceAccountsGoalsScreen(QQuickItem* parent = nullptr);
  ~AllowanceAccountsGoalsScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::AllowanceAccountsGoals; }
  std::vector<HelpInfo> GetHelpInfos() override;

  void SetColmMinWidth(int column, double width) override;
  QList<double> ColumnWidths() const { return m_columnWidths; }

  // The rows as they stand, in their order.
  const Infos& WorkingList() const { return *m_listExtraAccountsInfos; }
  DragReorderOf<ExtraAccountOrderItem>* Reorder() const { return m_reorder.get(); }

  void AllowanceChanged(int allowancePk);
  void PressedAddExtraAccount();
  void OnPopupMenu(int index, const QRectF& sceneRect);
  void OnEditExtraAccount(int index);
  void OnTransferExtraAccount(int index);
  void OnDeleteExtraAccount(int index);

  Label* Name = nullptr;
  Label* PrimayName = nullptr;
  Label* PrimayTotal = nullptr;
  Label* AdditionalAccountsMessage = nullptr;
  Button* AddAccountButton = nullptr;
  QQuickItem* HeaderPanel = nullptr;
  Label* SavingsGoalHeaderText = nullptr;
  QQuickItem* SavingsGoalHeaderElement = nullptr;
  Label* GoalProgessHeaderText = nullptr;
  QQuickItem* GoalProgessHeaderElement = nullptr;
  Label* AutoDepositHeaderText = nullptr;
  QQuickItem* AutoDepositHeaderElement = nullptr;
  Label* AccountBalanceHeaderText = nullptr;
  QQuickItem* AccountBalanceHeaderElement = nullptr;
  ExtraAccountsOrderScrollList* ExtraAccountsScroll = nullptr;
  QQmlComponent* ScrollDragIndicator = nullptr;

 signals:
  void columnWidthsChanged();

 protected:
  void Init() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void SetLocalization() override;
  void OnStart() override;
  void ClearViewData() override;
  void SetViewData() override;
  void CreateView() override;
  bool ViewHasData() const override { return _allowance != nullptr; }

  void AskBeforeLanding(ExtraAccountOrderItem& row, int from, int to, Callback<bool> answer) override;
  void OnRowMoved(ExtraAccountOrderItem& row, int from, int to) override;

 private:
  // A change of the list: it works on the list as the child now stands and tells whether anything changed.
  using Change = std::function<bool(Infos&)>;

  void SetExtraAccountOrderViews();
  void OnExtraAccountsFilled();
  void OnClearExtraAccount(ExtraAccountOrderItem* row, int index);
  void OnSetColumnWidthExtraAccount(ExtraAccountOrderItem* row, int index, int column, double width);
  void ReportHeaderWidth(int column);
  void SetOrderFromExtraAccountsScroll();
  // Runs `change` on the rows and sends them; a refusal puts back the rows as they were. `onSaved` hears whether
  // the service took them.
  void ApplyAndSend(const Change& change, Callback<bool> onSaved = {});
  void UpdateAllowance(const Infos& previous, Callback<bool> onSaved);
  // The rows of the child as the manager holds it now, keeping the pictures not yet sent.
  void RefreshWorkingList();
  void OpenEditor(int index, const std::optional<ExtraAccount>& account);
  int IndexOfKey(int accountPk) const;
  int ChildKeyForGuard(bool guarded) const;

  AllowancePtr _allowance;
  InfosPtr m_listExtraAccountsInfos = std::make_shared<Infos>();
  ColumnWidthSync ColmWidthMaster;
  QList<double> m_columnWidths{0, 0, 0, 0};
  std::unique_ptr<DragReorderOf<ExtraAccountOrderItem>> m_reorder;
  std::vector<QMetaObject::Connection> m_subscriptions;
  bool m_sending = false;
};

}  // namespace kelvo
