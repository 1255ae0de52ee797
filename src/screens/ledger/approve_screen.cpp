/*
 * Shows one child's entries as rows, lets a parent decide on them and sends the decisions
 * together. CreateView builds the full row list from a copy of the current child, ApplyFilter
 * picks the visible rows from it, and a changed row only refreshes the running total. An update
 * from outside merely drops the copy, which leaves the old rows standing without data behind them.
 * Send looks for the copy first and reloads if it is gone. The filter switches and the allowance
 * option are kept in LocalDataKeeper, so they outlast the screen.
 */
#include "screens/ledger/approve_screen.h"

#include "controls/lists/pool.h"
#include "controls/tq_color.h"
#include "controls/tq_tween.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/profile_locale.h"
#include "platform/log.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/ledger/approve_item.h"

namespace kelvo {

namespace {

// Blends the two colours channel by channel: red going from 0.2 to 0.6 at p = 0.5 gives 0.4. Alpha
// isn't blended, and the result is opaque. Callers clamp p, as a value outside 0 to 1 would run
// past the two colours.
QColor Mix(const QColor& from, const QColor& to, double p) {
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * p),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * p),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * p));
}

}  // namespace

ApproveScreen::ApproveScreen(QQuickItem* parent) : BaseScreen(parent) {}

// The pool is reached by its type and not through a member, so nothing else in this class would
// empty it.
ApproveScreen::~ApproveScreen() { SceneObjectPool::Destroy(ApproveItem::ChoreSubItemType); }

void ApproveScreen::Init() {
  _navBar = NavigationBarType::Cancel;
  _showLock = true;
  _showHelp = true;
  // The popups are made here and not in the constructor, where the control pointers are still
  // null. Both use the same shade.
  m_filter = FilterPopup(Filter, FilterPanelParent, FilterPanel, FilterShade, false);
  m_options = FilterPopup(Options, OptionsPanelParent, OptionsPanel, FilterShade, true);
  m_filter.Reset();
  m_options.Reset();
  EmptyMessage->setVisible(false);
  // Blanks the texts until localization and data fill them.
  for (Label* label : {Name, ChangeText, FilterHidden, Approve, Ignore, EmptyMessage}) label->SetText({});
  ChangeBackground->setOpacity(0);
}

void ApproveScreen::SubscribeEvents() {
  m_subscriptions = {
      connect(&Allowances(), &AllowancesManager::AllowanceUpdated, this, &ApproveScreen::CheckUpdateView),
      connect(&Allowances(), &AllowancesManager::EventsUpdated, this, &ApproveScreen::CheckUpdateView),
      connect(&Profiles(), &ProfileManager::RefreshedProfile, this, &ApproveScreen::RefreshedProfile),
  };
}

void ApproveScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  // Emptied so that no dead connections are kept. SubscribeEvents then assigns a whole new list.
  m_subscriptions.clear();
}

void ApproveScreen::SetLocalization() {
  SetTitleStringId("APPROVE_SCREEN");
  // Has to be fetched before UpdateFilterText below, which fills the count into it.
  _hidden_fmt = Tr("APPROVE_SCREEN_HIDDEN");
  Approve->SetText(Tr("APPROVE_SCREEN_APPROVE"));
  Ignore->SetText(Tr("APPROVE_SCREEN_IGNORE"));
  SetButtonTitle(Apply, Tr("COMMON_APPLY"));
  SetButtonTitle(Filter, Tr("APPROVE_SCREEN_FILTER"));
  SetButtonTitle(Options, Tr("APPROVE_SCREEN_OPTIONS"));
  SetToggleTitle(HideApprovedToggle, Tr("APPROVE_SCREEN_HIDE_APPROVED"));
  SetToggleTitle(HideIgnoredToggle, Tr("APPROVE_SCREEN_HIDE_IGNORED"));
  SetToggleTitle(HideNotDoneToggle, Tr("APPROVE_SCREEN_HIDE_NOT_DONE"));
  SetToggleTitle(UsePartialAllowanceDialog, Tr("APPROVE_SCREEN_USE_PARTIAL_DIALOG"));
  SetToggleTitle(ApproveAllAllowance, Tr("APPROVE_SCREEN_APPROVE_ALL_ALLOWANCE"));
  FilterTitle->SetText(Tr("APPROVE_SCREEN_FILTER"));
  OptionsTitle->SetText(Tr("APPROVE_SCREEN_OPTIONS"));
  UpdateChangedState();
  UpdateFilterText();
  ApproveScroll->UpdateContent();
}

