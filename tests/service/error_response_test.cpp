/*
 * Plays good, broken and refused answers from a scripted web server and checks what the service
 * layer makes of them: the status and text of the error, whether it is reported, what the report
 * contains and whether it is routed. Many tests go through SetPasscode, which scripts one answer,
 * makes one call and leaves the outcome in the fixture's error, app.calls and web.requests.
 * Reports are ordinary requests to the same scripted server, so they are read back from its
 * record. Texts and routing are also checked on errors built by hand, with no request at all.
 */
#include <QTemporaryDir>

#include "model/forms.h"
#include "platform/text_table.h"
#include "service/service_fixture.h"
#include "support/environment.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Answers : public ServiceTest {
 protected:
  Answers() {
    // Signing in ends by clearing the recorded requests and calls, so the checks for an empty
    // app.calls see only what the test itself caused.
    SignIn();
    // Reports go wrong here, so they run no hooks, and one that was reported in turn would be counted.
    web.Script("/reportunexpectederror", "not JSON");
  }

  // Error and requests are cleared first, so what is there after Wait belongs to this call alone.
  // The delegate's calls are not cleared: they gather over a loop, which is why the loops below
  // check them once at the end.
  void SetPasscode(const ScriptedAnswer& answer) {
    error = nullptr;
    web.requests.clear();
    web.Script("/setadminpin", {answer});
    server.SetAdminPin("4711", NoteSuccess(), KeepError());
    Wait();
  }

  // Builds an error directly with nothing but a status, for tests of texts and routing that need
  // no answer from the server.
  ErrorResponsePtr Refusal(StatusCode status) {
    return std::make_shared<ErrorResponse>(server, FailedCall{.server_status = status});
  }

  std::vector<ReceivedRequest> Reports() const { return web.RequestsTo("/reportunexpectederror"); }
};

TEST_F(Answers, ASuccessRunsBetweenTheProfileHooks) {
  SetPasscode(ScriptedAnswer::Json(R"({"status": 0})"));
  EXPECT_THAT(app.calls, ElementsAre("pre", "success", "post"));
  EXPECT_FALSE(error);
}

