/*
 * Shows one child's chores day by day, with a scrolling strip of days that decides which day's
 * list is on show. Data goes from AllowancesManager into the screen's own _allowance, which
 * CreateView turns into chores by date and then into strip cells. Choosing a day is indirect: the
 * code asks the strip to scroll, the strip reports the selected cell, and SetChoresStateTitle
 * fills the list. Change signals drop the copy and have the view loaded again.
 */
#include "screens/chores/chores_screen.h"

#include <algorithm>
#include <cmath>

#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/model_delegate.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "platform/clock.h"
#include "platform/culture.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "service/error_response.h"

namespace kelvo {

namespace {
// The width of a day of the strip, for a template that has none.
constexpr double kCellWidth = 220;

}  // namespace

ChoresScreen::ChoresScreen(QQuickItem* parent) : BaseScreen(parent) {}

std::optional<RequiredAccess> ChoresScreen::GetScreenRequiredAccess() const {
  const UserProfilePtr profile = ProfileManager::Instance().CurrentUser();
  // The second flag is false when there is no current user.
  return RequiredAccess{false, profile && profile->IsChildPassChores()};
}

void ChoresScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = true;
  _showHelp = true;
  m_stripConnections = {
      connect(DaysScroll, &ScrollList::ValueChangedEvent, this,
              [this] {
                // Offsets reported while CreateView is replacing the cells are ignored.
                if (!_creatingView) UpdateDayScrollItems();
              }),
      connect(DaysScroll, &ScrollList::SetupDataDoneEvent, this, [this] { _dayScrollFilled = true; }),
      connect(DaysScroll, &ScrollList::SelectItemEvent, this, &ChoresScreen::OnDayScrollItemSelected),
  };
}

void ChoresScreen::DoPanelPopped() {
  // These connections last until the panel is popped, unlike those in m_subscriptions, which
  // SubscribeEvents and UnsubscribeEvents make and cut.
  for (const QMetaObject::Connection& connection : m_stripConnections) disconnect(connection);
  m_stripConnections.clear();
}

void ChoresScreen::OnStart() {
  // Nothing about a day is shown until SetChoresStateTitle knows whether that day has chores.
  for (QQuickItem* item : std::initializer_list<QQuickItem*>{ChoreTitle, NoChoreTitle, Date, ChoresScroll, Done}) {
    item->setVisible(false);
  }
  connect(SendReminder, &Button::Clicked, this, &ChoresScreen::OnSendReminderClick);
}

void ChoresScreen::SetLocalization() {
  SetTitleStringId("CHORES_SCREEN");
  SetButtonTitle(SendReminder, Tr("CHORES_SCREEN_SEND_REMINDER"));
  Done->SetText(Tr("APPROVE_SCREEN_DONE"));
  ChoreTitle->SetText(Tr("CHORES_SCREEN_CHORES"));
  DaysScroll->RedrawColumns();
  ChoresScroll->UpdateContent();
}

void ChoresScreen::SubscribeEvents() {
  AllowancesManager& children = Allowances();
  m_subscriptions = {
      connect(&children, &AllowancesManager::AllowanceUpdated, this, &ChoresScreen::ChildChanged),
      connect(&children, &AllowancesManager::EventsUpdated, this, &ChoresScreen::ChildChanged),
      connect(&children, &AllowancesManager::AssignmentsRefreshed, this, &ChoresScreen::ChildChanged),
      connect(&Profiles(), &ProfileManager::RefreshedProfile, this,
              [this] {
                if (!m_bLoadingData && _allowance) ReloadInBackground();
              }),
      connect(&Profiles(), &ProfileManager::LockStateChanged, this, &ChoresScreen::UpdateControls),
  };
}

void ChoresScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  m_subscriptions.clear();
}

void ChoresScreen::ChildChanged(int allowancePk) {
  // Changes of other children are passed over, as are signals that come during a load. The first
  // signal that gets through empties _allowance, so further ones before the rebuild stop here as
  // well.
  if (!m_bLoadingData && _allowance && _allowance->allowancepk == allowancePk) ReloadInBackground();
}

// A check-off, or any other change of the child, drops the copy; the screen builds itself again from the new record
// on the next frame and stays on the day it shows.
void ChoresScreen::ReloadInBackground() {
  // Makes ViewHasData false, which the lambda tests on the next frame: if the view has been filled
  // again by then, nothing is loaded twice.
  ClearViewData();
  m_reload.Cancel();
  m_reload = FrameLoop::Instance().NextFrame(this, [this] {
    if (isVisible() && !ViewHasData()) LoadView(true);
  });
}

