#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "model/form_fields.h"
#include "model/responses.h"
#include "platform/audio.h"
#include "platform/callback.h"
#include "platform/single_instance.h"
#include "service/error_response.h"
#include "service/transport.h"

namespace kelvo {

class AllowanceDetails;
class ChoreAssignmentDetails;
class ChoreEventDetails;
class EventsApprovalDetails;
class ServiceDelegate;
class UserDetails;
struct MultiAssignmentDetails;
struct MultipleMultiAssignmentDetails;
struct ServiceCall;

// The client of the web service: one method for each of its operations. A method returns at once, and one of its two
// callbacks runs later. It keeps no family data.
class AllowanceServer : public QObject, public SingleInstance<AllowanceServer> {
  Q_OBJECT

 public:
  template <class Response>
  using Success = Callback<const Response&>;

  AllowanceServer(Transport& transport, ServiceDelegate& delegate);

  void SetServerAddress(const QString& serverUrl) { m_serverUrl = serverUrl; }
  QString CreateEndPointAddress(const QString& endPoint) const { return m_serverUrl + endPoint; }
  QString CreateGetAddress(const QString& endPoint, const FormFields& parameters) const;

  // The account. Login, SignUp, SetUserDetails and SetChildSort succeed only with a profile in the answer.
  void Login(Success<UserResponse> onSuccess, FailureCallback onFailure);
  void SignUp(Success<UserResponse> onSuccess, FailureCallback onFailure);
  void ResetPassword(const QString& username, Success<EmptyResponse> onSuccess, FailureCallback onFailure);
  void ChangePassword(const QString& newPassword, Success<EmptyResponse> onSuccess, FailureCallback onFailure);
  void SetAdminPin(const QString& newAdminPin, Success<UserResponse> onSuccess, FailureCallback onFailure);
  void GetCodeToDeleteAccount(Success<UserResponse> onSuccess, FailureCallback onFailure);
  void DeleteAccountWithCode(const QString& code, Success<UserResponse> onSuccess, FailureCallback onFailure);
  void SendPasscodeEmail(Success<UserResponse> onSuccess, FailureCallback onFailure);
  void SetUserDetails(const UserDetails& userDetails, Success<UserResponse> onSuccess, FailureCallback onFailure);
  void SetChildSort(int childSort, const std::vector<int>& childOrder, Success<UserResponse> onSuccess,
                    FailureCallback onFailure);
  void SendForgottenUsername(const QString& login, const QString& username);
  void GetServerReachability(Callback<bool> onDone);

  // Children and their money. Account key 0 is the main balance.
  void GetAllowances(Success<AllowanceArrayResponse> onSuccess, FailureCallback onFailure);
  void AddAllowance(const QString& childName, const Decimal& total, Success<AllowancePkResponse> onSuccess,
                    FailureCallback onFailure);
  void DeleteAllowance(int allowancePk, Success<AllowanceArrayResponse> onSuccess, FailureCallback onFailure);
  // An empty `bytesImage` leaves the child's picture as it is.
  void SetAllowanceParams(int allowancePk, const AllowanceDetails& details, const QByteArray& bytesImage,
                          const FileParts& accountBinaryImages, Success<AllowanceArrayResponse> onSuccess,
                          FailureCallback onFailure);
  void SendChoreReminder(int allowancePk, const QString& message, Success<AllowanceArrayResponse> onSuccess,
                         FailureCallback onFailure);
  void AllowanceSpend(int allowancePk, int accountPk, const Decimal& spend, const QString& description,
                      Success<AllowanceResponse> onSuccess, FailureCallback onFailure);
  void AllowanceReward(int allowancePk, int accountPk, const Decimal& reward, const QString& description,
                       Success<AllowanceResponse> onSuccess, FailureCallback onFailure);
  void AllowanceDeduct(int allowancePk, int accountPk, const Decimal& deduct, const QString& description,
                       Success<AllowanceResponse> onSuccess, FailureCallback onFailure);
  void AllowanceSetLevel(int allowancePk, int newLevel, const QString& description,
                         Success<AllowanceResponse> onSuccess, FailureCallback onFailure);
  void AllowanceTransfer(int allowancePk, int fromPk, int toPk, const Decimal& amount, const QString& description,
                         Success<AllowanceResponse> onSuccess, FailureCallback onFailure);

