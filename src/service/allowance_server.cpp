/*
 * Turns the app's operations into form requests to the service. Each operation starts from one of
 * three kinds of call: PlainCall carries only its own fields, AuthCall adds the sign-in data, and
 * TokenCall adds the push token to that. The operation may then attach files, mark the call as
 * needing a profile or as adding something, and hand it to a new EndPoint, which posts it through
 * the transport. The server holds only references to the transport and the delegate, so both must
 * outlive it.
 */
#include "service/allowance_server.h"

#include <QRandomGenerator>
#include <QUrl>
#include <algorithm>

#include "model/collections.h"
#include "model/forms.h"
#include "model/locale.h"
#include "model/multi_assignment_details.h"
#include "model/wire.h"
#include "platform/clock.h"
#include "service/auth_manager.h"
#include "service/end_point.h"
#include "service/service_delegate.h"

namespace kelvo {
namespace {

// Paths and keys that more than one operation uses.
constexpr auto kResetPassword = "/resetpassword";
constexpr auto kAllowancePk = "allowancepk";
constexpr auto kAccountPk = "accountpk";
constexpr auto kDescription = "description";
constexpr auto kImage = "image";
constexpr auto kJsonData = "jsondata";
constexpr auto kLanguage = "language";
constexpr auto kMessage = "message";
constexpr auto kUsername = "username";

// A single try with a short time limit, so the probe gives its answer quickly instead of repeating
// itself.
constexpr PostPolicy kProbePolicy{.timeOut = 5, .maxTries = 1};

// Starts the form with the child's key and adds the caller's fields: child 7 with a message gives
// allowancepk and message.
FormFields ForChild(int allowancePk, const FormFields& fields = {}) {
  FormFields form{{kAllowancePk, Wire(allowancePk)}};
  Dictionary::AddRange(form, fields);
  return form;
}

void SetUnlessEmpty(FormFields& form, const QString& key, const QString& value) {
  // An empty value leaves the key out altogether, so the service sees a missing field and not a
  // blank one.
  if (!value.isEmpty()) form.Set(key, value);
}

// Takes and returns the call by value, so it can be wrapped around a call right where that is
// passed to Start.
ServiceCall NeedingProfile(ServiceCall call) {
  call.needsProfile = true;
  return call;
}

// To the nearest quarter, with a "." in every culture.
QString UtcOffsetInHours(const QDateTime& local) {
  // The offset in seconds becomes a count of quarter hours, is rounded, and is divided back into
  // hours. 19800 seconds give 22 quarters and so 5.5; 20700 give 23 and so 5.75; -12600 give -14
  // and so -3.5.
  return ((Decimal(local.offsetFromUtc()) * 4 / 3600).Round() / 4).ToString();
}

// A negative id marks a group that the service hasn't numbered yet; 0 and above count as existing.
bool IsNewGroup(const MultiAssignmentDetails& group) { return group.groupid < 0; }

}  // namespace

AllowanceServer::AllowanceServer(Transport& transport, ServiceDelegate& delegate)
    : m_transport(transport), m_delegate(delegate) {}

QString AllowanceServer::CreateGetAddress(const QString& endPoint, const FormFields& parameters) const {
  QStringList pairs;
  // Only the values are encoded: "a&b" becomes "a%26b" and can't be read as two parameters. The
  // keys go in as they are, so they must already be fit for an address.
  for (const auto& [key, value] : parameters) pairs << key + '=' + QUrl::toPercentEncoding(value);
  return CreateEndPointAddress(endPoint) + '?' + pairs.join('&');
}

ServiceCall AllowanceServer::PlainCall(const QString& path, const FormFields& fields) const {
  // Files, policy and the other settings of the call keep their defaults until the operation
  // changes them.
  return {.url = CreateEndPointAddress(path), .fields = fields};
}

ServiceCall AllowanceServer::AuthCall(const QString& path, const FormFields& fields) const {
  const AuthManager& auth = AuthManager::Instance();
  ServiceCall call = PlainCall(path, auth.GetAuthData());
  // Taken together with the sign-in data, so the call records which sign-in that data belongs to.
  call.signInNumber = auth.SignInNumber();
  // The operation's own fields are added after the sign-in data.
  Dictionary::AddRange(call.fields, fields);
  return call;
}

ServiceCall AllowanceServer::TokenCall(const QString& path, const FormFields& fields) const {
  ServiceCall call = AuthCall(path, fields);
  AddToken(call.fields);
  return call;
}

// While the delegate has no push token, the field is left out and the call goes all the same.
void AllowanceServer::AddToken(FormFields& form) const { SetUnlessEmpty(form, "token", m_delegate.PushToken()); }

template <class Response>
void AllowanceServer::Start(ServiceCall call, Success<Response> onSuccess, std::optional<FailureCallback> onFailure) {
  // No handle to the end point is kept here, so a call can't be stopped or asked about once it has
  // started. An onFailure of nullopt tells the end point that the caller has no handler.
  std::make_shared<EndPoint>(*this, m_delegate, std::move(call), std::move(onFailure))->Post(m_transport, onSuccess);
}

void AllowanceServer::Login(Success<UserResponse> onSuccess, FailureCallback onFailure) {
  Start(NeedingProfile(AuthCall("/login")), onSuccess, onFailure);
}

void AllowanceServer::SignUp(Success<UserResponse> onSuccess, FailureCallback onFailure) {
  // Read once, so that the abbreviation and the offset describe the same moment, even around a
  // change to summer time.
  const QDateTime now = Clock::Instance().LocalNow();
  FormFields fields{{"timezone", now.timeZoneAbbreviation()},
                    {"locale", Locale::GetLocale()},
                    {"timezoneoffset", UtcOffsetInHours(now)}};
  // Left out when the system names no currency.
  SetUnlessEmpty(fields, "currency", Locale::GetSystemCurrencyCode());
  Start(NeedingProfile(AuthCall("/signup", fields)), onSuccess, onFailure);
}

void AllowanceServer::ResetPassword(const QString& username, Success<EmptyResponse> onSuccess,
                                    FailureCallback onFailure) {
  // Sent without sign-in data, since someone who has lost the password can't sign in.
  // GetServerReachability uses the same path with a code in place of the username.
  Start(PlainCall(kResetPassword, {{kUsername, username}}), onSuccess, onFailure);
}

void AllowanceServer::ChangePassword(const QString& newPassword, Success<EmptyResponse> onSuccess,
                                     FailureCallback onFailure) {
  Start(TokenCall("/changepassword", {{"newpassword", newPassword}}), onSuccess, onFailure);
}

void AllowanceServer::SetAdminPin(const QString& newAdminPin, Success<UserResponse> onSuccess,
                                  FailureCallback onFailure) {
  Start(TokenCall("/setadminpin", {{"adminpin", newAdminPin}}), onSuccess, onFailure);
}

void AllowanceServer::GetCodeToDeleteAccount(Success<UserResponse> onSuccess, FailureCallback onFailure) {
  Start(TokenCall("/getdeletecode", {{kLanguage, Locale::GetCurrentLanguage()}}), onSuccess, onFailure);
}

void AllowanceServer::DeleteAccountWithCode(const QString& code, Success<UserResponse> onSuccess,
                                            FailureCallback onFailure) {
  // The second step of deleting an account: it takes the code that GetCodeToDeleteAccount asks the
  // service for.
  Start(TokenCall("/deleteaccountwithcode", {{"deletecode", code}}), onSuccess, onFailure);
}

void AllowanceServer::SendPasscodeEmail(Success<UserResponse> onSuccess, FailureCallback onFailure) {
  Start(TokenCall("/sendpasscodeemail"), onSuccess, onFailure);
}

void AllowanceServer::SetUserDetails(const UserDetails& userDetails, Success<UserResponse> onSuccess,
                                     FailureCallback onFailure) {
  Start(NeedingProfile(TokenCall("/setuserdetails", userDetails.Data())), onSuccess, onFailure);
}

void AllowanceServer::SetChildSort(int childSort, const std::vector<int>& childOrder, Success<UserResponse> onSuccess,
                                   FailureCallback onFailure) {
  // The kind of sorting and the full order of the children travel together, each as one field.
  const FormFields fields{{"childsort", Wire(childSort)}, {"childorder", Wire(childOrder)}};
  Start(NeedingProfile(TokenCall("/setchildsort", fields)), onSuccess, onFailure);
}

void AllowanceServer::SendForgottenUsername(const QString& login, const QString& username) {
  FormFields fields;
  // Either value may be missing; what the user did enter is sent.
  SetUnlessEmpty(fields, "login", login);
  SetUnlessEmpty(fields, kUsername, username);
  // The response type is written out because the empty braces give the compiler nothing to deduce
  // it from. Nobody is told how the call ends.
  Start<EmptyResponse>(PlainCall("/sendforgottenusername", fields), {}, std::nullopt);
}

void AllowanceServer::GetServerReachability(Callback<bool> onDone) {
  // The upper bound is exclusive, so the code lies between 111 and 99998. A new one for each probe
  // keeps an old or foreign answer from passing for a fresh one.
  const QString code = Wire(QRandomGenerator::global()->bounded(111, 99999));
  ServiceCall call = PlainCall(kResetPassword, {{"code", code}});
  // Replaces the whole policy of the call, not only the time limit.
  call.policy = kProbePolicy;
  // The server counts as reachable only if it sends the same code back: 4711 answered with 4711
  // gives true, any other code gives false. A failed call also ends in onDone, so the caller hears
  // of both outcomes.
  Start<CodeResponse>(
      std::move(call), [code, onDone](const CodeResponse& response) { onDone(response.data.code == code); },
      FailureCallback([onDone](const ErrorResponsePtr&) { onDone(false); }));
}

void AllowanceServer::GetAllowances(Success<AllowanceArrayResponse> onSuccess, FailureCallback onFailure) {
  // Sent with sign-in data but without the push token, like the calls below that read chore
  // definitions, assignments and events.
  Start(AuthCall("/getallowances"), onSuccess, onFailure);
}

void AllowanceServer::AddAllowance(const QString& childName, const Decimal& total,
                                   Success<AllowancePkResponse> onSuccess, FailureCallback onFailure) {
  ServiceCall call = TokenCall("/addallowance", {{"name", childName}, {"total", Wire(total)}});
  // Marks the call as one that creates something: sent twice, it could leave two children with the
  // same name, whereas repeating a plain setting changes nothing more.
  call.policy.adds = true;
  Start(std::move(call), onSuccess, onFailure);
}

void AllowanceServer::DeleteAllowance(int allowancePk, Success<AllowanceArrayResponse> onSuccess,
                                      FailureCallback onFailure) {
  Start(TokenCall("/deleteallowance", ForChild(allowancePk)), onSuccess, onFailure);
}

void AllowanceServer::SetAllowanceParams(int allowancePk, const AllowanceDetails& details, const QByteArray& bytesImage,
                                         const FileParts& accountBinaryImages,
                                         Success<AllowanceArrayResponse> onSuccess, FailureCallback onFailure) {
  // The details supply their own form fields; only the child's key is added here.
  ServiceCall call = TokenCall("/setallowanceparams", ForChild(allowancePk, details.Data()));
  // An empty array means that there is no picture, and no file part is made for it.
  if (!bytesImage.isEmpty()) call.files.emplace_back("theimage", bytesImage);
  // The part's name carries the key of its account: "12" becomes "accountimage_12", which keeps
  // several pictures in one request apart.
  for (const auto& [key, bytes] : accountBinaryImages) call.files.emplace_back("accountimage_" + key, bytes);
  // The same operation may change existing values or add an account, so the details decide whether
  // the call counts as adding.
  call.policy.adds = details.AddsAccount();
  Start(std::move(call), onSuccess, onFailure);
}

void AllowanceServer::SendChoreReminder(int allowancePk, const QString& message,
                                        Success<AllowanceArrayResponse> onSuccess, FailureCallback onFailure) {
  // The length isn't checked here; SendChoreReminderScreen lets through texts of 1 to 200 units.
  Start(TokenCall("/allowancesendchorereminder", ForChild(allowancePk, {{kMessage, message}})), onSuccess, onFailure);
}

// The common way for spending, rewarding, deducting and transferring. The form is taken by value,
// so the description can be added without touching the caller's fields.
void AllowanceServer::BookMoney(const QString& path, FormFields fields, const QString& description,
                                Success<AllowanceResponse> onSuccess, FailureCallback onFailure) {
  SetUnlessEmpty(fields, kDescription, description);
  ServiceCall call = TokenCall(path, fields);
  // Set for every booking, because a repeated request could book the same amount a second time.
  call.policy.adds = true;
  Start(std::move(call), onSuccess, onFailure);
}

void AllowanceServer::AllowanceSpend(int allowancePk, int accountPk, const Decimal& spend, const QString& description,
                                     Success<AllowanceResponse> onSuccess, FailureCallback onFailure) {
  const FormFields fields{{kAccountPk, Wire(accountPk)}, {"spend", Wire(spend)}};
  // The path and the name of the amount's field tell the service what kind of booking this is; the
  // amount goes out as the caller gave it, with its sign unchanged.
  BookMoney("/allowancespend", ForChild(allowancePk, fields), description, onSuccess, onFailure);
}

void AllowanceServer::AllowanceReward(int allowancePk, int accountPk, const Decimal& reward, const QString& description,
                                      Success<AllowanceResponse> onSuccess, FailureCallback onFailure) {
  const FormFields fields{{kAccountPk, Wire(accountPk)}, {"reward", Wire(reward)}};
  // Differs from AllowanceSpend only in the path and in the key of the amount.
  BookMoney("/allowancereward", ForChild(allowancePk, fields), description, onSuccess, onFailure);
}

void AllowanceServer::AllowanceDeduct(int allowancePk, int accountPk, const Decimal& deduct, const QString& description,
                                      Success<AllowanceResponse> onSuccess, FailureCallback onFailure) {
  const FormFields fields{{kAccountPk, Wire(accountPk)}, {"deduct", Wire(deduct)}};
  BookMoney("/allowancededuct", ForChild(allowancePk, fields), description, onSuccess, onFailure);
}

void AllowanceServer::AllowanceSetLevel(int allowancePk, int newLevel, const QString& description,
                                        Success<AllowanceResponse> onSuccess, FailureCallback onFailure) {
  FormFields fields{{"newlevel", Wire(newLevel)}};
  SetUnlessEmpty(fields, kDescription, description);
  // Doesn't go through BookMoney: a level replaces the old one, so a repeat ends at the same level
  // and the call needn't be marked as adding.
  Start(TokenCall("/allowancesetlevel", ForChild(allowancePk, fields)), onSuccess, onFailure);
}

void AllowanceServer::AllowanceTransfer(int allowancePk, int fromPk, int toPk, const Decimal& amount,
                                        const QString& description, Success<AllowanceResponse> onSuccess,
                                        FailureCallback onFailure) {
  // Names two accounts in place of the single accountpk of the other bookings, so one request
  // describes the whole transfer.
  const FormFields fields{{"frompk", Wire(fromPk)}, {"topk", Wire(toPk)}, {"amount", Wire(amount)}};
  BookMoney("/allowancetransfer", ForChild(allowancePk, fields), description, onSuccess, onFailure);
}

void AllowanceServer::GetChoreDefinitions(Success<ChoreDefinitionArrayResponse> onSuccess, FailureCallback onFailure) {
  Start(AuthCall("/getchoredefinitions"), onSuccess, onFailure);
}

void AllowanceServer::SetChoreDefinition(const ChoreDefinition& choreDefinition,
                                         Success<ChoreDefinitionResponse> onSuccess, FailureCallback onFailure) {
  // The definition writes its own form. No child's key is added, unlike for an assignment, which
  // belongs to one child.
  Start(TokenCall("/setchoredefinition", choreDefinition.GetPostData()), onSuccess, onFailure);
}

void AllowanceServer::DeleteChoreDefinition(int choreDefinitionPk, Success<ChoreDefinitionPkResponse> onSuccess,
                                            FailureCallback onFailure) {
  Start(TokenCall("/deletechoredefinition", {{"choredefinitionpk", Wire(choreDefinitionPk)}}), onSuccess, onFailure);
}

void AllowanceServer::AllowanceGetChoreAssignments(int allowancePk, Success<ChoreAssignmentArrayResponse> onSuccess,
                                                   FailureCallback onFailure) {
  Start(AuthCall("/allowancegetchoreassignments", ForChild(allowancePk)), onSuccess, onFailure);
}

void AllowanceServer::GetAllChoreAssignments(Success<ChoreAssignmentArrayResponse> onSuccess,
                                             FailureCallback onFailure) {
  Start(AuthCall("/getallchoreassignments"), onSuccess, onFailure);
}

void AllowanceServer::SetChoreAssignment(int allowancePk, const ChoreAssignmentDetails& details,
                                         const std::optional<QByteArray>& bytesImage,
                                         Success<ChoreAssignmentResponse> onSuccess, FailureCallback onFailure) {
  ServiceCall call = TokenCall("/setchoreassignment", ForChild(allowancePk, details.Data()));
  // Only nullopt means no picture here. An array that is present but empty is still attached,
  // unlike in SetAllowanceParams, so callers must tell the two apart.
  if (bytesImage) call.files.emplace_back(kImage, *bytesImage);
  // True only when the details would make a new group; a change to an existing one leaves the call
  // unmarked.
  call.policy.adds = details.AddsGroup();
  Start(std::move(call), onSuccess, onFailure);
}

void AllowanceServer::SetSingleMultiAssignment(const MultiAssignmentDetails& details,
                                               const std::optional<QByteArray>& bytesImage,
                                               Success<MultiChoreAssignmentResponse> onSuccess,
                                               FailureCallback onFailure) {
  // The whole group travels as one JSON text in a single field, with no child's key beside it in
  // the form.
  ServiceCall call = TokenCall("/setsinglemultichoreassignment", {{kJsonData, details.ToJsonString()}});
  if (bytesImage) call.files.emplace_back(kImage, *bytesImage);
  // A groupid of -1 marks the call as adding, a groupid of 5 doesn't.
  call.policy.adds = IsNewGroup(details);
  Start(std::move(call), onSuccess, onFailure);
}

void AllowanceServer::SetMultipleMultiAssignments(const MultipleMultiAssignmentDetails& details,
                                                  Success<MultiChoreAssignmentResponse> onSuccess,
                                                  FailureCallback onFailure) {
  ServiceCall call = TokenCall("/setmultiplemultichoreassignment", {{kJsonData, details.ToJsonString()}});
  // One new group is enough: ids 5 and -1 mark the call as adding, 5 and 8 don't, and neither does
  // an empty list.
  call.policy.adds = std::ranges::any_of(details.groups, IsNewGroup);
  Start(std::move(call), onSuccess, onFailure);
}

void AllowanceServer::GetQuickChoreCalendar(const MultiAssignmentDetails& details, const TQDate& dateStart, int days,
                                            int sequence, Success<QuickChoreScheduleResponse> onSuccess,
                                            FailureCallback onFailure) {
  // Starts from the client's version data alone, without sign-in data or push token; what the
  // calendar is worked out from is in the fields added below.
  FormFields fields = AuthManager::Instance().GetClientVersionData();
  fields.Set(kJsonData, details.ToJsonString());
  // Sent as an ISO date, so the text doesn't depend on the device's regional format.
  fields.Set("datestart", dateStart.ToIsoDateString());
  fields.Set("days", Wire(days));
  fields.Set("sequence", Wire(sequence));
  Start(PlainCall("/getquickchorecalendar", fields), onSuccess, onFailure);
}

void AllowanceServer::DeleteChoreAssignment(int allowancePk, int choreAssignmentPk,
                                            Success<ChoreAssignmentPkResponse> onSuccess, FailureCallback onFailure) {
  const FormFields fields{{"choreassignmentpk", Wire(choreAssignmentPk)}};
  Start(TokenCall("/deletechoreassignment", ForChild(allowancePk, fields)), onSuccess, onFailure);
}

void AllowanceServer::SetChoreOrder(int allowancePk, const std::vector<int>& choreOrder,
                                    Success<EmptyResponse> onSuccess, FailureCallback onFailure) {
  // The complete order goes into one field, so a change of position means sending the whole list
  // again.
  Start(TokenCall("/setchoreorder", ForChild(allowancePk, {{"choreorder", Wire(choreOrder)}})), onSuccess, onFailure);
}

void AllowanceServer::SetChoreEvent(int allowancePk, const ChoreEventDetails& details, const QByteArray& bytesImageDone,
                                    Success<ChoreEventResponse> onSuccess, FailureCallback onFailure) {
  ServiceCall call = TokenCall("/setchoreevent", ForChild(allowancePk, details.Data()));
  // As in SetAllowanceParams, an empty array means no picture, so an event can be set without one.
  if (!bytesImageDone.isEmpty()) call.files.emplace_back("imageDone", bytesImageDone);
  Start(std::move(call), onSuccess, onFailure);
}

void AllowanceServer::SetChoreEventDoneImage(int allowancePk, const ChoreEventDetails& details,
                                             const QByteArray& bytesImageDone, Success<ChoreEventResponse> onSuccess,
                                             FailureCallback onFailure) {
  // The very same request as SetChoreEvent; the details and the picture make the difference, so a
  // change there applies here too.
  SetChoreEvent(allowancePk, details, bytesImageDone, onSuccess, onFailure);
}

void AllowanceServer::DeleteChoreEvent(int allowancePk, int choreEventPk, Success<EmptyResponse> onSuccess,
                                       FailureCallback onFailure) {
  const FormFields fields{{"choreeventpk", Wire(choreEventPk)}};
  Start(TokenCall("/deletechoreevent", ForChild(allowancePk, fields)), onSuccess, onFailure);
}

void AllowanceServer::GetAllEventsAndChoreAssignments(Success<EventsAndChoreAssignmentArrayResponse> onSuccess,
                                                      FailureCallback onFailure) {
  // Asks for events and assignments in one request, so both come from the same answer.
  Start(AuthCall("/getalleventsandchoreassignments"), onSuccess, onFailure);
}

void AllowanceServer::AllowanceGetEvents(int allowancePk, Success<EventsArraysResponse> onSuccess,
                                         FailureCallback onFailure) {
  Start(AuthCall("/allowancegetevents", ForChild(allowancePk)), onSuccess, onFailure);
}

void AllowanceServer::AllowanceApproveEvent(int allowancePk, const EventsApprovalDetails& eventApproval,
                                            bool sendNotification, Success<EventsArraysResponse> onSuccess,
                                            FailureCallback onFailure) {
  FormFields fields = ForChild(allowancePk, eventApproval.Data());
  // Sent for false as well, so the service gets an explicit choice and needn't assume one.
  fields.Set("sendnotification", WireFlag(sendNotification));
  Start(TokenCall("/allowanceapproveevent", fields), onSuccess, onFailure);
}

void AllowanceServer::AllowanceDeleteEvent(int allowancePk, int eventPk, Success<EventsArraysResponse> onSuccess,
                                           FailureCallback onFailure) {
  Start(TokenCall("/allowancedeleteevent", ForChild(allowancePk, {{"eventpk", Wire(eventPk)}})), onSuccess, onFailure);
}

void AllowanceServer::GetTimeZones(Success<TimeZonesResponse> onSuccess, FailureCallback onFailure) {
  // Sent without sign-in data, so nothing in the form tells who is asking.
  Start(PlainCall("/gettimezones"), onSuccess, onFailure);
}

void AllowanceServer::ImageSearch(const QString& search, Success<ImageSearchResponse> onSuccess,
                                  FailureCallback onFailure) {
  Start(TokenCall("/imagesearch", {{"search", search}}), onSuccess, onFailure);
}

void AllowanceServer::GetSpokenText(const QString& text, const QString& voiceId, const QString& engine,
                                    Callback<const AudioClipPtr&> onSuccess, FailureCallback onFailure) {
  // The format asked for here must match the AudioType given to the end point below; change both
  // together.
  const FormFields fields{{"text", text}, {"voiceid", voiceId}, {"engine", engine}, {"format", "mp3"}};
  // Goes around Start because the answer is a sound clip and not one of the response types that
  // Start is written for.
  std::make_shared<EndPoint>(*this, m_delegate, TokenCall("/getspokentext", fields), onFailure)
      ->PostForAudioClip(m_transport, AudioType::Mpeg, onSuccess);
}

void AllowanceServer::SendFeedback(const QString& fromEmail, const QString& message, Success<EmptyResponse> onSuccess,
                                   FailureCallback onFailure) {
  // Uses AuthCall, so the feedback carries the sign-in data but no push token.
  Start(AuthCall("/sendfeedback", {{"fromemail", fromEmail}, {kMessage, message}}), onSuccess, onFailure);
}

void AllowanceServer::AddDeviceToken(const std::optional<QString>& reminderOptions, Success<EmptyResponse> onSuccess,
                                     FailureCallback onFailure) {
  constexpr int kAndroidDeviceType = 3;
  const bool isSandbox = Locale::IsXCodeSandbox();
  m_delegate.AppLog(QString("isSandBox: ") + (isSandbox ? "True" : "False"));

  FormFields fields;
  // Left out when the delegate has no device id to give.
  SetUnlessEmpty(fields, "deviceid", m_delegate.DeviceId());
  // The service is told the opposite of the local flag: a sandbox build sends false for
  // production.
  fields.Set("production", WireFlag(!isSandbox));
  fields.Set("type", Wire(kAndroidDeviceType));
  // Here nullopt and an empty text differ: nullopt leaves the field out, while an empty text is
  // sent as it is.
  if (reminderOptions) fields.Set("reminders", *reminderOptions);
  fields.Set(kLanguage, Locale::GetCurrentLanguage());
  // An empty callback becomes nullopt. Passed on directly, it would sit inside the optional and
  // look like a handler, though there is nothing in it to call.
  Start(TokenCall("/adddevicetoken", fields), onSuccess, onFailure ? std::optional(onFailure) : std::nullopt);
}

void AllowanceServer::SendUnexpectedError(const QString& message) {
  // Without callbacks, since the report is made in passing and no caller waits for its outcome.
  Start<EmptyResponse>(AuthCall("/reportunexpectederror", {{kMessage, message}}), {}, std::nullopt);
}

}  // namespace kelvo
