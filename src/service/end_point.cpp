/*
 * Takes one service call from sending to its single outcome: the success callback, or an
 * ErrorResponse for the failure callback. The completion given to the transport ends in
 * HandleResponse, which first checks that the sign-in still stands and then lets the reader parse
 * the answer and Deliver it. A reader that returns false has left its reasons in the FailedCall,
 * which then becomes the error. An EndPoint must be owned by a shared_ptr before it posts, since
 * posting calls shared_from_this.
 */
#include "service/end_point.h"

#include "service/allowance_server.h"
#include "service/auth_manager.h"
#include "service/service_delegate.h"

namespace kelvo {
namespace {

void NoteRefusal(const IBaseResponse& response, FailedCall& failure) {
  failure.server_status = response.Status();
  failure.messagetext = response.MessageText();
}

}  // namespace

EndPoint::EndPoint(AllowanceServer& server, ServiceDelegate& delegate, ServiceCall call,
                   std::optional<FailureCallback> onFailure)
    : m_server(server), m_delegate(delegate), m_call(std::move(call)), m_onFailure(std::move(onFailure)) {}

void EndPoint::Post(Transport& transport, const Reader& read) {
  // The captured `self` keeps this object alive until the answer comes; the reader made in the
  // header holds a bare `this` and relies on it.
  const auto onComplete = [self = shared_from_this(), read](HttpExchange::Result result, const QByteArray& answer,
                                                            const QString& error) {
    self->HandleResponse(result, answer, error, read);
  };
  transport.Post(m_call.url, m_call.fields, m_call.files, m_call.policy, {&m_server, onComplete});
}

void EndPoint::PostForAudioClip(Transport& transport, AudioType audioType, Callback<const AudioClipPtr&> onSuccess) {
  const auto onComplete = [self = shared_from_this(), onSuccess](HttpExchange::Result result, const QByteArray& answer,
                                                                 const AudioClipPtr& clip, const QString& error) {
    if (clip) return onSuccess(clip);
    // JSON in place of sound is a refusal, whatever its status.
    self->HandleResponse(result, answer, error, [](const QByteArray& json, FailedCall& failure) {
      if (const auto response = Read<EmptyResponse>(json, failure)) NoteRefusal(*response, failure);
      return false;
    });
  };
  transport.PostForAudioClip(m_call.url, m_call.fields, audioType, {&m_server, onComplete});
}

void EndPoint::HandleResponse(HttpExchange::Result result, const QByteArray& answer, const QString& error,
                              const Reader& read) {
  FailedCall failure{.url = m_call.url,
                     .parameters = m_call.fields,
                     .request_result = result,
                     .read_exception = error,
                     .signInEnded = HasSignInEnded()};
  // A late answer is left unread, or it would bring back the last family's token and data. Its caller still hears of
  // the end, because it may be showing the loading overlay.
  if (!failure.signInEnded) {
    // The body decides, not the transport's result, so a refusal that came with an HTTP error is
    // still read. An empty body skips the reader and leaves the status at INVALID.
    if (!answer.isEmpty() && read(answer, failure)) return;
    failure.str_response = QString::fromUtf8(answer);
  }
  if (m_onFailure) (*m_onFailure)(std::make_shared<ErrorResponse>(m_server, std::move(failure)));
}

bool EndPoint::Deliver(const IBaseResponse& response, bool hasProfile, FailedCall& failure,
                       const std::function<void()>& onSuccess) {
  if (response.Status() != StatusCode::SUCCESS) {
    NoteRefusal(response, failure);
    return false;
  }
  if (m_call.needsProfile && !hasProfile) {
    // The status stays INVALID here although the service said SUCCESS, so the error doesn't pass
    // for a success.
    failure.parse_exception = "The answer holds no profile";
    return false;
  }
  m_delegate.PreHandleResponse(response);
  onSuccess();
  // The callback may itself have signed out, and the answer must not then be applied to what
  // follows.
  if (!HasSignInEnded()) m_delegate.PostHandleResponse(response);
  return true;
}

bool EndPoint::HasSignInEnded() const {
  // A call without a number never counts as ended. One made under number 4 does once the number is
  // 5.
  return m_call.signInNumber && *m_call.signInNumber != AuthManager::Instance().SignInNumber();
}

}  // namespace kelvo
