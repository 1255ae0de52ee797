#pragma once

#include <QString>
#include <vector>

#include "model/json_reader.h"
#include "model/payloads.h"
#include "model/status_code.h"
#include "model/user_profile.h"

namespace kelvo {

// The envelope of every answer of the service. Read one with ReadJson<SomeResponse>(text).
class IBaseResponse {
 public:
  virtual ~IBaseResponse() = default;

  virtual StatusCode Status() const = 0;
  virtual QString MessageText() const = 0;
  // Empty unless the service has issued a new one.
  virtual QString AuthToken() const = 0;
  virtual qint64 UpdateCount() const = 0;
};

// An answer without a payload. An object without a status is no answer, and fails the reading.
struct EmptyResponse : IBaseResponse {
  void Read(JsonReader& reader);

  StatusCode Status() const override { return status; }
  QString MessageText() const override { return messagetext; }
  QString AuthToken() const override { return authtoken; }
  qint64 UpdateCount() const override { return updatecount; }

  QString authtoken;
  QString messagetext;
  qint64 updatecount = 0;
  StatusCode status = StatusCode::SUCCESS;
};

// An answer with a payload. That of a failure is not read, so whatever it holds cannot hide the status.
template <typename Payload>
struct DataResponse : EmptyResponse {
  void Read(JsonReader& reader) {
    EmptyResponse::Read(reader);
    hasData = status == StatusCode::SUCCESS && reader.Has("data");
    if (hasData) reader.Read("data", data);
  }

  Payload data;
  // Tells a missing payload from one whose lists are empty.
  bool hasData = false;
};

// An answer that carries the family's profile, or none.
struct UserResponse : EmptyResponse {
  void Read(JsonReader& reader);

  UserProfilePtr data;
};

struct AllowanceArrayResponse : DataResponse<std::vector<AllowancePtr>> {};
struct AllowancePkResponse : DataResponse<AllowancePkData> {};
struct AllowanceResponse : DataResponse<AllowanceData> {};
struct ChoreAssignmentArrayResponse : DataResponse<ChoreAssignmentsData> {};
struct ChoreAssignmentPkResponse : DataResponse<ChoreAssignmentPkData> {};
struct ChoreAssignmentResponse : DataResponse<ChoreAssignmentData> {};
struct ChoreDefinitionArrayResponse : DataResponse<ChoreDefinitionsData> {};
struct ChoreDefinitionPkResponse : DataResponse<ChoreDefinitionPkData> {};
struct ChoreDefinitionResponse : DataResponse<ChoreDefinitionData> {};
struct ChoreEventResponse : DataResponse<ChoreEventData> {};
struct EventsArraysResponse : DataResponse<EventsData> {};
struct EventsAndChoreAssignmentArrayResponse : DataResponse<EventsAndChoreAssignmentsData> {};
struct MultiChoreAssignmentResponse : DataResponse<MultiChoreAssignmentData> {};
struct QuickChoreScheduleResponse : DataResponse<QCSSchedule> {};
struct TimeZonesResponse : DataResponse<std::vector<TimeZoneData>> {};
struct ImageSearchResponse : DataResponse<std::vector<ImageSearchElement>> {};
struct CodeResponse : DataResponse<CodeData> {};

}  // namespace kelvo