void ApproveScreen::OnStart() {
  connect(Apply, &Button::Clicked, this, &ApproveScreen::OnApplyClick);
  const LocalDataKeeper& device = LocalDataKeeper::Instance();
  // The switches take their stored state before their handlers are connected, so opening the
  // screen doesn't write the settings back or filter a list that isn't built yet.
  HideApprovedToggle->Set(device.ApproveHideApproved(), false);
  HideIgnoredToggle->Set(device.ApproveHideIgnored(), false);
  HideNotDoneToggle->Set(device.ApproveHideNotDone(), false);
  // 1 stands for approving the whole allowance and 0 for the partial dialog. With another stored
  // value both switches are set to off.
  const int option = device.ApproveAllowanceOption();
  ApproveAllAllowance->Set(option == 1, false);
  UsePartialAllowanceDialog->Set(option == 0, false);
  for (Toggle* toggle : {HideApprovedToggle, HideIgnoredToggle, HideNotDoneToggle})
    connect(toggle, &Toggle::onValueChanged, this, &ApproveScreen::OnFilterToggleChanged);
  for (Toggle* toggle : {UsePartialAllowanceDialog, ApproveAllAllowance})
    connect(toggle, &Toggle::onValueChanged, this, &ApproveScreen::OnApproveAllowanceOptionChanged);
  connect(Filter, &Button::Clicked, this, &ApproveScreen::OnFilterTapped);
  connect(Options, &Button::Clicked, this, &ApproveScreen::OnOptionsTapped);
  connect(FilterShade, &Button::Clicked, this, &ApproveScreen::OnFilterShadeTapped);
}

bool ApproveScreen::AppHasDataForView() const {
  const AllowancePtr child = Allowances().CurrentAllowance();
  // A child without loaded events isn't enough, since the rows are built from them.
  return child && child->IsEventsLoad;
}

void ApproveScreen::LoadData(bool background, Callback<bool> callback) {
  const AllowancePtr child = Allowances().CurrentAllowance();
  // Without a current child there is nothing to ask for, so the caller hears of the failure at
  // once.
  if (!child) return callback(false);
  // The name is already known, so it is shown before the events arrive.
  Name->SetText(child->name);
  if (!background) Screens().ShowLoadingScreen();
  Allowances().LoadEvents(child, LoadSucceeded(background, callback), LoadFailed(background, callback));
}

// Only the copy goes. The rows stay on show, and ViewHasData turns false, which is also how Send
// notices that they are out of date.
void ApproveScreen::ClearViewData() { _allowance.reset(); }

void ApproveScreen::SetViewData() {
  const AllowancePtr child = Allowances().CurrentAllowance();
  // The screen holds its own Allowance object, so clearing or replacing it leaves the manager's
  // current one in place.
  _allowance = child ? std::make_shared<Allowance>(*child) : nullptr;
}

void ApproveScreen::CreateView() {
  m_listAllApproveInfos.clear();
  // The row list is already empty here, so ApplyFilter shows the message for no entries and resets
  // the counts.
  if (!_allowance) return ApplyFilter();
  Name->SetText(_allowance->name);
  // Rows of a new building never count as equal to the old ones: the shown views take the new rows.
  m_listAllApproveInfos = BuildApproveInfos(*_allowance, ++m_build);
  // Rows report their changes to the screen. This only updates the total, so a row that has just
  // been approved stays visible until the filter next runs, even when approved rows are hidden.
  for (const ApproveInfoPtr& row : m_listAllApproveInfos)
    row->onChangedCallback = {this, [this](const ApproveInfo&) { OnItemChanged(); }};
  ApplyFilter();
}

