#include "app/services.h"
#include "controls/bell_button.h"
#include "controls/speaker_button.h"
#include "core/local_data_keeper.h"
#include "core/notification_manager.h"
#include "core/profile_manager.h"
#include "devserver/content/speech.h"
#include "model/user_profile.h"
#include "platform/web_socket_client.h"
#include "service/allowance_server.h"
#include "service/service_fixture.h"
#include "service/tq_web_socket.h"
#include "support/environment.h"
#include "support/fake_audio_player.h"
#include "support/model_values.h"
#include "support/stage.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

TEST_P(Tour, Buttons) {
  Stage stage(GetParam());
  ScriptedServer server;
  const Services services;
  AllowanceServer::Instance().SetServerAddress(server.Url());
  // The voices of the local service, so that the speaker works in every language.
  ProfileManager::Instance().SetCurrentUser(
      RecordFrom<UserProfile>((R"({"userpk": 5, "pollyvoicejson": ")" + devserver::VoicesText() + R"("})").toUtf8()));

  // Three notices, all seen, so that the first bell stays empty.
  RecordingDelegate delegate;
  const TQWebSocket socket(WebSocketClient::Instance(), delegate);
  for (const int pk : {7, 8, 9}) {
    NotificationManager::Instance().HandleWebsocketMessage(
        socket, QString(R"(notification,{"pk": %1, "reminder": 1, "text": "Notice"})").arg(pk));
  }
  LocalDataKeeper::Instance().MarkAllNotificationsSeen();
  stage.Show(ReadFile(SourcePath("tests/tour/ButtonsPage.qml")));
  stage.Named<BellButton>("emptyBell")->OnBlink(1);

  // The bells keep the looks that these beats give them until the flash clock's first beat, half a second away.
  LocalDataKeeper::Instance().SetLastNotificationSeen(7);
  stage.Named<BellButton>("filledBell")->OnBlink(1);
  stage.Named<QQuickItem>("childrenTab")->findChild<BellButton*>()->OnBlink(1);
  stage.Named<BellButton>("ringingBell")->OnBlink(2);
  stage.device.Advance(0.2);
  Save(stage.finger, "Controls-buttons");

  auto* first = stage.Named<SpeakerButton>("firstSpeaker");
  first->GetTextToSpeakEvent = [] { return QString("Feed the cat"); };
  server.Script("/getspokentext", {ScriptedAnswer::Hold()});
  stage.finger.Tap(first);
  ASSERT_TRUE(stage.device.WaitUntil([&] { return server.HeldCount() == 1; }));
  stage.device.Advance(0.3);
  Save(stage.finger, "Controls-buttons-fetching");

  server.Release(ScriptedAnswer::Content("audio/mpeg", SilentMp3(100)));
  ASSERT_TRUE(stage.device.WaitForAnswers());
  stage.device.Advance(0.16);
  Save(stage.finger, "Controls-buttons-playing");
}

}  // namespace
}  // namespace kelvo
