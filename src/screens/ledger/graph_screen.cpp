/*
 * Shows an account's balance day by day on a scrollable chart, with past totals, projected days
 * ahead and a tooltip listing what happened on a tapped day. SetViewData copies the current
 * allowance and fixes the date of column 0, and every later step turns dates into columns by
 * counting from that date. An account choice, a language change or fresh data leads to
 * FinishAccountLoad one frame later, which refills the chart for the selected account. The chart
 * then calls back for columns it lacks: projected days are returned at once, older ones arrive as
 * history pages that ReceivePages merges. ClearViewData empties the stored state, and a missing
 * m_allowance or m_startDate tells the other methods that the view must be loaded again.
 */
#include "screens/ledger/graph_screen.h"

#include <algorithm>

#include "controls/templates.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/profile_locale.h"
#include "platform/log.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {
namespace {

// Days of projected allowance that the graph starts with, and the least it adds when the view reaches its end.
constexpr int kMoreDays = 30;

bool Contains(const std::vector<GraphScreen::Code>& codes, GraphScreen::Code code) {
  return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

GraphScreen::GraphScreen(QQuickItem* parent) : BaseScreen(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

GraphScreen::~GraphScreen() = default;

void GraphScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = false;
  _showHelp = true;
  connect(Today, &Button::Clicked, this, &GraphScreen::OnTodayClick);
  Chart->Setup();
  Chart->OnSelectDelegate = {
      this, [this](int column, const ColumnData* data, QPointF center) { OnSelectDelegate(column, data, center); }};
  Chart->OnUnSelectDelegate = {this, [this] { OnUnSelectDelegate(); }};
  Chart->OnGetColumnData = [this](int first, int last) { return GetColumnData(first, last); };
  Chart->OnPan = {this, [this](double x, double shift, double pinch) { PanGestureCallback(x, shift, pinch); }};
  for (Label* label : {TitleInfo, GoalAmountText, GoalProgressText}) label->SetText({});
}

void GraphScreen::SubscribeEvents() {
  // The connections are stored so that UnsubscribeEvents can cut exactly these and leave the
  // button and selector handlers connected.
  m_subscriptions = {
      connect(&Allowances(), &AllowancesManager::AllowanceUpdated, this, &GraphScreen::CheckUpdateView),
      connect(&Allowances(), &AllowancesManager::EventsUpdated, this, &GraphScreen::CheckUpdateView),
      connect(&Allowances(), &AllowancesManager::AssignmentsRefreshed, this, &GraphScreen::CheckUpdateView),
      connect(&Profiles(), &ProfileManager::RefreshedProfile, this, &GraphScreen::RefreshedProfile),
  };
}

void GraphScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  m_subscriptions.clear();
}

void GraphScreen::SetLocalization() {
  SetTitleStringId("GRAPH_SCREEN");
  m_BalanceCaption = Tr("GRAPH_SCREEN_BALANCE");
  TitleSelectAccount->SetText(Tr("GRAPH_SCREEN_SELECT_ACCOUNT"));
  GraphHint->SetText(Tr("GRAPH_SCREEN_HINT_TEXT_01") + '\n' + Tr("GRAPH_SCREEN_HINT_TEXT_02"));
  SetButtonTitle(Today, Tr("GRAPH_SCREEN_TODAY"));
  UpdateAccountOptions();
  // Goal texts are built from translated strings in FinishAccountLoad, so the account is loaded
  // again after a language change. While the panel is still opening this is left to DoPanelShown.
  if (!_deferDataSetting) OnSelectAccountChanged(SelectAccount->Value());
  Chart->SetLocalization();
}

void GraphScreen::OnStart() {
  GoalAmountText->SetText({});
  GoalProgressText->SetText({});
}

// Until DoPanelShown clears the flag, SetViewData only notes that an account load is due and
// OnSelectAccountChanged returns at once.
void GraphScreen::DoPanelShowing() { _deferDataSetting = true; }

void GraphScreen::DoPanelShown() {
  _deferDataSetting = false;
  if (ViewHasData() && _pendingAccountUpdate) {
    _pendingAccountUpdate = false;
    OnSelectAccountChanged(SelectAccount->Value());
  }
}

bool GraphScreen::AppHasDataForView() const {
  const AllowancePtr child = Allowances().CurrentAllowance();
  return child && child->IsEventsLoad;
}

void GraphScreen::LoadData(bool background, Callback<bool> callback) {
  const AllowancePtr child = Allowances().CurrentAllowance();
  // Without a current allowance the callback gets false straight away, before a loading screen is
  // opened that nothing would close.
  if (!child) return callback(false);
  TitleInfo->SetText(child->name);
  if (!background) Screens().ShowLoadingScreen();
  Allowances().LoadEvents(child, LoadSucceeded(background, callback), LoadFailed(background, callback));
}

// Forgets the data behind the graph but leaves the chart's columns on display. A tap on a dot, an
// account choice or the Today button then finds m_allowance empty and loads the view again.
// m_firstVisibleDate is kept on purpose, so the rebuilt graph can return to the same days.
void GraphScreen::ClearViewData() {
  HideTooltip();
  m_allowance.reset();
  m_startDate.reset();
  m_todayDate.reset();
  m_dayAllowanceEvents.clear();
  m_dayChoreEvents.clear();
  m_projection.reset();
  m_load.Cancel();
  m_receive.Cancel();
  m_pendingPages.clear();
  m_historyAsk = HistoryAsk::Idle;
  // History answers carry the generation they were asked in, so pages still on their way for the
  // dropped data are ignored when they arrive.
  ++m_generation;
}

void GraphScreen::SetViewData() {
  const AllowancePtr child = Allowances().CurrentAllowance();
  // The screen works on its own Allowance object, so replacing the manager's current one does not
  // change which object the graph reads.
  m_allowance = child ? std::make_shared<Allowance>(*child) : nullptr;
  m_userProfile = Profiles().CurrentUser();
  m_todayDate = m_userProfile ? std::optional(TQDate::Today(m_userProfile->GetProfileTimeZone())) : std::nullopt;
  UpdateAccountOptions();
  // The start date is set once and stays until ClearViewData, so switching accounts does not
  // renumber the columns. If the account has no first data day it stays empty, and the loading
  // steps return early.
  if (!m_startDate && m_allowance && m_todayDate) {
    if (const std::optional<TQDate> first = m_allowance->GetDataStartDate(GetSelectedAccountPK())) {
      const int days = *m_todayDate - *first;
      // Leaves at least ten columns before today and three before the first data day. With data
      // from 20 days ago, column 0 is 23 days back, today is column 23 and the data starts at
      // column 3. With data from 2 days ago, column 0 is 10 days back and the data starts at
      // column 8.
      m_startDate = *m_todayDate - (std::max(days, 7) + 3);
      Chart->SetTodayIndex(*m_todayDate - *m_startDate);
      Chart->SetStartDate(m_startDate);
    }
  }
  if (!_deferDataSetting) {
    OnSelectAccountChanged(SelectAccount->Value());
  } else {
    _pendingAccountUpdate = true;
  }
}

void GraphScreen::CreateView() {
  SetAllowanceName();
  CreateEventsView();
}

void GraphScreen::SetAllowanceName() {
  if (m_allowance) TitleInfo->SetText(m_allowance->name);
}

void GraphScreen::CreateEventsView() {
  if (!m_allowance || !m_startDate) return;
  // insertDataIntoGraph only ever widens these two bounds, so they must be emptied before a fresh
  // fill.
  m_firstDay.reset();
  m_lastDay.reset();
  insertDataIntoGraph(m_allowance->DayTotals, m_allowance->Events, m_allowance->ChoreEvents);
  Chart->SetData(GenerateFutureDays(m_numberOfLoadNewEvents));
}

// Refills the selector while keeping the picked position. The handler is taken off first, so the
// refill cannot pass for a user's choice, and connected again at the end, so repeated calls do not
// stack up handlers.
void GraphScreen::UpdateAccountOptions() {
  m_listOptions = m_allowance ? HistoryAccountOptions(*m_allowance) : std::vector<ExtraAccountDropDownOption>{};
  SelectAccount->disconnect(this);
  const int index = SelectAccount->Value();
  SetAccountOptions(SelectAccount, m_listOptions);
  SelectAccount->Set(index, false);
  connect(SelectAccount, &ExtraAccountDropDown::onValueChanged, this, [this](int picked) {
    // A choice made while the view waits to be built again builds it first.
    if (!m_allowance && !LoadingData()) return LoadView(false);
    OnSelectAccountChanged(picked);
  });
}

int GraphScreen::GetSelectedAccountPK() { return SelectAccount->SelectedAccountPk(); }

// The argument is ignored because the account is read from the selector when the load runs.
void GraphScreen::OnSelectAccountChanged(int) {
  if (!m_startDate || _deferDataSetting) return;
  HideTooltip();
  LoadSelectedAccount();
}

void GraphScreen::LoadSelectedAccount() {
  // The first day in view is kept as a date: the columns may count from another day once the view is rebuilt.
  const std::optional<TQDate> left = m_firstVisibleDate;
  // Several requests within one frame collapse into a single load, because each one cancels the
  // load still waiting.
  m_load.Cancel();
  m_load = FrameLoop::Instance().NextFrame(this, [this, left] { FinishAccountLoad(left); });
}

void GraphScreen::FinishAccountLoad(std::optional<TQDate> left) {
  if (!m_allowance || !m_startDate || !m_todayDate) return;
  // SetData is also how history pages and projected days are added, so the previous account's
  // columns have to be removed explicitly.
  Chart->ClearData();
  const int key = GetSelectedAccountPK();
  const ExtraAccountPtr account = m_allowance->GetExtraAccount(key);
  if (account && account->HasGoal()) {
    GoalAmountText->SetText(Tr("GRAPH_SCREEN_GOAL_AMOUNT", ProfileLocale::AsCurrency(account->goalDV)));
    GoalProgressText->SetText(Tr("GRAPH_SCREEN_GOAL_PROGRESS", account->GetProgressPercent()));
    Chart->SetGoal(account->goalDV);
  } else {
    GoalAmountText->SetText({});
    GoalProgressText->SetText({});
    // Passing 0 replaces the goal of the account shown before.
    Chart->SetGoal(0);
  }
  m_dayAllowanceEvents.clear();
  m_dayChoreEvents.clear();
  Chart->SetTodayIndex(*m_todayDate - *m_startDate);
  Chart->SetStartDate(m_startDate);
  m_firstDay.reset();
  m_lastDay.reset();
  m_historyAsk = HistoryAsk::Idle;
  // The columns now hold only what m_allowance carries, so older days must be asked for again.
  // m_generation stays as it is: pages still on their way contain entries by account, and
  // insertDataIntoGraph filters them by the account selected when they arrive.
  m_coveredFrom.reset();
  insertDataIntoGraph(m_allowance->DayTotals, m_allowance->Events, m_allowance->ChoreEvents);
  const std::vector<ColumnData> future = GenerateFutureDays(m_numberOfLoadNewEvents);
  if (!future.empty()) Chart->SetData(future);

  // The graph opens on today the first time and after OnTodayClick has cleared the flag. Otherwise
  // it goes back to the day that was leftmost before.
  if (!m_bSelectedToday || !left) {
    m_bSelectedToday = true;
    Chart->CenterOnColumn(Chart->TodayIndex());
  } else {
    const TQDate from = std::max(*left, *m_startDate);
    const std::optional<TQDate> first = m_allowance->GetDataStartDate(key);
    if (first && from < *first) {
      // An account that starts later than the kept day opens two columns before its first data. If
      // that is column 40 the view starts at 38, and if it is column 1 the result is held at 0.
      Chart->SetCurrentIndex(std::max((*first - *m_startDate) - 2, 0));
    } else {
      Chart->SetCurrentIndex(from - *m_startDate);
    }
  }
  Chart->UpdateGraph();
  m_firstVisibleDate = *m_startDate + Chart->CurrentIndex();
}

// Gives the days from m_startDate to the date, negative for earlier dates, and nothing when either
// is missing.
std::optional<int> GraphScreen::ColumnOf(const std::optional<TQDate>& date) const {
  if (!date || !m_startDate) return std::nullopt;
  return *date - *m_startDate;
}

// Turns totals, entries and chores into columns for the selected account, and files the entries
// and chores by day for the tooltip. It serves both the first fill and each history page, so it
// adds to what is held. m_startDate is checked first because the ColumnOf results below are
// dereferenced without a test.
bool GraphScreen::insertDataIntoGraph(const std::vector<AllowanceDayTotalPtr>& dayTotals,
                                      const std::vector<AllowanceEventPtr>& events,
                                      const std::vector<ChoreEventPtr>& choreEvents) {
  if ((dayTotals.empty() && events.empty() && choreEvents.empty()) || !m_startDate) return false;
  const int key = GetSelectedAccountPK();
  std::map<int, ColumnData> columns;
  for (const AllowanceDayTotalPtr& total : dayTotals) {
    if (!total || (key != Allowance::ALL_ACCOUNTS_PK && total->accountpk != key)) continue;
    const int i = *ColumnOf(total->Date());
    auto [column, added] = columns.try_emplace(i, ColumnData{i, total->startDV, total->totalDV, false, false});
    // With all accounts selected, the totals of one day are added up: accounts going from 10 to 12
    // and from 5 to 5 give one column from 15 to 17.
    if (!added) {
      column->second.v1 += total->startDV;
      column->second.v2 += total->totalDV;
    }
    // The copies are taken while a day may still be summing up, so their amounts can be partial.
    // Only their index is used, to tell which days are known.
    if (!m_firstDay || m_firstDay->index > i) m_firstDay = column->second;
    if (!m_lastDay || m_lastDay->index < i) m_lastDay = column->second;
  }
  std::vector<int> parentChores;
  for (const AllowanceEventPtr& entry : events) {
    if (!entry) continue;
    const bool transfer = entry->code == Code::AUTO_TRANSFER || entry->code == Code::MANUAL_TRANSFER;
    // With all accounts selected, transfers are left out, since they move money between accounts
    // without changing the sum. For a single account, the entries of other accounts are left out
    // instead.
    if (key == Allowance::ALL_ACCOUNTS_PK ? transfer : entry->accountpk != key) continue;
    const int i = *ColumnOf(entry->Inserted());
    if (const auto column = columns.find(i); column != columns.end()) column->second.info = true;
    std::vector<AllowanceEventPtr>& day = m_dayAllowanceEvents[i];
    // The same entry can come again, for instance when a history page overlaps days already
    // loaded, so it is held once per pk.
    if (std::ranges::none_of(day, [&](const AllowanceEventPtr& held) { return held->pk == entry->pk; }))
      day.push_back(entry);
    if (entry->parentchoreeventpk > 0) parentChores.push_back(entry->parentchoreeventpk);
  }
  for (const ChoreEventPtr& chore : choreEvents) {
    if (!chore || chore->choretype == ChoreTypes::Required || (chore->done == 0 && chore->approved == 0) ||
        chore->valueDV.IsZero())
      continue;
    // An additional account counts a chore only if one of its own entries in this batch names that
    // chore as its parent. The entries must therefore be read before the chores.
    if (key != Allowance::ALL_ACCOUNTS_PK && key != Allowance::SAVINGS_ACCOUNT_PK &&
        std::ranges::find(parentChores, chore->pk) == parentChores.end())
      continue;
    const int i = *ColumnOf(chore->DoneDate().value_or(chore->Date()));
    if (const auto column = columns.find(i); column != columns.end()) column->second.info = true;
    std::vector<ChoreEventPtr>& day = m_dayChoreEvents[i];
    if (std::ranges::none_of(day, [&](const ChoreEventPtr& held) { return held->pk == chore->pk; }))
      day.push_back(chore);
  }
  std::vector<ColumnData> batch;
  batch.reserve(columns.size());
  for (const auto& [index, column] : columns) batch.push_back(column);
  // The chart's answer is passed on so that addHistoricalData can tell whether a redraw is needed.
  return Chart->SetData(batch);
}

void GraphScreen::BuildProjection() {
  // The projection is built once and covers every account in m_listOptions, so switching accounts
  // reuses it until ClearViewData drops it. The options must be filled before this runs.
  if (m_projection || !m_allowance || !m_userProfile || !m_todayDate) return;
  std::vector<AllowanceProjection::Account> accounts;
  for (const ExtraAccountDropDownOption& option : m_listOptions) accounts.push_back({option.Pk(), option.TotalDV()});
  m_projection.emplace(*m_allowance, *m_userProfile, *m_todayDate, std::move(accounts));
}

// Extends the projection to `count` days after today and turns it into columns for the selected
// account. A projected day with index 0 becomes the column right after today, so with today at 23
// it is column 24.
std::vector<GraphScreen::ColumnData> GraphScreen::GenerateFutureDays(int count) {
  BuildProjection();
  std::vector<ColumnData> columns;
  if (!m_projection) return columns;
  m_projection->EnsureFutureDayData(count);
  const int first = Chart->TodayIndex() + 1;
  for (const ColumnData& day : m_projection->Days(GetSelectedAccountPK()))
    columns.push_back({first + day.index, day.v1, day.v2, false, true});
  // Moving the known end forward stops GetColumnData from asking for these days again.
  if (!columns.empty()) m_lastDay = columns.back();
  return columns;
}

// Answers the chart's request for missing columns. A gap at the future end is filled first and
// returned directly; a gap in the past starts a history request and returns nothing for now.
std::vector<GraphScreen::ColumnData> GraphScreen::GetColumnData(int first, int last) {
  if (m_lastDay && m_lastDay->index < last) {
    const int known = m_lastDay->index;
    // Adds at least kMoreDays and converts the target column into a count from today. With today
    // at 23, known days up to 53 and a view reaching 60, the target is 53 + 30 = 83, so 60 days
    // are projected.
    return GenerateFutureDays(known + std::max(kMoreDays, last - known) - Chart->TodayIndex());
  }
  if (!m_firstDay || first >= m_firstDay->index || !m_allowance || !m_startDate) return {};
  // One question at a time; after a failure the next one waits for the user to scroll.
  if (m_historyAsk != HistoryAsk::Idle) return {};
  const TQDate from = *m_startDate + first;
  TQDate to = *m_startDate + last;
  if (m_coveredFrom) {
    if (from >= *m_coveredFrom) return {};
    // Days already covered are cut off the request. With history covered from column 40, a request
    // for 20 to 50 becomes 20 to 39, and one for 45 to 50 is not sent.
    to = std::min(to, *m_coveredFrom - 1);
  }
  m_historyAsk = HistoryAsk::Waiting;
  m_askedFrom = from;
  m_askFailed = false;
  const int generation = m_generation;
  // A page fetched before answers at once, from inside the chart's own update: every answer waits for the next
  // frame, and those of one frame are taken together.
  m_allowance->getHistory(from, to, {this, [this, generation](const HistoryDataPtr& page) {
                                       if (generation != m_generation) return;
                                       m_pendingPages.push_back(page);
                                       if (!m_receive.IsRunning())
                                         m_receive = FrameLoop::Instance().NextFrame(this, [this] { ReceivePages(); });
                                     }});
  return {};
}

void GraphScreen::ReceivePages() {
  // The queue is emptied before the pages are handled, because a chart update below can start a
  // request whose answer is queued at once, and growing the vector during the loop would break it.
  const std::vector<HistoryDataPtr> pages = std::exchange(m_pendingPages, {});
  for (const HistoryDataPtr& page : pages) {
    if (page && page->IsError()) m_askFailed = true;
  }
  for (const HistoryDataPtr& page : pages) addHistoricalData(page);
  // A loading page marks its days in the chart and the finished page removes the mark, so no marks
  // left means nothing is outstanding. After an account change the state is Idle, and late pages
  // are merged without closing a request.
  if (m_historyAsk != HistoryAsk::Waiting || !Chart->Scale().LoadingRanges().empty()) return;
  // Every page of the days asked for has come. After a failure, they are asked for again at the next scroll.
  if (m_askFailed) {
    m_historyAsk = HistoryAsk::Failed;
    return;
  }
  m_historyAsk = HistoryAsk::Idle;
  // Days that turn out to have no totals stay missing in the chart. Without this date, the update
  // below would request the same days again and again.
  if (m_askedFrom) m_coveredFrom = std::min(m_coveredFrom.value_or(*m_askedFrom), *m_askedFrom);
  Chart->UpdateGraph();
}

void GraphScreen::addHistoricalData(const HistoryDataPtr& page) {
  if (!page || page->IsEmpty() || !m_allowance || !m_startDate) return;
  const int from = *ColumnOf(page->DateStart);
  const int to = *ColumnOf(page->DateEnd);
  const bool ranges = page->IsLoading() ? Chart->AddLoadingRange(from, to) : Chart->RemoveLoadingRange(from, to);
  const bool data = insertDataIntoGraph(page->daytotals, page->events, page->choreevents);
  // Both results are computed beforehand, because calling the insert inside this condition would
  // skip it whenever the ranges had changed.
  if (ranges || data) Chart->UpdateGraph();
}

void GraphScreen::HideTooltip() {
  if (m_tooltip) m_tooltip->Dismiss();
  m_tooltip = nullptr;
}

double GraphScreen::TooltipShownTime() const { return m_tooltip ? m_tooltip->TimeShown() : -1; }

void GraphScreen::OnTodayClick() {
  HideTooltip();
  if (!m_allowance) {
    // The view is built again first, and then opens on today.
    m_bSelectedToday = false;
    if (!LoadingData()) LoadView(false);
    return;
  }
  Chart->CenterOnColumn(Chart->TodayIndex());
  m_firstVisibleDate = *m_startDate + Chart->CurrentIndex();
}

void GraphScreen::PanGestureCallback(double x, double shift, double pinch) {
  HideTooltip();
  if (!m_startDate) return;
  // After a failed page the archive is asked again once the user has moved on.
  const bool retry = m_historyAsk == HistoryAsk::Failed;
  // The state must be Idle before the chart asks, or GetColumnData would refuse the request. The
  // extra UpdateGraph after the move makes the chart look for missing columns again.
  if (retry) m_historyAsk = HistoryAsk::Idle;
  Chart->MoveScale(x, shift, pinch);
  if (retry) Chart->UpdateGraph();
  // While a load is waiting the date is left alone, as FinishAccountLoad restores the one it
  // captured and then stores the result itself.
  if (!m_load.IsRunning()) m_firstVisibleDate = *m_startDate + std::max(Chart->CurrentIndex(), 0);
}

void GraphScreen::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  TapGestureCallback();
}

