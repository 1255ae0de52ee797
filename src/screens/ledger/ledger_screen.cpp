/*
 * Shows the ledger from the screen's own Allowance object, made from the current child.
 * SetViewData makes it, CreateView settles the account, LoadSelectedAccount fills the book on the
 * next frame, and ApplyFilter hands the rows that pass to the list. Archive pages enter when the
 * book's row callback asks for them, and are filtered in the same way. Changes to a row pass the
 * permission check, go to AllowancesManager, and on success the object and the view are built
 * again. When the manager or the profile reports an update the object is dropped, so code that
 * runs later has to test `_allowance` first.
 */
#include "screens/ledger/ledger_screen.h"

#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "platform/log.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/ledger/approve_info.h"

namespace kelvo {

using Code = AllowanceEvent::EventCodes;

LedgerScreen::LedgerScreen(QQuickItem* parent) : BaseScreen(parent) {}

LedgerScreen::~LedgerScreen() = default;

void LedgerScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = true;
  _showHelp = true;
  m_filter = FilterPopup(FilterButton, FilterPanelParent, FilterPanel, FilterShade, false);
  m_filter.Reset();
  EmptyMessage->setVisible(false);
  for (Label* label : {Name, FilterHidden, EmptyMessage}) label->SetText({});
  m_book.onChanged = {this, [this](const LedgerInfo&) { SetChangesMade(false); }};
}

// The handles are kept so that UnsubscribeEvents can undo just these connections. The two must be
// called in turn: a second call here would replace the handles while the earlier connections
// stayed live.
void LedgerScreen::SubscribeEvents() {
  m_subscriptions = {
      connect(&Allowances(), &AllowancesManager::AllowanceUpdated, this, &LedgerScreen::CheckUpdateView),
      connect(&Allowances(), &AllowancesManager::EventsUpdated, this, &LedgerScreen::CheckUpdateView),
      connect(&Profiles(), &ProfileManager::RefreshedProfile, this, &LedgerScreen::RefreshedProfile),
      connect(FilterKeywords, &TQ_RichInputField::onValueChanged, this, &LedgerScreen::OnFilterKeywordsValueChanged),
      connect(LedgerScroll, &ScrollListAdvancedVertical::ValueChangedEvent, this, &LedgerScreen::OnScrolled),
  };
}

void LedgerScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  m_subscriptions.clear();
}

void LedgerScreen::SetLocalization() {
  SetTitleStringId("LEDGER_SCREEN");
  // UpdateFilterText, called below, fills this pattern, so it has to be fetched first.
  _hidden_fmt = Tr("LEDGER_SCREEN_HIDDEN");
  SetInputFieldMark(FilterKeywords, Tr("LEDGER_SCREEN_FILTER_KEYWORDS"));
  AmountHeader->SetText(Tr("LEDGER_SCREEN_AMOUNT_HEADER"));
  TotalHeader->SetText(Tr("LEDGER_SCREEN_TOTAL_HEADER"));
  TitleSelectAccount->SetText(Tr("GRAPH_SCREEN_SELECT_ACCOUNT"));
  SetToggleTitle(HideUnapprovedToggle, Tr("LEDGER_SCREEN_OPTION_HIDE_UNAPPROVED"));
  SetToggleTitle(HideIgnoredToggle, Tr("LEDGER_SCREEN_OPTION_HIDE_IGNORED"));
  SetToggleTitle(HideNotDoneToggle, Tr("LEDGER_SCREEN_OPTION_HIDE_NOT_DONE"));
  SetToggleTitle(AllKeywordsToggle, Tr("LEDGER_SCREEN_OPTION_ALL_KEYWORDS"));
  FilterTitle->SetText(Tr("LEDGER_SCREEN_FILTER"));
  SetButtonTitle(FilterButton, Tr("LEDGER_SCREEN_FILTER"));
  UpdateFilterText();
  LedgerScroll->UpdateContent();
}