void ChoresScreen::UpdateControls() { SendReminder->setVisible(LocalDataKeeper::Instance().ShowParentalControls()); }

// The same test as in AppHasDataForView, but on the screen's copy instead of the manager's current
// child; the two answers differ after ClearViewData.
bool ChoresScreen::ViewHasData() const {
  return _allowance && _allowance->IsEventsLoad && _allowance->IsAssignmentsLoad;
}

bool ChoresScreen::AppHasDataForView() const {
  const AllowancePtr child = Allowances().CurrentAllowance();
  return child && child->IsEventsLoad && child->IsAssignmentsLoad;
}

void ChoresScreen::ClearViewData() { _allowance.reset(); }

void ChoresScreen::SetViewData() {
  const AllowancePtr child = Allowances().CurrentAllowance();
  // A separate object, so dropping or replacing it here leaves the manager's child alone.
  if (child) _allowance = std::make_shared<Allowance>(*child);
}

void ChoresScreen::LoadData(bool background, Callback<bool> callback) {
  const AllowancePtr child = Allowances().CurrentAllowance();
  if (!child) return;
  Name->SetText(child->name);
  if (!background) Screens().ShowLoadingScreen();
  // The assignments are asked for only once the events are in, since the view needs both. A
  // failure of either request ends in the same handler.
  Allowances().LoadEvents(child,
                          {this,
                           [this, child, background, callback] {
                             Allowances().LoadChoreAssignments(child, LoadSucceeded(background, callback),
                                                               LoadFailed(background, callback));
                           }},
                          LoadFailed(background, callback));
}

void ChoresScreen::CreateView() {
  if (!_allowance) return;
  // Stays set until the strip has been rebuilt; a way out added before the end must clear it, or
  // scrolling would no longer update the cells.
  _creatingView = true;
  if (Profiles().CurrentUser()) {
    const TQDate today = FamilyToday();
    // If the 5th was both today and the day shown, both move to the 6th after midnight; if the 3rd
    // was shown, it stays.
    if (today != m_todayDate) {
      // The day shown follows today over midnight, but only while it was today.
      if (!m_currentDate || m_currentDate == m_todayDate) m_currentDate = today;
      // Stored only after the comparison above, which needs the previous today.
      m_todayDate = today;
    }
  }
  Name->SetText(_allowance->name);
  ChoreDays days = CreateChoresForDays(*_allowance, m_todayDate.value_or(FamilyToday()),
                                       [this](ChoreEventInfo& info) { CheckComplete(info); });
  m_dataChores = std::move(days.days);
  m_firstDate = days.firstDay;
  m_lastDate = days.lastDay;
  CreateAllDays();
  // Asked for even when the day is the same: the new data must reach the list, and
  // SetChoresStateTitle lets an unchanged day through only while this request is pending.
  RequestSelection(m_currentDate.value_or(m_firstDate));
  _creatingView = false;
}

void ChoresScreen::CreateAllDays() {
  std::vector<RowDataPtr> cells;
  const TQDate today = m_todayDate.value_or(FamilyToday());
  // Both ends are included and a day without chores gets a cell too, so a cell's index is its
  // distance in days from m_firstDate. SetCurrentDayChores relies on this.
  for (TQDate day = m_firstDate; day <= m_lastDate; day = day + 1) {
    auto cell = std::make_shared<DayChoreInfo>();
    cell->IsToday = day == today;
    cell->MonthName = day.AbbreviatedMonthName();
    cell->DayOfMonth = QString::number(day.Day());
    cell->HasChores = m_dataChores.contains(day);
    cell->Date = day;
    // A tap only scrolls the strip; the list changes when the strip reports the day as selected.
    cell->ActionOnClick = {this, [this](const TQDate& date) { SetCurrentDayChores(date, true); }};
    cells.push_back(std::move(cell));
  }
  // The first and the last day can stand in the middle.
  const double cell =
      DaysScroll->ProtoType() && DaysScroll->ProtoType()->width() > 0 ? DaysScroll->ProtoType()->width() : kCellWidth;
  // A strip 1000 wide with cells of 220 gets (1000 - 220) / 2 = 390 on either side.
  const int padding = static_cast<int>((DaysScroll->width() - cell) / 2);
  DaysScroll->SetEdges(padding, padding);
  // Reset before SetupColumns, so that the selection loop waits for this filling and a done signal
  // sent during the call isn't lost.
  _dayScrollFilled = false;
  // The strip opens on the day about to be chosen, and makes the days around it.
  const int chosen = m_currentDate.value_or(m_firstDate) - m_firstDate;
  // A strip of 1100 with cells of 220 shows five days; half of that, 2.5, is rounded up to 3, so
  // chosen day 10 asks for 7 to 13.
  const int half = static_cast<int>(std::ceil(DaysScroll->width() / cell / 2));
  std::optional<std::pair<int, int>> near;
  if (chosen >= 0 && chosen < static_cast<int>(cells.size())) near = std::pair{chosen - half, chosen + half};
  DaysScroll->SetupColumns(std::move(cells), cell, near);
  if (near) DaysScroll->PlaceColumn(chosen);
}

