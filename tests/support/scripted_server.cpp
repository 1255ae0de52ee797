/*
 * Answers real HTTP or HTTPS requests on a loopback port with the answers scripted for each path,
 * and records what came in. Every connection collects its bytes in a buffer, from which
 * TakeRequest cuts whole requests and decodes their forms; Answer then picks the reply. An answer
 * without bytes or a hang-up keeps the request waiting until the test calls Release, oldest first.
 */
#include "support/scripted_server.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSslServer>
#include <QUrl>

namespace kelvo {
namespace {

const QByteArray kBlankLine = "\r\n\r\n";

// The headers must be empty or end in a line break, since Content-Length follows them directly.
ScriptedAnswer Response(int status, const QByteArray& headers, const QByteArray& body) {
  return {"HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\n" + headers +
          "Content-Length: " + QByteArray::number(body.size()) + kBlankLine + body};
}

HttpForm DecodeUrlForm(const QByteArray& body) {
  // The plus signs have to go first: "a%2Bb+c" becomes "a+b c", while the other order would lose
  // the encoded plus.
  const auto decode = [](QByteArray text) { return QUrl::fromPercentEncoding(text.replace('+', ' ')); };
  HttpForm form;
  for (const QByteArray& pair : body.split('&')) {
    const QByteArrayList sides = pair.split('=');
    // Drops a pair without exactly one equals sign, so an empty body gives no fields.
    if (sides.size() == 2) form.fields.emplace_back(decode(sides[0]), decode(sides[1]));
  }
  return form;
}

HttpForm DecodeMultipartForm(const QByteArray& body, const QByteArray& boundary) {
  static const QRegularExpression kHead(R"re(; name="(.*?)"(?:; filename="(.*?)"\r\nContent-Type: (.*))?$)re");
  const QByteArray divider = "\r\n--" + boundary;
  HttpForm form;
  // Each part runs from one divider to the next. Searching from start + 1 skips the divider that
  // opens the part, and the very first one lacks the leading line break anyway. After the closing
  // divider no other is found, which ends the loop.
  for (qsizetype start = 0, end = 0; (end = body.indexOf(divider, start + 1)) >= 0; start = end) {
    const QByteArray part = body.sliced(start, end - start);
    const qsizetype headSize = part.indexOf(kBlankLine);
    const auto head = kHead.match(QString::fromUtf8(part.left(headSize)));
    const QByteArray content = part.mid(headSize + kBlankLine.size());
    // The group takes part only when there is a filename, even an empty one; that tells files from
    // fields.
    if (head.hasCaptured(2)) {
      form.files.push_back({head.captured(1), head.captured(2), head.captured(3), content});
    } else {
      form.fields.emplace_back(head.captured(1), QString::fromUtf8(content));
    }
  }
  EXPECT_TRUE(body.endsWith(divider + "--\r\n"));
  return form;
}

// Takes one request out of the buffer, once it is all there.
std::optional<ReceivedRequest> TakeRequest(QByteArray& buffer) {
  const qsizetype headSize = buffer.indexOf(kBlankLine);
  if (headSize < 0) return std::nullopt;
  QStringList lines = QString::fromLatin1(buffer.left(headSize)).split("\r\n");
  const QStringList firstLine = lines.takeFirst().split(' ');
  ReceivedRequest request{.method = firstLine.value(0), .path = firstLine.value(1)};
  // Names are lower-cased because senders may write them in any case. Only the first colon splits,
  // so "Host: localhost:8080" keeps its port.
  for (const QString& line : lines) request.headers[line.section(':', 0, 0).toLower()] = line.section(':', 1).trimmed();

  const qsizetype bodyStart = headSize + kBlankLine.size();
  // Without a length header this is 0, and the request ends at the blank line.
  const qsizetype bodySize = request.headers.value("content-length").toLongLong();
  // The buffer is left untouched, so the next read tries again with more bytes.
  if (buffer.size() < bodyStart + bodySize) return std::nullopt;
  const QByteArray body = buffer.mid(bodyStart, bodySize);
  // What remains is the start of the next request on this connection.
  buffer.remove(0, bodyStart + bodySize);

  const QString boundary = request.headers.value("content-type").section("boundary=", 1);
  request.form = boundary.isEmpty() ? DecodeUrlForm(body) : DecodeMultipartForm(body, boundary.toLatin1());
  return request;
}

void Write(QTcpSocket& socket, const ScriptedAnswer& answer) {
  socket.write(answer.bytes);
  // Qt sends the bytes still waiting to be written before it closes the connection.
  if (answer.hangUp) socket.disconnectFromHost();
}

}  // namespace

QString ReceivedRequest::Field(const QString& key) const {
  // The first field of that name wins; files aren't searched.
  for (const auto& [name, value] : form.fields) {
    if (name == key) return value;
  }
  return {};
}

// A field a=1 and a file f give "a=1 f:me.png:image/png", fields first.
QString ReceivedRequest::Summary() const {
  QStringList words;
  for (const auto& [key, value] : form.fields) words << key + '=' + value;
  for (const HttpForm::File& file : form.files) words << file.name + ':' + file.fileName + ':' + file.contentType;
  return words.join(' ');
}

ScriptedAnswer ScriptedAnswer::Content(const QByteArray& contentType, const QByteArray& body) {
  return Response(200, "Content-Type: " + contentType + "\r\n", body);
}

ScriptedAnswer ScriptedAnswer::Status(int code) { return Response(code, {}, "Not today"); }

ScriptedAnswer ScriptedAnswer::Redirect(const QString& location) {
  // Status 307 has the client repeat the request with the same method and body.
  return Response(307, "Location: " + location.toUtf8() + "\r\n", {});
}

// Loses its last five bytes and hangs up, so the client sees the answer end early.
ScriptedAnswer ScriptedAnswer::CutShort() { return {Json(R"({"status": 0})").bytes.chopped(5), true}; }

ScriptedServer::ScriptedServer() : m_scheme("http"), m_server(std::make_unique<QTcpServer>()) { Listen(); }

ScriptedServer::ScriptedServer(const QSslConfiguration& tls) : m_scheme("https") {
  auto server = std::make_unique<QSslServer>();
  server->setSslConfiguration(tls);
  m_server = std::move(server);
  Listen();
}

ScriptedServer::~ScriptedServer() = default;

QString ScriptedServer::Url(const QString& path) const {
  return m_scheme + "://127.0.0.1:" + QString::number(m_server->serverPort()) + path;
}

void ScriptedServer::Release(const ScriptedAnswer& answer) {
  ASSERT_FALSE(m_held.empty());
  // A null entry gets no answer but is still removed, so each call uses up one held request.
  if (m_held.front()) Write(*m_held.front(), answer);
  m_held.pop_front();
}

std::vector<ReceivedRequest> ScriptedServer::RequestsTo(const QString& path) const {
  std::vector<ReceivedRequest> found = requests;
  std::erase_if(found, [&](const ReceivedRequest& request) { return request.path != path; });
  return found;
}

void ScriptedServer::Listen() {
  // No port is given, so the system picks a free one, which Url reads back.
  EXPECT_TRUE(m_server->listen(QHostAddress::LocalHost));
  connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
    QTcpSocket* socket = m_server->nextPendingConnection();
    // The buffer lives in the mutable lambda, so each connection has its own and keeps it between
    // reads.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer = QByteArray()]() mutable {
      buffer += socket->readAll();
      while (auto request = TakeRequest(buffer)) Answer(socket, std::move(*request));
    });
  });
}

void ScriptedServer::Answer(QTcpSocket* socket, ReceivedRequest request) {
  // Looked up before the request is moved from on the next line. A path without a script gets an
  // empty one and the default answer below.
  std::deque<ScriptedAnswer>& script = m_scripts[request.path];
  requests.push_back(std::move(request));
  const ScriptedAnswer answer = script.empty() ? ScriptedAnswer::Json(R"({"status": 0})") : script.front();
  // The last answer stays for all later requests: a script of A and B answers A, B, B. The answer
  // was copied above, so removing it here is harmless.
  if (script.size() > 1) script.pop_front();
  if (answer.bytes.isEmpty() && !answer.hangUp) {
    m_held.emplace_back(socket);
  } else {
    Write(*socket, answer);
  }
}

}  // namespace kelvo
