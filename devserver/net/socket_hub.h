#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QWebSocket;

namespace kelvo::devserver {

// What a family's devices are told after a request.
struct News {
  int family = 0;
  std::vector<QString> messages;
  // The device that made the request knows its outcome from the answer, so it gets a shorter list.
  std::optional<QString> actor;
  std::vector<QString> actorMessages;
  // Set once the sign-in of a family's devices has ended, all but `kept`: their sockets are closed after the messages.
  struct Ending {
    int family = 0;
    std::optional<QString> kept;
  };
  std::optional<Ending> ended;
};

// The open change-notice sockets.
class SocketHub : public QObject {
 public:
  // Gives the message with a family's stored notices, or none if the device has never signed in to that family.
  using Greeter = std::function<std::optional<QString>(int family, const QString& device)>;

  explicit SocketHub(Greeter greeter);
  ~SocketHub() override;

  void Adopt(std::unique_ptr<QWebSocket> socket);
  void Publish(const News& news);
  void DropAll();
  // Of the sockets that have greeted.
  std::set<int> Families() const;
  int Count() const { return static_cast<int>(m_members.size()); }
  // Every text message sent and received so far, on any socket.
  int Sent() const { return m_sent; }
  int Received() const { return m_received; }

 private:
  struct Member {
    QWebSocket* socket;
    int family;
    QString device;
  };

  void Receive(QWebSocket* socket, int family, const QString& message);
  void Forget(QWebSocket* socket);
  void Send(QWebSocket* socket, const QString& message);

  Greeter m_greeter;
  std::vector<Member> m_members;
  int m_sent = 0;
  int m_received = 0;
};

}  // namespace kelvo::devserver
