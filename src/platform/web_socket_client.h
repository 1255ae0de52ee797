#pragma once

#include <QString>
#include <memory>

#include "platform/callback.h"
#include "platform/single_instance.h"

namespace kelvo {

// One websocket connection. Destroying it, which its own events may do, closes it and silences those events.
class WebSocketConnection {
 public:
  struct Events {
    Callback<> onOpened;
    // One whole text message. Binary messages are dropped.
    Callback<const QString&> onText;
    // The connection ended or never opened. The text says why, and is empty after an orderly close.
    Callback<const QString&> onClosed;
  };

  virtual ~WebSocketConnection() = default;

  // Sends one text message; it is dropped unless the connection is open.
  virtual void Send(const QString& text) = 0;
};

// Opens websocket connections. Certificates are always verified.
class WebSocketClient : public SingleInstance<WebSocketClient> {
 public:
  virtual ~WebSocketClient() = default;

  // Returns at once; no event comes before that.
  virtual std::unique_ptr<WebSocketConnection> Open(const QString& url, WebSocketConnection::Events events) = 0;
};

}  // namespace kelvo