// The toggles take their stored values before their signals are connected, so restoring them
// neither writes the settings back nor rebuilds the rows.
void LedgerScreen::OnStart() {
  UpdateFilterControls();
  for (Toggle* toggle : {HideUnapprovedToggle, HideIgnoredToggle, HideNotDoneToggle})
    connect(toggle, &Toggle::onValueChanged, this, &LedgerScreen::OnInfoSourceOptionsChanged);
  connect(AllKeywordsToggle, &Toggle::onValueChanged, this, &LedgerScreen::OnOptionsToggleChanged);
  connect(FilterButton, &Button::Clicked, this, &LedgerScreen::OnOptionsTapped);
  connect(FilterShade, &Button::Clicked, this, &LedgerScreen::OnFilterShadeTapped);
  connect(SelectAccount, &ExtraAccountDropDown::onValueChanged, this, &LedgerScreen::OnSelectAccountChanged);
}

// A child whose events are not loaded yet counts as no data; LoadData is what fetches them.
bool LedgerScreen::AppHasDataForView() const {
  const AllowancePtr child = Allowances().CurrentAllowance();
  return child && child->IsEventsLoad;
}

void LedgerScreen::LoadData(bool background, Callback<bool> callback) {
  Log::Info("LedgerScreen LoadData");
  const AllowancePtr child = Allowances().CurrentAllowance();
  // Without a child the caller gets its answer at once, and no loading screen is put up that would
  // have to be taken down again.
  if (!child) return callback(false);
  Name->SetText(child->name);
  if (!background) Screens().ShowLoadingScreen();
  Allowances().LoadEvents(child, LoadSucceeded(background, callback), LoadFailed(background, callback));
}

// Resetting `_allowance` makes ViewHasData false. The list itself is not emptied here, so a row
// still in sight can be tapped afterwards, which is why PopupMenuEvent tests for the child before
// anything else.
void LedgerScreen::ClearViewData() {
  Log::Info("LedgerScreen ClearViewData");
  _allowance.reset();
  m_book.Clear();
  // A rebuild still waiting for its frame would find no child and start a load of its own.
  m_load.Cancel();
}

void LedgerScreen::SetViewData() {
  const AllowancePtr child = Allowances().CurrentAllowance();
  _allowance = child ? std::make_shared<Allowance>(*child) : nullptr;
  UpdateAccountOptions();
  // The options must be set before this, since the index refers to them. Before the first choice
  // the last index is -1, which becomes 0; after a reload with the third account chosen it is 2
  // and stays 2.
  SelectAccount->Set(std::max(m_lastSelectedAccount, 0), false);
}

void LedgerScreen::CreateView() {
  if (!_allowance) return;
  Name->SetText(_allowance->name);
  UpdateAccountOptions();
  SetChangesMade(false);
  UpdateFilterText();
  // On the first view this index is 0 and the last selected one is -1, so
  // OnSelectAccountChanged(0) sees a change, stores 0 and loads. From then on this index is -1 and
  // later calls go straight to LoadSelectedAccount, which the equal-index test in
  // OnSelectAccountChanged would otherwise prevent.
  if (m_initSelectedAccountIndex >= 0) {
    SelectAccount->Set(m_initSelectedAccountIndex, false);
    m_initSelectedAccountIndex = -1;
    OnSelectAccountChanged(0);
  } else {
    LoadSelectedAccount();
  }
}

void LedgerScreen::UpdateAccountOptions() {
  if (!_allowance) return;
  m_listOptions = HistoryAccountOptions(*_allowance);
  SetAccountOptions(SelectAccount, m_listOptions);
}

int LedgerScreen::GetSelectedAccountPK() { return SelectAccount->SelectedAccountPk(); }

void LedgerScreen::OnSelectAccountChanged(int index) {
  if (index == m_lastSelectedAccount) return;
  m_lastSelectedAccount = index;
  Log::Info("LoadSelectedAccount");
  LoadSelectedAccount();
}

void LedgerScreen::LoadSelectedAccount() {
  // Cancelling first merges several calls within one frame, such as two options switched together,
  // into a single rebuild.
  m_load.Cancel();
  m_load = FrameLoop::Instance().NextFrame(this, [this] {
    // An account or option can be changed after the child was dropped, so it is tested here, just
    // before the dereference below.
    if (ReloadIfCleared()) return;
    m_book.InsertLive(*_allowance, GetSelectedAccountPK());
    m_failedAt.reset();
    ApplyFilter();
  });
}

