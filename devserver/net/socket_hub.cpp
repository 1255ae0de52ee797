/*
 * Holds the websockets of signed-in devices and passes each family's news to them. A socket is
 * adopted first, and becomes a member, which is what gets it news, once it has sent a greeting
 * that the greeter accepts. All adopted sockets are children of the hub, while m_members lists
 * just the greeted ones, so closing down goes through the children and publishing through the
 * members.
 */
#include "devserver/net/socket_hub.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QWebSocket>

namespace kelvo::devserver {
namespace {

// A device only greets and pings, so anything longer is not one of ours; the socket would otherwise gather a message of
// any size before it is looked at.
constexpr quint64 kLongestMessage = 16 * 1024;

}  // namespace

SocketHub::SocketHub(Greeter greeter) : m_greeter(std::move(greeter)) {}

// Deleting an open socket can emit disconnected, whose handler uses m_members. Left to the QObject
// base class, that would happen after m_members is gone, so the sockets are cut off and deleted
// here.
SocketHub::~SocketHub() {
  for (QWebSocket* socket : findChildren<QWebSocket*>()) {
    socket->disconnect(this);
    delete socket;
  }
}

void SocketHub::Adopt(std::unique_ptr<QWebSocket> owned) {
  static const QRegularExpression address(R"(\A/ws/update/([0-9]+)/\z)");
  const auto match = address.match(owned->requestUrl().path());
  QWebSocket* socket = owned.release();
  socket->setParent(this);
  socket->setMaxAllowedIncomingFrameSize(kLongestMessage);
  socket->setMaxAllowedIncomingMessageSize(kLongestMessage);
  // Connected before the path is judged, so that a socket refused below is cleaned up as well.
  connect(socket, &QWebSocket::disconnected, this, [this, socket] {
    Forget(socket);
    socket->deleteLater();
  });
  if (!match.hasMatch()) return socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
  connect(socket, &QWebSocket::textMessageReceived, this,
          [this, socket, family = match.captured(1).toInt()](const QString& text) { Receive(socket, family, text); });
}

void SocketHub::Receive(QWebSocket* socket, int family, const QString& message) {
  ++m_received;
  if (message == "ping") Send(socket, "pong");
  if (!message.startsWith("InitConnection,")) return;

  // Takes everything after the first comma, so the commas within the JSON survive. Text that isn't
  // a JSON object gives an empty device name, and the greeter decides on that.
  const QJsonObject greeting = QJsonDocument::fromJson(message.section(',', 1).toUtf8()).object();
  const QString device = greeting["deviceid"].toString();
  const auto notices = m_greeter(family, device);
  if (!notices) return;
  // A socket that greets twice would otherwise be listed twice and get each message double.
  Forget(socket);
  m_members.push_back({socket, family, device});
  // This news names no actor, so the whole family hears it, the new member included, before that
  // member gets its stored notices.
  const QJsonObject relayed{{"deviceid", device}, {"websocketid", greeting["websocketid"].toString()}};
  Publish(
      {family, {"connectinit," + QString::fromUtf8(QJsonDocument(relayed).toJson(QJsonDocument::Compact))}, {}, {}});
  Send(socket, *notices);
}

void SocketHub::Send(QWebSocket* socket, const QString& message) {
  ++m_sent;
  socket->sendTextMessage(message);
}

void SocketHub::Forget(QWebSocket* socket) {
  std::erase_if(m_members, [socket](const Member& member) { return member.socket == socket; });
}

void SocketHub::Publish(const News& news) {
  // A copy, since a socket that turns out to be dead leaves the list.
  for (const Member& member : std::vector(m_members)) {
    if (member.family != news.family) continue;
    // An actor that isn't set equals no device name, so then everyone gets the full list.
    for (const QString& message : member.device == news.actor ? news.actorMessages : news.messages) {
      Send(member.socket, message);
    }
  }
  if (!news.ended) return;
  // Closing comes second so that these devices still get the messages above. With no kept device,
  // all of the family's sockets go.
  for (const Member& member : std::vector(m_members)) {
    if (member.family != news.ended->family || member.device == news.ended->kept) continue;
    Forget(member.socket);
    member.socket->close(QWebSocketProtocol::CloseCodeNormal, "Signed out");
  }
}

void SocketHub::DropAll() {
  // Emptied first, so no member is left pointing at a socket that is being aborted.
  m_members.clear();
  for (QWebSocket* socket : findChildren<QWebSocket*>()) socket->abort();
}

std::set<int> SocketHub::Families() const {
  std::set<int> families;
  for (const Member& member : m_members) families.insert(member.family);
  return families;
}

}  // namespace kelvo::devserver