void ApproveScreen::ApplyFilter() {
  // The filter reads the stored settings, not the switches, so OnFilterToggleChanged has to save
  // before it calls this.
  const LocalDataKeeper& device = LocalDataKeeper::Instance();
  const bool hideApproved = device.ApproveHideApproved();
  const bool hideIgnored = device.ApproveHideIgnored();
  const bool hideNotDone = device.ApproveHideNotDone();
  m_listVisibleApproveInfos.clear();
  for (const ApproveInfoPtr& row : m_listAllApproveInfos) {
    // One matching reason is enough to hide a row.
    if ((hideApproved && row->isApproved()) || (hideIgnored && row->isIgnored()) ||
        (hideNotDone && row->IsChoreEventThatsNotDone()))
      continue;
    m_listVisibleApproveInfos.push_back(row);
  }
  // Has to be set before UpdateFilterText, which subtracts it from the full count.
  m_visible_count = static_cast<int>(m_listVisibleApproveInfos.size());
  UpdateFilterText();
  const bool any = m_visible_count > 0;
  Approve->setVisible(any);
  Ignore->setVisible(any);
  if (any) {
    EmptyMessage->setVisible(false);
  } else {
    // An empty full list means there is nothing to decide. Otherwise the filter has hidden every
    // row, and the message says so.
    EmptyMessage->SetText(
        Tr(m_listAllApproveInfos.empty() ? "APPROVE_SCREEN_NOTHING" : "APPROVE_SCREEN_EVERYTHING_FILTERED"));
    EmptyMessage->setVisible(true);
  }
  ApproveScroll->SetupData({m_listVisibleApproveInfos.begin(), m_listVisibleApproveInfos.end()});
  UpdateChangedState();
}

void ApproveScreen::UpdateFilterText() {
  // With 10 rows of which 7 are visible, 3 are hidden. Before the first CreateView both counts are
  // 0 and the label stays out of sight.
  m_hidden_count = static_cast<int>(m_listAllApproveInfos.size()) - m_visible_count;
  FilterHidden->SetText(FillPlaceholders(_hidden_fmt, {QString::number(m_hidden_count)}));
  FilterHidden->setVisible(m_hidden_count > 0);
}

// Every row counts, hidden ones too: Apply sends them all.
void ApproveScreen::UpdateChangedState() {
  const ApprovalChanges changes = ChangesOf(m_listAllApproveInfos);
  // The flag decides and not the total, so a total of zero doesn't by itself mark the screen as
  // unchanged.
  SetChangesMade(changes.any);
  UpdateFlashTotal(Tr("APPROVE_SCREEN_CHANGE", ProfileLocale::AsCurrency(changes.total)));
}

void ApproveScreen::UpdateFlashTotal(const QString& text) {
  // An unchanged text doesn't flash, so refreshes that leave the total alone go unnoticed.
  if (ChangeText->Text() == text) return;
  ChangeText->SetText(text);
  // A flash still running is dropped first, or two would write the same opacity and colour.
  TQTween::RemoveAll(this);
  TQTween::Tween(this, 0.1, 0.05)
      .EaseFunc(TQTween::Ease::linear)
      .OnUpdate([this](double p) {
        ChangeBackground->setOpacity(p);
        ChangeText->SetColor(Mix(TQColor::TextDark, TQColor::TextLight, std::clamp(p, 0.0, 1.0)));
      })
      .OnComplete([this] {
        // The second half runs the first backwards and ends with a clear background and dark text.
        TQTween::Tween(this, 0.05, 0.05).EaseFunc(TQTween::Ease::linear).OnUpdate([this](double p) {
          ChangeBackground->setOpacity(1 - p);
          ChangeText->SetColor(Mix(TQColor::TextLight, TQColor::TextDark, std::clamp(p, 0.0, 1.0)));
        });
      });
}

void ApproveScreen::OnFilterToggleChanged() {
  LocalDataKeeper& device = LocalDataKeeper::Instance();
  device.SetApproveHideApproved(HideApprovedToggle->IsOn());
  device.SetApproveHideIgnored(HideIgnoredToggle->IsOn());
  device.SetApproveHideNotDone(HideNotDoneToggle->IsOn());
  ApplyFilter();
}

void ApproveScreen::OnApproveAllowanceOptionChanged(bool on) {
  // The switch going off is ignored, so a change from one option to the other is saved by the one
  // going on, in the 0 and 1 that OnStart reads.
  if (!on) return;
  LocalDataKeeper::Instance().SetApproveAllowanceOption(UsePartialAllowanceDialog->IsOn() ? 0 : 1);
  if (m_options.IsOpen()) m_options.Close();
}

void ApproveScreen::OnFilterShadeTapped() { ClosePopup(); }

bool ApproveScreen::ClosePopup() {
  // Both calls run before the results are joined. Written as one expression, || would skip the
  // second whenever the first returned true.
  const bool filter = m_filter.CloseIfOpen();
  const bool options = m_options.CloseIfOpen();
  return filter || options;
}

void ApproveScreen::CheckUpdateView(int allowancePk) {
  // A load in progress will bring new data anyway, so its signals don't clear anything.
  if (LoadingData()) return;
  // Updates for another child are ignored as long as this screen holds one.
  if (!_allowance || allowancePk == _allowance->allowancepk) ClearViewData();
}