// The options are read from the device's store and not from the toggles, so a handler has to store
// a new value before it filters. The keywords live only in this screen.
LedgerFilter LedgerScreen::Filter() const {
  const LocalDataKeeper& device = LocalDataKeeper::Instance();
  return {device.LedgerHideUnapproved(), device.LedgerHideIgnored(), device.LedgerHideNotDone(),
          device.LedgerAllKeywords(), m_listFilterKeywords};
}

// Returns true even when a load is already running and none is started here. The caller must then
// stop, because `_allowance` is still null, and leave the rebuilding to that load.
bool LedgerScreen::ReloadIfCleared() {
  if (_allowance) return false;
  // A change dropped the copy of the child while the screen stood: it is built again, with the account, options and
  // keywords now chosen, rather than filtering an empty book.
  if (!LoadingData()) LoadView(false);
  return true;
}

// Runs at once on the records that the book already holds, without building them from the child
// again. Use LoadSelectedAccount when the account or the child's data has changed.
void LedgerScreen::ApplyFilter() {
  if (ReloadIfCleared()) return;
  // Without a current user the book is given a history count of 0 in place of the child's own.
  const bool canPage = Profiles().CurrentUser() && _allowance;
  const LedgerBook::Shown shown =
      m_book.ApplyFilter(Filter(), canPage ? _allowance->getHistoryCount() : 0,
                         {this, [this](const LedgerInfo& row, const QRectF& rect) { PopupMenuEvent(row, rect); }},
                         {this, [this](const LedgerInfo& row) { onHistoryDataLoad(row); }});
  // UpdateFilterText subtracts this count, so it has to be stored before the call.
  m_visible_count = shown.visible;
  UpdateFilterText();
  if (shown.visible > 0) {
    EmptyMessage->setVisible(false);
  } else {
    // An empty book means that the account has no entries; a book with records but none visible
    // means that the filter took them out, and the user is told so.
    EmptyMessage->SetText(Tr(m_book.All().empty() ? "LEDGER_SCREEN_HELP_EMPTY" : "LEDGER_SCREEN_EVERYTHING_FILTERED"));
    EmptyMessage->setVisible(true);
  }
  // Kept beside the list so that PopupMenuEvent can find the shared pointer of a tapped row by its
  // address.
  m_listVisibleLedgerInfos = shown.rows;
  LedgerScroll->SetupData({shown.rows.begin(), shown.rows.end()});
}

// With 40 records of which 33 are visible, the label tells of 7 hidden ones; with 40 of 40 it
// disappears. CreateView calls this before the new rows are filtered, when the visible count may
// still be the old one and the difference negative, so the label shows only above 0.
void LedgerScreen::UpdateFilterText() {
  m_hidden_count = static_cast<int>(m_book.All().size()) - m_visible_count;
  FilterHidden->SetText(FillPlaceholders(_hidden_fmt, {QString::number(m_hidden_count)}));
  FilterHidden->setVisible(m_hidden_count > 0);
}

void LedgerScreen::OnFilterKeywordsValueChanged(const QString& text) {
  m_listFilterKeywords = SplitKeywords(text);
  ApplyFilter();
}

void LedgerScreen::onHistoryDataLoad(const LedgerInfo& row) {
  // Only the page that the book wants next is fetched. If it waits for index 3, a row that still
  // asks for 2 is ignored.
  if (!_allowance || row.HistoryIndex() != m_book.NextHistoryIndex()) return;
  Log::Info(QStringLiteral("onHistoryDataLoad %1").arg(row.HistoryIndex()));
  // A page already fetched answers at once, from inside the list's placing of its rows: every answer waits for the
  // next frame, when the list can take new rows.
  _allowance->getHistory(row.HistoryIndex(), {this, [this](int index, const HistoryDataPtr& page) {
                                                FrameLoop::Instance().NextFrame(
                                                    this, [this, index, page] { OnHistoryDataLoaded(index, page); });
                                              }});
}

