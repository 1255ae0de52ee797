#pragma once

#include <optional>
#include <vector>

#include "controls/button.h"
#include "controls/label.h"
#include "model/allowance.h"
#include "screens/children/allowance_item_view.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/lock_button.h"

namespace kelvo {

// The home tab: every child that this device shows, with picture, name, money and what is waiting today, and the
// family's own buttons. It picks a child after each fill, which opens that child's screen beside or over the list.
class AllowancesScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(AllowancesScreenBase)
  Q_PROPERTY(kelvo::Label* appTitleText MEMBER AppTitleText REQUIRED)
  Q_PROPERTY(kelvo::Button* adminControls MEMBER AdminControls REQUIRED)
  Q_PROPERTY(kelvo::Button* bell MEMBER Bell REQUIRED)
  Q_PROPERTY(kelvo::Button* help MEMBER Help REQUIRED)
  Q_PROPERTY(kelvo::Button* addChild MEMBER AddChild REQUIRED)
  Q_PROPERTY(kelvo::Button* assignChores MEMBER AssignChores REQUIRED)
  Q_PROPERTY(kelvo::Button* choresChart MEMBER ChoresChart REQUIRED)
  Q_PROPERTY(kelvo::LockButton* lock MEMBER Lock REQUIRED)
  Q_PROPERTY(kelvo::AllowanceScrollList* allowancesScroll MEMBER AllowancesScroll REQUIRED)
  // True once a fill has shown no child.
  Q_PROPERTY(bool empty READ IsEmpty NOTIFY emptyChanged)
  Q_PROPERTY(bool needToSelectAllowance READ NeedToSelectAllowance WRITE SetNeedToSelectAllowance)

 public:
  explicit AllowancesScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::Allowances; }
  bool CanDoBackAction() const override { return false; }
  std::vector<HelpInfo> GetHelpInfos() override;

  bool IsEmpty() const { return m_empty; }
  bool NeedToSelectAllowance() const { return m_needToSelectAllowance; }
  void SetNeedToSelectAllowance(bool need) { m_needToSelectAllowance = need; }

  void OnItemClick(int allowancePk);
  void OnAddChildClick();
  void CreateAllowance();
  void OnAssignChores();
  void OnChoreChart();
  void OnBellClick();
  void OnHelpClick();
  void OnAdminControlsClick();
  void UpdateControls();

  Label* AppTitleText = nullptr;
  Button* AdminControls = nullptr;
  Button* Bell = nullptr;
  Button* Help = nullptr;
  Button* AddChild = nullptr;
  Button* AssignChores = nullptr;
  Button* ChoresChart = nullptr;
  LockButton* Lock = nullptr;
  AllowanceScrollList* AllowancesScroll = nullptr;

 signals:
  void emptyChanged();

 protected:
  void OnStart() override;
  void SetLocalization() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  bool ViewHasData() const override;
  void ClearViewData() override;
  void SetViewData() override;
  void CreateView() override;
  void DoPanelShowing() override { UpdateControls(); }

 private:
  void OnSetupDataDone();
  void MarkMaxTotal();
  std::vector<AllowancePtr> GetUnlockedVisibleAllowances() const;
  bool IsGuarded(const Allowance& child) const;
  bool IsEditing() const;
  void ProfileUpdated();
  void AllowanceAdded(int allowancePk);
  void AllowanceRemoved(int allowancePk);
  void OnSizeOrientationChangeEvent();

  // A copy of the manager's sorted list, taken at the last load: the manager empties and refills its own.
  std::optional<std::vector<AllowancePtr>> _sortedAllowances;
  int _addedAllowance = -1;
  int _showRibbon = -1;
  int _sortOrder = -1;
  bool m_needToSelectAllowance = true;
  bool m_empty = false;
  std::vector<QMetaObject::Connection> m_subscriptions;
};

}  // namespace kelvo
