/*
 * Runs the feedback flow: a question about the user's mood, a page that offers to rate the app or
 * write, and a form that sends a message. The button handlers pass the mood along as the context
 * in FeedbackScreenSettings, which the form's Setup stores and BuildFeedbackText writes into the
 * text. Sending, whether from the button or on leaving the form, ends in SendConfirmed, which
 * checks the fields, calls the server and reports the outcome in an alert. The question page also
 * remembers a wish not to be shown unprompted again.
 */
#include "screens/settings/feedback_screens.h"

#include <QSysInfo>
#include <QTimeZone>

#include "core/application_controller.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/locale.h"
#include "model/string_ext.h"
#include "model/user_profile.h"
#include "platform/clock.h"
#include "platform/screen_metrics.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/app_links.h"
#include "screens/settings/settings_common.h"
#include "service/allowance_server.h"

namespace kelvo {
namespace {

// ShouldShowScreen reads this key and DoPanelHiding writes it, so both must use the same one.
constexpr auto kFeedbackKey = static_cast<int>(DontShowAgainKey::FEEDBACK_QUESTION);

// Shared by the question and rating pages. The context travels in the settings object, and the
// form reads it in Setup.
void OpenSendMessage(FeedbackScreenSettings::ContextType context) {
  auto settings = std::make_shared<FeedbackScreenSettings>();
  settings->Context = context;
  ScreenManager::Instance().ShowScreenOnMainPanel(PanelScreens::FeedbackSendMessage, ShowType::Right, true, settings);
}

// These words go into the message itself, so they stay in English whatever language the app shows.
// A context without a case, such as UNKNOWN, gives "Unknown".
QString Mood(FeedbackScreenSettings::ContextType context) {
  using Context = FeedbackScreenSettings::ContextType;
  switch (context) {
    case Context::ILIKEIT: return "I like it";
    case Context::QUESTION: return "Question";
    case Context::NOTHAPPY: return "Not happy";
    default: return "Unknown";
  }
}

}  // namespace

FeedbackQuestionScreen::FeedbackQuestionScreen(QQuickItem* parent) : BaseScreen(parent) {}

bool FeedbackQuestionScreen::ShouldShowScreen() { return !LocalDataKeeper::Instance().HasDontShowKey(kFeedbackKey); }

void FeedbackQuestionScreen::Init() {
  _navBar = NavigationBarType::None;
  _showLock = false;
  _showHelp = false;
}

void FeedbackQuestionScreen::OnStart() {
  connect(LikeThisApp, &Button::Clicked, this, &FeedbackQuestionScreen::PressedLikeThisApp);
  connect(HaveAQuestion, &Button::Clicked, this, &FeedbackQuestionScreen::PressedHaveAQuestion);
  connect(NotHappy, &Button::Clicked, this, &FeedbackQuestionScreen::PressedNotHappy);
  connect(BackButton, &Button::Clicked, this, &FeedbackQuestionScreen::PressedCancel);
}

void FeedbackQuestionScreen::SetLocalization() {
  SetTitleStringId("FEEDBACK_SCREEN");
  HowDoYouFeel->SetText(Tr("FEEDBACK_SCREEN_HOW_DO_YOU_FEEL"));
  SetButtonTitle(LikeThisApp, Tr("FEEDBACK_SCREEN_I_LIKE_THIS_APP"));
  SetButtonTitle(HaveAQuestion, Tr("FEEDBACK_SCREEN_I_HAVE_A_QUESTION"));
  SetButtonTitle(NotHappy, Tr("FEEDBACK_SCREEN_IM_NOT_HAPPY"));
  SetButtonTitle(BackButton, Tr("COMMON_BACK"));
  SetToggleTitle(DontShowAgain, Tr("ALERT_SCREEN_DONT_SHOW_AGAIN"));
}

// Only records the choice and leaves the change to the next frame, where UpdateUnpromptedUI
// applies it.
void FeedbackQuestionScreen::ShowUnpromptedUI(bool unprompted) {
  m_bShowUnpromptedUI = unprompted;
  m_bUpdateUnpromptedUI = true;
  m_update = FrameLoop::Instance().NextFrame(this, [this] { UpdateUnpromptedUI(); });
}

void FeedbackQuestionScreen::DoPanelShowing() {
  // Asks for the panel to be brought up to date on each showing, even if ShowUnpromptedUI was not
  // called; the last choice then still holds.
  m_bUpdateUnpromptedUI = true;
  m_update = FrameLoop::Instance().NextFrame(this, [this] { UpdateUnpromptedUI(); });
}

void FeedbackQuestionScreen::UpdateUnpromptedUI() {
  // Takes the request and clears it in one step, so a second call without a new request does
  // nothing.
  if (!std::exchange(m_bUpdateUnpromptedUI, false)) return;
  InterruptPanel->setEnabled(m_bShowUnpromptedUI);
  // Opacity hides the panel without removing it from the layout, and disabling it keeps the unseen
  // toggle from taking taps.
  InterruptPanel->setOpacity(m_bShowUnpromptedUI ? 1 : 0);
}

void FeedbackQuestionScreen::DoPanelHiding() {
  // The toggle is read only as the page goes away, so the user can change their mind until then.
  // It counts only while the panel is enabled, that is, when the page came up unprompted.
  if (InterruptPanel->isEnabled() && DontShowAgain->IsOn()) LocalDataKeeper::Instance().SetDontShowKey(kFeedbackKey);
}

void FeedbackQuestionScreen::PressedLikeThisApp() {
  Screens().ShowScreenOnMainPanel(PanelScreens::FeedbackRateOrShare, ShowType::Right, true);
}

void FeedbackQuestionScreen::PressedHaveAQuestion() { OpenSendMessage(FeedbackScreenSettings::ContextType::QUESTION); }

void FeedbackQuestionScreen::PressedNotHappy() { OpenSendMessage(FeedbackScreenSettings::ContextType::NOTHAPPY); }

void FeedbackQuestionScreen::PressedCancel() { Screens().ShowTabScreen(PanelScreens::Allowances); }

void FeedbackQuestionScreen::BackAction(Callback<> onDone) {
  // Going back does the same as the page's own back button: it leads to the Allowances tab, and
  // onDone follows at once.
  PressedCancel();
  onDone();
}

FeedbackRateOrShareScreen::FeedbackRateOrShareScreen(QQuickItem* parent) : BaseScreen(parent) {}

void FeedbackRateOrShareScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = false;
  _showHelp = false;
}

