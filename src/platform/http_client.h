#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "platform/callback.h"
#include "platform/single_instance.h"

namespace kelvo {

// How one HTTP attempt ended.
struct HttpExchange {
  enum class Result {
    InProgress = 0,
    Success = 1,
    // No answer began, or the time ran out.
    ConnectionError = 2,
    // The server answered with an error status.
    ProtocolError = 3,
    // An answer began but is of no use: cut short, too large, or a redirect that is not followed.
    DataProcessingError = 4,
  };

  Result result = Result::InProgress;
  // 0 when no answer began.
  int statusCode = 0;
  // The "Content-Type" header in lower case, without its parameters.
  QString contentType;
  // Empty unless the result is Success.
  QByteArray body;
  // Empty exactly when the result is Success.
  QString error;
};

QString ToString(HttpExchange::Result result);

// The content of a POST. It travels URL-encoded, or as multipart form data when it has files, always in this order.
struct HttpForm {
  struct File {
    QString name;
    QString fileName;
    QString contentType;
    QByteArray bytes;
  };

  std::vector<std::pair<QString, QString>> fields;
  std::vector<File> files;
};

// A GET of the address, or a POST when it has a form.
struct HttpRequest {
  QString url;
  std::optional<HttpForm> form;
  std::vector<std::pair<QByteArray, QByteArray>> headers;
  // For the whole request, in seconds; 0 waits for as long as it takes.
  double timeOut = 0;
  qint64 maxAnswerBytes = qint64{64} * 1024 * 1024;
  // The percentage received, for answers that announce their size.
  Callback<int> onProgress;
};

// Sends requests to http and https addresses; any other address ends in ConnectionError. Certificates are always
// verified. A POST goes out once, whatever happens to it; only a GET follows redirects.
class HttpClient : public SingleInstance<HttpClient> {
 public:
  using RequestId = quint64;

  virtual ~HttpClient() = default;

  // Returns at once, with an id above 0. `onDone` runs once, later, unless the request is cancelled.
  virtual RequestId Send(HttpRequest request, Callback<const HttpExchange&> onDone) = 0;
  // Ends the request without calling back. Does nothing for one that has ended.
  virtual void Cancel(RequestId id) = 0;
  // True while no request is in flight.
  virtual bool IsIdle() const = 0;
};

}  // namespace kelvo
