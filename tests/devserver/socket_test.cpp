/*
 * Follows what the service tells connected devices over web sockets: the greeting, changes in the
 * family, new days and closed connections. Each Listener opens a real socket and introduces itself
 * with a device id, and Heard hands over what has come since it was last called. Because Heard
 * empties the list, the tests call it before an action to clear old messages and after it to see
 * just the new ones.
 */
#include "client_fixture.h"
#include "family_fixture.h"
#include "service/tq_web_socket.h"

namespace kelvo {
namespace {

class ServiceSocket : public ClientTest {
 protected:
  // A device's socket to the sample family.
  class Listener {
   public:
    // The handler is connected before the socket opens, so no early message is lost. The
    // introduction waits for the connection and carries the device id and the socket's own id,
    // which the service passes on to other sockets.
    Listener(ServiceSocket& test, const QString& deviceId)
        : m_device(test.device), m_socket(*test.device.webSockets, test.app) {
      QObject::connect(&m_socket, &TQWebSocket::OnReceivedMessage, [this](const QString& text) { m_heard << text; });
      m_socket.SetURL(QString("wss://%1/ws/update/%2/").arg(test.service.Host()).arg(test.app.profile->userpk));
      m_socket.Connect();
      EXPECT_TRUE(m_device.WaitUntil([this] { return IsConnected(); }));
      m_socket.Send("InitConnection," + Document({{"deviceid", deviceId}, {"websocketid", m_socket.WebSocketUUID()}}));
    }

    bool IsConnected() const { return m_socket.Status() == TQWebSocket::TQWSStatus::CONNECTED; }
    void Say(const QString& text) { m_socket.Send(text); }

    // All that has been sent to it since the last call, with each message's prefix under "kind". An open socket is
    // pinged first, so that nothing is still on its way.
    QJsonArray Heard() {
      if (IsConnected()) {
        m_socket.Send("ping");
        // Taking the pong out of the list both ends the wait and keeps it from being returned as a
        // message.
        EXPECT_TRUE(m_device.WaitUntil([this] { return m_heard.removeOne("pong"); }));
      }
      QJsonArray messages;
      for (const QString& text : std::exchange(m_heard, {})) {
        // Splits at the first comma alone, as the JSON after the prefix has commas of its own.
        // Text that isn't a JSON object leaves a message with just its kind.
        QJsonObject message = QJsonDocument::fromJson(text.section(',', 1).toUtf8()).object();
        message["kind"] = text.section(',', 0, 0);
        messages.push_back(message);
      }
      return messages;
    }

