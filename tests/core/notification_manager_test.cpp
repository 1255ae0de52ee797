/*
 * Feeds texts to a fake web socket and checks what comes of them: the list of notices, the markers
 * in the settings, the banner, a reload or a sign-out. A well-formed message is a prefix, a comma
 * and JSON. The fixture signs in, runs frames so that the socket exists, accepts it and then
 * records list changes as events. Push registration is checked too, by the requests that reach the
 * server.
 */
#include "core/notification_manager.h"

#include "core/core_fixture.h"
#include "core/utility.h"

namespace kelvo {
namespace {

class Notices : public CoreTest {
 protected:
  struct Row {
    // GetNotificationInfos makes rows from a notice and an int; the int has no use here.
    Row(WebSocketNotificationPtr notice, int) : notice(std::move(notice)) {}
    WebSocketNotificationPtr notice;
  };

  Notices() {
    SignIn(Family({{"timezone_offset", 3600}}));
    device.RunFrames();
    sockets.Last().Accept();
    QObject::connect(&Manager(), &NotificationManager::OnWebSocketNotificationsChanged, &server,
                     [this] { events << "notices"; });
  }

  static NotificationManager& Manager() { return NotificationManager::Instance(); }
  static Json Notice(int pk) { return {{"pk", pk}, {"reminder", 1}, {"text", "Notice " + std::to_string(pk)}}; }

  static std::vector<int> Keys() {
    std::vector<int> keys;
    for (const auto& row : Manager().GetNotificationInfos<Row>(0)) keys.push_back(row->notice->pk);
    return keys;
  }

