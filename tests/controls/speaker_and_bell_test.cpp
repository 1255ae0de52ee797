/*
 * Checks the speaker button and the bell on a tab with the app's managers running against a
 * scripted server. A tap on a speaker leads from Waiting through Fetching to Playing and back, and
 * while one speaker is active the other is dimmed, which is why the fixture has two. Voices come
 * from the user's profile, and sound from an answer of known length, so the device's clock decides
 * when a clip ends. Bell tests feed notices through NotificationManager and sample the bell's look
 * frame by frame.
 */
#include <gmock/gmock.h>

#include "app/services.h"
#include "controls/allowance_selectable_button.h"
#include "controls/speaker_button.h"
#include "core/local_data_keeper.h"
#include "core/notification_manager.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "platform/web_socket_client.h"
#include "service/allowance_server.h"
#include "service/service_fixture.h"
#include "service/tq_web_socket.h"
#include "support/fake_audio_player.h"
#include "support/model_values.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using Status = SpeakerButton::SpeakerButtonStatus;
using Look = BellButton::Look;

// A window on a device whose app has the managers but no screens, talking to a scripted server.
struct WithManagers : testing::Test, Stage {
  // The members are built before this body runs, so the server can give its address by now, and
  // requests reach it from the first tap on.
  WithManagers() { AllowanceServer::Instance().SetServerAddress(server.Url()); }

  ScriptedServer server;
  Services services;
};

struct SpeakerTest : WithManagers {
  SpeakerTest() {
    SpeakWith("{'voices': [{'ID': 'Kevin', 'name': 'Kevin', 'sex': 'Male', 'neural': 1, 'lang': 'en'}]}");
    Show("Row { SpeakerButton { objectName: 'a' } SpeakerButton { objectName: 'b' } }");
    a = Named<SpeakerButton>("a");
    b = Named<SpeakerButton>("b");
    a->GetTextToSpeakEvent = [] { return QString("Hello"); };
    b->GetTextToSpeakEvent = [] { return QString("Bye"); };
    // SilentMp3(50) lasts 1.2 seconds, which is 0.024 for each unit of its argument.
    server.Script("/getspokentext", {ScriptedAnswer::Content("audio/mpeg", SilentMp3(50))});
  }

  // The service writes the list of voices with single quotes.
  static void SpeakWith(const QByteArray& voices) {
    // The single quotes let the list stand inside a double-quoted JSON string without escapes.
    ProfileManager::Instance().SetCurrentUser(
        RecordFrom<UserProfile>(R"({"userpk": 5, "pollyvoicejson": ")" + voices + R"("})"));
  }

  // Whether it may be tapped, and how it looks beside the one that speaks.
  static bool TakesTaps(const SpeakerButton* speaker) {
    return speaker->SpeakerFader->isEnabled() && speaker->SpeakerFader->opacity() == 1;
  }

  int Requests() const { return static_cast<int>(server.RequestsTo("/getspokentext").size()); }

  SpeakerButton* a = nullptr;
  SpeakerButton* b = nullptr;
};

TEST_F(SpeakerTest, OneButtonSpeaksAtATimeWhileTheOthersWaitDimmed) {
  finger.Tap(a);
  EXPECT_EQ(a->Status(), Status::Fetching);
  EXPECT_EQ(SpeakerButton::ActiveSpeaker(), a);
  EXPECT_TRUE(a->LoadingMask->isVisible());
  EXPECT_FALSE(TakesTaps(b));
  // The tap on the dimmed button is dropped, not queued: one request goes out, and b is still
  // Waiting.
  finger.Tap(b);
  EXPECT_EQ(b->Status(), Status::Waiting);

  ASSERT_TRUE(device.WaitForAnswers());
  EXPECT_EQ(Requests(), 1);
  EXPECT_EQ(server.RequestsTo("/getspokentext")[0].Field("text"), "Hello");
  EXPECT_EQ(server.RequestsTo("/getspokentext")[0].Field("voiceid"), "Kevin");
  EXPECT_EQ(a->Status(), Status::Playing);
  ASSERT_EQ(device.Audio().played.size(), 1);
  EXPECT_DOUBLE_EQ(device.Audio().played[0]->Length(), 1.2);

  device.Advance(0.16);
  EXPECT_EQ(a->SpeakerImage->Source(), "pictures/speaker_3.svg");
  EXPECT_EQ(b->SpeakerImage->Source(), "pictures/speaker_0.svg");
  // 0.16 and 1 second make 1.16, within the clip of 1.2; another 0.05 makes 1.21 and ends it.
  device.Advance(1);
  EXPECT_EQ(a->Status(), Status::Playing);
  device.Advance(0.05);
  EXPECT_EQ(a->Status(), Status::Waiting);
  EXPECT_EQ(SpeakerButton::ActiveSpeaker(), nullptr);
  EXPECT_TRUE(TakesTaps(b));
  EXPECT_EQ(a->SpeakerImage->Source(), "pictures/speaker_2.svg");
  finger.Tap(b);
  EXPECT_EQ(b->Status(), Status::Fetching);
}

