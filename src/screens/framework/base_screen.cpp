/*
 * Carries a screen through its life: set up once, loaded and localized as it shows, asked before
 * it is left, and unsubscribed when popped. Derived screens fill in the hooks, while this code
 * keeps their order and the flags for loading, failure and visibility. LoadView is the centre of
 * it, choosing between data the view has, data the app has, and a request.
 */
#include "screens/framework/base_screen.h"

#include "controls/fields/tq_rich_input_field.h"
#include "controls/templates.h"
#include "controls/toggles/toggle.h"
#include "controls/ui_set_extensions.h"
#include "core/allowances_manager.h"
#include "core/chore_definitions_manager.h"
#include "core/profile_manager.h"
#include "core/start_up_flow.h"
#include "platform/log.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/framework/web_view_panel.h"
#include "service/auth_manager.h"

namespace kelvo {

BaseScreen::BaseScreen(QQuickItem* parent) : NavigationChildPanel(parent) {}

BaseScreen::~BaseScreen() = default;

// Subscriptions come first, then Init, then the settings, so Setup can rely on what Init prepared.
// OnStart waits for the next frame, after the caller has finished.
void BaseScreen::InitScreen(const ScreenSettingsPtr& settings) {
  connect(&Screens(), &ScreenManager::LanguageChangedEvent, this, &BaseScreen::OnLanguageChangeEvent);
  connect(&TextTable::Instance(), &TextTable::LanguageChanged, this, &BaseScreen::titleChanged);
  SubscribeEvents();
  Init();
  Setup(settings);
  FrameLoop::Instance().NextFrame(this, [this] { OnStart(); });
}

void BaseScreen::LoadView(bool background) {
  if (ViewHasData()) {
    // A view that already holds its data is built once; later shows find the flag set and leave it
    // alone.
    if (!std::exchange(_isViewCreated, true)) CreateView();
    return;
  }
  if (AppHasDataForView()) {
    SetViewData();
    // Set before CreateView, so a nested LoadView that finds the data does not build the view a
    // second time.
    _isViewCreated = true;
    CreateView();
    return;
  }
  // One request at a time: a screen shown again while its data is on the way waits for that answer.
  if (m_bLoadingData) return;
  // Must be set before LoadData, which may answer within the call as the default one does. Set
  // afterwards, it would stay true and block later loads.
  m_bLoadingData = true;
  LoadData(background, {this, [this](bool loaded) {
                          m_bLoadingData = false;
                          m_loadFailed = !loaded;
                          if (!loaded) return;
                          SetViewData();
                          _isViewCreated = true;
                          CreateView();
                        }});
}

void BaseScreen::LoadData(bool, Callback<bool> callback) { callback(true); }

// Makes the success answer for a LoadData request. The loading screen is hidden only for a
// foreground load, and before the view is built.
Callback<> BaseScreen::LoadSucceeded(bool background, Callback<bool> loaded) {
  return {this, [background, loaded] {
            if (!background) ScreenManager::Instance().HideLoadingScreen();
            loaded(true);
          }};
}

FailureCallback BaseScreen::LoadFailed(bool background, Callback<bool> loaded) {
  return {this, [this, background, loaded](const ErrorResponsePtr& error) {
            if (!background) ScreenManager::Instance().HideLoadingScreen();
            // Reported before the alert opens, so m_loadFailed is already set when the screen
            // shows again behind it. Accepting the alert then goes back.
            loaded(false);
            ShowError(Tr("COMMON_FETCHING_DATA_FAILED"), error, {this, [this] { BackAction(); }});
          }};
}

// A null error gets the general text. On OK, `then` runs first and the error is told last that its
// handling is finished.
void BaseScreen::ShowError(const QString& title, const ErrorResponsePtr& error, Callback<> then) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = title;
  alert->Text = error ? error->GetErrorMessage() : Tr("SETTINGS_SCREEN_GENERAL_ERROR");
  alert->AcceptAction = [error, then] {
    then();
    if (error) error->FinishedHandlingError();
  };
  ScreenManager::Instance().ShowAlert(alert);
}

// Gives null for an item that is not a screen.
BaseScreen* BaseScreen::FromTransform(QQuickItem* object) { return qobject_cast<BaseScreen*>(object); }

// An unset key, or one the text table lacks, gives an empty title.
QString BaseScreen::Title() const {
  return _title_string_id.isEmpty() || !TextTable::Instance().Has(_title_string_id) ? QString() : Tr(_title_string_id);
}

void BaseScreen::SetTitleStringId(const QString& key) {
  if (_title_string_id == key) return;
  _title_string_id = key;
  emit titleChanged();
}

