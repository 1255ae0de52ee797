/*
 * Builds the HTTP requests for service calls and reduces each exchange to what the caller needs.
 * Post may repeat a failed request, as its policy allows, and reports the last try alone; Get and
 * PostForAudioClip send once. None of them interprets the service's JSON: it is handed on as
 * bytes, and EndPoint reads it.
 */
#include "service/transport.h"

#include "service/mime_detector.h"
#include "service/service_delegate.h"

namespace kelvo {
namespace {

using Result = HttpExchange::Result;

constexpr double kAudioTimeOut = 15;
constexpr int kHttpOk = 200;

HttpForm BuildForm(const FormFields& fields, const FileParts& files = {}) {
  HttpForm form{.fields = fields.Entries()};
  for (const auto& [name, bytes] : files) {
    const QString mimeType = MimeDetector::GetMimeType(bytes);
    // The type comes from the bytes and the file name from the field: a PNG under "photo" is sent
    // as "photo.png", unrecognised bytes as "photo.bin".
    form.files.push_back({name, name + MimeDetector::GetExtension(mimeType), mimeType, bytes});
  }
  return form;
}

// A call that adds something is never sent twice: an error status may come from a gateway that gave up waiting on
// a service that has already booked it, and the app can't tell that from a service that refused.
bool ShouldTryAgain(Result result, const PostPolicy& policy) {
  // maxTries includes the first attempt, so 1 means no repeat.
  if (policy.maxTries <= 1 || policy.adds) return false;
  // Other results, a ConnectionError among them, are passed on after the first try.
  return result == Result::ProtocolError || result == Result::DataProcessingError;
}

}  // namespace

Transport::Transport(HttpClient& http, ServiceDelegate& delegate) : m_http(http), m_delegate(delegate) {}

void Transport::Post(const QString& endPoint, const FormFields& fields, const FileParts& files, PostPolicy policy,
                     PostCallback onComplete) {
  Try({.url = endPoint, .form = BuildForm(fields, files), .timeOut = policy.timeOut}, policy, onComplete);
}

void Transport::Try(const HttpRequest& request, PostPolicy policy, const PostCallback& onComplete) {
  // The request is captured by copy because it has to last until the answer comes, when it may be
  // sent again.
  const auto onDone = [this, request, policy, onComplete](const HttpExchange& exchange) {
    // The body goes along even when the exchange failed, since it may hold the service's refusal.
    if (!ShouldTryAgain(exchange.result, policy)) return onComplete(exchange.result, exchange.body, exchange.error);
    PostPolicy remaining = policy;
    // Each try carries one less: with 3 the request goes out at most three times, and onComplete
    // runs once.
    --remaining.maxTries;
    Try(request, remaining, onComplete);
  };
  m_http.Send(request, {this, onDone});
}

void Transport::Get(const QString& uri, GetCallback onComplete) {
  const auto onDone = [onComplete](const HttpExchange& exchange) {
    const int status = exchange.statusCode;
    // A transfer can fail after a 200 has arrived. It is then reported as 0, so that 200 reaches
    // the caller only with a completed exchange.
    if (exchange.result != Result::Success) return onComplete(status == kHttpOk ? 0 : status, {}, exchange.error);
    if (status != kHttpOk) return onComplete(status, {}, QString("HTTP status %1").arg(status));
    onComplete(status, exchange.body, {});
  };
  m_http.Send({.url = uri}, {this, onDone});
}

void Transport::PostForAudioClip(const QString& endPoint, const FormFields& fields, AudioType audioType,
                                 AudioCallback onComplete) {
  const auto onDone = [this, audioType, onComplete](const HttpExchange& exchange) {
    // Every failure here is logged and passed on with an empty body and no clip, so a body that
    // came with an HTTP error isn't read.
    const auto fail = [&](Result result, const QString& error) {
      m_delegate.AppLog("read_exception " + error);
      onComplete(result, {}, nullptr, error);
    };
    if (exchange.result != Result::Success) return fail(exchange.result, exchange.error);
    // Checked before decoding, or a refusal in JSON would be reported as unplayable audio and its
    // status lost.
    if (exchange.contentType == "application/json") return onComplete(exchange.result, exchange.body, nullptr, {});
    const AudioClipPtr clip = AudioClip::FromBytes(exchange.body, audioType);
    // The exchange itself succeeded, so the result is replaced to keep the caller from seeing
    // Success without a clip.
    if (!clip) return fail(Result::DataProcessingError, "The answer is not playable audio");
    onComplete(exchange.result, {}, clip, {});
  };
  m_http.Send({.url = endPoint, .form = BuildForm(fields), .timeOut = kAudioTimeOut}, {this, onDone});
}

}  // namespace kelvo