void GraphScreen::TapGestureCallback() {
  // Without a tooltip the time is -1 and nothing happens. One that has only just appeared also
  // stays, so releasing the tap that opened it need not close it.
  if (TooltipShownTime() > 1) HideTooltip();
}

void GraphScreen::CheckUpdateView(int allowancePk) {
  const AllowancePtr selected = Allowances().CurrentAllowance();
  // A change to another allowance does not touch this view, and a load already under way is left
  // to finish.
  if (!LoadingData() && selected && selected->allowancepk == allowancePk) ClearViewData();
}

void GraphScreen::RefreshedProfile() {
  if (!LoadingData()) ClearViewData();
}

QString GraphScreen::TransferDescription(const AllowanceEvent& entry) const {
  const std::optional<QString> name = m_allowance ? m_allowance->GetOtherAccountName(entry) : std::nullopt;
  // The sign gives the direction: zero or more reads as money coming from the other account, less
  // as money going to it.
  const bool in = entry.valueDV >= 0;
  if (!name) return Tr(in ? "GRAPH_SCREEN_TRANSFER_FROM_OTHER_ACCOUNT" : "GRAPH_SCREEN_TRANSFER_TO_OTHER_ACCOUNT");
  return Tr(in ? "GRAPH_SCREEN_TRANSFER_FROM_ACCOUNT" : "GRAPH_SCREEN_TRANSFER_TO_ACCOUNT", *name);
}

