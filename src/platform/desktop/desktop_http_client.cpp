/*
 * Sends HTTP requests through Qt Network and reports each outcome through a callback, once at
 * most. Send files a Flight under a new id, and the reply's end, the size limit, the time-out and
 * a refused address all lead to Finish. Finish removes the flight before calling back, so the
 * first of them wins and later ones find nothing. Cancel removes the flight without a callback.
 * Requests with a form go out as POST, the others as GET.
 */
#include "platform/desktop/desktop_http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>
#include <QUuid>
#include <algorithm>

#include "platform/frame_loop.h"

namespace kelvo {
namespace {

using Result = HttpExchange::Result;

struct EncodedForm {
  QByteArray contentType;
  QByteArray bytes;
};

// Separators inside keys and values are escaped too: the key "a+b" with the value "1 2" becomes
// "a%2Bb=1%202".
EncodedForm EncodeAsUrl(const HttpForm& form) {
  QByteArrayList pairs;
  // Not QUrlQuery, which leaves "+" as it is and takes "%41" for an escape.
  for (const auto& [key, value] : form.fields)
    pairs << QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
  return {"application/x-www-form-urlencoded", pairs.join('&')};
}

// A bare quote would end the name early and a line break would end the header line.
QByteArray Quoted(const QString& name) {
  return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

EncodedForm EncodeAsMultipart(const HttpForm& form) {
  // A random boundary of 32 hex digits after the prefix is, for practical purposes, sure not to
  // occur in the files' bytes.
  const QByteArray boundary = "kelvo" + QUuid::createUuid().toByteArray(QUuid::Id128);
  const QByteArray partStart = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
  QByteArray bytes;
  for (const auto& [key, value] : form.fields) bytes += partStart + Quoted(key) + "\r\n\r\n" + value.toUtf8() + "\r\n";
  for (const HttpForm::File& file : form.files) {
    bytes += partStart + Quoted(file.name) + "; filename=" + Quoted(file.fileName) +
             "\r\nContent-Type: " + file.contentType.toUtf8() + "\r\n\r\n" + file.bytes + "\r\n";
  }
  // The two dashes after the boundary mark the end of the whole body, not the start of another
  // part.
  bytes += "--" + boundary + "--\r\n";
  return {"multipart/form-data; boundary=" + boundary, bytes};
}

// A request body that can't be rewound. Given one that can, Qt quietly sends the request again when the server hangs up
// without answering, and a spending is booked twice.
class OneShotBody : public QIODevice {
 public:
  // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, which bytesAvailable
  // wouldn't count.
  explicit OneShotBody(QByteArray bytes) : m_bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

  bool isSequential() const override { return true; }
  bool reset() override { return false; }
  qint64 bytesAvailable() const override { return m_bytes.size() - m_sent; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    // For a sequential device 0 would mean that more may come later, so the end has to be -1.
    if (bytesAvailable() == 0) return -1;
    const qint64 count = std::min(maxSize, bytesAvailable());
    std::copy_n(m_bytes.constData() + m_sent, count, data);
    m_sent += count;
    return count;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray m_bytes;
  qint64 m_sent = 0;
};

HttpExchange Failure(Result result, const QString& error, int statusCode = 0) {
  return {.result = result, .statusCode = statusCode, .error = error};
}

int StatusCodeOf(const QNetworkReply& reply) {
  return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The order of the checks decides the result. Status 0 means that no answer came. Qt reports an
// error for 404 as well, so the status is checked before `failed`. What is left for
// DataProcessingError is an answer that broke off, such as a 200 cut short, and a redirect that
// wasn't followed.
HttpExchange ReadAnswer(QNetworkReply& reply) {
  const int status = StatusCodeOf(reply);
  const bool failed = reply.error() != QNetworkReply::NoError;
  const QString error = failed ? reply.errorString() : QString("HTTP status %1").arg(status);
  if (status == 0) return Failure(Result::ConnectionError, error);
  if (status >= 400) return Failure(Result::ProtocolError, error, status);
  if (failed || status >= 300) return Failure(Result::DataProcessingError, error, status);

  // "Text/HTML; charset=utf-8" becomes "text/html".
  const QString contentType = QString::fromLatin1(reply.rawHeader("Content-Type")).section(';', 0, 0);
  return {Result::Success, status, contentType.trimmed().toLower(), reply.readAll(), {}};
}

}  // namespace

// One request in flight. It is also the receiver of the request's signals and its time-out, which end with it.
struct DesktopHttpClient::Flight : QObject {
  // A refused address never got a reply. Otherwise the reply is disconnected first, so the signals
  // that aborting sets off no longer reach this flight.
  ~Flight() override {
    if (!reply) return;
    reply->disconnect(this);
    // Qt may be in the middle of one of the reply's signals, where aborting is not safe.
    QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    reply->deleteLater();
  }

  Callback<const HttpExchange&> onDone;
  QPointer<QNetworkReply> reply;
};

DesktopHttpClient::DesktopHttpClient(const QString& caFile) : m_trust(caFile) {}

// Members go in reverse order of declaration, so the flights let go of their replies while the
// network manager still exists. Callbacks still waiting are not run.
DesktopHttpClient::~DesktopHttpClient() = default;

HttpClient::RequestId DesktopHttpClient::Send(HttpRequest request, Callback<const HttpExchange&> onDone) {
  const RequestId id = ++m_lastId;
  Flight* flight = m_flights.emplace(id, std::make_unique<Flight>()).first->second.get();
  flight->onDone = std::move(onDone);

  const QUrl url(request.url);
  if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
    // Queued, so that the caller has the id before the callback runs and can still cancel.
    const auto refuse = [this, id] { Finish(id, Failure(Result::ConnectionError, "Not an http or https address")); };
    QMetaObject::invokeMethod(this, refuse, Qt::QueuedConnection);
    return id;
  }

  QNetworkReply* reply = StartReply(url, request);
  flight->reply = reply;
  connect(reply, &QNetworkReply::finished, flight, [this, id, reply] { Finish(id, ReadAnswer(*reply)); });
  // Nothing is read before the end, so the bytes available are all that has come in so far. An
  // answer over the limit is dropped on the way and not held in full.
  connect(reply, &QNetworkReply::readyRead, flight, [this, id, reply, limit = request.maxAnswerBytes] {
    if (reply->bytesAvailable() > limit) {
      Finish(id, Failure(Result::DataProcessingError, "The answer is too large", StatusCodeOf(*reply)));
    }
  });
  connect(reply, &QNetworkReply::downloadProgress, flight, [onProgress = request.onProgress](qint64 got, qint64 total) {
    // Qt gives a total of -1 when the length is unknown, and then no progress is reported. 50 of
    // 200 bytes gives 25.
    if (total > 0) onProgress(static_cast<int>(std::min(got, total) * 100 / total));
  });
  // The limit covers the whole exchange, not just a silent server. Zero or less sets none.
  if (request.timeOut > 0) {
    const auto giveUp = [this, id] { Finish(id, Failure(Result::ConnectionError, "The request timed out")); };
    FrameLoop::Instance().After(request.timeOut, flight, giveUp);
  }
  return id;
}

// Erasing destroys the flight, which aborts its reply. An id that has already ended does nothing.
void DesktopHttpClient::Cancel(RequestId id) { m_flights.erase(id); }

QNetworkReply* DesktopHttpClient::StartReply(const QUrl& url, const HttpRequest& request) {
  if (!m_network) m_network = std::make_unique<QNetworkAccessManager>();

  QNetworkRequest head(url);
  if (url.scheme() == "https") head.setSslConfiguration(m_trust.Configuration());
  for (const auto& [name, value] : request.headers) head.setRawHeader(name, value);
  head.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  if (!request.form) {
    // Qt follows redirects to http and https only, and with this policy never from https to http.
    head.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return m_network->get(head);
  }

  EncodedForm form = request.form->files.empty() ? EncodeAsUrl(*request.form) : EncodeAsMultipart(*request.form);
  head.setHeader(QNetworkRequest::ContentTypeHeader, form.contentType);
  // Qt can't measure a sequential body, so it needs the length stated when buffering is off. With
  // buffering on, it would keep a copy that can be sent again.
  head.setHeader(QNetworkRequest::ContentLengthHeader, form.bytes.size());
  head.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
  // A form holds the password, which goes to no other address.
  head.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  auto* body = new OneShotBody(std::move(form.bytes));
  QNetworkReply* reply = m_network->post(head, body);
  // Qt reads the body while sending, so it must live as long as the reply.
  body->setParent(reply);
  return reply;
}

void DesktopHttpClient::Finish(RequestId id, const HttpExchange& exchange) {
  const auto found = m_flights.find(id);
  if (found == m_flights.end()) return;
  // The callback is moved out and the flight erased first, so the callback may send or cancel
  // requests and finds this one already gone. Nothing here touches the client afterwards.
  const auto onDone = std::move(found->second->onDone);
  m_flights.erase(found);
  onDone(exchange);
}

}  // namespace kelvo
