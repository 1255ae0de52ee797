#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "platform/web_socket_client.h"

namespace kelvo {

// Websockets whose far end is the test.
class FakeWebSocketClient : public WebSocketClient {
 public:
  // The server's end of one connection.
  struct Peer {
    void Accept();
    void Say(const QString& text) const { events.onText(text); }
    void Close(const QString& error = {});

    QString url;
    QStringList received;
    bool isOpen = false;
    WebSocketConnection::Events events;
  };

  std::unique_ptr<WebSocketConnection> Open(const QString& url, WebSocketConnection::Events events) override;

  Peer& Last() const { return *peers.back(); }

  // One for each connection ever asked for, oldest first.
  std::vector<std::shared_ptr<Peer>> peers;
};

}  // namespace kelvo
