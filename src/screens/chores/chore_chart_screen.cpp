/*
 * Runs the chart of chores by day: it assembles rows from the managers' data, shows them grouped
 * by chore or by child, and keeps their day strips in step with the header. Change signals collect
 * in OnDataChanged and lead through one late Rebuild to SetViewData, which makes the rows, and
 * then CreateView, which hands them to the list in use. The grouping and the width of the name
 * column are read back from the device's settings, so a change is stored before the rows are made
 * again. The header's content is the one source of the sideways position, which
 * UpdateHorizPosition passes to the rows in sight. Menu actions refer to a group by its id and
 * look its row up again when they run.
 */
#include "screens/chores/chore_chart_screen.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "controls/lists/pool.h"
#include "controls/templates.h"
#include "controls/tq_tween.h"
#include "controls/ui_set_extensions.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/locale.h"
#include "model/model_delegate.h"
#include "model/multi_assignment_details.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {
namespace {

constexpr double kOptionsSeconds = 0.3;
// The highest multiplier that the plus button reaches; with the floor of 1 in LeftSideWidth, the
// name column is one to four increments wide.
constexpr int kMostWidthSteps = 4;

LocalDataKeeper& Device() { return LocalDataKeeper::Instance(); }

}  // namespace

ChoreChartScreen::ChoreChartScreen(QQuickItem* parent) : BaseScreen(parent) {}

ChoreChartScreen::~ChoreChartScreen() {
  // The cells' pool outlives a single row, so the chart empties it of its cells when it goes.
  // Asking HasInstance first keeps the destructor from using a pool that does not exist.
  if (SceneObjectPool::HasInstance()) SceneObjectPool::Destroy(ChoreChartCheckBox::kItemType);
}

void ChoreChartScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = true;
  _showHelp = true;
  connect(HeaderScroll, &ScrollList::SetupDataDoneEvent, this, [this] {
    m_headerScrollFilled = true;
    // A header that is laid out scrolls at once, so that the rows draw the days of the pay period from their first
    // frame; else it waits a frame for its width.
    if (HeaderScroll->Viewport()->width() > 0) return CalcScrollToDate();
    RequestScrollToDate();
  });
  connect(HeaderScroll, &ScrollList::ValueChangedEvent, this, &ChoreChartScreen::UpdateHorizPosition);
  // The content's width may change without a scroll, and the rows take their strip width from it,
  // so this needs a connection of its own.
  connect(HeaderScroll->Content(), &QQuickItem::widthChanged, this, &ChoreChartScreen::UpdateHorizPosition);
  for (ScrollListAdvancedVertical* list :
       std::initializer_list<ScrollListAdvancedVertical*>{ChoresScroll, ChildrenScroll}) {
    // UpdateHorizPosition reaches only views that are already shown. A view that the list fills
    // later, while scrolling down, gets its sideways position through this event.
    connect(list, &ScrollListAdvancedVertical::ViewSetupContentEvent, this, &ChoreChartScreen::ApplyHorizPos);
    connect(list, &QQuickItem::widthChanged, this, &ChoreChartScreen::UpdateHorizPosition);
  }
  // The toggles take the stored grouping here, while the handlers that store a new one are
  // connected in OnStart.
  const int grouping = Device().ChoreChartGroupByOption();
  UISetExtensions::Set(GroupByChore, grouping == static_cast<int>(GroupByOption::Chores));
  UISetExtensions::Set(GroupByChild, grouping == static_cast<int>(GroupByOption::Children));
  UpdateLeftSideWidth();
}

void ChoreChartScreen::OnStart() {
  connect(Add, &Button::Clicked, this, &ChoreChartScreen::OnAddClick);
  connect(Options, &Button::Clicked, this, &ChoreChartScreen::OnOptionsTapped);
  connect(OptionsShade, &Button::Clicked, this, &ChoreChartScreen::ClosePopup);
  for (Toggle* toggle : {GroupByChore, GroupByChild}) {
    connect(toggle, &Toggle::onValueChanged, this, [this, toggle](bool on) {
      // Switching the grouping turns one toggle on and the other off; acting on the one turned on
      // makes that a single change.
      if (on) OnGroupByOptionChanged(toggle);
    });
  }
  UpdateLeftSideWidth();
}