// Adds one row worded by the entry's code. Transfers of zero and codes not listed add nothing.
void GraphScreen::AddTooltipEntry(const AllowanceEvent& entry, int topPadding) {
  const QString desc = entry.desc.trimmed();
  const QString amount = ProfileLocale::AsCurrency(entry.valueDV);
  const auto add = [&](const QString& text, const QString& subtext, const QString& value) {
    m_tooltip->AddEntry(text, subtext, value, true, false, false, topPadding, 0, 0);
  };
  switch (entry.code) {
    case Code::DAILY_ALLOWANCE:
    case Code::WEEKLY_ALLOWANCE:
    case Code::MONTHLY_ALLOWANCE: return add(Tr("GRAPH_SCREEN_ALLOWANCE_MASK"), desc, amount);
    case Code::EDIT_TOTAL: return add(Tr("GRAPH_SCREEN_EDIT_MASK"), desc, amount);
    case Code::SPEND: return add(Tr("GRAPH_SCREEN_SPENT_MASK"), desc, amount);
    case Code::REWARD: return add(Tr("GRAPH_SCREEN_REWARD_MASK"), desc, amount);
    // This row shows the level with its sign turned instead of an amount of money, so a level of 2
    // reads as -2.
    case Code::PUNISH_LEVEL: return add(Tr("GRAPH_SCREEN_PUNISH_LEVEL_MASK"), desc, QString::number(-entry.level));
    case Code::PUNISH_TOTAL: return add(Tr("GRAPH_SCREEN_PUNISH_TOTAL_MASK"), desc, amount);
    case Code::AUTO_TRANSFER:
      if (!entry.valueDV.IsZero()) add(Tr("GRAPH_SCREEN_AUTO_TRANSFER"), TransferDescription(entry), amount);
      return;
    case Code::MANUAL_TRANSFER:
      if (!entry.valueDV.IsZero()) {
        add(Tr("GRAPH_SCREEN_MANUAL_TRANSFER"),
            desc.isEmpty() ? TransferDescription(entry) : TransferDescription(entry) + '\n' + desc, amount);
      }
      return;
    default: return;
  }
}