void LedgerScreen::OnHistoryDataLoaded(int index, const HistoryDataPtr& page) {
  // Tested again because the answer comes at least a frame after the request: by then the child
  // may have been dropped or the book may want another page.
  if (!page || !_allowance || index != m_book.NextHistoryIndex()) return;
  Log::Info(QStringLiteral("onHistoryDataLoaded %1   %2   %3")
                .arg(index)
                .arg(page->DateStart.ToShortMonthDayString(), page->DateEnd.ToShortMonthDayString()));
  if (page->IsValid()) {
    // The account is read now and not at the time of the request, so a page asked for before a
    // switch is inserted for the account chosen at this moment.
    m_book.InsertPage(index, *page, *_allowance, GetSelectedAccountPK());
    ApplyFilter();
  } else if (page->IsError()) {
    m_book.PageFailed(index);
    // Noted before the list is filled again, as the place from which OnScrolled measures. A page
    // that is neither valid nor an error changes nothing.
    m_failedAt = LedgerScroll->ScrollOffsetFixed();
    ApplyFilter();
  }
}

void LedgerScreen::OnScrolled() {
  // Moves of less than 1 do not count as scrolling. After a failure at 500, an offset of 500.6 is
  // ignored, while 501 lets the book ask again.
  if (!m_failedAt || std::abs(LedgerScroll->ScrollOffsetFixed() - *m_failedAt) < 1) return;
  // Cleared before the list is updated, so that a scroll signal raised by the update would return
  // at the test above.
  m_failedAt.reset();
  m_book.Scrolled();
  LedgerScroll->UpdateContent();
}

// The argument is ignored, so news about another child drops the data too. Nothing is fetched
// here: the next filtering or row action that finds no child starts the load.
void LedgerScreen::CheckUpdateView(int) {
  if (!LoadingData()) ClearViewData();
}

void LedgerScreen::RefreshedProfile() {
  if (!LoadingData()) ClearViewData();
}

void LedgerScreen::UpdateFilterControls() {
  const LocalDataKeeper& device = LocalDataKeeper::Instance();
  HideUnapprovedToggle->Set(device.LedgerHideUnapproved(), false);
  HideIgnoredToggle->Set(device.LedgerHideIgnored(), false);
  HideNotDoneToggle->Set(device.LedgerHideNotDone(), false);
  AllKeywordsToggle->Set(device.LedgerAllKeywords(), false);
  UpdateInfoSourceOptionsControls();
}

// While unapproved entries are hidden, the other two options are greyed and cannot be switched.
// Their values are left alone, so they return as they were.
void LedgerScreen::UpdateInfoSourceOptionsControls() {
  const bool greyed = HideUnapprovedToggle->IsOn();
  for (QQuickItem* fader : {HideIgnoredFader, HideNotDoneFader}) {
    fader->setOpacity(greyed ? 0.7 : 1);
    fader->setEnabled(!greyed);
  }
}

// Serves three toggles and stores the values of all three, whichever one changed. They must be
// stored before the reload, because the filter reads them from the store.
void LedgerScreen::OnInfoSourceOptionsChanged() {
  LocalDataKeeper& device = LocalDataKeeper::Instance();
  device.SetLedgerHideUnapproved(HideUnapprovedToggle->IsOn());
  device.SetLedgerHideIgnored(HideIgnoredToggle->IsOn());
  device.SetLedgerHideNotDone(HideNotDoneToggle->IsOn());
  UpdateInfoSourceOptionsControls();
  LoadSelectedAccount();
}

void LedgerScreen::OnOptionsToggleChanged() {
  LocalDataKeeper::Instance().SetLedgerAllKeywords(AllKeywordsToggle->IsOn());
  ApplyFilter();
}

void LedgerScreen::OnFilterShadeTapped() { ClosePopup(); }

namespace {

void ShowNotice(const char* title, const char* text, DontShowAgainKey key) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = Tr(title);
  alert->Text = Tr(text);
  alert->DontShowAgainKey = static_cast<int>(key);
  ScreenManager::Instance().ShowAlert(alert);
}

}  // namespace