TEST_F(Answers, AFailureHasItsTextAndIsReportedOnlyWhenUnexplained) {
  const struct {
    ScriptedAnswer answer;
    // -1 is StatusCode::INVALID, given when no status could be read from the answer. Otherwise it
    // is the server's own number, even one without a name such as -999.
    int status;
    QString text;
    // True for an answer that arrived but can't be read, and for a status without a text of its
    // own. A lost connection, an HTTP error and a status with a known text explain themselves and
    // are not reported.
    bool isReported;
  } cases[] = {
      {ScriptedAnswer::HangUp(), -1, Tr("ERROR_MSG_INTERNET_CONNECTIVITY"), false},
      {ScriptedAnswer::Status(500), -1, Tr("ERROR_MSG_HTTP_ERROR", "ProtocolError"), false},
      {ScriptedAnswer::Json("OK"), -1, Tr("ERROR_MSG_HTTP_ERROR", "Success"), true},
      {ScriptedAnswer::Json(""), -1, Tr("ERROR_MSG_HTTP_ERROR", "Success"), true},
      {ScriptedAnswer::Json(R"({"status": -102, "authtoken": "other"})"), -102, Tr("ERROR_MSG_INVALID_AUTH_FIELDS"),
       false},
      {ScriptedAnswer::Json(R"({"status": -109})"), -109, Tr("ERROR_MSG_MUST_UPDATE_CLIENT"), false},
      {ScriptedAnswer::Json(R"({"status": -999})"), -999, "Error: -999", true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    SetPasscode(each.answer);
    ASSERT_TRUE(error);
    EXPECT_EQ(static_cast<int>(error->server_status), each.status);
    EXPECT_EQ(error->GetErrorMessage(), each.text);
    // The comparison holds only for the first row, the one that hangs up, so that row has to stay
    // first.
    EXPECT_EQ(error->IsConnectivityProblem(), &each == cases);
    EXPECT_EQ(error->IsBadCredentials(), each.status == -102);
    EXPECT_EQ(Reports().size(), each.isReported ? 1U : 0U);
  }
  // No hook ran for any row, so the authtoken "other" in the -102 answer never reached AuthManager
  // through PreHandleResponse.
  EXPECT_THAT(app.calls, IsEmpty());
}

TEST_F(Answers, ADamagedAnswerIsAFailure) {
  // Only a number that fits a status may count as one. 4294967296 is 2^32 and would turn into 0, a
  // success, if it were cut to 32 bits; 1e999 is beyond a double. The 100,000 open brackets would
  // exhaust the stack of a parser that recurses without a limit, and the last answer is not valid
  // UTF-8.
  const QByteArrayList answers{
      "{}",
      R"({"data": {"userpk": 7}})",
      "null",
      "[]",
      "0",
      R"({"status": 0, "data": {"userpk")",
      R"({"status": "0"})",
      R"({"status": null})",
      R"({"status": 4294967296})",
      R"({"status": 1e999})",
      QByteArray(100'000, '['),
      "{\"status\": 0, \"messagetext\": \"\xFF\xFE\"}",
  };
  for (const QByteArray& answer : answers) {
    SetPasscode(ScriptedAnswer::Json(answer));
    EXPECT_TRUE(error && error->server_status == StatusCode::INVALID) << answer.left(60).toStdString();
  }
  EXPECT_THAT(app.calls, IsEmpty());
}

TEST_F(Answers, SigningInOrSavingSettingsFailsWithoutAProfile) {
  const std::pair<QString, std::function<void()>> operations[] = {
      {"/login", [this] { server.Login(NoteSuccess(), KeepError()); }},
      {"/signup", [this] { server.SignUp(NoteSuccess(), KeepError()); }},
      {"/setuserdetails", [this] { server.SetUserDetails({}, NoteSuccess(), KeepError()); }},
      {"/setchildsort", [this] { server.SetChildSort(0, {}, NoteSuccess(), KeepError()); }},
  };
  for (const auto& [path, call] : operations) {
    // Both answers carry status 0, so the failure comes from the profile alone: the first has
    // none, the second has the user key 0.
    for (const QByteArray& answer : {QByteArray(R"({"status": 0})"), ProfileAnswer(10, 0)}) {
      error = nullptr;
      web.Script(path, answer);
      call();
      Wait();
      EXPECT_TRUE(error && error->server_status == StatusCode::INVALID) << path;
    }
  }
  EXPECT_THAT(app.calls, IsEmpty());
}

TEST_F(Answers, TheReportDescribesTheCall) {
  // -999 has no text of its own, so this answer is reported.
  SetPasscode(ScriptedAnswer::Json(R"({"status": -999, "messagetext": "odd"})"));
  ASSERT_EQ(Reports().size(), 1U);
  // The whole text is compared, which also fixes the order of the fields. Secret values become
  // eight asterisks whatever their length.
  EXPECT_EQ(Reports()[0].Field("message"), "KelvoServer.Response.ErrorResponse\nURL: " + web.Url("/setadminpin") + R"(

username = pat@example.com
password = ********
authtoken = ********
os = android
version = 1.2.3
trigby = ********
adminpin = ********
token = ********

HttpExchange.Result: Success
server status: -999
message: odd
response:
{"status": -999, "messagetext": "odd"})");
  EXPECT_TRUE(Refusal(StatusCode::ERROR_EMAIL_IN_USE)->ToString().contains("status: ERROR_EMAIL_IN_USE\n"));
  // An HTTP error is not reported, so its description is taken from the error itself.
  SetPasscode(ScriptedAnswer::Status(500));
  EXPECT_TRUE(error->ToString().contains("status: INVALID\nmessage: \nresponse:\n\nread exception:\n"));
}

TEST_F(Answers, NoSecretReachesAReportOrALog) {
  // Each answer hides its secret differently: behind a space before the colon, an escaped quote or
  // a nested list, as a bare number, in a string that is cut off, or echoed in plain text. The
  // last is one unclosed string of 1.6 million bytes.
  const QByteArrayList answers{
      R"({"status": -999, "authtoken" : "new-secret", "data": {"adminpin":"a\"secret", "allowances": [{"pin": "secret"}]}})",
      R"({"data": {"pin": 98765432, "name": "Mia"}})",
      R"({"status": 0, "authtoken": "cut-off-secret)",
      R"({"status": -999, "messagetext": "pass-secret is wrong"})",
      "<html>Bad request: password=pass-secret&deletecode=code-secret</html>",
      R"({"authtoken": ")" + QByteArray(R"(secret\\)").repeated(200'000),
  };
  // The socket trusts the device id, so it is kept like a token.
  app.deviceId = "device-secret";
  for (const QByteArray& answer : answers) {
    web.Script("/deleteaccountwithcode", answer);
    // Both callbacks are empty, and the failure has to be reported all the same.
    server.DeleteAccountWithCode("code-secret", {}, {});
    Wait();
  }
  web.Script("/adddevicetoken", answers[0]);
  server.AddDeviceToken(std::nullopt, {}, [](const ErrorResponsePtr&) {});
  Wait();
  // Nothing clears the requests in between, so the six answers above and the device token call add
  // up to seven reports.
  ASSERT_THAT(Reports(), testing::SizeIs(answers.size() + 1));
  QStringList written = app.log + device.LogLines();
  for (const ReceivedRequest& report : Reports()) written << report.Field("message");
  for (const QString& text : written)
    EXPECT_FALSE(text.contains("secret") || text.contains("98765432")) << text.left(600);
  // The second report belongs to the second answer: the number is replaced by a quoted mask, while
  // the name beside it stays readable.
  EXPECT_TRUE(Reports()[1].Field("message").contains(R"({"pin": "********", "name": "Mia"})"));
}