void FeedbackRateOrShareScreen::OnStart() {
  connect(RateTheApp, &Button::Clicked, this, &FeedbackRateOrShareScreen::PressedRateTheApp);
  connect(WriteToUs, &Button::Clicked, this, &FeedbackRateOrShareScreen::PressedWriteToUs);
}

void FeedbackRateOrShareScreen::SetLocalization() {
  SetTitleStringId("FEEDBACK_SCREEN");
  WeAreHappy->SetText(Tr("FEEDBACK_SCREEN_WE_ARE_HAPPY"));
  PleaseShare->SetText(Tr("FEEDBACK_SCREEN_RATE_IN_GOOGLE_PLAY"));
  SetButtonTitle(RateTheApp, Tr("FEEDBACK_SCREEN_RATE_THE_APP"));
  SetButtonTitle(WriteToUs, Tr("FEEDBACK_SCREEN_WRITE_TO_US"));
}

void FeedbackRateOrShareScreen::PressedRateTheApp() {
  AppLinks::Open(AppLinks::StorePage());
  // The app moves on to the Allowances tab without waiting for anything from the store page.
  Screens().ShowTabScreen(PanelScreens::Allowances);
}

void FeedbackRateOrShareScreen::PressedWriteToUs() { OpenSendMessage(FeedbackScreenSettings::ContextType::ILIKEIT); }