void LedgerScreen::PopupMenuEvent(const LedgerInfo& row, const QRectF& screenRect) {
  if (!_allowance) return LoadView(false);
  if (!row.IsLiveData()) {
    return ShowNotice("LEDGER_SCREEN_ARCHIVED_TITLE", "LEDGER_SCREEN_ARCHIVED_MESSAGE",
                      DontShowAgainKey::LEDGER_ARCHIVED_ITEM);
  }
  // This notice has the same key as the general one for rows that cannot be edited, so a choice
  // not to see it again covers both.
  if (row.IsAutoTransfer()) {
    return ShowNotice("LEDGER_SCREEN_UNEDITABLE_TITLE", "LEDGER_SCREEN_AUTOTRANSFER_MESSAGE",
                      DontShowAgainKey::LEDGER_UNEDITABLE_ITEM);
  }
  const LedgerInfo::MenuOptions options = row.GetMenuOptions();
  if (!options.show()) {
    return ShowNotice("LEDGER_SCREEN_UNEDITABLE_TITLE", "LEDGER_SCREEN_UNEDITABLE_MESSAGE",
                      DontShowAgainKey::LEDGER_UNEDITABLE_ITEM);
  }
  // The row comes as a plain reference, and a rebuild of the book may release it while the menu is
  // open. The menu therefore shares ownership of the visible record, or gets a copy if the record
  // is no longer in the list.
  const auto held =
      std::ranges::find_if(m_listVisibleLedgerInfos, [&row](const LedgerInfoPtr& r) { return r.get() == &row; });
  auto settings = std::make_shared<LedgerPopupMenuScreenSettings>();
  settings->Info = held != m_listVisibleLedgerInfos.end() ? *held : std::make_shared<LedgerInfo>(row);
  settings->ScreenRect = screenRect;
  const auto action = [this](void (LedgerScreen::*member)(const LedgerInfo&)) {
    return Callback<const LedgerInfo&>{this, [this, member](const LedgerInfo& r) { (this->*member)(r); }};
  };
  // An action left unset here hides its button in the menu.
  if (options.edit) settings->EditAction = action(&LedgerScreen::OnEditAction);
  if (options.approve) settings->ApproveAction = action(&LedgerScreen::OnApproveAction);
  if (options.unapprove) settings->UnapproveAction = action(&LedgerScreen::OnUnapproveAction);
  if (options.del) settings->DeleteAction = action(&LedgerScreen::OnDeleteAction);
  Screens().ShowScreenFullScreen(PanelScreens::LedgerPopupMenu, ShowType::Over, false, settings);
}

void LedgerScreen::WithPermission(std::function<void()> action) {
  Screens().DoWithPermission({this,
                              [this, action] {
                                // The child may be dropped while the passcode is being entered.
                                // The view is then loaded again and the action is not run, so the
                                // user has to choose it once more.
                                if (!_allowance) return LoadView(false);
                                action();
                              }},
                             {}, {}, -1, true);
}

void LedgerScreen::OnEditAction(const LedgerInfo& row) {
  const auto entry = std::dynamic_pointer_cast<const AllowanceEvent>(row.EventItem());
  // The row is captured by value, since the reference may not last until permission is given.
  // `entry` is null for an event that is not an AllowanceEvent, and then nothing happens.
  WithPermission([this, entry, copy = row] {
    if (!entry) return;
    if (entry->IsValueAdjustment()) return EditEventAmount(*entry);
    if (entry->IsAllowancePayment()) ApproveAllowancePayment(copy);
  });
}

void LedgerScreen::OnApproveAction(const LedgerInfo& row) {
  WithPermission([this, copy = row] {
    if (const ChoreEvent* chore = copy.AsChoreEvent()) return ApproveChoreEvent(*chore);
    if (const AllowanceEvent* entry = copy.AsAllowanceEvent(); entry && entry->IsAllowancePayment())
      ApproveAllowancePayment(copy);
  });
}

