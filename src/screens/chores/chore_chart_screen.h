#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "platform/frame_loop.h"
#include "screens/chores/chore_chart_data.h"
#include "screens/chores/chore_chart_header.h"
#include "screens/chores/chore_chart_rows.h"
#include "screens/chores/chore_group_actions.h"
#include "screens/framework/base_screen.h"

class QQmlComponent;

namespace kelvo {

// The family's chore chart: days run sideways against rows of chore groups, with a line for each child, or rows of
// children, with a line for each chore. Every occurrence is a box over its days that is ticked off in place. The
// current pay period is bracketed over the days and today is shaded. A parent adds chore groups here and edits,
// duplicates or deletes them from a row's menu.
class ChoreChartScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreChartScreenBase)
  Q_PROPERTY(kelvo::Button* add MEMBER Add REQUIRED)
  Q_PROPERTY(kelvo::Button* options MEMBER Options REQUIRED)
  Q_PROPERTY(kelvo::Button* optionsShade MEMBER OptionsShade REQUIRED)
  Q_PROPERTY(kelvo::Label* optionsTitle MEMBER OptionsTitle REQUIRED)
  Q_PROPERTY(QQuickItem* optionsPanel MEMBER OptionsPanel REQUIRED)
  Q_PROPERTY(kelvo::Toggle* groupByChore MEMBER GroupByChore REQUIRED)
  Q_PROPERTY(kelvo::Toggle* groupByChild MEMBER GroupByChild REQUIRED)
  Q_PROPERTY(QQuickItem* widthControls MEMBER WidthControls REQUIRED)
  Q_PROPERTY(kelvo::Button* widthMinus MEMBER WidthMinus REQUIRED)
  Q_PROPERTY(kelvo::Button* widthPlus MEMBER WidthPlus REQUIRED)
  Q_PROPERTY(QQuickItem* topLeftLayoutElement MEMBER TopLeftLayoutElement REQUIRED)
  Q_PROPERTY(kelvo::ChoreChartCalendarHeaderScrollList* headerScroll MEMBER HeaderScroll REQUIRED)
  Q_PROPERTY(kelvo::ChoreChartChoresScrollList* choresScroll MEMBER ChoresScroll REQUIRED)
  Q_PROPERTY(kelvo::ChoreChartChildScrollList* childrenScroll MEMBER ChildrenScroll REQUIRED)
  Q_PROPERTY(kelvo::Label* noChoresMessage MEMBER NoChoresMessage REQUIRED)
  Q_PROPERTY(kelvo::Label* loadingMessage MEMBER LoadingMessage REQUIRED)
  Q_PROPERTY(QQmlComponent* periodBracketTemplate MEMBER PeriodBracketTemplate REQUIRED)
  Q_PROPERTY(double leftSideWidth READ LeftSideWidth NOTIFY leftSideWidthChanged)
  Q_PROPERTY(double columnWidth READ ColumnWidth WRITE SetColumnWidth NOTIFY sizesChanged)
  Q_PROPERTY(double rowHeight READ RowHeight WRITE SetRowHeight NOTIFY sizesChanged)
  Q_PROPERTY(double checkBoxMargin READ CheckBoxMargin WRITE SetCheckBoxMargin NOTIFY sizesChanged)
  // 0 closed, 1 open.
  Q_PROPERTY(double optionsProgress READ OptionsProgress NOTIFY optionsChanged)
  Q_PROPERTY(bool optionsVisible READ OptionsVisible NOTIFY optionsChanged)

 public:
  enum class GroupByOption { Chores = 0, Children = 1 };

  explicit ChoreChartScreen(QQuickItem* parent = nullptr);
  ~ChoreChartScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::ChoreChart; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  std::vector<HelpInfo> GetHelpInfos() override;
  bool ClosePopup() override;

  // The row actions; an index outside the group rows does nothing.
  void OnOpenChoreEditMenu(int index, const QRectF& rect);
  void OnEditAssignment(int index);
  void OnDuplicateAssignment(int index);
  void OnDeleteAssignment(int index);
  void OnAddClick();
  Q_INVOKABLE void OnWidthMinusTapped();
  Q_INVOKABLE void OnWidthPlusTapped();
  Q_INVOKABLE void OnOptionsTapped();
  // Lays the day columns of the header and of every row out for the header's sideways scroll.
  void UpdateHorizPosition();

  double LeftSideWidth() const;
  double ColumnWidth() const { return m_ColumnWidth; }
  void SetColumnWidth(double width);
  double RowHeight() const { return m_RowHeight; }
  void SetRowHeight(double height);
  double CheckBoxMargin() const { return m_CheckBoxMargin; }
  void SetCheckBoxMargin(double margin);
  double OptionsProgress() const { return m_optionsProgress; }
  bool OptionsVisible() const { return m_bOptionsVisible; }

  const std::vector<std::shared_ptr<ChoreChartChoreInfo>>& GroupInfos() const { return m_listGroupInfos; }
  const std::vector<std::shared_ptr<ChoreChartChildInfo>>& ChildInfos() const { return m_listChildInfos; }
  const ChoreChartGroupsPtr& Occurrences() const { return m_mapGroup2AllowancePK2Date2ChoreEvent; }
  const ChoreChartPeriod& Period() const { return m_period; }
  const TQDate& FirstDate() const { return m_firstDate; }
  const TQDate& LastDate() const { return m_lastDate; }
  ChoreChartPeriodBracket* Bracket() const { return m_bracket; }
  int Rebuilds() const { return m_rebuilds; }

  Button* Add = nullptr;
  Button* Options = nullptr;
  Button* OptionsShade = nullptr;
  Label* OptionsTitle = nullptr;
  QQuickItem* OptionsPanel = nullptr;
  Toggle* GroupByChore = nullptr;
  Toggle* GroupByChild = nullptr;
  QQuickItem* WidthControls = nullptr;
  Button* WidthMinus = nullptr;
  Button* WidthPlus = nullptr;
  QQuickItem* TopLeftLayoutElement = nullptr;
  ChoreChartCalendarHeaderScrollList* HeaderScroll = nullptr;
  ChoreChartChoresScrollList* ChoresScroll = nullptr;
  ChoreChartChildScrollList* ChildrenScroll = nullptr;
  Label* NoChoresMessage = nullptr;
  Label* LoadingMessage = nullptr;
  QQmlComponent* PeriodBracketTemplate = nullptr;

 signals:
  void leftSideWidthChanged();
  void sizesChanged();
  void optionsChanged();

 protected:
  void Init() override;
  void OnStart() override;
  void SetLocalization() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  bool ViewHasData() const override;
  bool AppHasDataForView() const override;
  void ClearViewData() override;
  void SetViewData() override;
  void CreateView() override;
  void LoadData(bool background, Callback<bool> callback) override;

 private:
  void OnDataChanged();
  void OnLateUpdate();
  // Builds the data and the view again from the managers; while they lack some of it, the chart keeps what it shows,
  // loads it in the background and builds once it is there.
  void Rebuild();
  void UpdateDateHeader();
  void PlaceBracket();
  std::optional<std::pair<int, int>> DaysInSight() const;
  void RequestScrollToDate();
  void CalcScrollToDate();
  void UpdateLeftSideWidth();
  void OnGroupByOptionChanged(Toggle* toggle);
  void SetOptionsProgress(double progress);
  void ApplyHorizPos(BaseScrollItem* view);

  // The group row of a group id, found again in the current build; null when the group has gone.
  std::shared_ptr<ChoreChartChoreInfo> GroupRow(int groupid) const;
  // What a copy or a deletion of the group takes from its row in the current build.
  std::optional<ChoreGroupRow> RowToChange(int groupid) const;
  void EditGroup(int groupid);
  void DuplicateGroup(int groupid);
  void DeleteGroup(int groupid);

  double m_leftSideIncrement = 200;
  double m_ColumnWidth = 60;
  double m_RowHeight = 60;
  double m_CheckBoxMargin = 5;
  bool m_bOptionsVisible = false;
  double m_optionsProgress = 0;
  std::vector<AllowancePtr> m_allowances;
  std::map<int, std::vector<ChoreAssignmentPtr>> m_mapGroup2ChoreAssignments;
  ChoreChartGroupsPtr m_mapGroup2AllowancePK2Date2ChoreEvent;
  std::vector<std::shared_ptr<ChoreChartChoreInfo>> m_listGroupInfos;
  std::vector<std::shared_ptr<ChoreChartChildInfo>> m_listChildInfos;
  bool m_needToSetViewData = false;
  bool m_needToScrollToDate = true;
  bool m_headerScrollFilled = false;
  TQDate m_todayDate;
  ChoreChartPeriod m_period;
  TQDate m_firstDate;
  TQDate m_lastDate;
  int m_todayIndex = 0;
  // The days that the header was last filled with.
  std::optional<std::pair<TQDate, TQDate>> m_headerDays;
  TQDate m_headerToday;
  double m_headerColumnWidth = 0;
  QPointer<ChoreChartPeriodBracket> m_bracket;
  int m_rebuilds = 0;
  QString m_language;
  Routine m_lateUpdate;
  Routine m_scrollToDate;
  std::vector<QMetaObject::Connection> m_subscriptions;
  ChoreGroupActions m_groupActions{this, [this](int groupid) { return RowToChange(groupid); }};
};

}  // namespace kelvo
