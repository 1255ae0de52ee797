#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "model/responses.h"
#include "service/error_response.h"
#include "service/transport.h"

namespace kelvo {

class AllowanceServer;
class ServiceDelegate;

// One request to the service, ready to be sent.
struct ServiceCall {
  QString url;
  FormFields fields;
  FileParts files;
  PostPolicy policy;
  // The sign-in in whose name it is made, if any.
  std::optional<int> signInNumber;
  // An answer without a profile is a failure.
  bool needsProfile = false;
};

// One call in flight. It turns what comes back into an answer record for the success callback or an ErrorResponse for
// the failure callback, and is kept alive by the transport's pending completion.
class EndPoint : public std::enable_shared_from_this<EndPoint> {
 public:
  // With no `onFailure` at all, not even an empty one, a failure builds no error and so is never reported.
  EndPoint(AllowanceServer& server, ServiceDelegate& delegate, ServiceCall call,
           std::optional<FailureCallback> onFailure);

  template <class Response>
  void Post(Transport& transport, Callback<const Response&> onSuccess) {
    Post(transport, [this, onSuccess](const QByteArray& answer, FailedCall& failure) {
      const std::optional<Response> response = Read<Response>(answer, failure);
      return response && Deliver(*response, HasProfile(*response), failure, [&] { onSuccess(*response); });
    });
  }

  void PostForAudioClip(Transport& transport, AudioType audioType, Callback<const AudioClipPtr&> onSuccess);

 private:
  // Reads an answer and delivers it, or returns false and notes what was wrong with it.
  using Reader = std::function<bool(const QByteArray& answer, FailedCall& failure)>;

  template <class Response>
  static std::optional<Response> Read(const QByteArray& answer, FailedCall& failure) {
    auto [record, error] = ReadJson<Response>(answer);
    failure.parse_exception = error;
    return std::move(record);
  }

  static bool HasProfile(const UserResponse& response) { return response.data != nullptr; }
  static bool HasProfile(const IBaseResponse&) { return false; }

  void Post(Transport& transport, const Reader& read);
  void HandleResponse(HttpExchange::Result result, const QByteArray& answer, const QString& error, const Reader& read);
  bool Deliver(const IBaseResponse& response, bool hasProfile, FailedCall& failure,
               const std::function<void()>& onSuccess);
  bool HasSignInEnded() const;

  AllowanceServer& m_server;
  ServiceDelegate& m_delegate;
  ServiceCall m_call;
  std::optional<FailureCallback> m_onFailure;
};

}  // namespace kelvo