TEST_F(SpeakerTest, NothingToSayOrNoVoiceOrARefusalEndsWaiting) {
  a->GetTextToSpeakEvent = [] { return QString(); };
  b->GetTextToSpeakEvent = nullptr;
  finger.Tap(a);
  finger.Tap(b);
  EXPECT_EQ(a->Status(), Status::Waiting);
  EXPECT_EQ(b->Status(), Status::Waiting);

  a->GetTextToSpeakEvent = [] { return QString("Hello"); };
  server.Script("/getspokentext", R"({"status": -1})");
  finger.Tap(a);
  ASSERT_TRUE(device.WaitForAnswers());
  EXPECT_EQ(a->Status(), Status::Waiting);
  EXPECT_TRUE(TakesTaps(b));

  // Now the profile has just a voice marked 'de', and the tap sends no request: the count of 1
  // comes from the refused one.
  SpeakWith("{'voices': [{'ID': 'Vicki', 'name': 'Vicki', 'sex': 'Female', 'neural': 1, 'lang': 'de'}]}");
  finger.Tap(a);
  EXPECT_EQ(a->Status(), Status::Waiting);
  EXPECT_EQ(Requests(), 1);
  EXPECT_TRUE(device.Audio().played.empty());
  const QStringList logged = device.Android().Calls("v").filter("audioclip error");
  ASSERT_EQ(logged.size(), 2);
  EXPECT_TRUE(logged[0].startsWith("Kelvo|KLVO audioclip error KelvoServer")) << logged[0].toStdString();
  EXPECT_EQ(logged[1], "Kelvo|KLVO audioclip error ");
}

TEST_F(SpeakerTest, ASpeakerThatIsHiddenOrGoneGivesTheOthersBackAndIgnoresALateAnswer) {
  finger.Tap(a);
  ASSERT_TRUE(device.WaitForAnswers());
  a->setVisible(false);
  EXPECT_EQ(a->Status(), Status::Waiting);
  EXPECT_TRUE(TakesTaps(b));
  EXPECT_EQ(device.Audio().stopped, device.Audio().played);

  a->setVisible(true);
  // Hold keeps the answer back until Release, so the button's parent can be hidden while the
  // request is still under way. The single clip in played then shows that the late answer was not
  // played after all.
  server.Script("/getspokentext", {ScriptedAnswer::Hold()});
  finger.Tap(a);
  ASSERT_TRUE(device.WaitUntil([this] { return server.HeldCount() == 1; }));
  // As when its screen is covered.
  a->parentItem()->setVisible(false);
  EXPECT_TRUE(TakesTaps(b));
  server.Release(ScriptedAnswer::Content("audio/mpeg", SilentMp3(50)));
  ASSERT_TRUE(device.WaitForAnswers());
  a->parentItem()->setVisible(true);
  EXPECT_EQ(a->Status(), Status::Waiting);
  EXPECT_EQ(device.Audio().played.size(), 1);

  finger.Tap(b);
  ASSERT_TRUE(device.WaitUntil([this] { return server.HeldCount() == 1; }));
  // Deleting the button in the middle of a request must clear ActiveSpeaker and give the other
  // button its taps back.
  delete b;
  EXPECT_EQ(SpeakerButton::ActiveSpeaker(), nullptr);
  EXPECT_TRUE(TakesTaps(a));
}

