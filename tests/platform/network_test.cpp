/*
 * Runs the HTTP and WebSocket clients of a test device against servers on this machine that answer
 * by script. Exchange() sends one request and waits for its end, and SocketDiary notes a
 * connection's events in order, so a test compares whole outcomes, including calls that must not
 * come. Time-outs follow the device's clock, which the tests move by hand. The last test makes its
 * own certificates and tries both clients over TLS.
 */
#include <gmock/gmock.h>

#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>

#include "platform/http_client.h"
#include "platform/web_socket_client.h"
#include "support/environment.h"
#include "support/scripted_server.h"
#include "support/test_device.h"

namespace kelvo {
namespace {

using Result = HttpExchange::Result;
using testing::ElementsAre;

HttpExchange Exchange(TestDevice& device, HttpRequest request) {
  HttpExchange exchange;
  // The callback writes to a local variable, so the wait below has to see the request through
  // before this function returns.
  device.http->Send(std::move(request), [&](const HttpExchange& done) { exchange = done; });
  EXPECT_EQ(exchange.result, Result::InProgress) << "called back before Send returned";
  EXPECT_TRUE(device.WaitForAnswers());
  // An error text comes with every result but success, and never with success.
  EXPECT_EQ(exchange.error.isEmpty(), exchange.result == Result::Success);
  return exchange;
}

class Http : public testing::Test {
 protected:
  TestDevice device;
  ScriptedServer server;
};

TEST_F(Http, FormsArriveUnchangedAndInOrder) {
  // The values hold what the encodings use as separators, besides line breaks, quotes and letters
  // outside ASCII. The name z stands before a, so sorted fields would be noticed.
  HttpForm form{.fields = {{"z", "a+b %41&c=d"}, {"a", "Zoë\r\n\"猫\""}, {"empty", ""}}};
  Exchange(device, {.url = server.Url("/"), .form = form});
  // The bytes hold a zero, which is why their length is given, and line breaks with dashes, as
  // they also stand before a multipart boundary. Repeated, they make 600,000 bytes.
  form.files = {{"image", "image.jpg", "image/jpeg", QByteArray("\xFF\0\r\n--", 6).repeated(100'000)}};
  Exchange(device, {.url = server.Url("/"), .form = form});

  ASSERT_EQ(server.requests.size(), 2U);
  EXPECT_EQ(server.requests[0].headers["content-type"], "application/x-www-form-urlencoded");
  EXPECT_EQ(server.requests[0].form.fields, form.fields);
  EXPECT_EQ(server.requests[1].form.fields, form.fields);
  ASSERT_EQ(server.requests[1].form.files.size(), 1U);
  // Compared inside EXPECT_TRUE so that a failure does not print the whole file.
  EXPECT_TRUE(server.requests[1].form.files[0].bytes == form.files[0].bytes);
}

TEST_F(Http, APostGoesOutOnceHoweverItEnds) {
  const struct {
    ScriptedAnswer answer;
    Result result;
    int status;
  } cases[] = {
      {ScriptedAnswer::Json("{}"), Result::Success, 200},
      {ScriptedAnswer::HangUp(), Result::ConnectionError, 0},
      {ScriptedAnswer::HangUp(), Result::ConnectionError, 0},
      {ScriptedAnswer::Status(500), Result::ProtocolError, 500},
      {ScriptedAnswer::CutShort(), Result::DataProcessingError, 200},
      {ScriptedAnswer::Redirect(server.Url("/elsewhere")), Result::DataProcessingError, 307},
  };
  // The first hang-up meets a reused connection and the second a fresh one.
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    server.requests.clear();
    server.Script("/spend", {each.answer});
    const HttpExchange exchange =
        Exchange(device, {.url = server.Url("/spend"), .form = {{.fields = {{"spend", "1"}}}}});
    EXPECT_EQ(exchange.result, each.result);
    // The status is 0 if no answer came. An answer cut short keeps its 200 but still fails and
    // gives no body, and a redirect of a post is reported with its 307 instead of being followed.
    EXPECT_EQ(exchange.statusCode, each.status);
    EXPECT_EQ(exchange.body, each.result == Result::Success ? "{}" : "");
    // A second request here would mean that the client had repeated the post by itself, and so had
    // spent twice.
    EXPECT_EQ(server.requests.size(), 1U);
  }
}

TEST_F(Http, TimesOutOnTheAppsClock) {
  server.Script("/", {ScriptedAnswer::Hold()});
  std::vector<Result> results;
  device.http->Send({.url = server.Url("/"), .timeOut = 60},
                    [&](const HttpExchange& done) { results.push_back(done.result); });
  // The request has to be with the server before the clock moves; 59.9 is then still within the
  // 60, and 60.1 is past it.
  ASSERT_TRUE(device.WaitUntil([&] { return server.HeldCount() == 1; }));
  device.Advance(59.9);
  EXPECT_FALSE(device.http->IsIdle());
  device.Advance(0.2);
  EXPECT_THAT(results, ElementsAre(Result::ConnectionError));
  EXPECT_TRUE(device.http->IsIdle());
}

TEST_F(Http, OpensOnlyWebAddressesAlsoAcrossRedirects) {
  // This file exists, so the request can only fail because of the kind of address, not because
  // nothing is there.
  const QString file = QUrl::fromLocalFile(SourcePath("CMakeLists.txt")).toString();
  server.Script("/to-file", {ScriptedAnswer::Redirect(file)});
  server.Script("/loop", {ScriptedAnswer::Redirect(server.Url("/loop"))});
  for (const QString& url : QStringList{file, "file://localhost/etc/hostname", "qrc:/assets/texts/en/errors.json",
                                        "data:text/plain,hello", "", server.Url("/to-file"), server.Url("/loop")}) {
    EXPECT_NE(Exchange(device, {.url = url}).result, Result::Success) << url;
  }

  // A request without a form does follow a redirect to another web address, unlike the post above.
  server.Script("/old", {ScriptedAnswer::Redirect(server.Url("/new"))});
  server.Script("/new", "moved");
  EXPECT_EQ(Exchange(device, {.url = server.Url("/old")}).body, "moved");
}

TEST_F(Http, ADownloadHasHeadersProgressAndASizeLimit) {
  server.Script("/", {ScriptedAnswer::Content("Image/PNG; q=1", QByteArray(300'000, 'x'))});
  int percent = 0;
  const HttpExchange exchange = Exchange(device, {.url = server.Url("/"),
                                                  .headers = {{"User-Agent", "Kelvo"}},
                                                  .maxAnswerBytes = 300'000,
                                                  .onProgress = [&](int done) { percent = done; }});
  EXPECT_EQ(exchange.body.size(), 300'000);
  // The type is given in small letters and without its parameters.
  EXPECT_EQ(exchange.contentType, "image/png");
  EXPECT_EQ(percent, 100);
  EXPECT_EQ(server.requests.at(0).headers["user-agent"], "Kelvo");

  // The limit itself is still allowed: 300,000 bytes pass at 300,000 and fail at 299,999.
  EXPECT_EQ(Exchange(device, {.url = server.Url("/"), .maxAnswerBytes = 299'999}).result, Result::DataProcessingError);
}

TEST_F(Http, ACancelledRequestNeverCallsBack) {
  server.Script("/held", {ScriptedAnswer::Hold()});
  const auto id = device.http->Send({.url = server.Url("/held"), .timeOut = 5}, [](const HttpExchange&) { FAIL(); });
  ASSERT_TRUE(device.WaitUntil([&] { return server.HeldCount() == 1; }));
  device.http->Cancel(id);
  // Cancelling takes effect at once, without waiting for the server.
  EXPECT_TRUE(device.http->IsIdle());
  server.Release(ScriptedAnswer::Json("{}"));
  // Goes past the time-out of 5 after the late answer was let go, so that neither of the two can
  // call back unnoticed.
  device.Advance(10);
  EXPECT_EQ(Exchange(device, {.url = server.Url("/")}).result, Result::Success);
}

// A connection that writes down its events.
struct SocketDiary {
  // The callbacks hold this, so a diary has to stay where it was made.
  SocketDiary(TestDevice& device, const QUrl& url)
      : connection(device.webSockets->Open(
            url.toString(),
            {.onOpened = [this] { events << "opened"; },
             .onText = [this](const QString& text) { events << text; },
             .onClosed = [this](const QString& error) { events << (error.isEmpty() ? "closed" : "failed"); }})) {}

  // Stands before the connection, so it is ready when the connection opens and still there while
  // the connection is destroyed.
  QStringList events;
  std::unique_ptr<WebSocketConnection> connection;
};

TEST(WebSocket, CarriesWholeTextsBothWaysUntilTheServerCloses) {
  TestDevice device;
  QWebSocketServer server("test", QWebSocketServer::NonSecureMode);
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  SocketDiary diary(device, server.serverUrl());
  // Sent before the connection is open, this text is dropped; otherwise the peer would answer it
  // too and the list below would be longer.
  diary.connection->Send("too early");
  // The two ends learn of the connection separately, so both are waited for.
  ASSERT_TRUE(device.WaitUntil([&] { return !diary.events.isEmpty() && server.hasPendingConnections(); }));

  const QString longText = QString("ü猫").repeated(10'000);
  // Declared after the server, its parent, so the socket is deleted first and not twice.
  const std::unique_ptr<QWebSocket> peer(server.nextPendingConnection());
  // The answer is 50,005 bytes in UTF-8 and so travels in more than fifty frames, but has to
  // arrive as one text.
  peer->setOutgoingFrameSize(1000);
  QObject::connect(peer.get(), &QWebSocket::textMessageReceived, [&](const QString& text) {
    // A binary message must leave no event.
    peer->sendBinaryMessage("ignored");
    peer->sendTextMessage(text + longText);
  });
  diary.connection->Send("hello");
  ASSERT_TRUE(device.WaitUntil([&] { return diary.events.size() == 2; }));
  peer->close();
  ASSERT_TRUE(device.WaitUntil([&] { return diary.events.size() == 3; }));
  // Gives a surplus event time to arrive before the list is compared.
  device.RunFrames(3);
  EXPECT_TRUE(diary.events == QStringList({"opened", "hello" + longText, "closed"}));
}

TEST(WebSocket, ReportsOnceThatItCouldNotConnect) {
  TestDevice device;
  for (const char* url : {"ws://127.0.0.1:1/", ""}) {
    SocketDiary diary(device, QUrl(url));
    // Even an address that can't be opened is not reported from within Open, as the caller would
    // not hold the connection yet.
    EXPECT_TRUE(diary.events.isEmpty());
    ASSERT_TRUE(device.WaitUntil([&] { return !diary.events.isEmpty(); }));
    device.RunFrames(3);
    EXPECT_THAT(diary.events, ElementsAre("failed")) << url;
  }
}

// Makes a self-signed certificate in `file` and gives what a server needs to present it.
QSslConfiguration MakeCertificate(const QString& file, const QString& address) {
  QProcess openssl;
  // Needs the openssl program. The key is left without a passphrase so that it can be read below,
  // and the address goes into the alternative name, which is what a client compares with the
  // server it called.
  openssl.start("openssl",
                {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj", "/CN=Test",
                 "-addext", "subjectAltName=IP:" + address, "-keyout", file + ".key", "-out", file});
  EXPECT_TRUE(openssl.waitForFinished());
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificate(QSslCertificate(ReadFile(file)));
  tls.setPrivateKey(QSslKey(ReadFile(file + ".key"), QSsl::Ec));
  // The server asks the client for no certificate; the client's own check of the server is what is
  // tested.
  tls.setPeerVerifyMode(QSslSocket::VerifyNone);
  return tls;
}

TEST(Certificates, MustBeTrustedAndNameTheServer) {
  const struct {
    const char* name;
    const char* address;
    bool isTrusted;
    bool connects;
  } cases[] = {
      {"trusted", "127.0.0.1", true, true},
      {"unknown", "127.0.0.1", false, false},
      {"someone else's", "127.0.0.2", true, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const QTemporaryDir folder;
    const QString file = folder.filePath("cert.pem");
    const QSslConfiguration tls = MakeCertificate(file, each.address);
    // Without a file the device knows nothing of the new certificate, which signed itself, and has
    // to refuse it.
    TestDevice device({.caFile = each.isTrusted ? file : QString()});

    ScriptedServer web(tls);
    EXPECT_EQ(Exchange(device, {.url = web.Url("/")}).result,
              each.connects ? Result::Success : Result::ConnectionError);

    QWebSocketServer sockets("test", QWebSocketServer::SecureMode);
    sockets.setSslConfiguration(tls);
    ASSERT_TRUE(sockets.listen(QHostAddress::LocalHost));
    SocketDiary diary(device, sockets.serverUrl());
    ASSERT_TRUE(device.WaitUntil([&] { return !diary.events.isEmpty(); }));
    EXPECT_THAT(diary.events, ElementsAre(each.connects ? "opened" : "failed"));
  }
}

}  // namespace
}  // namespace kelvo