void LedgerScreen::OnUnapproveAction(const LedgerInfo& row) {
  WithPermission([this, copy = row] {
    // With unapproved entries hidden, the row would vanish from the list as soon as it is
    // unapproved, so the user is warned first.
    if (!LocalDataKeeper::Instance().LedgerHideUnapproved()) return UnapproveLedgerInfo(copy);
    auto alert = std::make_shared<AlertScreenSettings>();
    alert->Title = Tr("COMMON_UNAPPROVE");
    alert->Text = Tr("LEDGER_SCREEN_UNAPPROVE_PAYMENT_WARNING");
    alert->DontShowAgainKey = static_cast<int>(DontShowAgainKey::LEDGER_UNAPPROVE_PAYMENT);
    alert->AcceptAction = {this, [this, copy] { UnapproveLedgerInfo(copy); }};
    Screens().ShowAlert(alert);
  });
}

void LedgerScreen::OnDeleteAction(const LedgerInfo& row) {
  const auto entry = std::dynamic_pointer_cast<const AllowanceEvent>(row.EventItem());
  WithPermission([this, entry] {
    // Only value adjustments are deleted; for another kind of row the call ends without a message.
    if (entry && entry->IsValueAdjustment()) DeleteAllowanceEvent(*entry);
  });
}

void LedgerScreen::ApproveChoreEvent(const ChoreEvent& chore) {
  EventsApprovalDetails details;
  details.SetApproveChoreEvents({chore.pk});
  Send(details);
}

void LedgerScreen::ApproveAllowancePayment(const LedgerInfo& row) {
  const AllowanceEvent* entry = row.AsAllowanceEvent();
  if (!entry) return;
  const ChoreShare share = ShareOfChores(row.choreEvents);
  auto settings = std::make_shared<ApprovePartialAllowanceScreenSettings>();
  settings->value = entry->valueDV;
  settings->whole = entry->wholeDV;
  settings->donechores = share.doneChores;
  settings->totalchores = share.totalChores;
  settings->donepoints = share.donePoints;
  settings->totalpoints = share.totalPoints;
  settings->approved = entry->IsApproved();
  settings->useeditlanguage = true;
  // The static cast relies on the null test at the top, which has shown that the event is an
  // AllowanceEvent.
  const auto event = std::static_pointer_cast<const AllowanceEvent>(row.EventItem());
  const LedgerInfo copy = row;
  settings->ResultAction = {this, [this, event, copy](const Decimal& result) {
                              // The result decides between two requests: 3 approves the payment
                              // with the amount 3, while 0 or less unapproves it. No description
                              // is passed, so none is sent.
                              if (result > 0) return ApproveValueEvent(*event, result, std::nullopt);
                              UnapproveLedgerInfo(copy);
                            }};
  Screens().ShowScreenFullScreen(PanelScreens::ApprovePartialAllowance, ShowType::Over, false, settings);
}

void LedgerScreen::EditEventAmount(const AllowanceEvent& event) {
  auto settings = std::make_shared<LedgerAllowanceEventEditorScreenSettings>();
  // The event is copied because the editor answers long after the caller's reference may have
  // ended. The settings and the callback share this one copy.
  const auto entry = std::make_shared<const AllowanceEvent>(event);
  settings->Allowance_Event = entry;
  settings->ResultAction = {this, [this, entry](bool ok, const Decimal& amount, const QString& description) {
                              if (ok) ApproveValueEvent(*entry, amount, description);
                            }};
  Screens().ShowScreenFullScreen(PanelScreens::AllowanceEventEdit, ShowType::Over, false, settings);
}

void LedgerScreen::ApproveValueEvent(const AllowanceEvent& event, const Decimal& value,
                                     const std::optional<QString>& description) {
  EventsApprovalDetails details;
  details.SetApproveValueEvents({{event.pk, value}});
  OrderedMap<int, QString> descriptions;
  // A missing description adds nothing to the request, whereas an empty one is sent as the entry's
  // new text.
  if (description) descriptions.Set(event.pk, *description);
  details.SetUpdateDescriptions(descriptions);
  Send(details);
}

