#pragma once

#include <QHash>
#include <QPointer>
#include <QTcpSocket>
#include <deque>
#include <memory>
#include <vector>

#include "platform/http_client.h"

class QSslConfiguration;
class QTcpServer;

namespace kelvo {

// A request as it arrived, with its form decoded.
struct ReceivedRequest {
  // Null when the form has no such field.
  QString Field(const QString& key) const;
  // The whole form on one line, as in "name=Mia total=2.50 theimage:theimage.jpg:image/jpeg".
  QString Summary() const;

  QString method;
  QString path;
  // By name in lower case.
  QHash<QString, QString> headers;
  HttpForm form;
};

// What the server does with a request.
struct ScriptedAnswer {
  static ScriptedAnswer Json(const QByteArray& body) { return Content("application/json", body); }
  static ScriptedAnswer Content(const QByteArray& contentType, const QByteArray& body);
  static ScriptedAnswer Status(int code);
  static ScriptedAnswer Redirect(const QString& location);
  // Starts a good answer and hangs up in the middle of it.
  static ScriptedAnswer CutShort();
  static ScriptedAnswer HangUp() { return {.hangUp = true}; }
  // Says nothing until ScriptedServer::Release.
  static ScriptedAnswer Hold() { return {}; }

  QByteArray bytes;
  bool hangUp = false;
};

// A real HTTP server on the loopback interface that answers as it is told to and keeps what it was sent.
class ScriptedServer : public QObject {
 public:
  ScriptedServer();
  // Serves HTTPS.
  explicit ScriptedServer(const QSslConfiguration& tls);
  ~ScriptedServer() override;

  QString Url(const QString& path = {}) const;

  // The answers for a path, in turn; the last one repeats. A path without a script is answered {"status": 0}.
  void Script(const QString& path, std::deque<ScriptedAnswer> answers) { m_scripts[path] = std::move(answers); }
  void Script(const QString& path, const QByteArray& json) { m_scripts[path] = {ScriptedAnswer::Json(json)}; }

  int HeldCount() const { return static_cast<int>(m_held.size()); }
  // Answers the request that has been held longest.
  void Release(const ScriptedAnswer& answer);

  std::vector<ReceivedRequest> RequestsTo(const QString& path) const;

  std::vector<ReceivedRequest> requests;

 private:
  void Listen();
  void Answer(QTcpSocket* socket, ReceivedRequest request);

  QString m_scheme;
  QHash<QString, std::deque<ScriptedAnswer>> m_scripts;
  std::deque<QPointer<QTcpSocket>> m_held;
  std::unique_ptr<QTcpServer> m_server;
};

}  // namespace kelvo
