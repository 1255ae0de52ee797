/*
 * Turns a failed call into a message for the user, a masked text for reports and one closing
 * event. The constructor sorts failures: those of an ended sign-in are silenced, those without an
 * explanation are reported to the service, and the rest just wait for whoever handles them. One
 * table serves both the messages and that choice. m_errorWasHandled guards the closing event,
 * which the destructor raises if nobody has ended the handling before.
 */
#include "service/error_response.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

#include "platform/text_table.h"
#include "service/allowance_server.h"

namespace kelvo {
namespace {

struct Refusal {
  StatusCode status;
  const char* textKey;
};

// A row does two things: it gives the status a message, and it stops failures with that status
// from being reported, because IsUnexpectedError uses the same lookup. A status without a row is
// shown to the user as its bare number.
constexpr std::array kRefusals{
    Refusal{StatusCode::ERROR_EMAIL_IN_USE, "ERROR_MSG_EMAIL_IN_USE"},
    Refusal{StatusCode::ERROR_PASSCODE_WRONG_LEN, "ERROR_MSG_PASSCODE_WRONG_LEN"},
    Refusal{StatusCode::ERROR_EMAIL_PASSWORD_WRONG_LEN, "ERROR_MSG_EMAIL_PASSWORD_WRONG_LEN"},
    Refusal{StatusCode::ERROR_PASSWORD_WRONG_LEN, "ERROR_MSG_PASSWORD_WRONG_LEN"},
    Refusal{StatusCode::ERROR_USER_DOES_NOT_EXIST, "ERROR_MSG_USER_DOES_NOT_EXIST"},
    Refusal{StatusCode::ERROR_MISSING_AUTH_FIELDS, "ERROR_MSG_MISSING_AUTH_FIELDS"},
    Refusal{StatusCode::ERROR_INVALID_AUTH_FIELDS, "ERROR_MSG_INVALID_AUTH_FIELDS"},
    Refusal{StatusCode::ERROR_ACCOUNT_INACTIVE, "ERROR_MSG_ACCOUNT_INACTIVE"},
    Refusal{StatusCode::ERROR_MISSING_REQUIRED_PARAM, "ERROR_MSG_MISSING_REQUIRED_PARAM"},
    Refusal{StatusCode::ERROR_MISSING_USERNAME_FIELD, "ERROR_MSG_MISSING_USERNAME_FIELD"},
    Refusal{StatusCode::ERROR_EMAIL_NOT_IN_SYSTEM, "ERROR_MSG_EMAIL_NOT_IN_SYSTEM"},
    Refusal{StatusCode::ERROR_EMAIL_NOT_IN_SYSTEM_CANT_RESET_PASSWORD,
            "ERROR_MSG_EMAIL_NOT_IN_SYSTEM_CANT_RESET_PASSWORD"},
    Refusal{StatusCode::ERROR_NO_PRIVILEDGE_FOR_ACTION, "ERROR_MSG_NO_PRIVILEDGE_FOR_ACTION"},
    Refusal{StatusCode::ERROR_MUST_UPGRADE_CLIENT, "ERROR_MSG_MUST_UPDATE_CLIENT"},
    Refusal{StatusCode::ERROR_CLIENT_CANNOT_EDIT_CHORES, "ERROR_MSG_CLIENT_CANNOT_EDIT_CHORES"},
    Refusal{StatusCode::ERROR_INVALID_TRANSFER, "ERROR_MSG_INVALID_TRANSFER"},
    Refusal{StatusCode::ERROR_IMAGE_SEARCH_ERROR, "ERROR_MSG_IMAGE_SEARCH_ERROR"},
    Refusal{StatusCode::ERROR_ACCOUNT_NOT_FOUND_ERROR, "ERROR_MSG_ACCOUNT_NOT_FOUND_ERROR"},
    Refusal{StatusCode::ERROR_TTS_INVALID_PARAMS, "ERROR_MSG_TTS_INVALID_PARAMS"},
    Refusal{StatusCode::ERROR_DELETE_CODE_INCORRECT, "ERROR_MSG_DELETE_CODE_INCORRECT"},
    Refusal{StatusCode::ERROR_CHILD_DOES_NOT_EXIST, "ERROR_MSG_CHILD_DOES_NOT_EXIST"},
    Refusal{StatusCode::ERROR_CHILD_ALREADY_EXISTS_FOR_NAME, "ERROR_MSG_CHILD_ALREADY_EXISTS_FOR_NAME"},
    Refusal{StatusCode::ERROR_ALLOWANCE_EVENT_DOES_NOT_EXIST, "ERROR_MSG_ALLOWANCE_EVENT_DOES_NOT_EXIST"},
    Refusal{StatusCode::ERROR_CHORE_DEFINITION_DOES_NOT_EXIST, "ERROR_MSG_CHORE_DEFINITION_DOES_NOT_EXIST"},
    Refusal{StatusCode::ERROR_CHORE_ASSIGNMENT_DOES_NOT_EXIST, "ERROR_MSG_CHORE_ASSIGNMENT_DOES_NOT_EXIST"},
    Refusal{StatusCode::ERROR_CHORE_EVENT_DOES_NOT_EXIST, "ERROR_MSG_CHORE_EVENT_DOES_NOT_EXIST"},
    Refusal{StatusCode::ERROR_INCORRECT_DATE_FORMAT, "ERROR_MSG_INCORRECT_DATE_FORMAT"},
    Refusal{StatusCode::ERROR_UPFORGRABS_CHORE_ALREADY_DONE, "ERROR_MSG_UPFORGRABS_CHORE_ALREADY_DONE"},
    Refusal{StatusCode::ERROR_UPFORGRABS_CHORE_OUTSIDE_DATE_RANGE, "ERROR_MSG_UPFORGRABS_CHORE_OUTSIDE_DATE_RANGE"},
    Refusal{StatusCode::ERROR_NO_DEVICES_CONFIGURED_FOR_NOTIFICATION,
            "ERROR_MSG_NO_DEVICES_CONFIGURED_FOR_NOTIFICATION"},
};

// Null for a status that the app doesn't know.
const char* TextKeyOf(StatusCode status) {
  const auto found = std::ranges::find(kRefusals, status, &Refusal::status);
  return found == kRefusals.end() ? nullptr : found->textKey;
}

// The status's name, or its number. A refusal is named like its text key with one word less, all but one.
QString NameOf(StatusCode status) {
  // SUCCESS and INVALID have no row in the table and would otherwise be printed as numbers.
  if (status == StatusCode::SUCCESS) return "SUCCESS"_L1;
  if (status == StatusCode::INVALID) return "INVALID"_L1;
  // The text key of this one says UPDATE, so cutting the key down would give a name that isn't the
  // status's.
  if (status == StatusCode::ERROR_MUST_UPGRADE_CLIENT) return "ERROR_MUST_UPGRADE_CLIENT"_L1;
  const char* key = TextKeyOf(status);
  // For example, "ERROR_MSG_INVALID_TRANSFER" becomes "ERROR_INVALID_TRANSFER".
  return key ? QString(key).remove("MSG_"_L1) : QString::number(static_cast<int>(status));
}

// The device id is among them: the change-notice socket trusts a device by it alone.
const QStringList kSecretKeys{"password", "newpassword", "authtoken", "token",   "adminpin",
                              "pin",      "deletecode",  "trigby",    "deviceid"};
// The same length for every value, so that the mask doesn't show how long the secret was.
const QString kMask = "********";

// Hides the values under secret keys and any echo of the secrets that were sent. It works on the bare text, because
// the answers that get reported are those that could not be parsed.
QString MaskSecrets(QString text, const FormFields& sent) {
  // Group 1 keeps the key and colon; the value is a quoted string, escaped quotes included, or a
  // bare run up to a comma or brace. The closing quote is optional, so a value cut off in
  // mid-string is masked too. {"pin":1234,"x":1} becomes {"pin":"********","x":1}.
  static const QRegularExpression kSecretValue(
      R"re(("(?:%1)"\s*+:\s*+)(?:"(?:[^"\\]++|\\.)*+"?|[^,}]++))re"_L1.arg(kSecretKeys.join('|')));
  text.replace(kSecretValue, "\\1\"" + kMask + '"');
  for (const auto& [key, value] : sent) {
    // This catches a sent secret outside its key, as in a message "wrong pin 1234". Empty values
    // must be skipped, because replacing an empty string would put the mask between all the
    // characters.
    if (!value.isEmpty() && kSecretKeys.contains(key)) text.replace(value, kMask);
  }
  return text;
}

}  // namespace

ErrorResponse::ErrorResponse(AllowanceServer& server, FailedCall call)
    : FailedCall(std::move(call)), m_server(&server) {
  // What went wrong for an earlier sign-in must not end the present one.
  if (signInEnded) {
    // With the flag set, the destructor's call to FinishedHandlingError returns at once and no
    // event is raised.
    MarkErrorAsHandled();
  } else if (IsUnexpectedError()) {
    server.SendUnexpectedError(ToString());
  }
}

// Runs when the last shared_ptr lets go. The event then refers to an object that is being
// destroyed, so a slot must not keep the reference.
ErrorResponse::~ErrorResponse() { FinishedHandlingError(); }

QString ErrorResponse::GetErrorMessage() const {
  if (IsConnectivityProblem()) return Tr("ERROR_MSG_INTERNET_CONNECTIVITY");
  // This must come before the INVALID test: the answer to an ended sign-in isn't read, so its
  // status is INVALID as well and the user would get the HTTP message.
  if (signInEnded) return Tr("ERROR_MSG_SIGN_IN_ENDED");
  if (server_status == StatusCode::INVALID) return Tr("ERROR_MSG_HTTP_ERROR", kelvo::ToString(request_result));
  if (const char* key = TextKeyOf(server_status)) return Tr(key);
  return QString("Error: %1").arg(static_cast<int>(server_status));
}

QString ErrorResponse::ToString() const {
  QString text = "KelvoServer.Response.ErrorResponse\nURL: " + url + '\n';
  // Sent fields are masked by their key, while the message and the response below go through
  // MaskSecrets as plain text.
  for (const auto& [key, value] : parameters) text += '\n' + key + " = " + (kSecretKeys.contains(key) ? kMask : value);
  // The namespace is needed because the member ToString hides the free functions of that name.
  text += "\n\nHttpExchange.Result: " + kelvo::ToString(request_result);
  text += "\nserver status: " + NameOf(server_status);
  text += "\nmessage: " + MaskSecrets(messagetext, parameters);
  text += "\nresponse:\n" + MaskSecrets(str_response, parameters);
  if (!read_exception.isEmpty()) text += "\nread exception:\n" + read_exception;
  if (!parse_exception.isEmpty()) text += "\nparse exception:\n" + parse_exception;
  return text;
}

bool ErrorResponse::IsConnectivityProblem() const {
  // Once a status has been read from an answer it outweighs the transport's result, and the
  // failure no longer counts as a connection problem.
  return server_status == StatusCode::INVALID && request_result == HttpExchange::Result::ConnectionError;
}

bool ErrorResponse::IsBadCredentials() const { return server_status == StatusCode::ERROR_INVALID_AUTH_FIELDS; }

void ErrorResponse::FinishedHandlingError() {
  // The flag is set before the event goes out, so a slot that ends the handling again doesn't
  // raise it twice.
  if (std::exchange(m_errorWasHandled, true)) return;
  // The pointer turns null when the server is destroyed, so an error that outlives it finishes
  // without an event.
  if (m_server) emit m_server->FinishedHandlingErrorEvent(*this);
}

bool ErrorResponse::IsUnexpectedError() const {
  // An unreadable answer with no transport error is reported, since INVALID has no row. A refusal
  // from the table, or a failure for which the transport gave an error text, is not.
  return read_exception.isEmpty() && !IsConnectivityProblem() && !TextKeyOf(server_status);
}

}  // namespace kelvo
