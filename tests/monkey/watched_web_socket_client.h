#pragma once

#include <memory>

#include "platform/desktop/desktop_web_socket_client.h"

namespace kelvo {

// The desktop websockets, counting what is on its way: connections that have neither opened nor closed, and the
// messages sent and received. A driver waits for these as it waits for answers.
class WatchedWebSocketClient : public WebSocketClient {
 public:
  struct Counts {
    int opening = 0;
    int sent = 0;
    int received = 0;
  };

  explicit WatchedWebSocketClient(const QString& caFile) : m_client(caFile) {}

  std::unique_ptr<WebSocketConnection> Open(const QString& url, WebSocketConnection::Events events) override {
    auto opening = std::make_shared<bool>(true);
    ++m_counts->opening;
    const auto settle = [counts = m_counts, opening] {
      if (std::exchange(*opening, false)) --counts->opening;
    };
    WebSocketConnection::Events watched{[settle, onOpened = events.onOpened] {
                                          settle();
                                          onOpened();
                                        },
                                        [counts = m_counts, onText = events.onText](const QString& text) {
                                          ++counts->received;
                                          onText(text);
                                        },
                                        [settle, onClosed = events.onClosed](const QString& why) {
                                          settle();
                                          onClosed(why);
                                        }};
    return std::make_unique<Connection>(m_client.Open(url, std::move(watched)), m_counts, std::move(settle));
  }

  const Counts& Now() const { return *m_counts; }

 private:
  class Connection : public WebSocketConnection {
   public:
    Connection(std::unique_ptr<WebSocketConnection> inner, std::shared_ptr<Counts> counts, std::function<void()> settle)
        : m_inner(std::move(inner)), m_counts(std::move(counts)), m_settle(std::move(settle)) {}
    // One that goes before it opened is on its way no more.
    ~Connection() override { m_settle(); }
    void Send(const QString& text) override {
      ++m_counts->sent;
      m_inner->Send(text);
    }

   private:
    std::unique_ptr<WebSocketConnection> m_inner;
    std::shared_ptr<Counts> m_counts;
    std::function<void()> m_settle;
  };

  // Made after the base, so that this one is the instance.
  DesktopWebSocketClient m_client;
  std::shared_ptr<Counts> m_counts = std::make_shared<Counts>();
};

}  // namespace kelvo
