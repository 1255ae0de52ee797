#pragma once

#include <QQmlComponent>
#include <memory>
#include <vector>

#include "controls/label.h"
#include "controls/lists/drag_reorder.h"
#include "screens/chore_editor/assign_chore_item.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// One child's chores in the order the child sees them. A parent lifts a chore with a long press and drops it in its
// new place; the new order goes to the service as soon as it lands.
class AssignChoreScreen : public BaseScreen, public ReorderHandler<AssignChoreItem> {
  Q_OBJECT
  QML_NAMED_ELEMENT(AssignChoreScreenBase)
  Q_PROPERTY(kelvo::Label* nameText MEMBER NameText REQUIRED)
  Q_PROPERTY(kelvo::Label* descriptionText MEMBER DescriptionText REQUIRED)
  Q_PROPERTY(kelvo::Label* reorderText MEMBER ReorderText REQUIRED)
  Q_PROPERTY(kelvo::Label* noChoresMessage MEMBER NoChoresMessage REQUIRED)
  Q_PROPERTY(kelvo::AssignChoreScrollList* assignScroll MEMBER AssignScroll REQUIRED)
  Q_PROPERTY(QQmlComponent* dragIndicatorTemplate MEMBER DragIndicatorTemplate REQUIRED)

 public:
  explicit AssignChoreScreen(QQuickItem* parent = nullptr);
  ~AssignChoreScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::AssignChore; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  std::vector<HelpInfo> GetHelpInfos() override;
  void OnRowMoved(AssignChoreItem& row, int from, int to) override;

  const AllowancePtr& Child() const { return _allowance; }
  DragReorder* Reorder() const { return m_reorder.get(); }

  Label* NameText = nullptr;
  Label* DescriptionText = nullptr;
  Label* ReorderText = nullptr;
  Label* NoChoresMessage = nullptr;
  AssignChoreScrollList* AssignScroll = nullptr;
  QQmlComponent* DragIndicatorTemplate = nullptr;

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  bool ViewHasData() const override { return _allowance && _allowance->IsAssignmentsLoad; }
  void ClearViewData() override { _allowance = nullptr; }
  bool AppHasDataForView() const override;
  void LoadData(bool background, Callback<bool> callback) override;
  void SetViewData() override;
  void CreateView() override;

 private:
  void OnAssignmentsRefreshed(int allowancePk);
  void OnAllowanceUpdated(int allowancePk);
  // Builds the rows again from the manager's copy of the child, once no row is lifted.
  void RebuildWhenIdle();
  void SendAssignmentOrderToServer();

  AllowancePtr _allowance;
  int m_allowancePk = -1;
  std::vector<AssignChoreInfoPtr> m_listAssignementInfos;
  std::unique_ptr<DragReorderOf<AssignChoreItem>> m_reorder;
  std::vector<QMetaObject::Connection> m_listeners;
  Routine m_waitForDrop;
};

}  // namespace kelvo
