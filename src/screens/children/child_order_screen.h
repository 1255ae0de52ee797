#pragma once

#include <QQmlComponent>
#include <memory>
#include <vector>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/lists/drag_reorder.h"
#include "controls/lists/scroll_list.h"
#include "controls/toggles/toggle.h"
#include "screens/children/child_order_item.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// How the children are ordered throughout the app: by money, highest or lowest first, by name either way, or in the
// family's own order, which a parent arranges by dragging the rows. The rows always show the family's own order; it is
// sent with every save, whichever order is chosen. Nothing is sent before Save, or a yes to saving on the way out.
class ChildOrderScreen : public BaseScreen, public ReorderHandler<ChildOrderItem> {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChildOrderScreenBase)
  Q_PROPERTY(kelvo::ChildOrderScrollList* scrollChildren MEMBER ScrollChildren REQUIRED)
  Q_PROPERTY(QQuickItem* scrollChildrenFader MEMBER ScrollChildrenFader REQUIRED)
  Q_PROPERTY(kelvo::Label* howToReorder MEMBER HowToReorder REQUIRED)
  Q_PROPERTY(QQuickItem* sortOptions MEMBER SortOptions REQUIRED)
  Q_PROPERTY(kelvo::Toggle* totalHighestFirst MEMBER TotalHighestFirst REQUIRED)
  Q_PROPERTY(kelvo::Toggle* totalLowestFirst MEMBER TotalLowestFirst REQUIRED)
  Q_PROPERTY(kelvo::Toggle* nameAscending MEMBER NameAscending REQUIRED)
  Q_PROPERTY(kelvo::Toggle* nameDescending MEMBER NameDescending REQUIRED)
  Q_PROPERTY(kelvo::Toggle* customOrder MEMBER CustomOrder REQUIRED)
  Q_PROPERTY(kelvo::Button* saveButton MEMBER SaveButton REQUIRED)
  Q_PROPERTY(QQmlComponent* dragIndicatorTemplate MEMBER DragIndicatorTemplate REQUIRED)

 public:
  // The values of the family's order setting, in the order of the toggles.
  static constexpr int kCustomOrder = 4;

  explicit ChildOrderScreen(QQuickItem* parent = nullptr);
  ~ChildOrderScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::ChildOrder; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  std::vector<HelpInfo> GetHelpInfos() override;
  void SaveChanges(Callback<> onSaved) override;
  void OnRowMoved(ChildOrderItem& row, int from, int to) override;

  int SortOrder() const { return _sortOrder; }
  // The row views from the top, as they stand now.
  std::vector<ChildOrderItem*> Rows();
  DragReorder* Reorder() const { return m_reorder.get(); }

  ChildOrderScrollList* ScrollChildren = nullptr;
  QQuickItem* ScrollChildrenFader = nullptr;
  Label* HowToReorder = nullptr;
  QQuickItem* SortOptions = nullptr;
  Toggle* TotalHighestFirst = nullptr;
  Toggle* TotalLowestFirst = nullptr;
  Toggle* NameAscending = nullptr;
  Toggle* NameDescending = nullptr;
  Toggle* CustomOrder = nullptr;
  Button* SaveButton = nullptr;
  QQmlComponent* DragIndicatorTemplate = nullptr;

 protected:
  void Init() override;
  void OnStart() override;
  void SetLocalization() override;
  bool ViewHasData() const override { return _sortOrder >= 0; }
  void ClearViewData() override { _sortOrder = -1; }
  void SetViewData() override;
  void CreateView() override;

 private:
  std::vector<Toggle*> OrderToggles() const;
  void SetChildOrderViews();
  void SelectCurrentOrder();
  void SetSortOrder(bool on, int order);
  void UpdateScrollChildrenControls();
  void UpdateSaveButton();

  int _sortOrder = -1;
  std::vector<RowDataPtr> m_listChildOrderInfos;
  std::unique_ptr<DragReorderOf<ChildOrderItem>> m_reorder;
};

}  // namespace kelvo
