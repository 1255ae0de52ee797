/*
 * Opens the app's side screens and checks what they show, hand to callbacks and send to the local
 * service. The fixture starts the app, opens a screen through the screen manager and settles it,
 * and the tests then tap that screen's own controls. What was sent is read back from the service's
 * record of requests, and a refusal has to be queued before the tap that is to meet it. The last
 * test needs no screen: it puts a single row straight into the window.
 */
#include <gmock/gmock.h>

#include <array>

#include "controls/label.h"
#include "controls/templates.h"
#include "controls/theme.h"
#include "platform/text_table.h"
#include "screens/settings/approval_setup_screens.h"
#include "screens/settings/check_box_string_item.h"
#include "screens/settings/more_screen.h"
#include "screens/settings/screen_shot_screen.h"
#include "screens/settings/send_chore_reminder_screen.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

struct SideScreens : testing::Test {
  SideScreens() { app.Start(); }
  // Gives null when the screen that opened is of another class than `Screen`, so callers assert
  // the result before they use it.
  template <typename Screen>
  Screen* Show(PanelScreens type, ScreenSettingsPtr settings = nullptr) {
    auto* screen = qobject_cast<Screen*>(app.screens->ShowScreenFullScreen(type, ShowType::Over, false, settings));
    app.Settle();
    return screen;
  }
  void Tap(QQuickItem* item) {
    app.finger.Tap(item);
    app.Settle();
  }
  // The store pictures' screen with a picture for each of its three shots, its big captions saying `texts`.
  QList<Label*> StoreCaptions(const std::array<QString, 3>& texts) {
    // The list is empty when the screen didn't open as expected, so a caller has to check its size
    // before indexing. `store` is set on the way, for tests that go on to call the screen itself.
    auto shots = std::make_shared<ScreenShotScreenSettings>();
    for (int i = 0; i < 3; ++i) shots->Textures.push_back(QImage(20, 30, QImage::Format_ARGB32));
    store = Show<ScreenShotScreen>(PanelScreens::ScreenShot, shots);
    if (!store) return {};
    for (int i = 0; i < 3; ++i) store->BigTexts[i]->SetText(texts[i]);
    return store->BigTexts;
  }

  RunningApp app;
  ScreenShotScreen* store = nullptr;
};

TEST_F(SideScreens, TheChoreReminderOffersAMessageAndTakesOneOfUpTo200Characters) {
  auto settings = std::make_shared<SendChoreReminderScreenSettings>();
  settings->name = "Maya";
  QStringList sent;
  // Collects into a list of the test by reference, so a refused message that got through would
  // show up in `sent`.
  settings->ResultAction = [&sent](const QString& message) { sent << message; };
  auto* dialog = Show<SendChoreReminderScreen>(PanelScreens::SendChoreReminder, settings);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->MessageEdit->Text(), Tr("NOTIFICATION_CHORES_NOW_REMINDER", "Maya"));
  // The refusals sit on both sides of the allowed lengths: 0 and 201 characters fail here, and 200
  // passes below.
  const std::pair<QString, const char*> refused[] = {
      {"", "SEND_CHORE_REMINDER_SCREEN_NOMESSAGE_TEXT"},
      {QString(201, 'a'), "SEND_CHORE_REMINDER_SCREEN_MESSAGE_TOO_LONG"},
  };
  // The same dialog serves both rounds. Each alert is closed again, as the next round needs the
  // dialog's button within reach.
  for (const auto& [message, alert] : refused) {
    dialog->MessageEdit->SetText(message);
    Tap(dialog->OKButton);
    EXPECT_TRUE(app.finger.Texts().contains(Tr(alert))) << alert;
    Tap(app.finger.Find(Tr("ALERT_SCREEN_OK")));
  }
  EXPECT_TRUE(sent.isEmpty());
  dialog->MessageEdit->SetText(QString(200, 'b'));
  Tap(dialog->OKButton);
  // Comparing the whole list also proves that the action ran once, with the text unchanged.
  EXPECT_EQ(sent, QStringList{QString(200, 'b')});
  EXPECT_NE(app.Top(), PanelScreens::SendChoreReminder);
}

TEST_F(SideScreens, ACaptionSplitsAtItsFirstBlank) {
  using Split = std::pair<QString, QString>;
  // Later blanks stay in the second part, and the blank at the split is dropped. Without a blank
  // the second part is empty, and a blank at position 0 doesn't count as a split.
  EXPECT_EQ(ScreenShotScreen::SplitCaption("Chores made easy"), Split("Chores", "made easy"));
  EXPECT_EQ(ScreenShotScreen::SplitCaption("Chores"), Split("Chores", ""));
  EXPECT_EQ(ScreenShotScreen::SplitCaption(" Chores"), Split(" Chores", ""));
}

