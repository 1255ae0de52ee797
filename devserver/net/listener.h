#pragma once

#include <QAbstractHttpServer>
#include <QTcpSocket>
#include <functional>

#include "devserver/net/http.h"

namespace kelvo::devserver {

// Speaks HTTPS on the loopback addresses and hands on whole requests. Websocket upgrades come out through the base
// class's queue.
class Listener : public QAbstractHttpServer {
 public:
  // The handler answers with Send, at once or later, or closes the connection.
  using Handler = std::function<void(const Request&, QTcpSocket*)>;

  explicit Listener(Handler handler);

  // Returns the port, or 0 if it can't be had.
  quint16 Listen(const QSslConfiguration& tls, quint16 port);
  static void Send(QTcpSocket& connection, const Reply& reply);

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* connection) override;
  void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

 private:
  Handler m_handler;
};

}  // namespace kelvo::devserver
