/*
 * Joins the app's connection to a peer that the test holds. Both share the peer, so a test can
 * still read what was received after the app has dropped its connection.
 */
#include "support/fake_web_socket_client.h"

namespace kelvo {
namespace {

class FakeConnection : public WebSocketConnection {
 public:
  explicit FakeConnection(std::shared_ptr<FakeWebSocketClient::Peer> peer) : m_peer(std::move(peer)) {}

  ~FakeConnection() override {
    // Releases the callbacks and whatever they captured.
    m_peer->isOpen = false;
    m_peer->events = {};
  }

  void Send(const QString& text) override {
    if (m_peer->isOpen) m_peer->received << text;
  }

 private:
  std::shared_ptr<FakeWebSocketClient::Peer> m_peer;
};

}  // namespace

void FakeWebSocketClient::Peer::Accept() {
  // Set before the callback, which may send at once; text sent while closed is dropped.
  isOpen = true;
  events.onOpened();
}

void FakeWebSocketClient::Peer::Close(const QString& error) {
  isOpen = false;
  events.onClosed(error);
}

std::unique_ptr<WebSocketConnection> FakeWebSocketClient::Open(const QString& url, WebSocketConnection::Events events) {
  peers.push_back(std::make_shared<Peer>(Peer{.url = url, .events = std::move(events)}));
  return std::make_unique<FakeConnection>(peers.back());
}

}  // namespace kelvo