void ApproveScreen::RefreshedProfile() {
  if (!LoadingData()) ClearViewData();
}

void ApproveScreen::OnApplyClick() {
  SaveChanges({this, [this] { PopPanel(true); }});
}

void ApproveScreen::SaveChanges(Callback<> onSaved) {
  // While a send is under way, a second one is turned away without calling onSaved. Both replies
  // clear the flag.
  if (m_sending) return;
  Screens().DoWithPermission({this, [this, onSaved] { Send(onSaved); }}, {}, {}, -1, true);
}

void ApproveScreen::Send(Callback<> onSaved) {
  // The child changed since the rows were built: they are built again first, without the decisions made on the old
  // ones, rather than sending decisions about entries that may have moved on. The parent is told why the ticks went.
  if (!_allowance) {
    LoadView(false);
    auto alert = std::make_shared<AlertScreenSettings>();
    alert->Title = Tr("COMMON_ALERT");
    alert->Text = Tr("APPROVE_SCREEN_LIST_CHANGED");
    Screens().ShowAlert(alert);
    return;
  }
  m_sending = true;
  Screens().ShowLoadingScreen();
  // Built from the full list, so decisions on rows hidden by the filter are sent too.
  const EventsApprovalDetails details = ApprovalDetailsFor(m_listAllApproveInfos);
  Allowances().ApproveEvents(*_allowance, details, true,
                             {this,
                              [this, onSaved] {
                                m_sending = false;
                                SetChangesMade(false);
                                // The copy is renewed before CreateView, which would show an empty
                                // list if an update signal had cleared it during the send.
                                SetViewData();
                                CreateView();
                                Screens().HideLoadingScreen();
                                // Comes last, since for Apply it closes the panel, and the screen
                                // has to be finished with its own work by then.
                                onSaved();
                              }},
                             {this, [this](const ErrorResponsePtr& error) {
                                // The rows aren't touched on failure, so the decisions stay and
                                // Apply can be pressed again.
                                m_sending = false;
                                Screens().HideLoadingScreen();
                                auto alert = std::make_shared<AlertScreenSettings>();
                                alert->Title = Tr("COMMON_SAVING_CHANGES_FAILED");
                                alert->Text = error ? error->GetErrorMessage() : QString();
                                // The lambda holds the error by shared pointer, so it lives until
                                // the alert is accepted. A null error gives an empty text and no
                                // further action.
                                alert->AcceptAction = [error] {
                                  if (error) error->FinishedHandlingError();
                                };
                                Screens().ShowAlert(alert);
                              }});
}

std::vector<HelpInfo> ApproveScreen::GetHelpInfos() {
  std::vector<HelpInfo> help;
  if (m_visible_count > 0) {
    help.push_back(HelpInfo::Make(Filter, Tr("APPROVE_SCREEN_HELP_FILTER"), HelpInfoType::ARROW_UP));
    // Null when no row item is at hand or it is of another type. The two tips that point into a
    // row are then left out.
    if (auto* row = qobject_cast<ApproveItem*>(ApproveScroll->GetFirstVisibleItem())) {
      help.push_back(
          HelpInfo::Make(row->Approve, Tr("APPROVE_SCREEN_HELP_APPROVE"), HelpInfoType::ARROW_DOWN).WhitenImages());
      help.push_back(
          HelpInfo::Make(row->Ignore, Tr("APPROVE_SCREEN_HELP_IGNORE"), HelpInfoType::ARROW_DOWN).WhitenImages());
    }
    help.push_back(HelpInfo::Make(Apply, Tr("COMMON_HELP_SAVE"), HelpInfoType::ARROW_DOWN));
  } else if (m_hidden_count > 0) {
    // Every row is hidden, so the help points at the filter, with separate wording for a single
    // hidden row.
    help.push_back(HelpInfo::Make(Filter,
                                  m_hidden_count == 1 ? Tr("APPROVE_SCREEN_HELP_ALL_HIDDEN_SINGULAR")
                                                      : Tr("APPROVE_SCREEN_HELP_ALL_HIDDEN_PLURAL", m_hidden_count),
                                  HelpInfoType::ARROW_UP));
  } else {
    help.push_back(HelpInfo::Make(ApproveScroll, Tr("APPROVE_SCREEN_HELP_EMPTY"), HelpInfoType::ARROW_DOWN));
  }
  help.push_back(HelpInfo::MakeWebHelpLinks(this, Tr("APPROVE_SCREEN_MORE_HELP_LINKS")));
  return help;
}

}  // namespace kelvo