// The strip must have made its days and had a moment to lay them out before it can scroll to one.
void ChoresScreen::RequestSelection(const TQDate& day) {
  m_dateToSelect = day;
  _needToSelectDay = true;
  _timeToSelectDay = Clock::Instance().Now() + _selectDayDelay;
  // A newer request replaces the loop of the older one, so only the last day asked for is scrolled
  // to.
  m_selecting.Cancel();
  m_selecting = FrameLoop::Instance().EachFrame(this, [this] {
    if (!_needToSelectDay) return false;
    // True keeps the loop going for another frame, until both the delay is over and the strip is
    // filled.
    if (Clock::Instance().Now() < _timeToSelectDay || !_dayScrollFilled) return true;
    SetCurrentDayChores(m_dateToSelect, false);
    // Cleared only after the call above, because a selection reported during it must still find
    // the request pending to fill the list again for the same day.
    _needToSelectDay = false;
    return false;
  });
}

void ChoresScreen::SetCurrentDayChores(const TQDate& day, bool animate) {
  const int index = day - m_firstDate;
  // A day before m_firstDate gives a negative index and is passed over.
  if (index >= 0) DaysScroll->ShowColumn(index, animate);
}

void ChoresScreen::OnDayScrollItemSelected(const RowDataPtr& data) {
  UpdateDayScrollItems();
  // Null data, or data of another type, gives a null pointer here and leaves the list as it is.
  if (const auto* day = dynamic_cast<const DayChoreInfo*>(data.get())) SetChoresStateTitle(*day);
}

void ChoresScreen::UpdateDayScrollItems() {
  const double middle = DaysScroll->LocalScrollOffset();
  for (DayChoreItem* cell : DaysScroll->Days()) {
    const double centre = cell->x() + cell->width() / 2;
    // The distance is counted in cells: with the middle at 1100, a cell centred at 880 gets (1100
    // - 880) / 220 = 1, and one centred at 1320 gets -1.
    cell->Centered(DayChoreItem::ArrowFor((middle - centre) / kCellWidth));
  }
}

void ChoresScreen::SetChoresStateTitle(const DayChoreInfo& day) {
  // A repeated report of the day on show would only build the same list again. The exception is
  // the day RequestSelection is waiting for, whose rows may be new although its date isn't.
  if (m_currentDate == day.Date && !(_needToSelectDay && m_dateToSelect == day.Date)) return;
  m_currentDate = day.Date;
  const auto found = m_dataChores.find(day.Date);
  const bool hasChores = found != m_dataChores.end();
  for (QQuickItem* item : std::initializer_list<QQuickItem*>{ChoreTitle, Date, ChoresScroll, Done}) {
    item->setVisible(hasChores);
  }
  NoChoreTitle->setVisible(!hasChores);
  if (!hasChores) {
    // Emptied with the list, so CheckComplete can't reach rows of the day shown before.
    _selectedDaysChores.clear();
    ChoresScroll->SetupData({});
    // A child without any assignments gets the text with the link; otherwise only this day is
    // empty, and the text names its date.
    if (_allowance && !_allowance->HasChoreAssignments()) {
      // The second line carries the app's own link; the child's name is shown as it is.
      NoChoreTitle->SetText(QString("%1<br><br>%2")
                                .arg(EscapeMarkup(Tr("CHORES_SCREEN_NO_CHORES_FOR_CHILD", _allowance->name)),
                                     Tr("CHORES_SCREEN_NO_CHORE_ASSIGNMENTS")));
    } else {
      NoChoreTitle->SetText(
          EscapeMarkup(Tr("CHORES_SCREEN_NO_CHORES") + "\n" +
                       ProfileLocale::SelectedCulture().FormatDate(day.Date.ToQDate(), "MMMM dd, yyy")));
    }
    return;
  }
  Date->SetText(day.Date.ToLocaleLongDateString());
  // Copies the list but not the items it points to: sorting and filtering leave m_dataChores
  // alone, while a change to an item is seen there too.
  std::vector<ChoreEventInfoPtr> shown = found->second;
  // Stable, so chores with an equal Order keep the sequence they had.
  std::ranges::stable_sort(shown, {}, &ChoreEventInfo::Order);
  const UserProfilePtr profile = Profiles().CurrentUser();
  const auto required = [](const ChoreEventInfoPtr& info) { return info->ChoreType == ChoreTypes::Required; };
  const bool requiredOpen =
      std::ranges::any_of(shown, [&](const ChoreEventInfoPtr& info) { return required(info) && !info->Done; });
  // With one required chore open and two reward chores, only the required one is listed. This is
  // worked out when the list is filled, so ticking the last required chore brings the others back
  // with the next filling.
  if (profile && profile->IsHideRewardChoresUntilRequiredDone() && requiredOpen) {
    std::erase_if(shown, [&](const ChoreEventInfoPtr& info) { return !required(info); });
  }
  std::vector<RowDataPtr> rows;
  for (const ChoreEventInfoPtr& info : shown) {
    info->CheckedDate = day.Date;
    rows.push_back(info);
  }
  _selectedDaysChores = std::move(shown);
  ChoresScroll->SetupData(std::move(rows));
}

