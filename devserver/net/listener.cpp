#include "devserver/net/listener.h"

#include <QHttpServerRequest>
#include <QSslServer>

namespace kelvo::devserver {
namespace {

// A request's head is its first line and its headers.
constexpr qsizetype kLongestHead = 64 * 1024;

// The Content-Length of a request's head, or -1 without one.
qint64 ContentLength(const QByteArray& head) {
  for (const QByteArray& line : head.split('\n')) {
    const qsizetype colon = line.indexOf(':');
    if (colon < 0 || line.first(colon).trimmed().compare("content-length", Qt::CaseInsensitive) != 0) continue;
    bool read = false;
    const qint64 length = line.sliced(colon + 1).trimmed().toLongLong(&read);
    return read && length >= 0 ? length : std::numeric_limits<qint64>::max();
  }
  return -1;
}

// Watches what arrives on a connection, ahead of the HTTP reader, and refuses a request that is too large before it
// has been read whole: at once when its head announces too long a body, or as soon as more has come than a request
// may have, which also stops a body sent in chunks without a length. After an answer of 413 whatever still comes is
// thrown away unread, and the connection ends when the sender closes it or sends as much again. A client that sends
// its next request before the answer to the last one may have a little of it go uncounted, never too much.
class RequestGuard : public QObject {
 public:
  // Without a meta-object of its own it is found by its name.
  static constexpr QLatin1String kName{"request guard"};

  explicit RequestGuard(QTcpSocket& connection) : QObject(&connection), m_connection(connection) {
    setObjectName(kName);
    connect(&m_connection, &QIODevice::readyRead, this, &RequestGuard::Look);
  }

  // The request under way has been read whole; what comes next is another.
  void Restart() {
    m_head.clear();
    m_headEnded = false;
    m_received = 0;
  }

 private:
  void Look() {
    const qint64 fresh = m_connection.bytesAvailable();
    m_received += fresh;
    if (!m_headEnded) {
      m_head += m_connection.peek(std::min(fresh, kLongestHead - m_head.size()));
      const qsizetype end = m_head.indexOf("\r\n\r\n");
      if (end >= 0 && ContentLength(m_head.first(end)) > kLongestBody) return Refuse();
      // A longer head is left to the count below.
      m_headEnded = end >= 0 || m_head.size() >= kLongestHead;
    }
    if (m_received > kLongestHead + kLongestBody) Refuse();
  }

  void Refuse() {
    // Every reader of the connection, the HTTP one too: nothing more of this request is looked at.
    disconnect(&m_connection, &QIODevice::readyRead, nullptr, nullptr);
    Listener::Send(m_connection, {"text/plain", "Too large", 413, true});
    m_received = 0;
    connect(&m_connection, &QIODevice::readyRead, this, &RequestGuard::ThrowAway);
    ThrowAway();
  }

  void ThrowAway() {
    if (m_connection.isTransactionStarted()) m_connection.commitTransaction();
    m_received += m_connection.skip(m_connection.bytesAvailable());
    if (m_received > kLongestBody) m_connection.abort();
  }

  QTcpSocket& m_connection;
  QByteArray m_head;
  bool m_headEnded = false;
  qint64 m_received = 0;
};

// Puts a guard on each connection before the HTTP reader gets it, so that the guard sees the bytes first.
class GuardedServer : public QSslServer {
 public:
  QTcpSocket* nextPendingConnection() override {
    QTcpSocket* connection = QSslServer::nextPendingConnection();
    if (connection) new RequestGuard(*connection);
    return connection;
  }
};

RequestGuard* GuardOf(QTcpSocket& connection) {
  return static_cast<RequestGuard*>(connection.findChild<QObject*>(RequestGuard::kName, Qt::FindDirectChildrenOnly));
}

}  // namespace

Listener::Listener(Handler handler) : m_handler(std::move(handler)) {}

quint16 Listener::Listen(const QSslConfiguration& tls, quint16 port) {
  const auto open = [&](const QHostAddress& address) {
    auto server = std::make_unique<GuardedServer>();
    server->setSslConfiguration(tls);
    if (!server->listen(address, port)) return server->serverError() != QAbstractSocket::AddressInUseError;
    port = server->serverPort();
    bind(server.release());
    return true;
  };
  // "localhost" names both addresses, so the port has to be ours on both, unless the machine has no IPv6.
  const quint16 wanted = port;
  for (int attempt = 0; attempt < (wanted == 0 ? 10 : 1); ++attempt) {
    if (open(QHostAddress::LocalHost) && !servers().isEmpty() && open(QHostAddress::LocalHostIPv6)) return port;
    qDeleteAll(servers());
    port = wanted;
  }
  return 0;
}

void Listener::Send(QTcpSocket& connection, const Reply& reply) {
  connection.write("HTTP/1.1 " + QByteArray::number(reply.httpStatus) + (reply.httpStatus == 200 ? " OK" : " Error") +
                   "\r\nContent-Type: " + reply.contentType +
                   "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                   (reply.closes ? "\r\nConnection: close" : "") + "\r\n\r\n" + reply.body);
  connection.flush();
}

bool Listener::handleRequest(const QHttpServerRequest& request, QTcpSocket* connection) {
  connection->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  RequestGuard* guard = GuardOf(*connection);
  // A websocket's frames are no request, and they go on for as long as it is open.
  if (request.value("Upgrade").toLower() == "websocket") {
    delete guard;
    return true;
  }
  if (guard) guard->Restart();
  m_handler({request.method() == QHttpServerRequest::Method::Post, request.url().path(),
             ParseForm(request.value("Content-Type"), request.body())},
            connection);
  return true;
}

}  // namespace kelvo::devserver
