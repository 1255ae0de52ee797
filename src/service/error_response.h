#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "model/form_fields.h"
#include "model/status_code.h"
#include "platform/callback.h"
#include "platform/http_client.h"

namespace kelvo {

class AllowanceServer;

// A service call that failed: what was sent, and what the transport and the service made of it.
struct FailedCall {
  QString url;
  FormFields parameters;
  HttpExchange::Result request_result = HttpExchange::Result::Success;
  QString str_response;
  // INVALID when no answer could be read.
  StatusCode server_status = StatusCode::INVALID;
  QString messagetext;
  QString read_exception;
  QString parse_exception;
  // The sign-in that made the call was over by the time it ended, so its answer was not read.
  bool signInEnded = false;
};

// A failure on its way to the user. Whoever shows or swallows it ends its handling; when nobody does, letting go of it
// finishes it, so a lost connection or a rejected password is acted on exactly once.
class ErrorResponse : public FailedCall {
 public:
  // Reports the failure to the service when the app has no explanation for it.
  ErrorResponse(AllowanceServer& server, FailedCall call);
  ~ErrorResponse();
  Q_DISABLE_COPY_MOVE(ErrorResponse)

  // For the user, in the current language.
  QString GetErrorMessage() const;
  // For reports and logs. It holds no password, passcode, token or device id.
  QString ToString() const;

  bool IsConnectivityProblem() const;
  bool IsBadCredentials() const;

  // Raises AllowanceServer::FinishedHandlingErrorEvent, unless the handling has ended already.
  void FinishedHandlingError();
  // Ends the handling without that event.
  void MarkErrorAsHandled() { m_errorWasHandled = true; }

 private:
  bool IsUnexpectedError() const;

  QPointer<AllowanceServer> m_server;
  bool m_errorWasHandled = false;
};

using ErrorResponsePtr = std::shared_ptr<ErrorResponse>;

// The service always hands over an error; the managers pass a null one when a local precondition fails.
using FailureCallback = Callback<const ErrorResponsePtr&>;

}  // namespace kelvo