  // Chores.
  void GetChoreDefinitions(Success<ChoreDefinitionArrayResponse> onSuccess, FailureCallback onFailure);
  void SetChoreDefinition(const ChoreDefinition& choreDefinition, Success<ChoreDefinitionResponse> onSuccess,
                          FailureCallback onFailure);
  void DeleteChoreDefinition(int choreDefinitionPk, Success<ChoreDefinitionPkResponse> onSuccess,
                             FailureCallback onFailure);
  void AllowanceGetChoreAssignments(int allowancePk, Success<ChoreAssignmentArrayResponse> onSuccess,
                                    FailureCallback onFailure);
  void GetAllChoreAssignments(Success<ChoreAssignmentArrayResponse> onSuccess, FailureCallback onFailure);
  void SetChoreAssignment(int allowancePk, const ChoreAssignmentDetails& details,
                          const std::optional<QByteArray>& bytesImage, Success<ChoreAssignmentResponse> onSuccess,
                          FailureCallback onFailure);
  void SetSingleMultiAssignment(const MultiAssignmentDetails& details, const std::optional<QByteArray>& bytesImage,
                                Success<MultiChoreAssignmentResponse> onSuccess, FailureCallback onFailure);
  void SetMultipleMultiAssignments(const MultipleMultiAssignmentDetails& details,
                                   Success<MultiChoreAssignmentResponse> onSuccess, FailureCallback onFailure);
  // The answer echoes `sequence`, so that the caller can drop answers to older requests.
  void GetQuickChoreCalendar(const MultiAssignmentDetails& details, const TQDate& dateStart, int days, int sequence,
                             Success<QuickChoreScheduleResponse> onSuccess, FailureCallback onFailure);
  void DeleteChoreAssignment(int allowancePk, int choreAssignmentPk, Success<ChoreAssignmentPkResponse> onSuccess,
                             FailureCallback onFailure);
  void SetChoreOrder(int allowancePk, const std::vector<int>& choreOrder, Success<EmptyResponse> onSuccess,
                     FailureCallback onFailure);
  // An empty `bytesImageDone` sends no photo.
  void SetChoreEvent(int allowancePk, const ChoreEventDetails& details, const QByteArray& bytesImageDone,
                     Success<ChoreEventResponse> onSuccess, FailureCallback onFailure);
  void SetChoreEventDoneImage(int allowancePk, const ChoreEventDetails& details, const QByteArray& bytesImageDone,
                              Success<ChoreEventResponse> onSuccess, FailureCallback onFailure);
  void DeleteChoreEvent(int allowancePk, int choreEventPk, Success<EmptyResponse> onSuccess, FailureCallback onFailure);

  // The ledger.
  void GetAllEventsAndChoreAssignments(Success<EventsAndChoreAssignmentArrayResponse> onSuccess,
                                       FailureCallback onFailure);
  void AllowanceGetEvents(int allowancePk, Success<EventsArraysResponse> onSuccess, FailureCallback onFailure);
  void AllowanceApproveEvent(int allowancePk, const EventsApprovalDetails& eventApproval, bool sendNotification,
                             Success<EventsArraysResponse> onSuccess, FailureCallback onFailure);
  void AllowanceDeleteEvent(int allowancePk, int eventPk, Success<EventsArraysResponse> onSuccess,
                            FailureCallback onFailure);

  // Everything else.
  void GetTimeZones(Success<TimeZonesResponse> onSuccess, FailureCallback onFailure);
  void ImageSearch(const QString& search, Success<ImageSearchResponse> onSuccess, FailureCallback onFailure);
  void GetSpokenText(const QString& text, const QString& voiceId, const QString& engine,
                     Callback<const AudioClipPtr&> onSuccess, FailureCallback onFailure);
  void SendFeedback(const QString& fromEmail, const QString& message, Success<EmptyResponse> onSuccess,
                    FailureCallback onFailure);
  // Without a failure callback, a failure is dropped and leads nowhere.
  void AddDeviceToken(const std::optional<QString>& reminderOptions, Success<EmptyResponse> onSuccess,
                      FailureCallback onFailure);
  void SendUnexpectedError(const QString& message);

 signals:
  // An error has been shown or let go of. The record lasts only as long as the signal.
  void FinishedHandlingErrorEvent(const kelvo::ErrorResponse& error);

 private:
  // A call with its own fields alone; behind the sign-in's; and with the push token after those.
  ServiceCall PlainCall(const QString& path, const FormFields& fields = {}) const;
  ServiceCall AuthCall(const QString& path, const FormFields& fields = {}) const;
  ServiceCall TokenCall(const QString& path, const FormFields& fields = {}) const;
  void AddToken(FormFields& form) const;
  void BookMoney(const QString& path, FormFields fields, const QString& description,
                 Success<AllowanceResponse> onSuccess, FailureCallback onFailure);
  template <class Response>
  void Start(ServiceCall call, Success<Response> onSuccess, std::optional<FailureCallback> onFailure);

  Transport& m_transport;
  ServiceDelegate& m_delegate;
  QString m_serverUrl;
};

}  // namespace kelvo
