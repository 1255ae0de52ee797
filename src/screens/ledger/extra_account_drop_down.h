#pragma once

#include <QString>
#include <vector>

#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "controls/tq_super_drop_down.h"
#include "model/decimal.h"
#include "platform/frame_loop.h"

namespace kelvo {

class Allowance;
class ExtraAccount;

// One account that the account picker offers: its name, its balance as a number and as money, and its key (-1 for
// all accounts together, 0 for the main account, else the extra account's own key). Two options that look alike are
// equal, whatever their keys.
class ExtraAccountDropDownOption {
 public:
  explicit ExtraAccountDropDownOption(const ExtraAccount& account);
  ExtraAccountDropDownOption(const QString& name, const Decimal& total, int pk);

  const QString& Name() const { return m_name; }
  const Decimal& TotalDV() const { return m_totaldv; }
  const QString& Total() const { return m_total; }
  int Pk() const { return m_pk; }

  bool Equals(const ExtraAccountDropDownOption* other) const;
  size_t GetHashCode() const;
  bool operator==(const ExtraAccountDropDownOption& other) const { return Equals(&other); }

 private:
  QString m_name;
  Decimal m_totaldv;
  QString m_total;
  int m_pk = 0;
};

// The caption of the account picker, or one entry of its open list: the account's name and its balance, green-blue
// when there is money and red when the account is overdrawn. The caption has no toggle.
class ExtraAccountDropDownItem : public AbstractItem<ExtraAccountDropDownOption> {
  Q_OBJECT
  QML_NAMED_ELEMENT(ExtraAccountDropDownItemBase)
  Q_PROPERTY(kelvo::Toggle* toggle MEMBER Toggle)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::Label* total MEMBER Total REQUIRED)
  // The shown account's key, so that the template can tell all accounts, the main one and the others apart.
  Q_PROPERTY(int accountPk READ AccountPk NOTIFY optionChanged)

 public:
  explicit ExtraAccountDropDownItem(QQuickItem* parent = nullptr);
  ~ExtraAccountDropDownItem() override;

  QQuickItem* selectable() override { return Toggle; }
  bool GetUISelectionState() const override { return Toggle && Toggle->IsOn(); }
  void SetUISelectionState(bool selected) override;

  int AccountPk() const { return m_option ? m_option->Pk() : 0; }

  kelvo::Toggle* Toggle = nullptr;
  Label* Name = nullptr;
  Label* Total = nullptr;

 signals:
  void optionChanged();

 protected:
  void componentComplete() override;
  void DoSetupContent() override;
  void DoClear() override;

 private:
  // A long balance must never be cut: its label is fitted once it has been laid out.
  void ResizeTotal();

  bool m_bResizeTotal = false;
  Routine m_resize;
};

// Picks one of a child's accounts.
class ExtraAccountDropDown : public TQSuperDropDown<ExtraAccountDropDownItem, ExtraAccountDropDownOption> {
  Q_OBJECT
  QML_NAMED_ELEMENT(ExtraAccountDropDownBase)

 public:
  using TQSuperDropDown::TQSuperDropDown;

  // The key of the chosen option. A choice beyond the options goes back to the first, and gives -1.
  int SelectedAccountPk();
};

// What the money screens offer: the main account, then the extra accounts in the child's order.
std::vector<ExtraAccountDropDownOption> MoneyAccountOptions(const Allowance& child);
// What the history and the graph offer: all accounts together first when there are extra accounts, then as above.
std::vector<ExtraAccountDropDownOption> HistoryAccountOptions(const Allowance& child);
// Replaces the picker's options, keeping its chosen position.
void SetAccountOptions(ExtraAccountDropDown* picker, const std::vector<ExtraAccountDropDownOption>& options);

}  // namespace kelvo
