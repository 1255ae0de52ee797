/*
 * Runs the app and follows feedback from the form to the mail that the service received last. The
 * tests write and send as a user would, then check the alert, the mail and whether the form is
 * still open. Only the text builder is called directly, for lengths and contexts that are awkward
 * to reach by hand. The last test covers the question screen itself and when it may be silenced.
 */
#include <gmock/gmock.h>

#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "platform/screen_metrics.h"
#include "platform/text_table.h"
#include "screens/settings/feedback_screens.h"
#include "service/auth_manager.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Context = FeedbackScreenSettings::ContextType;

struct Feedback : testing::Test {
  Feedback() { app.Start(); }
  // Looks at the current panel on every call and gives null when that isn't the form. Tests rely
  // on the null to see that the form has closed, so the result shouldn't be kept across a step
  // that may close it.
  FeedbackSendMessageScreen* Form() const {
    return qobject_cast<FeedbackSendMessageScreen*>(
        BaseScreen::FromTransform(app.screens->MainNavigationPanel->CurrentPanel()));
  }
  void Tap(const QString& text) {
    app.finger.Tap(text);
    app.Settle();
  }
  // Clears the field first, because the form fills in the profile's address and typing would add
  // to it.
  void Write(TQ_RichInputField* field, const QString& text) {
    field->SetText({});
    app.finger.Tap(field);
    app.finger.Type(text);
  }
  // Answers the confirming question too. Address and message are judged only after that Yes, so
  // refused forms go through here as well.
  void Send() {
    app.finger.Tap(Form()->Send);
    app.Settle();
    Tap(Tr("ALERT_SCREEN_YES"));
  }

  RunningApp app;
};

TEST_F(Feedback, AQuestionFromTheTabReachesTheMakersWithTheFactsThatHelpToAnswerIt) {
  app.screens->ShowTabScreen(PanelScreens::FeedbackQuestion);
  app.Settle();
  Tap(Tr("FEEDBACK_SCREEN_I_HAVE_A_QUESTION"));
  ASSERT_TRUE(Form());
  const UserProfilePtr profile = ProfileManager::Instance().CurrentUser();
  EXPECT_EQ(Form()->Email->Text(), profile->email);
  Write(Form()->Message, "How do I pay weekly?");
  Send();
  EXPECT_TRUE(app.finger.Texts().contains(Tr("FEEDBACK_SCREEN_SENT")));
  const QString mail = app.service.LastMail();
  // The message comes first, then two empty lines, then the facts, one to a line.
  EXPECT_THAT(mail.toStdString(), HasSubstr("How do I pay weekly?\n\n\nMood: Question\nApp version: "));
  EXPECT_THAT(mail.toStdString(), HasSubstr("\nAccount Time Zone: " + profile->timezone.toStdString()));
  EXPECT_THAT(mail.toStdString(),
              HasSubstr("\nDevice: " + ScreenMetrics::Instance().deviceModel.toStdString() + "\nSystem: "));
  Tap(Tr("ALERT_SCREEN_OK"));
  EXPECT_FALSE(Form()) << "closed once sent";
}

TEST_F(Feedback, AnAddressOrAMessageThatWontDoIsToldAndNothingGoesOut) {
  app.screens->ShowScreenOnMainPanel(PanelScreens::FeedbackSendMessage, ShowType::Right, false);
  app.Settle();
  ASSERT_TRUE(Form());
  // Each of the first five breaks one thing: nothing before the @, nothing between @ and dot,
  // nothing after the dot, no dot after the @, and two @ signs. The last is a valid address and
  // gets as far as the missing message. The message is empty in all six, so the table also shows
  // that the address is judged first.
  const std::pair<QString, QString> cases[] = {
      {"@bc.de", "FEEDBACK_SCREEN_INVALID_EMAIL"},    {"ab@.cd", "FEEDBACK_SCREEN_INVALID_EMAIL"},
      {"ab@cd.", "FEEDBACK_SCREEN_INVALID_EMAIL"},    {"a.b@cd", "FEEDBACK_SCREEN_INVALID_EMAIL"},
      {"a@b@cd.ef", "FEEDBACK_SCREEN_INVALID_EMAIL"}, {"ab@cd.e", "FEEDBACK_SCREEN_NO_MESSAGE"},
  };
  const QString before = app.service.LastMail();
  for (const auto& [address, refusal] : cases) {
    Write(Form()->Email, address);
    Send();
    EXPECT_TRUE(app.finger.Texts().contains(Tr(refusal))) << address.toStdString();
    Tap(Tr("ALERT_SCREEN_OK"));
  }
  EXPECT_EQ(app.service.LastMail(), before);
}

