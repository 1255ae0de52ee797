#include "devserver/net/listener.h"

#include <QHttpServerRequest>
#include <QSslServer>

namespace kelvo::devserver {

Listener::Listener(Handler handler) : m_handler(std::move(handler)) {}

quint16 Listener::Listen(const QSslConfiguration& tls, quint16 port) {
  const auto open = [&](const QHostAddress& address) {
    auto server = std::make_unique<QSslServer>();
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
                   "\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body);
  connection.flush();
}

bool Listener::handleRequest(const QHttpServerRequest& request, QTcpSocket* connection) {
  connection->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  if (request.value("Upgrade").toLower() == "websocket") return true;
  m_handler({request.method() == QHttpServerRequest::Method::Post, request.url().path(),
             ParseForm(request.value("Content-Type"), request.body())},
            connection);
  return true;
}

}  // namespace kelvo::devserver