// Returns to the tab screen itself rather than one page back, and hands onDone over to run from
// there.
void FeedbackRateOrShareScreen::BackAction(Callback<> onDone) { Screens().PopToTabScreen(onDone); }

FeedbackSendMessageScreen::FeedbackSendMessageScreen(QQuickItem* parent) : BaseScreen(parent) {}

void FeedbackSendMessageScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = false;
  _showHelp = false;
}

void FeedbackSendMessageScreen::Setup(const ScreenSettingsPtr& settings) {
  // The cast gives null for missing settings or settings of another type; the mood is then UNKNOWN
  // and the back button's panel stays hidden.
  const auto feedback = std::dynamic_pointer_cast<FeedbackScreenSettings>(settings);
  m_context = feedback ? feedback->Context : ContextType::UNKNOWN;
  ButtonPanel->setVisible(feedback && feedback->ShowBackButton);
}

void FeedbackSendMessageScreen::OnStart() {
  connect(Back, &Button::Clicked, this, &FeedbackSendMessageScreen::PressedBack);
  connect(Send, &Button::Clicked, this, &FeedbackSendMessageScreen::PressedSend);
  // The form counts as changed when editing of the message ends with text in it, and as unchanged
  // again once it is emptied. The address does not count.
  connect(Message, &TQ_RichInputField::onEndEdit, this, [this] { SetChangesMade(!Message->Text().isEmpty()); });
  // The signed-in user's address is only a starting value; what the field holds at sending is what
  // is used.
  if (const UserProfilePtr profile = Profiles().CurrentUser()) Email->SetText(profile->email);
}

void FeedbackSendMessageScreen::SetLocalization() {
  SetTitleStringId("FEEDBACK_SCREEN");
  SetButtonTitle(Back, Tr("COMMON_BACK"));
  SendUsAMessage->SetText(Tr("FEEDBACK_SCREEN_SEND_US_MESSAGE"));
  SetInputFieldMark(Email, Tr("FEEDBACK_SCREEN_EMAIL"));
  SetInputFieldMark(Message, Tr("FEEDBACK_SCREEN_MESSAGE"));
  SetButtonTitle(Send, Tr("FEEDBACK_SCREEN_SEND"));
}

// Shows the address for the user to confirm and sends nothing yet. The checks on address and
// message come in SendConfirmed, which reads both fields again.
void FeedbackSendMessageScreen::PressedSend() {
  auto confirm = std::make_shared<AlertConfirmationScreenSettings>();
  confirm->Title = Tr("FEEDBACK_SCREEN_CONFIRM_EMAIL_TITLE");
  confirm->Question = Tr("FEEDBACK_SCREEN_CONFIRM_EMAIL_MESSAGE", Email->Text());
  confirm->ConfirmAction = {this, [this] { SendConfirmed(); }};
  Screens().ShowAlert(confirm);
}

QString FeedbackSendMessageScreen::BuildFeedbackText(const QString& message, ContextType context,
                                                     const UserProfile* profile) {
  QString text = message;
  // The limit counts UTF-16 units and covers the user's message alone; the facts added below come
  // on top of it.
  if (text.size() > kLongestMessage) {
    // A character written as two units is kept whole or left out.
    const bool splitsPair = text.at(kLongestMessage - 1).isHighSurrogate();
    // With a limit of 2048, a message of 3000 units is cut to 2048, but to 2047 if the unit at
    // index 2047 is the first half of a pair.
    text.truncate(splitsPair ? kLongestMessage - 1 : kLongestMessage);
  }
  const QTimeZone zone = Clock::Instance().LocalZone();
  text += "\n\n\nMood: " + Mood(context);
  text += "\nApp version: " + ApplicationController::getAppVersion();
  // The line is written even when no screen metrics exist; the model is then left empty.
  text += "\nDevice: " + (ScreenMetrics::HasInstance() ? ScreenMetrics::Instance().deviceModel : QString());
  text += "\nSystem: " + QSysInfo::prettyProductName();
  text += "\nSystem Locale: " + Locale::GetLocale();
  text += "\nSystem Currency: " + Locale::GetSystemCurrencyCode();
  // The standard name is used all year, and the C locale keeps it independent of the user's
  // language.
  text += "\nSystem Time Zone: " + zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName, QLocale::c());
  // Someone who is not signed in has no profile, so the account lines are left out and the system
  // lines remain.
  if (profile) {
    text += "\nAccount Locale: " + profile->FixedLocale();
    text += "\nAccount Currency: " + profile->currency;
    text += "\nAccount Time Zone: " + profile->timezone;
  }
  return text;
}