TEST_F(SideScreens, TheCreditsShowAndTheirAddressDoesNoHarmWhenNothingCanOpenIt) {
  app.screens->ShowScreenOnMainPanel(PanelScreens::More, ShowType::Right, false);
  app.Settle();
  auto* credits =
      qobject_cast<MoreScreen*>(BaseScreen::FromTransform(app.screens->MainNavigationPanel->CurrentPanel()));
  ASSERT_TRUE(credits);
  EXPECT_TRUE(credits->CreditsPanel->isVisible());
  // Has to be set before the tap. The fake opener notes the address first and then answers false,
  // so the address can be checked although opening it failed.
  app.device.Addresses().opens = false;
  app.finger.Tap(Tr("MORE_SCREEN_WEB_SITE"));
  app.Settle();
  ASSERT_EQ(app.device.Addresses().opened.size(), 1);
  EXPECT_TRUE(app.device.Addresses().opened.front().startsWith("https://"));
}

TEST_F(SideScreens, TheApprovalQuestionsSendTheirOneAnswer) {
  // `choose` gives the toggle to tap on the opened screen, or null where the answer is to be made
  // without a tap.
  struct Case {
    PanelScreens type;
    std::function<Toggle*(BaseScreen*)> choose;
    QString field;
    QString value;
  };
  const Case cases[] = {
      {PanelScreens::SetupApproval, [](BaseScreen* s) { return qobject_cast<ApprovalSetupScreen*>(s)->Percentage; },
       "autoapprove", "3"},
      {PanelScreens::SetupApproval, [](BaseScreen*) { return nullptr; }, "autoapprove", "0"},
      {PanelScreens::SetupApproveChores,
       [](BaseScreen* s) { return qobject_cast<ApproveChoresSetupScreen*>(s)->Manual; }, "autoapprovechores", "0"},
  };
  for (const Case& c : cases) {
    auto* screen = Show<ApprovalQuestionScreen>(c.type);
    ASSERT_TRUE(screen);
    if (Toggle* toggle = c.choose(screen)) Tap(toggle);
    // Just the second case gets here: the first has a toggle to tap and the third is another
    // question. Switching Manual off by code leaves no mode chosen, for which "0" is expected.
    if (c.type == PanelScreens::SetupApproval && !c.choose(screen)) {
      // No mode on at all.
      for (Toggle* toggle : {qobject_cast<ApprovalSetupScreen*>(screen)->Manual}) toggle->Set(false, true);
    }
    // The cases share one app, so requests pile up from one to the next. Counting before the save
    // shows that it sent exactly one more, and makes `back()` that request.
    const size_t before = app.service.Requests("/setuserdetails").size();
    Tap(screen->Save);
    const auto sent = app.service.Requests("/setuserdetails");
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().at(c.field), c.value) << c.field.toStdString();
    // Each question may send its own field alone: a save of "autoapprove" must not carry
    // "autoapprovechores", nor the other way round.
    EXPECT_FALSE(sent.back().contains(c.field == "autoapprove" ? "autoapprovechores" : "autoapprove"));
    app.screens->PopAllFullScreenScreens(false);
    app.Settle();
  }
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_F(SideScreens, AFailedApprovalAnswerIsToldAndTheQuestionStaysForAnotherTry) {
  auto* screen = Show<ApprovalSetupScreen>(PanelScreens::SetupApproval);
  ASSERT_TRUE(screen);
  Tap(screen->Always);
  // Queued after the choice and right before the save, so that the save is what gets refused.
  app.service.RefuseNext("/setuserdetails", -509);
  Tap(screen->Save);
  EXPECT_TRUE(app.finger.Texts().contains(Tr("COMMON_SAVING_CHANGES_FAILED")));
  Tap(app.finger.Find(Tr("ALERT_SCREEN_OK")));
  // With the alert gone the question must be on top again, with the choice and its explanation as
  // they were, so that Save can simply be tapped again.
  EXPECT_EQ(app.Top(), PanelScreens::SetupApproval);
  EXPECT_TRUE(screen->Always->IsOn());
  EXPECT_EQ(screen->InfoFirst->Text(), Tr("APPROVAL_SETUP_SCREEN_INFO_FIRST_ALWAYS"));
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_F(SideScreens, StorePicturesMustComeOneForEachShot) {
  auto shots = std::make_shared<ScreenShotScreenSettings>();
  // Two pictures for three shots: the screen still opens with all three images, and the mismatch
  // is told in the log.
  shots->Textures = {QImage(20, 30, QImage::Format_ARGB32), QImage(20, 30, QImage::Format_ARGB32)};
  auto* screen = Show<ScreenShotScreen>(PanelScreens::ScreenShot, shots);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->ShotImages.size(), 3);
  EXPECT_TRUE(app.device.LogLines().join("\n").contains("the number of textures must match the number of shots"));
  EXPECT_EQ(screen->BigTexts.front()->Text(), ScreenShotScreen::SplitCaption(Tr("SCREENSHOT_TEXT_01")).first);
  // A caption that still holds its text key would mean that the lookup or the split went wrong.
  for (const Label* caption : screen->BigTexts) EXPECT_FALSE(caption->Text().contains("SCREENSHOT_TEXT_"));
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_F(SideScreens, TheChoresQuestionKeepsExplainingTheChoiceOnceAnAlertHasGone) {
  auto* screen = Show<ApproveChoresSetupScreen>(PanelScreens::SetupApproveChores);
  ASSERT_TRUE(screen);
  Tap(screen->Auto);
  ASSERT_TRUE(screen->Auto->IsOn());
  // Read once before the refused save and once after its alert, so that the second check can fail
  // only through what happened in between.
  EXPECT_EQ(screen->InfoFirst->Text(), Tr("APPROVE_CHORES_SETUP_SCREEN_INFO_FIRST_AUTO"));
  app.service.RefuseNext("/setuserdetails", -509);
  Tap(screen->Save);
  Tap(app.finger.Find(Tr("ALERT_SCREEN_OK")));
  ASSERT_EQ(app.Top(), PanelScreens::SetupApproveChores);
  EXPECT_EQ(screen->InfoFirst->Text(), Tr("APPROVE_CHORES_SETUP_SCREEN_INFO_FIRST_AUTO"));
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_F(SideScreens, StoreCaptionsShareTheLargestSizeAtWhichEachOfThemFits) {
  // The middle caption is the longest, so it is the one that should limit the size shared by all
  // three.
  const QList<Label*> labels = StoreCaptions({"Chores", "Pocket money for everyone", "Goals"});
  ASSERT_EQ(labels.size(), 3);
  ScreenShotScreen* screen = store;
  screen->SetCommonFontSize(labels);
  const int size = labels[0]->property("size").toInt();
  EXPECT_GE(size, 10);
  for (const Label* label : labels) EXPECT_EQ(label->property("size").toInt(), size);
  const auto* longest = labels[1]->property("textItem").value<QQuickItem*>();
  ASSERT_TRUE(longest);
  // Lets some frames pass, so that the text is laid out at its new size before its width is
  // measured.
  app.device.Advance(0.1);
  EXPECT_LE(longest->property("contentWidth").toDouble(), labels[1]->width()) << "the longest caption fits";

  // Alone, the short caption is free of the longest one's limit. The shared size is then restored,
  // as the last check compares against it.
  screen->SetCommonFontSize({labels[0]});
  EXPECT_GT(labels[0]->property("size").toInt(), size) << "a short caption alone takes a larger size";
  screen->SetCommonFontSize(labels);

  // 400 wide letters fit at no size, and the call must then leave the sizes from the call before.
  labels[2]->SetText(QString(400, 'W'));
  screen->SetCommonFontSize(labels);
  EXPECT_EQ(labels[0]->property("size").toInt(), size) << "a caption with room for no size changes nothing";
}

// Left to themselves the big captions show side by side in one size, even when one of them must shrink to fit.
TEST_F(SideScreens, StoreCaptionsShrinkTogether) {
  // The long caption is a single word, with no blank at which it could wrap. `SetCommonFontSize`
  // isn't called here, so the screen has to even out the sizes itself.
  const QList<Label*> labels = StoreCaptions({"Chores", "Pocketmoneyforeveryone", "Goals"});
  ASSERT_EQ(labels.size(), 3);
  app.Settle();
  // Reads the font of the inner text item, which is what gets drawn, and not the label's own
  // "size".
  const auto shown = [](const Label* label) {
    return label->property("textItem").value<QQuickItem*>()->property("font").value<QFont>().pixelSize();
  };
  // Without this check the sizes could be equal merely because nothing had shrunk.
  EXPECT_LT(shown(labels[1]), Theme::TitleSize) << "the long caption shrinks";
  for (const Label* label : labels) EXPECT_EQ(shown(label), shown(labels[1])) << label->Text().toStdString();
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST_F(SideScreens, ATickedRowTellsItsCodeAndNameAndFillingItTellsNothing) {
  auto* row = Templates::Make<CheckBoxStringItem>("Settings/CheckBoxStringItem", app.window.contentItem());
  ASSERT_TRUE(row);
  // The row stands in no list or layout that would give it a width, and a tap needs an area to
  // hit.
  row->setWidth(app.window.contentItem()->width());
  std::vector<std::pair<int, QString>> picked;
  auto info = std::make_shared<CheckBoxStringInfo>();
  info->m_code = 7;
  info->m_name = "Weekly";
  info->selected = true;
  info->onSelect = [&picked](int code, const QString& name) { picked.emplace_back(code, name); };
  row->SetupContent(info);
  EXPECT_TRUE(row->Selected->IsOn());
  EXPECT_TRUE(picked.empty()) << "filling reports nothing";

  app.finger.LayOut();
  // The row starts ticked, so the first tap unticks it and reports nothing. The second ticks it
  // again and reports 7 and "Weekly", once.
  Tap(row);
  EXPECT_FALSE(row->Selected->IsOn());
  EXPECT_TRUE(picked.empty()) << "only ticking reports";
  Tap(row);
  EXPECT_THAT(picked, testing::ElementsAre(std::pair(7, QString("Weekly"))));

  row->Clear();
  EXPECT_EQ(row->Name->Text(), "");
  EXPECT_FALSE(row->Selected->IsOn());
}

}  // namespace
}  // namespace kelvo