void GraphScreen::AddChildAutoTransferTooltipEntries(const std::vector<AllowanceEventPtr>& transfers) {
  // The groups passed in hold automatic transfers only, so the size that picks the singular or
  // plural heading matches the rows below.
  m_tooltip->AddEntry(Tr(transfers.size() == 1 ? "GRAPH_SCREEN_AUTO_TRANSFER" : "GRAPH_SCREEN_AUTO_TRANSFERS"), {}, {},
                      false, false, false, 0, 0, 30);
  for (const AllowanceEventPtr& transfer : transfers) {
    if (transfer->code != Code::AUTO_TRANSFER) continue;
    m_tooltip->AddEntry(TransferDescription(*transfer), {}, ProfileLocale::AsCurrency(transfer->valueDV), false, false,
                        true, 0, 0, 60);
  }
}

void GraphScreen::AddAutoTransfersForAdditionalAccount(int otherKey, const std::vector<AllowanceEventPtr>& transfers,
                                                       const std::map<int, ChoreEventPtr>& chores) {
  const QString name = m_allowance->GetAccountName(otherKey);
  m_tooltip->AddEntry(
      name.isEmpty() ? Tr("GRAPH_SCREEN_TRANSFER_FROM_OTHER_ACCOUNT") : Tr("GRAPH_SCREEN_TRANSFER_FROM_ACCOUNT", name),
      {}, {}, false, false, false, 0, 0, 30);
  for (const AllowanceEventPtr& transfer : transfers) {
    if (transfer->code != Code::AUTO_TRANSFER) continue;
    QString label;
    // A transfer is labelled by its cause: a parent allowance entry gives the general wording, a
    // parent chore gives its name. If no label is found, for example because the chore is not
    // among this day's chores, the row is left out.
    if (transfer->parentallowanceeventpk > 0) {
      label = Tr("GRAPH_SCREEN_ALLOWANCE");
    } else if (transfer->parentchoreeventpk > 0) {
      if (const auto chore = chores.find(transfer->parentchoreeventpk); chore != chores.end())
        label = chore->second->chorename;
    }
    if (label.isEmpty()) continue;
    m_tooltip->AddEntry(label, {}, ProfileLocale::AsCurrency(transfer->valueDV), false, false, true, 0, 0, 60);
  }
}