// Reached through the callback given to CreateChoresForDays; it carries a tick over to matching
// items on show, and only for one marked as today's.
void ChoresScreen::CheckComplete(ChoreEventInfo& info) {
  if (info.When != ChoreEventInfo::WhenType::TODAY) return;
  // Only another row of the same occurrence takes the state; chores that merely share a place in the order don't.
  for (const ChoreEventInfoPtr& other : _selectedDaysChores) {
    if (other->ChoreAssignmentPk == info.ChoreAssignmentPk && other->Date == info.Date) other->Done = info.Done;
  }
}

void ChoresScreen::OnHyperlinkClicked(const QString& linkId) {
  // Letter case doesn't matter, and any other link id does nothing.
  if (linkId.compare("ACB", Qt::CaseInsensitive) == 0) Screens().ShowAssignChoresScreen();
}

void ChoresScreen::OnSendReminderClick() {
  Screens().DoWithPermission(
      {this,
       [this] {
         // A change of the child may have dropped the copy while permission was being asked, so
         // this is tested here and not before.
         if (!_allowance) return;
         auto settings = std::make_shared<SendChoreReminderScreenSettings>();
         settings->name = _allowance->name;
         // Taken by value, since _allowance can be dropped or replaced while the reminder screen
         // is open; the message still goes to the child it was opened for.
         const int allowancePk = _allowance->allowancepk;
         settings->ResultAction = {this, [this, allowancePk](const QString& message) {
                                     Screens().ShowLoadingScreen();
                                     Allowances().SendChoreReminder(
                                         allowancePk, message, {this, [] { Screens().HideLoadingScreen(); }},
                                         {this, [](const ErrorResponsePtr& error) {
                                            Screens().HideLoadingScreen();
                                            ShowError(Tr("CHORES_SCREEN_SEND_REMINDER_NODEVS_TITLE"), error);
                                          }});
                                   }};
         Screens().ShowScreenFullScreen(PanelScreens::SendChoreReminder, ShowType::Over, false, settings);
       }},
      {}, {}, -1, true);
}

std::vector<HelpInfo> ChoresScreen::GetHelpInfos() {
  std::vector<HelpInfo> infos = {
      HelpInfo::Make(SendReminder, Tr("CHORES_SCREEN_HELP_SEND_REMINDER"), HelpInfoType::ARROW_UP),
      HelpInfo::Make(DaysScroll, Tr("CHORES_SCREEN_HELP_CALENDAR"), HelpInfoType::ARROW_UP),
  };
  // These hints point at the controls of a real row, so they are left out when the list has none.
  if (auto* row = qobject_cast<ChoreEventItem*>(ChoresScroll->GetFirstVisibleItem())) {
    infos.push_back(HelpInfo::Make(row->Expander, Tr("CHORES_SCREEN_HELP_MORE_INFO"), HelpInfoType::ARROW_DOWN));
    if (row->GotPicture()) {
      infos.push_back(HelpInfo::Make(row->Picture, Tr("CHORES_SCREEN_HELP_PICTURE"), HelpInfoType::ARROW_UP));
    }
    infos.push_back(HelpInfo::Make(row->Speak, Tr("CHORES_SCREEN_HELP_SPEAK"), HelpInfoType::ARROW_UP));
    infos.push_back(HelpInfo::Make(row->Done, Tr("CHORES_SCREEN_HELP_DONE"), HelpInfoType::ARROW_DOWN));
  }
  return infos;
}

}  // namespace kelvo