TEST_F(Feedback, TheTextIsCutWithoutSplittingACharacterAndTheFactsEndWhereTheDeviceKnowsNoMore) {
  // One character that takes two UTF-16 units in a QString, so a cut by length can fall in its
  // middle.
  const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
  struct Case {
    const char* what;
    QString message;
    qsizetype kept;
  };
  // At most 2048 units are kept. After 2047 letters the pair fills units 2048 and 2049, so it is
  // dropped whole and 2047 remain. After 2046 letters it ends exactly at 2048 and stays, and only
  // the "b" goes.
  const Case cases[] = {
      {"2049 units", QString(2049, 'a'), 2048},
      {"a pair across the cut", QString(2047, 'a') + face + "b", 2047},
      {"a pair that ends at the cut", QString(2046, 'a') + face + "b", 2048},
  };
  for (const Case& c : cases) {
    const QString text = FeedbackSendMessageScreen::BuildFeedbackText(c.message, Context::NOTHAPPY, nullptr);
    EXPECT_TRUE(text.startsWith(c.message.left(c.kept) + "\n\n\nMood: Not happy")) << c.what;
  }
  // A context outside the known ones and no profile: the mood becomes Unknown, the account lines
  // are left out, and the system time zone is the last line.
  const QString signedOut = FeedbackSendMessageScreen::BuildFeedbackText("Hi", static_cast<Context>(7), nullptr);
  EXPECT_THAT(signedOut.toStdString(), HasSubstr("Mood: Unknown"));
  EXPECT_THAT(signedOut.toStdString(), Not(HasSubstr("Account")));
  EXPECT_THAT(signedOut.section('\n', -1).toStdString(), StartsWith("System Time Zone: "));
}

TEST_F(Feedback, AFailedSendWhileSignedOutKeepsTheFormAndTheMessage) {
  // Signed out before the form opens, so the address has to be typed and the failed send happens
  // without an account.
  AuthManager::Instance().ClearCredentials();
  auto settings = std::make_shared<FeedbackScreenSettings>();
  settings->Context = Context::QUESTION;
  settings->ShowBackButton = true;
  auto* form = qobject_cast<FeedbackSendMessageScreen*>(
      app.screens->ShowScreenOnMainPanel(PanelScreens::FeedbackSendMessage, ShowType::Right, false, settings));
  app.Settle();
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->Back->isVisible());
  Write(form->Email, "parent@example.org");
  Write(form->Message, "I can't sign in");
  app.service.RefuseNext("/sendfeedback", -1);
  Send();
  EXPECT_TRUE(app.finger.Texts().join("\n").contains(Tr("FEEDBACK_SCREEN_SEND_FAILED_MESSAGE")));
  Tap(Tr("ALERT_SCREEN_OK"));
  app.Settle();
  // Compares pointers, because a new form in the same place would have lost the message.
  EXPECT_EQ(Form(), form) << "the form is still there";
  EXPECT_NE(app.Top(), PanelScreens::Login);
  EXPECT_EQ(form->Message->Text(), "I can't sign in");
}

TEST_F(Feedback, LeavingAWrittenMessageAsksAndYesSendsItBeforeTheFormCloses) {
  app.screens->ShowTabScreen(PanelScreens::FeedbackQuestion);
  app.Settle();
  Tap(Tr("FEEDBACK_SCREEN_IM_NOT_HAPPY"));
  ASSERT_TRUE(Form());
  Write(Form()->Message, "The chart is too small");
  Tap(Tr("COMMON_BACK"));
  ASSERT_TRUE(app.finger.Texts().contains(Tr("COMMON_SAVE_CHANGES_QUESTION")));
  // This Yes saves and sends in one go, without the second question that the Send button asks. The
  // form stays under the alert until OK.
  Tap(Tr("ALERT_SCREEN_YES"));
  EXPECT_THAT(app.service.LastMail().toStdString(), HasSubstr("The chart is too small\n\n\nMood: Not happy"));
  ASSERT_TRUE(app.finger.Texts().contains(Tr("FEEDBACK_SCREEN_SENT")));
  Tap(Tr("ALERT_SCREEN_OK"));
  EXPECT_FALSE(Form()) << "left once sent";
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_F(Feedback, OnlyTheUnpromptedQuestionCanBeSilencedForGood) {
  const int key = static_cast<int>(DontShowAgainKey::FEEDBACK_QUESTION);
  // The prompted pass has to come first: the key stored by the unprompted one would remain, and
  // the check that nothing was stored would fail.
  for (const bool unprompted : {false, true}) {
    app.screens->ShowTabScreen(PanelScreens::FeedbackQuestion, [unprompted](BaseScreen* screen) {
      qobject_cast<FeedbackQuestionScreen*>(screen)->ShowUnpromptedUI(unprompted);
    });
    app.Settle();
    auto* question = qobject_cast<FeedbackQuestionScreen*>(
        BaseScreen::FromTransform(app.screens->MainNavigationPanel->CurrentPanel()));
    ASSERT_TRUE(question);
    EXPECT_EQ(question->InterruptPanel->isEnabled(), unprompted);
    // Set from code in both passes, so the prompted screen also gets a choice, which it has to
    // ignore.
    question->DontShowAgain->Set(true, true);
    app.screens->ShowTabScreen(PanelScreens::Allowances);
    app.Settle();
    EXPECT_EQ(LocalDataKeeper::Instance().HasDontShowKey(key), unprompted);
    EXPECT_EQ(FeedbackQuestionScreen::ShouldShowScreen(), !unprompted);
  }
}

}  // namespace
}  // namespace kelvo