void ChoreChartScreen::SetLocalization() {
  SetTitleStringId("CHORE_CHART_SCREEN_TITLE");
  SetButtonTitle(Add, Tr("COMMON_ADD"));
  OptionsTitle->SetText(Tr("APPROVE_SCREEN_OPTIONS"));
  SetToggleTitle(GroupByChore, Tr("CHORE_CHART_SCREEN_GROUP_BY_CHORES"));
  SetToggleTitle(GroupByChild, Tr("CHORE_CHART_SCREEN_GROUP_BY_CHILD"));
  NoChoresMessage->SetText(Tr("MULTICHORE_ASSIGN_SCREEN_NO_ASSIGNMENTS"));
  LoadingMessage->SetText(Tr("COMMON_LOADING"));
  if (m_bracket) m_bracket->Period->SetText(Tr("CHORE_CHART_SCREEN_CURRENT_PERIOD"));
  // The rows are drawn again only for a new language: an alert or a passcode that has closed over the chart would
  // otherwise hand its boxes to other chores while they are still being ticked.
  const QString language = Locale::GetCurrentLanguage();
  if (std::exchange(m_language, language) == language) return;
  HeaderScroll->RedrawColumns();
  ChoresScroll->UpdateContent();
  ChildrenScroll->UpdateContent();
}

void ChoreChartScreen::SubscribeEvents() {
  AllowancesManager& children = Allowances();
  // The handles are kept so that UnsubscribeEvents can cut exactly these connections. All four
  // signals lead to the same slot, since a rebuild reads everything anew whichever part changed.
  m_subscriptions = {
      connect(&children, &AllowancesManager::AllowanceUpdated, this, &ChoreChartScreen::OnDataChanged),
      connect(&children, &AllowancesManager::EventsUpdated, this, &ChoreChartScreen::OnDataChanged),
      connect(&children, &AllowancesManager::AssignmentsRefreshed, this, &ChoreChartScreen::OnDataChanged),
      connect(&Profiles(), &ProfileManager::RefreshedProfile, this, &ChoreChartScreen::OnDataChanged),
  };
}

void ChoreChartScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  m_subscriptions.clear();
  // A rebuild still waiting for its frame is dropped too, so none runs from an event that came
  // before the connections were cut.
  m_lateUpdate.Cancel();
}

// Many events of one answer make one rebuild, late in the next frame.
void ChoreChartScreen::OnDataChanged() {
  // Events that arrive during a load are passed over, because the load's callback builds from the
  // managers itself once the data is complete.
  if (m_bLoadingData) return;
  m_needToSetViewData = true;
  // If three events come in one frame, the first starts the late call and the other two find it
  // running, so the chart is built once.
  if (!m_lateUpdate.IsRunning()) m_lateUpdate = FrameLoop::Instance().Late(this, [this] { OnLateUpdate(); });
}

void ChoreChartScreen::OnLateUpdate() {
  // Taking the flag and clearing it in one step makes the call do nothing when a load's callback
  // has cleared the flag in the meantime.
  if (!std::exchange(m_needToSetViewData, false)) return;
  Rebuild();
}

void ChoreChartScreen::Rebuild() {
  // Without a current user there is no pay period to work out, and a second load must not start
  // while one is under way.
  if (m_bLoadingData || !Profiles().CurrentUser()) return;
  if (AppHasDataForView()) {
    SetViewData();
    CreateView();
    return;
  }
  // A save may have left the managers without some child's chores: what shows stays until they are back.
  m_bLoadingData = true;
  // The loading flag is set before this call, so that signals sent by the load itself don't start
  // another rebuild. The load runs in the background, without the loading screen.
  LoadData(true, {this, [this](bool loaded) {
                    m_bLoadingData = false;
                    // Changes noted before the load ended are part of the data read below, so the
                    // rebuild they asked for is no longer needed.
                    m_needToSetViewData = false;
                    // After a failed or still incomplete load the old rows stay on the screen
                    // instead of being replaced by a chart with gaps.
                    if (!loaded || !AppHasDataForView()) return;
                    SetViewData();
                    CreateView();
                  }});
}

bool ChoreChartScreen::AppHasDataForView() const { return Allowances().AllAssignmentsAndEventsLoaded(); }

bool ChoreChartScreen::ViewHasData() const {
  return AppHasDataForView() && m_mapGroup2AllowancePK2Date2ChoreEvent != nullptr;
}