  void Say(const QString& prefix, const Json& message) {
    sockets.Last().Say(prefix + "," + QString::fromStdString(message.dump()));
    Settle();
  }
};

TEST_F(Notices, AnnouncesItselfAndGivesWayToANewerCopyOnThisDevice) {
  ASSERT_EQ(sockets.Last().received.size(), 1);
  const QString hello = sockets.Last().received[0];
  ASSERT_TRUE(hello.startsWith(R"(InitConnection,{"deviceid":")" + Utility::GetDeviceId() + R"(","websocketid":")"));
  // The JSON has commas of its own, so this takes everything after the first one.
  const Json self = Json::parse(hello.section(',', 1).toStdString());

  // In turn: the echo of this very socket, another device, and this device with another socket.
  // Only the last signs out, and it keeps the credentials.
  Say("connectinit", self);
  Say("connectinit", {{"deviceid", "another"}, {"websocketid", "another"}});
  EXPECT_TRUE(Auth().IsLoggedIn());

  Say("connectinit", {{"deviceid", self["deviceid"]}, {"websocketid", "another"}});
  EXPECT_FALSE(Auth().IsLoggedIn());
  EXPECT_TRUE(Settings().HasCredentials());
  EXPECT_EQ(screens.calls.value(0), "only Login");

  // The socket trusts the device id, so the log keeps it like a token: not at all.
  const QStringList heard = device.LogLines().filter("HandleWebsocketMessage: connectinit,");
  EXPECT_THAT(heard, testing::SizeIs(3));
  EXPECT_THAT(device.LogLines().filter(Utility::GetDeviceId()), IsEmpty());
}

TEST_F(Notices, OnlyAChangeThatIsNewToThisDeviceRefreshesTheFamily) {
  // Count 10 is no news, and an update of -1 is no change even with a higher count. The loop below
  // then reloads three times for the same 11, so hearing a count does not by itself mark it as
  // known.
  Say("channel_name", {{"update", 1}, {"updatecount", 10}});
  Say("channel_name", {{"update", -1}, {"updatecount", 11}});
  EXPECT_THAT(server.requests, IsEmpty());

  for (const char* prefix : {"channel_name", "notification", "notifications"}) {
    Say(prefix, {{"update", 1}, {"updatecount", 11}, {"pk", 3}, {"text", "Silent"}});
    EXPECT_EQ(screens.Take(), "reload") << prefix;
  }
  EXPECT_THAT(Keys(), IsEmpty());
}

TEST_F(Notices, TheBannerShowsOnlyTheNewestNoticeAboveTheMarker) {
  Settings().SetLastNotificationReceived(5);
  Say("notifications", {{"notifications", {Notice(7), Notice(9), Notice(8)}}});
  EXPECT_EQ(screens.Take(), "banner Notice 9");
  EXPECT_EQ(Settings().LastNotificationReceived(), 9);

  // The marker now stands at 9, so neither a repeat of 9 nor the older 4 gets a banner. The repeat
  // is not listed twice, though it still signals a change.
  Say("notification", Notice(9));
  Say("notification", Notice(4));
  EXPECT_EQ(screens.Take(), "");
  EXPECT_EQ(Events(), "notices, notices, notices");
  EXPECT_THAT(Keys(), ElementsAre(9, 8, 7, 4));

  // A message without a list empties the list instead of leaving it as it was.
  Say("notifications", Json::object());
  EXPECT_THAT(Keys(), IsEmpty());
}

TEST_F(Notices, CountsThoseAboveTheSeenMarker) {
  Say("notifications", {{"notifications", {Notice(3), Notice(4)}}});
  EXPECT_EQ(Manager().GetUnseenNotificationCount(), 2);
  Settings().MarkAllNotificationsSeen();
  EXPECT_FALSE(Manager().HasUnseenNotifications());
  Say("notification", Notice(6));
  EXPECT_EQ(Manager().GetUnseenNotificationCount(), 1);
}

TEST_F(Notices, ABadMessageChangesNothing) {
  Say("notification", Notice(3));
  screens.Take();
  Events();
  // A message counts as a whole or not at all: with the pk "five" in second place, neither the
  // good notice 4 nor the count 99 takes effect. Other texts lack the comma, end too early,
  // overflow an int, nest 100,000 deep or hold escapes that do not make valid text.
  const QStringList messages{
      "",
      "notifications",
      "notifications,",
      "notifications;{}",
      "Notifications,{}",
      R"(notifications,{"notifications":[{"pk":4},)",
      R"(notifications,{"updatecount":99,"notifications":[{"pk":4},{"pk":"five"}]})",
      R"(notification,{"pk":99999999999,"reminder":1,"text":"Huge"})",
      "notification," + QString(100'000, '['),
      R"(notification,{"pk":5,"reminder":1,"text":"\ud800"})",
      R"(notification,{"pk":5,"reminder":1,"text":"\x41"})",
      "notifications," + QString(R"({"notifications":[{"pk":5,"reminder":1,"text":"Hi"}],"updatecount":)") +
          QString(500'000, '9') + "}",
      "channel_name,[1]",
      "connectinit,null",
  };
  for (const QString& message : messages) sockets.Last().Say(message);

  EXPECT_EQ(Events(), "");
  EXPECT_EQ(screens.Take(), "");
  EXPECT_THAT(Keys(), ElementsAre(3));
  EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(Notices, ANoticeKnowsItsAmountAndItsTimeInTheFamilysZone) {
  WebSocketNotification notice;
  notice.value = "2.50";
  // 86,400 seconds is midnight UTC, and the fixture's offset of 3600 makes it 01:00 for the
  // family.
  notice.time = 86'400;
  EXPECT_EQ(notice.Value(), Decimal::FromUnits(250, 2));
  EXPECT_EQ(notice.Time().time(), QTime(1, 0));
  notice.value = "some";
  EXPECT_EQ(notice.Value(), Decimal());
}

TEST_F(Notices, RegisteringAsksForPermissionAndSendsEachNewTokenOnce) {
  device.Android().NeedNotificationPermission();
  // Without a token there is nothing to send yet; one that comes later is sent when it arrives.
  device.Push().problem = "no push service";
  Manager().Register();
  Settle();
  EXPECT_EQ(device.Android().Calls("requestPermissions").size(), 1);
  EXPECT_THAT(server.requests, IsEmpty());

  emit device.Push().TokenReceived("fresh");
  Settle();
  ASSERT_EQ(server.requests.size(), 1);
  EXPECT_EQ(server.requests[0].Field("token"), "fresh");
  EXPECT_EQ(server.requests[0].Field("reminders"), Settings().ReminderOptionsJSON());

  // A token is sent only for a signed-in family, so the request count stays at 1.
  Auth().LogoutKeepCredentials();
  emit device.Push().TokenReceived("while signed out");
  Settle();
  EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(Notices, StaffActingForAFamilyDoNotRegister) {
  Auth().Impersonate("other@example.com");
  Refresh(Family());
  Manager().Register();
  EXPECT_EQ(device.Push().fetches, 1);
  EXPECT_EQ(device.Android().Calls("createNotificationChannel").size(), 1);
}

}  // namespace
}  // namespace kelvo