TEST_F(Answers, AnErrorIsRoutedOnceUnlessItIsMarkedAsHandled) {
  error = Refusal(StatusCode::ERROR_EMAIL_IN_USE);
  EXPECT_THAT(routed, IsEmpty());
  error->FinishedHandlingError();
  error->FinishedHandlingError();

  error = Refusal(StatusCode::ERROR_ACCOUNT_INACTIVE);
  error->MarkErrorAsHandled();
  error->FinishedHandlingError();
  // Letting go of an error marked as handled must not route it either.
  error = nullptr;

  web.Script("/getallowances", R"({"status": -102})");
  // No failure callback is given, so nobody here calls FinishedHandlingError, yet the error is
  // routed.
  server.GetAllowances({}, {});
  Wait();
  EXPECT_THAT(routed, ElementsAre(StatusCode::ERROR_EMAIL_IN_USE, StatusCode::ERROR_INVALID_AUTH_FIELDS));
}

TEST_F(Answers, ErrorTextsFollowTheLanguage) {
  const QTemporaryDir folder;
  WriteFile(folder.filePath("en/errors.json"), R"({"ERROR_MSG_EMAIL_IN_USE": "Taken"})");
  WriteFile(folder.filePath("de/errors.json"), R"({"ERROR_MSG_EMAIL_IN_USE": "Vergeben"})");
  // Without the reset the old table would live until the new one was built, and both would exist
  // at once.
  device.texts.reset();
  device.texts = std::make_shared<TextTable>(folder.path());

  const ErrorResponsePtr shownBefore = Refusal(StatusCode::ERROR_EMAIL_IN_USE);
  EXPECT_EQ(shownBefore->GetErrorMessage(), "Taken");
  device.texts->SetLanguage("DE");
  EXPECT_EQ(Refusal(StatusCode::ERROR_EMAIL_IN_USE)->GetErrorMessage(), "Vergeben");
  // The text is looked up at each call and not kept in the error, so an error made before the
  // switch follows it too.
  EXPECT_EQ(shownBefore->GetErrorMessage(), "Vergeben");
}

}  // namespace
}  // namespace kelvo