// The null pointer is the mark for "nothing built": CreateView then shows the loading message, the
// header is left alone and the size setters don't rebuild.
void ChoreChartScreen::ClearViewData() { m_mapGroup2AllowancePK2Date2ChoreEvent.reset(); }

void ChoreChartScreen::LoadData(bool background, Callback<bool> callback) {
  if (!background) Screens().ShowLoadingScreen();
  Allowances().LoadAllEventsAndChoreAssignments(LoadSucceeded(background, callback), LoadFailed(background, callback));
}

// Makes the rows but doesn't show them; CreateView must follow. Today's date is taken once and
// used for the period, the assembly and the frame, so that a build running over midnight can't mix
// two days.
void ChoreChartScreen::SetViewData() {
  m_allowances = Allowances().SortedAllowances();
  const UserProfilePtr profile = Profiles().CurrentUser();
  if (!profile) return;
  ++m_rebuilds;
  m_todayDate = FamilyToday();
  m_period = CurrentChoreChartPeriod(*profile, m_todayDate);

  ChoreChartAssembly chart = AssembleChoreChart(m_allowances, m_todayDate);
  m_mapGroup2ChoreAssignments = std::move(chart.groupAssignments);
  m_mapGroup2AllowancePK2Date2ChoreEvent = chart.groups;
  m_firstDate = chart.firstDate;
  m_lastDate = chart.lastDate;
  // Counted from the header's first column: with a first date of the 1st and today the 11th, today
  // is column 10.
  m_todayIndex = m_todayDate - m_firstDate;

  // What the rows need to place their cells is gathered once and given to both kinds. Rows keep
  // these sizes, which is why a new column width, row height or margin calls for a rebuild.
  ChoreChartFrame frame;
  frame.firstDate = m_firstDate;
  frame.lastDate = m_lastDate;
  frame.leftDate = m_period.left;
  frame.rightDate = m_period.right;
  frame.todayDate = m_todayDate;
  frame.leftSideWidth = LeftSideWidth();
  frame.columnWidth = m_ColumnWidth;
  frame.rowHeight = m_RowHeight;
  frame.checkBoxMargin = m_CheckBoxMargin;

  m_listGroupInfos.clear();
  // The subscript in this loop adds an empty entry for a group that has assignments but no
  // occurrences, so that the map shared by the rows has an entry for each group with a row.
  for (const auto& [groupid, assignments] : m_mapGroup2ChoreAssignments) {
    (*chart.groups)[groupid];
    auto row = std::make_shared<ChoreChartChoreInfo>(assignments, chart.groups, frame);
    row->ChorePopupMenuEvent = {this, [this](int index, const QRectF& rect) { OnOpenChoreEditMenu(index, rect); }};
    m_listGroupInfos.push_back(std::move(row));
  }
  // Groups of the same name keep the order in which the map gave them, so they don't change places
  // from one rebuild to the next.
  std::ranges::stable_sort(m_listGroupInfos, [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
  // The numbering has to follow the sort: the edit menu sends back this index, and
  // OnOpenChoreEditMenu uses it as the place in the sorted list.
  for (int index = 0; index < static_cast<int>(m_listGroupInfos.size()); ++index)
    m_listGroupInfos[index]->setIndex(index);

  m_listChildInfos.clear();
  // The children keep the order of SortedAllowances, so these rows need no sort of their own.
  for (const AllowancePtr& child : m_allowances) {
    m_listChildInfos.push_back(std::make_shared<ChoreChartChildInfo>(child, chart.groups, frame));
  }
}

void ChoreChartScreen::CreateView() {
  const ChoreChartGroupsPtr& occurrences = m_mapGroup2AllowancePK2Date2ChoreEvent;
  // A group without a single occurrence still counts as a row, so a chart with only such groups
  // shows them and not the message for no chores.
  const bool hasRows = occurrences && (!occurrences->empty() || !m_listGroupInfos.empty());
  if (!hasRows) {
    ChoresScroll->SetupData({});
    ChildrenScroll->SetupData({});
    for (QQuickItem* item :
         std::initializer_list<QQuickItem*>{WidthControls, HeaderScroll, ChoresScroll, ChildrenScroll}) {
      item->setVisible(false);
    }
    // Null occurrences mean that nothing has been built yet, while an empty map with no load
    // running means that there really are no chores.
    const bool loading = !occurrences || m_bLoadingData;
    LoadingMessage->setVisible(loading);
    NoChoresMessage->setVisible(!loading);
    return;
  }
  for (QQuickItem* item : std::initializer_list<QQuickItem*>{WidthControls, HeaderScroll}) item->setVisible(true);
  LoadingMessage->setVisible(false);
  NoChoresMessage->setVisible(false);
  const int grouping = Device().ChoreChartGroupByOption();
  const bool byChores = grouping == static_cast<int>(GroupByOption::Chores);
  const bool byChildren = grouping == static_cast<int>(GroupByOption::Children);
  ChoresScroll->setVisible(byChores);
  ChildrenScroll->setVisible(byChildren);
  // Only the visible list is given rows. The hidden one is emptied, so the position updates don't
  // walk through views that nobody sees.
  if (byChores) {
    ChoresScroll->SetupData(std::vector<RowDataPtr>(m_listGroupInfos.begin(), m_listGroupInfos.end()));
    ChildrenScroll->SetupData({});
  } else if (byChildren) {
    ChildrenScroll->SetupData(std::vector<RowDataPtr>(m_listChildInfos.begin(), m_listChildInfos.end()));
    ChoresScroll->SetupData({});
  }
  // The rows are in place by now, so the header gets its days and the views their strip position
  // in the same pass.
  UpdateHorizPosition();
}

void ChoreChartScreen::UpdateHorizPosition() {
  // The header comes first, because new days can change the content width that the rows read in
  // ApplyHorizPos.
  UpdateDateHeader();
  // Only the rows in sight have views: neither the boxes under them nor the rows out of sight are walked through.
  for (ScrollListAdvancedVertical* list :
       std::initializer_list<ScrollListAdvancedVertical*>{ChoresScroll, ChildrenScroll}) {
    for (BaseScrollItem* view : list->ShownViews()) ApplyHorizPos(view);
  }
}

void ChoreChartScreen::ApplyHorizPos(BaseScrollItem* view) {
  auto* row = qobject_cast<ChoreChartRow*>(view);
  if (!row) return;
  // The strip is as wide as the header's content and takes the content's x as its offset, so a
  // day's cells stand under its heading at any scroll position.
  row->SetHorizPos(HeaderScroll->Content()->width(), HeaderScroll->Viewport()->width(), HeaderScroll->Content()->x());
}

// The header is given its days only when they change; a scroll leaves its cells alone.
void ChoreChartScreen::UpdateDateHeader() {
  if (!m_mapGroup2AllowancePK2Date2ChoreEvent) return;
  const std::pair<TQDate, TQDate> days{m_firstDate, m_lastDate};
  // Today is compared as well as the range: after midnight the range may be the same while another
  // column has to be highlighted.
  if (m_headerDays != days || m_headerToday != m_todayDate || m_headerColumnWidth != m_ColumnWidth) {
    m_headerColumnWidth = m_ColumnWidth;
    m_headerDays = days;
    m_headerToday = m_todayDate;
    std::vector<RowDataPtr> cells;
    const int columns = m_lastDate - m_firstDate;
    // Both end dates have a column, hence the `<=`: from the 1st to the 31st the difference is 30
    // and the header gets 31 cells.
    for (int index = 0; index <= columns; ++index) {
      cells.push_back(std::make_shared<ChoreChartDayHeaderInfo>(index, m_firstDate + index, m_todayIndex, m_todayDate,
                                                                m_ColumnWidth));
    }
    HeaderScroll->SetupColumns(std::move(cells), m_ColumnWidth, DaysInSight());
  }
  // This runs even when the days are unchanged, since the bracket lies outside the scrolled
  // content and has to be moved with each scroll.
  PlaceBracket();
}

// The days that the first scroll to the pay period can bring into sight: from where that scroll puts the left edge to
// as far as the header reaches. Once the header is laid out, its width tells
// how many whole columns the scroll reckons with; before, that may be any number up to as many as the window holds.
// Nothing where the chart doesn't scroll: the header then shows the days in sight where it is.
std::optional<std::pair<int, int>> ChoreChartScreen::DaysInSight() const {
  const int last = m_lastDate - m_firstDate;
  if (!m_needToScrollToDate || !m_period.scrollTo || m_ColumnWidth <= 0) return std::nullopt;
  const double header = HeaderScroll->Viewport()->width();
  const bool known = header > 0;
  const double width = known ? header : window() ? window()->width() : 0;
  // A column partly in sight counts: a header of 750 with columns of 100 reaches 8 days. A width
  // guessed from the window gets one more, and without a window the result is 1, which the next
  // line turns away.
  const int reach = static_cast<int>(std::ceil(width / m_ColumnWidth)) + (known ? 0 : 1);
  if (reach <= 1) return std::nullopt;
  const int fewest = known ? static_cast<int>(std::floor(header / m_ColumnWidth)) : 0;
  int first = last;
  int end = 0;
  // The scroll target may depend on how many whole columns fit. A known header has one count to
  // try, 7 in the example of 750; otherwise each count from 0 to the reach is tried and the
  // results are joined into one range.
  for (int whole = fewest; whole <= (known ? fewest : reach); ++whole) {
    const std::optional<TQDate> target = RefineChoreChartScroll(m_period, m_todayDate, whole);
    // A day beyond the last leaves the header where it is; one near the last brings the header only as far as its end.
    if (!target || *target - m_firstDate > last) return std::nullopt;
    // The header can't scroll past its end. With a last index of 40 and a reach of 8, the left
    // edge stops at 33, so a target of 38 shows days 33 to 40.
    const int left = std::clamp(*target - m_firstDate, 0, std::max(last + 1 - reach, 0));
    first = std::min(first, left);
    // The end is inclusive, so a left edge of 20 and a reach of 8 give 27. While the width is a
    // guess, one day more is kept.
    end = std::max(end, left + reach - (known ? 1 : 0));
  }
  return std::pair{std::max(first, 0), std::min(end, last)};
}

void ChoreChartScreen::PlaceBracket() {
  if (!m_period.left || !m_period.right) {
    // The pointer is cleared along with the delayed deletion, so a period that comes back gets a
    // new bracket.
    if (m_bracket) m_bracket->deleteLater();
    m_bracket = nullptr;
    return;
  }
  // It lies over the header's days without being one of them, which the header would lay out in a row.
  if (!m_bracket && PeriodBracketTemplate) {
    m_bracket = Templates::Make<ChoreChartPeriodBracket>(PeriodBracketTemplate, HeaderScroll->Viewport());
    m_bracket->Period->SetText(Tr("CHORE_CHART_SCREEN_CURRENT_PERIOD"));
  }
  if (!m_bracket) return;
  const double left = m_ColumnWidth * (*m_period.left - m_firstDate);
  // The right date belongs to the period, hence the extra column. For day indexes 3 to 9 and
  // columns of 100, the bracket runs from 300 to 1000, seven days wide.
  const double right = m_ColumnWidth * (*m_period.right - m_firstDate + 1);
  // The bracket's parent is the viewport, which stays still, so the content's scroll position and
  // its left edge are added by hand.
  m_bracket->setX(HeaderScroll->Content()->x() + HeaderScroll->EdgeLeft() + left);
  m_bracket->setY(0);
  m_bracket->setWidth(right - left);
  m_bracket->setZ(1);
}

void ChoreChartScreen::RequestScrollToDate() {
  if (!m_scrollToDate.IsRunning())
    m_scrollToDate = FrameLoop::Instance().NextFrame(this, [this] { CalcScrollToDate(); });
}

void ChoreChartScreen::CalcScrollToDate() {
  // The header must have its columns and the period a date to go to. If either is lacking, the
  // request stays open and a later call can still carry it out.
  if (!m_headerScrollFilled || !m_needToScrollToDate || !m_period.scrollTo) return;
  // Clearing the flag makes this a one-time scroll, so later rebuilds leave the header where the
  // user has moved it. GetHelpInfos sets it again.
  m_needToScrollToDate = false;
  // Only whole columns count here, rounded down as in DaysInSight, so that the days prepared there
  // match the place this scroll goes to.
  const int columns =
      m_ColumnWidth > 0 ? static_cast<int>(std::floor(HeaderScroll->Viewport()->width() / m_ColumnWidth)) : 0;
  const std::optional<TQDate> target = RefineChoreChartScroll(m_period, m_todayDate, columns);
  if (!target) return;
  HeaderScroll->ShowColumn(*target - m_firstDate, false);
  UpdateHorizPosition();
}

double ChoreChartScreen::LeftSideWidth() const {
  const int grouping = Device().ChoreChartGroupByOption();
  int multiplier = 1;
  if (grouping == static_cast<int>(GroupByOption::Chores)) multiplier = Device().ChoreChartChoresLeftSideMult();
  if (grouping == static_cast<int>(GroupByOption::Children)) multiplier = Device().ChoreChartChildrenLeftSideMult();
  // A stored value of 0 or less is taken as 1, so the name column never shrinks to nothing.
  if (multiplier < 2) multiplier = 1;
  return multiplier * m_leftSideIncrement;
}

void ChoreChartScreen::UpdateLeftSideWidth() {
  const double width = LeftSideWidth();
  emit leftSideWidthChanged();
  // The rows carry the width themselves, so they get it before the lists draw their content again.
  // During Init both row lists are still empty and the loops do nothing.
  for (const auto& row : m_listGroupInfos) row->SetLeftSideWidth(width);
  for (const auto& row : m_listChildInfos) row->SetLeftSideWidth(width);
  ChoresScroll->UpdateContent();
  ChildrenScroll->UpdateContent();
  UpdateHorizPosition();
}

void ChoreChartScreen::OnWidthMinusTapped() {
  const int grouping = Device().ChoreChartGroupByOption();
  if (grouping == static_cast<int>(GroupByOption::Chores)) {
    const int multiplier = Device().ChoreChartChoresLeftSideMult();
    if (multiplier > 1) Device().SetChoreChartChoresLeftSideMult(multiplier - 1);
  } else if (grouping == static_cast<int>(GroupByOption::Children)) {
    const int multiplier = Device().ChoreChartChildrenLeftSideMult();
    if (multiplier > 1) Device().SetChoreChartChildrenLeftSideMult(multiplier - 1);
  } else {
    return;
  }
  UpdateLeftSideWidth();
}

void ChoreChartScreen::OnWidthPlusTapped() {
  const int grouping = Device().ChoreChartGroupByOption();
  if (grouping == static_cast<int>(GroupByOption::Chores)) {
    const int multiplier = Device().ChoreChartChoresLeftSideMult();
    if (multiplier < kMostWidthSteps) Device().SetChoreChartChoresLeftSideMult(multiplier + 1);
  } else if (grouping == static_cast<int>(GroupByOption::Children)) {
    const int multiplier = Device().ChoreChartChildrenLeftSideMult();
    if (multiplier < kMostWidthSteps) Device().SetChoreChartChildrenLeftSideMult(multiplier + 1);
  }
  UpdateLeftSideWidth();
}

void ChoreChartScreen::SetColumnWidth(double width) {
  // The exchange stores the new value and yields the old one, so setting the same width again
  // neither signals nor rebuilds.
  if (std::exchange(m_ColumnWidth, width) == width) return;
  emit sizesChanged();
  // Before the first build there are no rows with an old size; SetViewData will read the new one
  // when it runs.
  if (m_mapGroup2AllowancePK2Date2ChoreEvent) Rebuild();
}

void ChoreChartScreen::SetRowHeight(double height) {
  if (std::exchange(m_RowHeight, height) == height) return;
  emit sizesChanged();
  if (m_mapGroup2AllowancePK2Date2ChoreEvent) Rebuild();
}

void ChoreChartScreen::SetCheckBoxMargin(double margin) {
  if (std::exchange(m_CheckBoxMargin, margin) == margin) return;
  emit sizesChanged();
  if (m_mapGroup2AllowancePK2Date2ChoreEvent) Rebuild();
}

void ChoreChartScreen::OnOptionsTapped() {
  // The running animation is stopped first, or two of them would write the progress in turn.
  TQTween::RemoveAll(Options);
  m_bOptionsVisible = !m_bOptionsVisible;
  emit optionsChanged();
  // Starting from the present progress lets a tap in mid-motion turn back without a jump: closing
  // from 0.4, the halfway point is 0.2.
  const double from = m_optionsProgress;
  const double to = m_bOptionsVisible ? 1 : 0;
  TQTween::Tween(Options, 0, kOptionsSeconds)
      .EaseFunc(m_bOptionsVisible ? TQTween::Ease::OutBack3 : TQTween::Ease::InOutExpo)
      .OnUpdate([this, from, to](double progress) { SetOptionsProgress(from + (to - from) * progress); })
      .OnComplete([this, to] { SetOptionsProgress(to); });
}

bool ChoreChartScreen::ClosePopup() {
  // The result tells the caller whether there was a popup to close. The check also matters because
  // OnOptionsTapped toggles and would open a closed one.
  if (!m_bOptionsVisible) return false;
  OnOptionsTapped();
  return true;
}

void ChoreChartScreen::SetOptionsProgress(double progress) {
  if (std::exchange(m_optionsProgress, progress) != progress) emit optionsChanged();
}

void ChoreChartScreen::OnGroupByOptionChanged(Toggle* toggle) {
  const GroupByOption option = toggle == GroupByChore ? GroupByOption::Chores : GroupByOption::Children;
  // The choice is stored before anything else, because LeftSideWidth, SetViewData and CreateView
  // all read the grouping from the device.
  Device().SetChoreChartGroupByOption(static_cast<int>(option));
  if (m_bOptionsVisible) OnOptionsTapped();
  UpdateLeftSideWidth();
  if (m_mapGroup2AllowancePK2Date2ChoreEvent) {
    // The rows carry the name column's width, which the other grouping has its own of.
    SetViewData();
    CreateView();
  }
}

// Gives null once a rebuild has left the group without a row, so callers that come back after a
// wait have to check.
std::shared_ptr<ChoreChartChoreInfo> ChoreChartScreen::GroupRow(int groupid) const {
  const auto found =
      std::ranges::find_if(m_listGroupInfos, [groupid](const auto& row) { return row->groupid() == groupid; });
  return found != m_listGroupInfos.end() ? *found : nullptr;
}

void ChoreChartScreen::OnOpenChoreEditMenu(int index, const QRectF& rect) {
  if (index < 0 || index >= static_cast<int>(m_listGroupInfos.size())) return;
  // The menu names the group, which a rebuild while it is open may move to another row.
  const int groupid = m_listGroupInfos[index]->groupid();
  auto settings = std::make_shared<ChoreEditPopupMenuScreenSettings>();
  settings->Index = index;
  settings->ScreenRect = rect;
  // The index that the menu passes back is ignored in favour of the captured group id, and so it
  // is for the two actions below.
  settings->EditAction = {this, [this, groupid](int) { EditGroup(groupid); }};
  settings->DuplicateAction = {this, [this, groupid](int) { DuplicateGroup(groupid); }};
  settings->DeleteAction = {this, [this, groupid](int) { DeleteGroup(groupid); }};
  Screens().ShowScreenFullScreen(PanelScreens::ChoreEditPopupMenu, ShowType::Over, false, settings);
}

void ChoreChartScreen::OnEditAssignment(int index) {
  if (index >= 0 && index < static_cast<int>(m_listGroupInfos.size())) EditGroup(m_listGroupInfos[index]->groupid());
}

void ChoreChartScreen::OnDuplicateAssignment(int index) {
  if (index >= 0 && index < static_cast<int>(m_listGroupInfos.size())) {
    DuplicateGroup(m_listGroupInfos[index]->groupid());
  }
}

void ChoreChartScreen::OnDeleteAssignment(int index) {
  if (index >= 0 && index < static_cast<int>(m_listGroupInfos.size())) DeleteGroup(m_listGroupInfos[index]->groupid());
}

void ChoreChartScreen::OnAddClick() {
  Screens().DoWithPermission(
      {this, [this] {
         // The analyzer takes the captured this of a nested lambda for null.
         // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
         RequestLeaveScreen(
             {this, [](bool canLeave) {
                if (!canLeave) return;
                // An empty list opens the edit screen without any assignments, where EditGroup
                // hands over those of its group.
                auto settings = std::make_shared<MultiChoreEditScreenSettings>(std::vector<ChoreAssignmentPtr>(), true);
                Screens().ShowScreenOnContentPanel(PanelScreens::MultiChoreEdit, ShowType::Right, true, settings);
              }});
       }});
}

void ChoreChartScreen::EditGroup(int groupid) {
  Screens().DoWithPermission(
      {this, [this, groupid] {
         // The row is looked up after permission is granted and not before, since the chart may
         // have been rebuilt while the user was being asked.
         const std::shared_ptr<ChoreChartChoreInfo> row = GroupRow(groupid);
         if (!row) return;
         std::vector<ChoreAssignmentPtr> assignments;
         for (const ChoreAssignment& assignment : row->ChoreAssignments()) {
           // The edit screen gets copies, so changes made there don't reach the assignments that
           // the chart is showing.
           assignments.push_back(std::make_shared<ChoreAssignment>(assignment));
         }
         // The list is captured by value, because the answer may come after this function has
         // returned and the row has been replaced.
         RequestLeaveScreen({this, [assignments](bool canLeave) {
                               if (!canLeave) return;
                               auto settings = std::make_shared<MultiChoreEditScreenSettings>(assignments, true);
                               Screens().ShowScreenOnContentPanel(PanelScreens::MultiChoreEdit, ShowType::Right, true,
                                                                  settings);
                             }});
       }});
}

std::optional<ChoreGroupRow> ChoreChartScreen::RowToChange(int groupid) const {
  const std::shared_ptr<ChoreChartChoreInfo> row = GroupRow(groupid);
  if (!row || !row->FirstAssignment()) return std::nullopt;
  // The first assignment stands for the whole group, and the loop adds one entry for each
  // assignment with its child and its own reward.
  ChoreGroupRow found{*row->FirstAssignment(), {}};
  for (const ChoreAssignment& assignment : row->ChoreAssignments()) {
    AssigneeInfo& assignee = found.stored.emplace_back();
    assignee.allowancepk = assignment.allowancepk;
    assignee.rewardDV = assignment.valueDV;
  }
  return found;
}

void ChoreChartScreen::DuplicateGroup(int groupid) {
  m_groupActions.Duplicate(groupid, [this] { Rebuild(); });
}

void ChoreChartScreen::DeleteGroup(int groupid) {
  m_groupActions.Delete(groupid, [this] { Rebuild(); });
}

std::vector<HelpInfo> ChoreChartScreen::GetHelpInfos() {
  // Help points at today and the bracket, so the scroll to the pay period is asked for once more,
  // even if the user has moved away from it.
  m_needToScrollToDate = true;
  RequestScrollToDate();
  std::vector<HelpInfo> infos = {
      HelpInfo::Make(Add, Tr("ASSIGNMENTS_SCREEN_HELP_ADD"), HelpInfoType::ARROW_UP),
      HelpInfo::Make(Options, Tr("CHORE_CHART_SCREEN_HELP_OPTIONS"), HelpInfoType::ARROW_UP),
      HelpInfo::Make(WidthControls, Tr("CHORE_CHART_SCREEN_HELP_WIDTH_CONTROLS"), HelpInfoType::ARROW_UP),
  };
  if (m_period.left && m_period.right && m_bracket) {
    infos.push_back(HelpInfo::Make(m_bracket, Tr("CHORE_CHART_SCREEN_HELP_BRACKET"), HelpInfoType::ARROW_UP)
                        .WhitenImages()
                        .WhitenText());
  }
  // A day column has a view only where the header has made one; without it today gets no arrow.
  if (BaseScrollItem* today = HeaderScroll->ColumnView(m_todayIndex)) {
    infos.push_back(HelpInfo::Make(today, Tr("CHORE_CHART_SCREEN_HELP_TODAY"), HelpInfoType::ARROW_DOWN));
  }
  // In the grouping by child this list is empty and the cast gives null, so the arrows to the
  // expander and the edit button are left out.
  if (auto* row = qobject_cast<ChoreChartChoreItem*>(ChoresScroll->GetFirstVisibleItem())) {
    infos.push_back(HelpInfo::Make(row->Expander, Tr("ASSIGNMENTS_SCREEN_HELP_MORE_INFO"), HelpInfoType::ARROW_DOWN));
    infos.push_back(HelpInfo::Make(row->EditButton, Tr("ASSIGNMENTS_SCREEN_HELP_EDIT"), HelpInfoType::ARROW_DOWN));
  }
  infos.push_back(HelpInfo::MakeWebHelpLinks(this, Tr("NEW_CHORE_SCREEN_MORE_HELP_LINKS")));
  return infos;
}

}  // namespace kelvo