// The pk goes into the list of its own kind and the other list stays empty: a chore row with pk 12
// sends {} and {12}. Rows of other kinds send nothing.
void LedgerScreen::UnapproveLedgerInfo(const LedgerInfo& row) {
  if (!row.IsAllowanceEvent() && !row.IsChoreEvent()) return;
  EventsApprovalDetails details;
  details.SetUnapproveEvents(row.IsAllowanceEvent() ? std::vector<int>{row.EventPK()} : std::vector<int>{});
  details.SetUnapproveChoreEvents(row.IsChoreEvent() ? std::vector<int>{row.EventPK()} : std::vector<int>{});
  Send(details);
}

void LedgerScreen::DeleteAllowanceEvent(const AllowanceEvent& event) {
  auto confirm = std::make_shared<AlertConfirmationScreenSettings>();
  confirm->Title = Tr("LEDGER_SCREEN_DELETE_ENTRY_TITLE");
  confirm->Info = Tr("LEDGER_SCREEN_DELETE_ENTRY_INFO");
  confirm->Question = Tr("LEDGER_SCREEN_DELETE_ENTRY_QUESTION");
  // The callback keeps just the number, so it does not depend on the event still existing when the
  // user confirms.
  const int pk = event.pk;
  confirm->ConfirmAction = {this, [this, pk] {
                              if (!_allowance) return LoadView(false);
                              Screens().ShowLoadingScreen();
                              Allowances().DeleteAllowanceEvent(
                                  *_allowance, pk, {this, [this] { Succeeded(); }},
                                  {this, [this](const ErrorResponsePtr& error) { Failed(error); }});
                            }};
  Screens().ShowAlert(confirm);
}

void LedgerScreen::Send(const EventsApprovalDetails& details) {
  if (!_allowance) return LoadView(false);
  Screens().ShowLoadingScreen();
  Allowances().ApproveEvents(*_allowance, details, false, {this, [this] { Succeeded(); }},
                             {this, [this](const ErrorResponsePtr& error) { Failed(error); }});
}

// Takes the child afresh from the manager, which also works if an update signal dropped the old
// object during the request. CreateView keeps the chosen account, and the rows follow on the next
// frame.
void LedgerScreen::Succeeded() {
  SetViewData();
  CreateView();
  Screens().HideLoadingScreen();
}

void LedgerScreen::Failed(const ErrorResponsePtr& error) {
  // Taken down before the alert is shown. A null error gives an alert with the title and no text.
  Screens().HideLoadingScreen();
  ShowErrorMessage(error ? error->GetErrorMessage() : QString());
}

void LedgerScreen::ShowErrorMessage(const QString& text) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = Tr("COMMON_SAVING_CHANGES_FAILED");
  alert->Text = text;
  Screens().ShowAlert(alert);
}

// The visible and hidden counts choose the hints. With rows in sight the two filter controls are
// explained; with 0 visible and 1 hidden the singular text is used, with 7 hidden the plural with
// that number; with neither, the list is described as empty.
std::vector<HelpInfo> LedgerScreen::GetHelpInfos() {
  std::vector<HelpInfo> help{
      HelpInfo::Make(SelectAccount, Tr("LEDGER_SCREEN_HELP_SELECT_ACCOUNT"), HelpInfoType::ARROW_UP)};
  if (m_visible_count > 0) {
    help.push_back(HelpInfo::Make(FilterButton, Tr("LEDGER_SCREEN_HELP_FILTER"), HelpInfoType::ARROW_UP));
    help.push_back(HelpInfo::Make(FilterKeywords, Tr("LEDGER_SCREEN_HELP_KEYWORD_FILTER"), HelpInfoType::ARROW_UP));
  } else if (m_hidden_count > 0) {
    help.push_back(HelpInfo::Make(FilterButton,
                                  m_hidden_count == 1 ? Tr("LEDGER_SCREEN_HELP_ALL_HIDDEN_SINGULAR")
                                                      : Tr("LEDGER_SCREEN_HELP_ALL_HIDDEN_PLURAL", m_hidden_count),
                                  HelpInfoType::ARROW_UP));
  } else {
    help.push_back(HelpInfo::Make(LedgerScroll, Tr("LEDGER_SCREEN_HELP_EMPTY"), HelpInfoType::ARROW_DOWN));
  }
  return help;
}

}  // namespace kelvo