TEST_F(SpeakerTest, GivesUpAfterFiveMinutesOfPlaying) {
  // 12600 times 0.024 is 302.4 seconds, so at 301 it is the limit of 300 and not the end of the
  // clip that stops the button.
  server.Script("/getspokentext", {ScriptedAnswer::Content("audio/mpeg", SilentMp3(12600))});
  finger.Tap(a);
  ASSERT_TRUE(device.WaitForAnswers());
  device.Advance(299);
  EXPECT_EQ(a->Status(), Status::Playing);
  device.Advance(2);
  EXPECT_EQ(a->Status(), Status::Waiting);
  EXPECT_TRUE(TakesTaps(b));
  EXPECT_EQ(device.Android().Calls("v").filter("KLVO elapsed 300.0").size(), 1);
}

struct BellTest : WithManagers {
  // tab is set by its initializer before this body runs, so its Bell can be read here.
  BellTest() { bell = tab->Bell; }

  void Notice(int pk) {
    ASSERT_TRUE(NotificationManager::Instance().HandleWebsocketMessage(
        socket, QString(R"(notification,{"pk": %1, "reminder": 1, "text": "Notice"})").arg(pk)));
  }

  // Each look that the bell takes on over that time, and whether it swung.
  QString Watch(double seconds) {
    QStringList looks;
    bool swung = false;
    // Looks at the bell once a frame, 60 to the second, and notes a look only when it differs from
    // the last, so a name that turns up twice means that the bell came back to that look.
    for (int frame = 0; frame < qRound(seconds * 60); ++frame) {
      device.RunFrames();
      swung |= std::abs(bell->BellImage->rotation()) > 1;
      const QString look = QMetaEnum::fromType<Look>().valueToKey(static_cast<int>(bell->CurrentLook()));
      if (looks.isEmpty() || looks.back() != look) looks << look;
    }
    return looks.join(", ") + (swung ? ", swung" : "");
  }

  RecordingDelegate delegate;
  TQWebSocket socket{WebSocketClient::Instance(), delegate};
  AllowanceSelectableButton* tab = Show<AllowanceSelectableButton>("AllowanceSelectableButton { text: 'Children' }");
  BellButton* bell = nullptr;
};

TEST_F(BellTest, ShowsWhileNoticesAreStoredAndRingsOnEveryOtherBeatWhileSomeAreUnseen) {
  EXPECT_EQ(Watch(1).toStdString(), "Hidden");
  EXPECT_FALSE(bell->BellImage->isVisible());

  Notice(3);
  Notice(4);
  EXPECT_EQ(Watch(2).toStdString(), "Ringing, Filled, Ringing, Filled, swung");
  EXPECT_EQ(bell->UnseenCount(), 2);
  EXPECT_EQ(bell->BellImage->rotation(), 0);

  // The setting stops the ringing only; the notices are still unseen, and the bell stays Filled.
  LocalDataKeeper::Instance().SetDontFlashBellEnable(true);
  EXPECT_EQ(Watch(2).toStdString(), "Filled");
  EXPECT_EQ(bell->BellImage->Text(), "notifications");

  LocalDataKeeper::Instance().MarkAllNotificationsSeen();
  LocalDataKeeper::Instance().SetDontFlashBellEnable(false);
  EXPECT_EQ(Watch(2).toStdString(), "Empty") << "a bell whose notices are seen goes empty at once";
  EXPECT_EQ(bell->BellImage->Text(), "notifications_none");
  EXPECT_TRUE(bell->ButtonImage->isVisible());
  EXPECT_EQ(FrameLoop::Instance().NextFrameDue(), std::nullopt) << "a bell that doesn't flash keeps no clock running";
}

TEST_F(BellTest, StepsAsideWhileItsTabIsSelectedAndEveryWriteCounts) {
  finger.Tap("Children");
  tab->SetIsSelected(true);
  EXPECT_FALSE(bell->isVisible());
  tab->SetIsSelected(false);
  EXPECT_TRUE(bell->isVisible());
  // The bell is hidden behind the tab's back. Writing false again, though the value hasn't
  // changed, has to bring it back, so the setter can't return early on an equal value.
  bell->setVisible(false);
  tab->SetIsSelected(false);
  EXPECT_TRUE(bell->isVisible());
  EXPECT_EQ(tab->Foreground(), tab->OffForgroundColor);
}

}  // namespace
}  // namespace kelvo