// Sends without the question that PressedSend asks first. If a check or the send fails, onSaved is
// not called, so whatever waits on it does not go on.
void FeedbackSendMessageScreen::SaveChanges(Callback<> onSaved) { SendConfirmed(std::move(onSaved)); }

void FeedbackSendMessageScreen::SendConfirmed(Callback<> onSent) {
  const QString address = Email->Text();
  // Both checks return before the loading screen is shown, so a rejected form stays as it is with
  // only an alert over it.
  if (!StringExt::IsValidEmail(address)) {
    return ShowAlert(Tr("FEEDBACK_SCREEN"), Tr("FEEDBACK_SCREEN_INVALID_EMAIL"));
  }
  if (Message->Text().isEmpty()) return ShowAlert(Tr("FEEDBACK_SCREEN"), Tr("FEEDBACK_SCREEN_NO_MESSAGE"));
  // The local pointer holds the profile while BuildFeedbackText works with the bare one; it may be
  // null.
  const UserProfilePtr profile = Profiles().CurrentUser();
  const QString text = BuildFeedbackText(Message->Text(), m_context, profile.get());
  Screens().ShowLoadingScreen();
  AllowanceServer::Instance().SendFeedback(address, text,
                                           {this,
                                            [this, onSent](const EmptyResponse&) {
                                              // Each outcome takes the loading screen down first,
                                              // before its alert is shown.
                                              Screens().HideLoadingScreen();
                                              // Cleared only on success, so that leaving does not
                                              // offer to send the same message twice. After a
                                              // failure the mark stays, and so does the text.
                                              SetChangesMade(false);
                                              auto alert = std::make_shared<AlertScreenSettings>();
                                              alert->Title = Tr("FEEDBACK_SCREEN");
                                              alert->Text = Tr("FEEDBACK_SCREEN_SENT");
                                              alert->AcceptAction = {this, [this, onSent] {
                                                                       // With a callback, the caller decides what follows
                                                                       // and the form does not close itself; without one,
                                                                       // as after the Send button, it pops its own panel.
                                                                       if (onSent) return onSent();
                                                                       PopPanel(true);
                                                                     }};
                                              Screens().ShowAlert(alert);
                                            }},
                                           {this, [](const ErrorResponsePtr& error) {
                                              Screens().HideLoadingScreen();
                                              // Without a sign-in there is nothing to route to but the sign-in screen,
                                              // which would take the place of the form and lose the message.
                                              if (error && !Profiles().CurrentUser()) error->MarkErrorAsHandled();
                                              auto alert = std::make_shared<AlertScreenSettings>();
                                              alert->Title = Tr("FEEDBACK_SCREEN");
                                              alert->Text = SettingsCommon::FailureText(error) + "\n\n" +
                                                            Tr("FEEDBACK_SCREEN_SEND_FAILED_MESSAGE");
                                              // The error is let go, and so routed, once the user has read the alert.
                                              alert->AcceptAction = [error] {};
                                              Screens().ShowAlert(alert);
                                            }});
}

}  // namespace kelvo
