#include "platform/desktop/desktop_web_socket_client.h"

#include <QUrl>
#include <QVariant>
#include <QWebSocket>
#include <utility>

namespace kelvo {
namespace {

using SocketError = QAbstractSocket::SocketError;

constexpr quint64 kMaxMessageBytes = quint64{16} * 1024 * 1024;

// The socket's signals are queued, so that no event comes from inside Open and any event may destroy the connection.
class DesktopWebSocket : public QObject, public WebSocketConnection {
 public:
  DesktopWebSocket(const QUrl& url, TlsTrust& trust, Events events) : m_events(std::move(events)) {
    if (url.scheme() == "wss") m_socket.setSslConfiguration(trust.Configuration());
    m_socket.setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
    Listen(&QWebSocket::connected, [onOpened = m_events.onOpened] { onOpened(); });
    Listen(&QWebSocket::textMessageReceived, [onText = m_events.onText](const QString& text) { onText(text); });
    Listen(&QWebSocket::disconnected, [this] { ReportClosed(m_socket.error()); });
    Listen(qOverload<SocketError>(&QWebSocket::error), [this](SocketError error) { ReportClosed(error); });
    m_socket.open(url);
  }

  ~DesktopWebSocket() override {
    m_socket.disconnect(this);
    if (IsOpen()) m_socket.close();
  }

  void Send(const QString& text) override {
    if (IsOpen()) m_socket.sendTextMessage(text);
  }

 private:
  template <class Signal, class Handler>
  void Listen(Signal signal, Handler handler) {
    connect(&m_socket, signal, this, std::move(handler), Qt::QueuedConnection);
  }

  bool IsOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

  // A failure comes both as an error and as a disconnection; the first one counts.
  void ReportClosed(SocketError error) {
    const bool isOrderly = error == SocketError::UnknownSocketError || error == SocketError::RemoteHostClosedError;
    const QString reason = QVariant::fromValue(error).toString() + " (" + m_socket.errorString() + ')';
    std::exchange(m_events.onClosed, {})(isOrderly ? QString() : reason);
  }

  Events m_events;
  QWebSocket m_socket;
};

}  // namespace

std::unique_ptr<WebSocketConnection> DesktopWebSocketClient::Open(const QString& url,
                                                                  WebSocketConnection::Events events) {
  return std::make_unique<DesktopWebSocket>(QUrl(url), m_trust, std::move(events));
}

}  // namespace kelvo