// Builds the tooltip for one day in three steps: sort the day's entries into kinds, add rows in
// the layout that suits the account, then add the balance and the level withholdings beneath it.
void GraphScreen::OnSelectDelegate(int column, const ColumnData* data, const QPointF& center) {
  // A tap on what an outdated view shows builds the view again instead.
  if (!m_allowance || !m_startDate) {
    HideTooltip();
    if (!LoadingData()) LoadView(false);
    return;
  }
  const TQDate date = *m_startDate + column;
  HideTooltip();
  m_tooltip = Templates::Make<GraphTooltip>(TooltipTemplate, this);
  if (!m_tooltip) return;
  m_tooltip->setZ(10);
  m_tooltip->ClearText();
  m_tooltip->AddEntry(date.ToLocaleShortDateString(), {}, {}, true, false, false, 0, 10, 0);

  const int key = GetSelectedAccountPK();
  std::vector<AllowanceEventPtr> main;
  std::vector<AllowanceEventPtr> withholdings;
  // Groups of automatic transfers by the entry or chore that caused them, in the order met.
  std::vector<std::pair<int, std::vector<AllowanceEventPtr>>> entryGroups;
  std::vector<std::pair<int, std::vector<AllowanceEventPtr>>> choreGroups;
  const auto addTo = [](auto& groups, int parent, const AllowanceEventPtr& entry) {
    auto group = std::ranges::find_if(groups, [parent](const auto& g) { return g.first == parent; });
    if (group == groups.end()) group = groups.insert(groups.end(), {parent, {}});
    group->second.push_back(entry);
  };
  if (const auto day = m_dayAllowanceEvents.find(column); day != m_dayAllowanceEvents.end()) {
    std::vector<AllowanceEventPtr> entries = day->second;
    // Sorting a copy leaves the stored day untouched, and entries with equal times keep their
    // stored order.
    std::ranges::stable_sort(entries, {}, [](const AllowanceEventPtr& e) { return e->inserted; });
    for (const AllowanceEventPtr& entry : entries) {
      // The order of these tests matters, as each entry lands in the first group that fits.
      // Automatic transfers with a parent are taken out before the general test, so they appear
      // under their cause and not as rows of their own. Codes that need approval also require
      // approved to be 1 and a value other than zero.
      if (entry->code == Code::PUNISH_LEVEL) {
        withholdings.push_back(entry);
      } else if (entry->code == Code::AUTO_TRANSFER && entry->parentallowanceeventpk > 0 &&
                 key != Allowance::ALL_ACCOUNTS_PK) {
        addTo(entryGroups, entry->parentallowanceeventpk, entry);
      } else if (entry->code == Code::AUTO_TRANSFER && entry->parentchoreeventpk > 0) {
        addTo(choreGroups, entry->parentchoreeventpk, entry);
      } else if (Contains(codesRequireValue, entry->code) &&
                 (!Contains(codesOnApprove, entry->code) || (entry->approved == 1 && !entry->valueDV.IsZero()))) {
        main.push_back(entry);
      }
    }
  }
  // Hands over a group and removes it from the list, so the same transfers cannot be shown under
  // two rows.
  const auto take = [](auto& groups, int parent) -> std::optional<std::vector<AllowanceEventPtr>> {
    const auto group = std::ranges::find_if(groups, [parent](const auto& g) { return g.first == parent; });
    if (group == groups.end()) return std::nullopt;
    std::vector<AllowanceEventPtr> transfers = std::move(group->second);
    groups.erase(group);
    return transfers;
  };
  const auto dayChores = m_dayChoreEvents.find(column);
  // For all accounts or savings, each entry or chore is followed by the transfers it caused. For
  // an additional account, the transfers are gathered by the account on the other side.
  if (key == Allowance::ALL_ACCOUNTS_PK || key == Allowance::SAVINGS_ACCOUNT_PK) {
    for (const AllowanceEventPtr& entry : main) {
      AddTooltipEntry(*entry, 0);
      if (const auto transfers = take(entryGroups, entry->pk)) AddChildAutoTransferTooltipEntries(*transfers);
    }
    if (dayChores != m_dayChoreEvents.end()) {
      for (const ChoreEventPtr& chore : dayChores->second) {
        // Stricter than the filter in insertDataIntoGraph: a chore that is done but not yet
        // approved is held for the day, yet gets no row here.
        if (chore->choretype == ChoreTypes::Required || chore->approved != 1 || chore->valueDV.IsZero()) continue;
        m_tooltip->AddEntry(chore->chorename, {}, ProfileLocale::AsCurrency(chore->valueDV), true, false, false, 0, 0,
                            0);
        if (const auto transfers = take(choreGroups, chore->pk)) AddChildAutoTransferTooltipEntries(*transfers);
      }
    }
  } else {
    for (const AllowanceEventPtr& entry : main) AddTooltipEntry(*entry, 0);
    std::vector<std::pair<int, std::vector<AllowanceEventPtr>>> byAccount;
    std::vector<int> parentChores;
    for (const auto* groups : {&entryGroups, &choreGroups}) {
      for (const auto& [parent, transfers] : *groups) {
        for (const AllowanceEventPtr& transfer : transfers) {
          // Transfers caused by entries go in before those caused by chores, and accounts keep the
          // order in which they are first met. An entry's transfer with account 1 and chore
          // transfers with accounts 2 and 1 give account 1 two rows, then account 2 one.
          addTo(byAccount, transfer->otheraccountpk, transfer);
          if (groups == &choreGroups) parentChores.push_back(transfer->parentchoreeventpk);
        }
      }
    }
    std::map<int, ChoreEventPtr> chores;
    if (dayChores != m_dayChoreEvents.end()) {
      for (const ChoreEventPtr& chore : dayChores->second)
        if (std::ranges::find(parentChores, chore->pk) != parentChores.end()) chores[chore->pk] = chore;
    }
    if (!byAccount.empty()) {
      m_tooltip->AddEntry(Tr("GRAPH_SCREEN_AUTO_TRANSFERS"), {}, {}, true, false, false, 0, 0, 0);
      for (const auto& [other, transfers] : byAccount) AddAutoTransfersForAdditionalAccount(other, transfers, chores);
    }
  }
  // The chart may pass no column data for the day, and then the balance row is omitted. Otherwise
  // v2 is the day's closing balance.
  if (data) {
    m_tooltip->AddEntry(m_BalanceCaption, {}, ProfileLocale::AsCurrency(data->v2), true, true, false, 15, 0, 0);
  }
  // Only the first withholding gets the larger top padding, which sets the whole group apart from
  // the rows above.
  for (size_t i = 0; i < withholdings.size(); ++i) AddTooltipEntry(*withholdings[i], i == 0 ? 20 : 0);
  // The dot's position is relative to the chart, while the tooltip is placed in the screen's own
  // coordinates.
  const QPointF at = Chart->mapToItem(this, center);
  m_tooltip->Show(at.x(), at.y());
}

std::vector<HelpInfo> GraphScreen::GetHelpInfos() {
  // The selector's help text depends on whether the child has additional accounts; without a
  // loaded allowance the text for none is used.
  const bool extra = m_allowance && !m_allowance->extraaccounts.empty();
  const auto down = HelpInfoType::ARROW_DOWN;
  return {
      HelpInfo::MakeWhitened(
          SelectAccount,
          Tr(extra ? "GRAPH_SCREEN_HELP_SELECT_ACCOUNT" : "GRAPH_SCREEN_HELP_SELECT_ACCOUNT_NO_ADDITIONAL"), down),
      HelpInfo::MakeWhitened(Chart, Tr("GRAPH_SCREEN_HELP_SCROLL"), down),
      HelpInfo::MakeWhitened(Chart, Tr("GRAPH_SCREEN_HELP_ZOOM"), down),
      HelpInfo::MakeWhitened(Chart, Tr("GRAPH_SCREEN_HELP_LARGE_DOTS"), down),
      HelpInfo::MakeWhitened(Today, Tr("GRAPH_SCREEN_HELP_TODAY"), down),
  };
}

}  // namespace kelvo
