#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <map>
#include <set>
#include <vector>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/tq_2d_scroll_rect.h"
#include "screens/chore_editor/multi_chore_assign_info.h"
#include "screens/chore_editor/multi_chore_assign_item.h"
#include "screens/chores/chore_group_actions.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// The chore-by-child grid: a row for every chore group of the family, a column for every child, and a box to tick at
// each crossing. The parent ticks and unticks children for many chores and sends every changed row at once with
// Apply. From here a chore is also made, edited, copied or deleted, and a tap on a child's name opens that child's
// chore order.
class MultiChoreAssignScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(MultiChoreAssignScreenBase)
  Q_PROPERTY(kelvo::Button* add MEMBER Add REQUIRED)
  Q_PROPERTY(kelvo::Button* apply MEMBER Apply REQUIRED)
  Q_PROPERTY(kelvo::Label* tapChildInstructions MEMBER TapChildInstructions REQUIRED)
  Q_PROPERTY(QQuickItem* headerNamePanel MEMBER HeaderNamePanel REQUIRED)
  Q_PROPERTY(QQuickItem* headerContent MEMBER HeaderContent REQUIRED)
  Q_PROPERTY(kelvo::Label* noChoresMessage MEMBER NoChoresMessage REQUIRED)
  Q_PROPERTY(kelvo::MultiChoreAssignScrollList* assignScroll MEMBER AssignScroll REQUIRED)
  Q_PROPERTY(kelvo::MultiChoreHeaderNameScrollList* headerScroll MEMBER HeaderScroll REQUIRED)
  Q_PROPERTY(QQuickItem* horzScrollPanel MEMBER HorzScrollPanel REQUIRED)
  Q_PROPERTY(QQmlComponent* headerNameTemplate MEMBER HeaderNameTemplate REQUIRED)
  // The height of the header with the children's names.
  Q_PROPERTY(double headerHeight READ HeaderHeight NOTIFY layoutChanged)
  // The width of the columns of tick boxes together, as far as they fit beside the chores.
  Q_PROPERTY(double stripWidth READ StripWidth NOTIFY layoutChanged)

 public:
  // A turned name is never made taller than this.
  static constexpr double kMaxHeaderHeight = 500;
  // The tick boxes take at most this share of the row.
  static constexpr double kStripShare = 0.4;

  explicit MultiChoreAssignScreen(QQuickItem* parent = nullptr);
  ~MultiChoreAssignScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::MultiChoreAssign; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  std::vector<HelpInfo> GetHelpInfos() override;
  void SaveChanges(Callback<> onSaved) override;

  double HeaderHeight() const { return m_headerHeight; }
  double StripWidth() const { return m_stripWidth; }
  const std::vector<MultiChoreAssignInfoPtr>& Rows() const { return m_listGroupInfos; }
  const std::set<int>& ChangedRows() const { return m_setInfoAssignedChanged; }
  const std::vector<QPointer<MultiChoreChildNameColumnHeader>>& Headers() const { return m_listHeaderNames; }
  // The child's column, or the number of columns for a child who has none.
  int GetAllowanceOrder(int allowancePk) const;

  // What the row menu and the buttons run; public for tests.
  void OnAddClick();
  void OnApplyClick() { SaveChanges({}); }
  void OnEditAssignment(int index);
  void OnDuplicateAssignment(int index);
  void OnDeleteAssignment(int index);
  void OnChildNameClick(int allowancePk);

  Button* Add = nullptr;
  Button* Apply = nullptr;
  Label* TapChildInstructions = nullptr;
  QQuickItem* HeaderNamePanel = nullptr;
  QQuickItem* HeaderContent = nullptr;
  Label* NoChoresMessage = nullptr;
  MultiChoreAssignScrollList* AssignScroll = nullptr;
  MultiChoreHeaderNameScrollList* HeaderScroll = nullptr;
  QQuickItem* HorzScrollPanel = nullptr;
  QQmlComponent* HeaderNameTemplate = nullptr;

 signals:
  void layoutChanged();

 protected:
  void Init() override;
  void OnStart() override;
  void SetLocalization() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  bool ViewHasData() const override { return m_hasGroups; }
  bool AppHasDataForView() const override;
  // Throws the pending ticks away too: the parent said not to save them.
  void ClearViewData() override;
  void LoadData(bool background, Callback<bool> callback) override;
  void SetViewData() override;
  void CreateView() override;

 private:
  void AssignmentsRefreshed(int allowancePk);
  void OnHeaderScrolled();
  void OnViewSetupContent(BaseScrollItem* view);
  void OnAssignedChanged(int index, bool changed);
  void OnOpenChoreEditMenu(int index, const QRectF& screenRect);
  // The row that shows this group now; a rebuild may have moved it.
  int IndexOfGroup(int groupid) const;
  void UpdateChangesMade();
  void UpdateLayoutSizes();
  // What a copy or a deletion of the group takes from its row as the grid shows it now.
  std::optional<ChoreGroupRow> RowToChange(int groupid) const;
  void Send(const MultipleMultiAssignmentDetails& details, std::function<void()> onSent);
  void Rebuild();
  // Leaves the grid for another screen once the pending ticks are saved or given up.
  void LeaveFor(std::function<void()> open);

  std::vector<AllowancePtr> m_allowances;
  std::vector<int> m_listAllowancePKs;
  std::map<int, int> m_columns;
  std::vector<QPointer<MultiChoreChildNameColumnHeader>> m_listHeaderNames;
  // The family's assignments by group, in the order the groups were first met; valid while m_hasGroups.
  std::vector<std::pair<int, std::vector<ChoreAssignmentPtr>>> m_choreGroups;
  bool m_hasGroups = false;
  std::vector<MultiChoreAssignInfoPtr> m_listGroupInfos;
  std::set<int> m_setInfoAssignedChanged;
  double m_headerHeight = 0;
  double m_tallestHeader = 0;
  double m_stripWidth = 0;
  std::vector<QMetaObject::Connection> m_listeners;
  ChoreGroupActions m_groupActions{this, [this](int groupid) { return RowToChange(groupid); }};
};

}  // namespace kelvo
