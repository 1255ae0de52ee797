#pragma once

#include "platform/desktop/tls_trust.h"
#include "platform/web_socket_client.h"

namespace kelvo {

// Websockets through Qt WebSockets.
class DesktopWebSocketClient : public WebSocketClient {
 public:
  // `caFile` names one more trusted certificate, or is empty.
  explicit DesktopWebSocketClient(const QString& caFile) : m_trust(caFile) {}

  std::unique_ptr<WebSocketConnection> Open(const QString& url, WebSocketConnection::Events events) override;

 private:
  TlsTrust m_trust;
};

}  // namespace kelvo