// Answers at once when nothing has changed. Otherwise Yes saves and No drops the edits, and
// canLeave hears the result only after the question is answered.
void BaseScreen::RequestLeaveScreen(Callback<bool> canLeave) {
  if (!ChangesMade()) return canLeave(true);
  auto question = std::make_shared<AlertConfirmationScreenSettings>();
  question->Title = Tr("COMMON_SAVE_CHANGES");
  question->Question = Tr("COMMON_SAVE_CHANGES_QUESTION");
  question->ConfirmAction = {this, [this, canLeave] {
                               // The analyzer loses the captured this of a nested lambda and takes it for null.
                               // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
                               SaveChanges({this, [this, canLeave] {
                                              if (ChangesMade()) {
                                                Log::Info(
                                                    "If the changes were saved, then the overridden SaveChanges "
                                                    "function should have set it to false");
                                              }
                                              // A save that leaves ChangesMade true answers false,
                                              // so the screen stays open with its edits. An
                                              // override of SaveChanges must therefore clear the
                                              // changes before it calls back.
                                              canLeave(!ChangesMade());
                                            }});
                             }};
  question->AbortAction = {this, [this, canLeave] {
                             ClearViewData();
                             canLeave(true);
                           }};
  Screens().ShowAlert(question);
}

// When leaving is refused, nothing is popped and onDone does not run.
void BaseScreen::BackAction(Callback<> onDone) {
  RequestLeaveScreen({this, [this, onDone](bool canLeave) {
                        if (canLeave) PopPanel(true, onDone);
                      }});
}

// Never calls back, so a screen that can report changes must override it; otherwise Yes would
// leave RequestLeaveScreen without an answer.
void BaseScreen::SaveChanges(Callback<>) {}

void BaseScreen::ShowAlert(const QString& title, const QString& message) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = title;
  alert->Text = message;
  Screens().ShowAlert(alert);
}

void BaseScreen::ShowWebView(const QString& address) {
  // Made on first use and kept: CloseWebView only hides it, and the next address loads into the
  // same panel.
  if (!m_webView) m_webView = Templates::Make<WebViewPanel>("Framework/WebViewPanel", this);
  m_webView->Load(QUrl(address));
}

void BaseScreen::CloseWebView() {
  if (m_webView) m_webView->setVisible(false);
}

void BaseScreen::SetObjectTitle(QQuickItem* object, const QString& text) {
  UISetExtensions::SetObjectTitle(object, text);
}

void BaseScreen::SetToggleTitle(Toggle* toggle, const QString& text) { SetObjectTitle(toggle, text); }

void BaseScreen::SetInputFieldMark(TQ_RichInputField* field, const QString& text) {
  if (field && field->Placeholder) field->SetPlaceholder(text);
}

void BaseScreen::SetButtonEnabled(QQuickItem* button, bool enabled) {
  if (button) button->setEnabled(enabled);
}

void BaseScreen::onPanelShowing() {
  SetLocalization();
  // After a failed load the screen stays as it is when it shows again, for instance once its failure alert has gone;
  // otherwise each alert would bring another request and another alert. A refresh of the visible screens still loads.
  if (!m_loadFailed) LoadView(false);
  DoPanelShowing();
  // Set after the hook, as in the handlers below, so DoPanelShowing still sees the previous state.
  m_visibilityState = ScreenVisibilityState::Showing;
}

void BaseScreen::onPanelShown() {
  DoPanelShown();
  m_visibilityState = ScreenVisibilityState::Shown;
}

void BaseScreen::onPanelHiding() {
  DoPanelHiding();
  m_visibilityState = ScreenVisibilityState::Hiding;
}

void BaseScreen::onPanelHidden() {
  DoPanelHidden();
  m_visibilityState = ScreenVisibilityState::Hidden;
}

void BaseScreen::onPanelPopped() {
  // The manager may already be gone when a panel pops, so it is reached only while an instance
  // exists.
  if (ScreenManager::HasInstance()) disconnect(&Screens(), &ScreenManager::LanguageChangedEvent, this, nullptr);
  // Comes before DoPanelPopped, so the hook can release data that the event handlers use.
  UnsubscribeEvents();
  DoPanelPopped();
  m_visibilityState = ScreenVisibilityState::Popped;
}

AuthManager& BaseScreen::AuthManagerOf() { return AuthManager::Instance(); }

AllowancesManager& BaseScreen::Allowances() { return AllowancesManager::Instance(); }

ChoreDefinitionsManager& BaseScreen::ChoreDefinitions() { return ChoreDefinitionsManager::Instance(); }

ProfileManager& BaseScreen::Profiles() { return ProfileManager::Instance(); }

ScreenManager& BaseScreen::Screens() { return ScreenManager::Instance(); }

StartUpFlow& BaseScreen::Flow() { return StartUpFlow::Instance(); }

}  // namespace kelvo
