/*
 * Follows a socket through connecting, pings, restarts and a deliberate disconnect, on a clock
 * that the tests move by hand. The far end is a fake whose peers list grows with each connection
 * attempt, so its size tells whether a restart took place. The fixture starts the first attempt
 * but leaves it unanswered; a test then accepts it, closes it or lets it hang.
 */
#include "service/tq_web_socket.h"

#include "service/service_fixture.h"
#include "support/fake_web_socket_client.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Socket : public ServiceTest {
 protected:
  Socket() {
    socket.SetURL("wss://localhost/ws/update/7/");
    device.RunFrames();
    // The listeners are attached after the address is set, so the recorded statuses begin with the
    // CONNECTING of the first attempt.
    QObject::connect(&socket, &TQWebSocket::OnStatusChanged, [this](auto status) { statuses << ToString(status); });
    QObject::connect(&socket, &TQWebSocket::OnReceivedMessage, [this](const QString& text) { messages << text; });
    socket.Connect();
  }

  // Declared before the socket, which is constructed with it.
  FakeWebSocketClient& far = device.UseFakeWebSockets();
  QStringList statuses;
  QStringList messages;
  TQWebSocket socket{far, app};
};

TEST_F(Socket, OnlyADifferentAddressDisturbsTheConnection) {
  far.Last().Accept();
  // The same address and a second Connect on an open connection add no status.
  socket.SetURL(socket.URL());
  socket.Connect();
  EXPECT_THAT(statuses, ElementsAre("CONNECTING", "CONNECTED"));

  socket.SetURL("wss://localhost/ws/update/8/");
  EXPECT_FALSE(far.Last().isOpen);
  socket.Connect();
  device.Advance(1);
  EXPECT_EQ(far.Last().url, "wss://localhost/ws/update/8/");
  EXPECT_THAT(statuses, ElementsAre("CONNECTING", "CONNECTED", "DISCONNECTED", "CONNECTING"));
}

TEST_F(Socket, ThreeUnansweredPingsRestartIt) {
  // The connection opens ten seconds after the attempt, which shows that the 30 seconds to the
  // first ping count from the opening.
  device.Advance(10);
  far.Last().Accept();
  EXPECT_EQ(device.frameLoop->NextFrameDue(), device.clock->Now() + 30) << "no frames are needed in between";
  device.Advance(29.5);
  // The checks fall 29.5, 59.5, 89.5 and 119.5 seconds after the opening and find 0, 1, 2 and 3
  // pings on the same connection. The last step passes the moment when a fourth ping would be due,
  // and the restart comes instead.
  for (int pings = 0; pings <= 3; ++pings) {
    ASSERT_THAT(far.peers, SizeIs(1));
    EXPECT_EQ(far.Last().received, QStringList(pings, "ping"));
    device.Advance(30);
  }
  EXPECT_THAT(far.peers, SizeIs(2));
  EXPECT_THAT(statuses, ElementsAre("CONNECTING", "CONNECTED", "DISCONNECTED", "CONNECTING"));

  far.Last().Accept();
  // The count of lost pings starts again with the new connection.
  device.Advance(31);
  EXPECT_THAT(far.Last().received, ElementsAre("ping"));
}

TEST_F(Socket, AnsweredPingsKeepItOpenAndReachNoListener) {
  far.Last().Accept();
  for (int round = 0; round < 6; ++round) {
    device.Advance(30.1);
    far.Last().Say("pong");
  }
  EXPECT_THAT(far.peers, SizeIs(1));
  far.Last().Say("notification,{}");
  // The pongs in the loop each answered a ping and were swallowed. No ping is waiting now, so this
  // one is passed on like any other message.
  far.Last().Say("pong");
  EXPECT_THAT(messages, ElementsAre("notification,{}", "pong"));
}

TEST_F(Socket, PingsAndRestartsCanBeTurnedOff) {
  far.Last().Accept();
  // Zero turns the restarts off but not the pings: 310 seconds bring ten of them, all unanswered,
  // on one connection. A ping timeout of zero then stops the pings too, so the count stays at ten.
  socket.SetMaxLostPingCount(0);
  device.Advance(310);
  socket.SetPingTimeOut(0);
  device.Advance(300);
  EXPECT_THAT(far.peers, SizeIs(1));
  EXPECT_THAT(far.Last().received, SizeIs(10));
}

TEST_F(Socket, ReconnectsFiveSecondsAfterADrop) {
  far.Last().Accept();
  far.Last().Close("reset");
  // Text sent while the connection is down is dropped, not queued for the next one.
  socket.Send("lost");
  device.Advance(4.9);
  EXPECT_THAT(statuses, ElementsAre("CONNECTING", "CONNECTED", "DISCONNECTED"));
  device.Advance(0.2);
  ASSERT_THAT(far.peers, SizeIs(2));
  far.Last().Accept();
  EXPECT_EQ(socket.Status(), TQWebSocket::TQWSStatus::CONNECTED);
  EXPECT_THAT(far.Last().received, IsEmpty());
}

TEST_F(Socket, RestartsAConnectThatHangs) {
  device.Advance(29.9);
  EXPECT_THAT(far.peers, SizeIs(1));
  device.Advance(0.2);
  EXPECT_THAT(far.peers, SizeIs(2));
}

TEST_F(Socket, StaysDownAfterDisconnectEvenWhileWaitingToReconnect) {
  far.Last().Close("refused");
  socket.Disconnect();
  device.RunFrames();
  EXPECT_THAT(statuses, ElementsAre("CONNECTING", "DISCONNECTED", "NONE"));
  // No frame is due any more, so the planned reconnect is cancelled as well.
  EXPECT_FALSE(device.frameLoop->NextFrameDue());
}

TEST_F(Socket, APingOnANewDayForcesARefresh) {
  SignIn();
  app.profile->updatedate = "2025-03-12";
  far.Last().Accept();
  device.Advance(31);
  EXPECT_THAT(app.log, IsEmpty());

  // Only the day changes. The next ping notices it and signs in again, once; the two pings so far
  // are unanswered but too few for a restart.
  device.Time().SetUtcNow(device.clock->UtcNow().addDays(1));
  device.Advance(30);
  Wait();
  EXPECT_THAT(app.log, ElementsAre("Reauthing for new day"));
  EXPECT_THAT(web.RequestsTo("/login"), SizeIs(1));
}

}  // namespace
}  // namespace kelvo