   private:
    TestDevice& m_device;
    // Declared before the socket and so destroyed after it, since the socket's handler writes to
    // this list.
    QStringList m_heard;
    TQWebSocket m_socket;
  };
};

TEST_F(ServiceSocket, GreetsOnlyDevicesThatHaveSignedIn) {
  SignIn();
  Listener phone(*this, "phone-1");
  const QJsonArray greeting = phone.Heard();
  EXPECT_EQ(Column(greeting, "kind"), QStringList({"connectinit", "notifications"}));
  EXPECT_EQ(Column(greeting[1]["notifications"], "reminder"), QStringList({"3", "4", "1", "1"}));

  Listener stranger(*this, "unknown");
  // The stranger's ping is answered, or Heard would report a failure, but it gets no greeting.
  EXPECT_THAT(stranger.Heard(), testing::IsEmpty());
  Listener second(*this, "phone-1");
  const QJsonValue secondId = second.Heard().at(0)["websocketid"];
  // The first socket is told of the second one, by the second's id, even though both gave the same
  // device id.
  EXPECT_EQ(Column(phone.Heard(), "websocketid"), QStringList{Text(secondId)});

  service.Do("/setadminpin", {{"adminpin", "9999"}});
  EXPECT_THAT(stranger.Heard(), testing::IsEmpty());
  service.DropSockets();
  EXPECT_TRUE(device.WaitUntil([&] { return !phone.IsConnected(); }));
}

TEST_F(ServiceSocket, TellsTheFamilysOtherDevicesOfChangesAndNewDays) {
  SignIn();
  // Signs the tablet in as a device of its own, since a socket is greeted just for a device that
  // has signed in.
  service.Do("/login", {{"trigby", "tablet"}});
  Listener phone(*this, "phone-1");
  Listener tablet(*this, "tablet");
  phone.Heard();
  tablet.Heard();
  // The phone may hear of the tablet's connection after its first emptying. Once the tablet has
  // had its pong its introduction has been handled, so a second round clears that news.
  phone.Heard();

  const int nora = service.ChildKey("Nora");
  const int kite = service.Child("Nora")["extraaccounts"][0]["pk"].toInt();
  const auto answer = Run<AllowanceResponse>(&AllowanceServer::AllowanceReward, nora, kite, Amount("45"), "");
  const QJsonArray told = tablet.Heard();
  // One reward of 45 makes two messages, as it also fills the goal. Both carry the update count
  // that the app got in its answer.
  EXPECT_EQ(Column(told, "text"), QStringList({"Nora received $45.00.", "Nora reached a savings goal: Rainbow kite"}));
  EXPECT_THAT(Column(told, "updatecount"), testing::Each(QString::number(answer.updatecount)));
  EXPECT_EQ(Column(phone.Heard(), "goal"), QStringList{"Rainbow kite"});

  service.Do("/signup", {}, "other@example.com");
  service.Do("/setadminpin", {{"adminpin", "9999"}}, "other@example.com");
  service.Do("/getallowances");
  // Neither another family's change nor a mere reading of the own family's data is told.
  EXPECT_THAT(tablet.Heard(), testing::IsEmpty());

  service.NextDay();
  EXPECT_EQ(Column(phone.Heard(), "kind"), QStringList{"channel_name"});
}

TEST_F(ServiceSocket, EndsTheFamilysOtherDevicesWhenItsPasswordChangesOrItIsDeleted) {
  SignIn();
  const QString token = Text(service.Ask("/login", {{"trigby", "tablet"}})["authtoken"]);
  const auto asTablet = [&](const QString& path, devserver::Fields fields) {
    // Makes the request count as the tablet's, so that the phone is the other device.
    fields.insert({{"trigby", "tablet"}, {"authtoken", token}});
    service.Do(path, fields);
  };
  Listener phone(*this, "phone-1");
  Listener tablet(*this, "tablet");

  asTablet("/changepassword", {{"newpassword", "second-secret"}});
  EXPECT_TRUE(device.WaitUntil([&] { return !phone.IsConnected(); }));
  Listener returning(*this, "phone-1");
  asTablet("/setadminpin", {{"adminpin", "9999"}});
  // An open socket isn't enough: after the change of password the phone gets nothing until it
  // signs in again.
  EXPECT_THAT(returning.Heard(), testing::IsEmpty());

  service.Do("/login", {{"trigby", "phone-1"}, {"password", "second-secret"}});
  Listener signedIn(*this, "phone-1");
  EXPECT_EQ(Column(signedIn.Heard(), "kind"), QStringList({"connectinit", "notifications"}));
  tablet.Heard();
  service.Do("/setadminpin", {{"adminpin", "1234"}, {"trigby", "phone-1"}, {"password", "second-secret"}});
  // The tablet changed the password itself, so its socket has stayed open and still gets news.
  EXPECT_EQ(Column(tablet.Heard(), "kind"), QStringList{"channel_name"});

  asTablet("/getdeletecode", {});
  // The code is what follows the last colon and space in the mail.
  asTablet("/deleteaccountwithcode", {{"deletecode", service.LastMail().section(": ", -1).trimmed()}});
  EXPECT_TRUE(device.WaitUntil([&] { return !signedIn.IsConnected(); }));
  // The message came before the socket closed. Heard sends no ping on a closed socket and returns
  // what was already there.
  EXPECT_EQ(Column(signedIn.Heard(), "kind"), QStringList{"channel_name"});
  EXPECT_TRUE(tablet.IsConnected());
}

TEST_F(ServiceSocket, ClosesASocketThatSendsMoreThanADeviceEverSays) {
  SignIn();
  Listener phone(*this, "phone-1");
  Listener flooding(*this, "phone-1");
  // The prefix is a valid one, so it is the 20 KiB behind it that closes the socket.
  flooding.Say("InitConnection," + QString(20 * 1024, 'x'));
  EXPECT_TRUE(device.WaitUntil([&] { return !flooding.IsConnected(); }));
  // The last connectinit comes from the other socket's introduction; the oversized message adds
  // nothing.
  EXPECT_EQ(Column(phone.Heard(), "kind"), QStringList({"connectinit", "notifications", "connectinit"}));
}

}  // namespace
}  // namespace kelvo
