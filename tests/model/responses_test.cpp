/*
 * Tests how the service's JSON answers become typed records, and which flaws are forgiven.
 * ReadJson gives a record or an error text: PayloadOf wraps data in a successful answer and
 * returns what was read, while ErrorOf insists that there is no record. Unknown members,
 * unreadable amounts in strings and records without a key are let through, but a value of the
 * wrong type, a bad date or a missing status fails the whole answer.
 */
#include "model/responses.h"

#include "support/model_values.h"

namespace kelvo {
namespace {

// Packs several edge cases into one answer: a count beyond 32 bits, a null text, an unknown member
// with brackets and a quote inside a string, and a whole number written as 14.0. The token and the
// PIN are also the words that no error message may quote.
const QByteArray kSignIn = R"({"status": 0, "authtoken": "secret", "updatecount": 5000000000, "messagetext": null,
  "unknown": [{"x": "[[\"{"}],
  "data": {"userpk": 4, "adminpin": "1234", "allowanceperiod": -1, "allowanceoffsets": [0, 14.0],
    "timezone_transitions": [{"timestamp": 9, "utcoffset": -18000, "dstoffset": 0, "tzname": "EST"}],
    "allowances": [{"allowancepk": 7, "name": "Zoë", "total": "12.50", "weekly": "lots",
      "nextchore": {"pk": 3, "date": "2025-03-12", "enddate": "2025-03-13", "value": "0.75"},
      "lastchore": {"pk": 0, "date": "", "enddate": ""}}]}})";

QByteArray Success(const QByteArray& data) { return R"({"status": 0, "data": )" + data + "}"; }

template <typename Response>
auto PayloadOf(const QByteArray& data) {
  return ReadJson<Response>(Success(data)).record.value().data;
}

template <typename Response>
QString ErrorOf(const QByteArray& text) {
  const auto [record, error] = ReadJson<Response>(text);
  // The text is cut because some inputs are hundreds of thousands of characters long.
  EXPECT_FALSE(record) << text.left(200).toStdString();
  return error;
}

TEST(Responses, ReadAProfileWithItsChildren) {
  const UserResponse answer = ReadJson<UserResponse>(kSignIn).record.value();
  EXPECT_EQ(answer.AuthToken(), "secret");
  EXPECT_EQ(answer.UpdateCount(), 5'000'000'000);
  EXPECT_FALSE(answer.data->IsPeriodSetup());
  EXPECT_EQ(answer.data->allowanceoffsets, (std::vector{0, 14}));
  // The answer gives no offset for the zone itself, so this one comes from the listed transition.
  EXPECT_EQ(answer.data->GetProfileTimeZone()->BaseUtcOffset(), -18000);

  const Allowance& child = *answer.data->allowances.at(0);
  EXPECT_EQ(child.name, "Zoë");
  EXPECT_EQ(child.totalDV, Amount("12.5"));
  // A string that is no number counts as 0, whereas a bare number in place of the string fails the
  // whole answer.
  EXPECT_EQ(child.weeklyDV, 0);
  EXPECT_EQ(child.nextchore->EndDate(), IsoDay("2025-03-13"));
  EXPECT_EQ(child.nextchore->valueDV, Amount("0.75"));
  // The record was sent, but its pk of 0 makes it absent, and so its empty dates do no harm.
  EXPECT_EQ(child.lastchore, nullptr);
}

TEST(Responses, ReadNestedPayloads) {
  const auto all = PayloadOf<EventsAndChoreAssignmentArrayResponse>(R"({"choreassignments": [{"pk": 1}], "allowances": [
      {"allowance": {"allowancepk": 7}, "events": [{"code": 6, "whole": "3"}],
       "daytotals": [{"date": "2025-03-01", "start": "1.00", "total": "2.00"}]}]})");
  EXPECT_EQ(all.choreassignments.at(0)->pk, 1);
  EXPECT_EQ(all.allowances.at(0).events.at(0)->code, AllowanceEvent::EventCodes::SPEND);
  EXPECT_EQ(all.allowances.at(0).events.at(0)->wholeDV, 3);
  EXPECT_EQ(all.allowances.at(0).daytotals.at(0)->startDV, 1);

  const auto preview = PayloadOf<QuickChoreScheduleResponse>(
      R"({"sequence": 2, "assignees": [7, 8], "schedule": [{"day": 3, "assignees": [{"a": 1, "k": 6}]}]})");
  EXPECT_EQ(preview.schedule.at(0).assignees.at(0).k, 6);
  EXPECT_EQ(PayloadOf<TimeZonesResponse>(R"([{"offset": "+1", "name": "Europe/Oslo"}])").at(0).name, "Europe/Oslo");
}

TEST(Responses, ReadARecordWithoutAKeyAsAbsent) {
  for (const QByteArray data : {"null", "{}", R"({"userpk": 0})"}) EXPECT_EQ(PayloadOf<UserResponse>(data), nullptr);
  // Each nested record is judged by itself: a key of -1 or an empty name drops that one, while the
  // assignment with pk 5 stays.
  const auto saved = PayloadOf<ChoreAssignmentResponse>(
      R"({"allowance": {"allowancepk": -1}, "choreassignment": {"pk": 5}, "choredefinition": {"name": ""}})");
  EXPECT_TRUE(!saved.allowance && saved.choreassignment && !saved.choredefinition);
  EXPECT_EQ(PayloadOf<ChoreEventResponse>(R"({"choreevent": {}})").choreevent, nullptr);
}

TEST(Responses, KeepTheStatusOfAFailureWhateverItsPayload) {
  // The empty string is neither a record nor an array, yet with a failing status it does not hide
  // the status or the message.
  const QByteArray text = R"({"status": -102, "messagetext": "x", "data": ""})";
  EXPECT_EQ(ReadJson<UserResponse>(text).record.value().Status(), StatusCode::ERROR_INVALID_AUTH_FIELDS);
  EXPECT_EQ(ReadJson<AllowanceArrayResponse>(text).record.value().MessageText(), "x");
}

TEST(Responses, FailWithoutAStatus) {
  for (const QByteArray text : {"{}", R"({"status": null, "data": {"userpk": 1}})", "[]", "0", "null", "OK"}) {
    EXPECT_NE(ErrorOf<UserResponse>(text), "");
  }
  // An empty text gives neither a record nor an error, so an empty error alone does not mean
  // success.
  EXPECT_EQ(ErrorOf<EmptyResponse>(""), "");
}

TEST(Responses, FailWhereverTheyAreCutWithoutQuotingSecrets) {
  // Starts at 1 because an empty text has an empty error, and stops one short of the whole text,
  // which can be read.
  for (qsizetype length = 1; length < kSignIn.size(); ++length) {
    const QString error = ErrorOf<UserResponse>(kSignIn.left(length));
    ASSERT_FALSE(error.isEmpty() || error.contains("secret") || error.contains("1234")) << length << ": " << error;
  }
}

TEST(Responses, FailWholeOnAnyBadValue) {
  const QByteArray badFields[] = {
      R"("name": 5)",
      R"("total": 1.5)",
      R"("level": "1")",
      R"("level": true)",
      R"("level": 1.5)",
      R"("level": 2147483648)",
      R"("updated": 9223372036854775808)",
      R"("updated": -1e300)",
      R"("updated": 1e999)",
      R"("nextchore": [])",
      R"("nextchore": {"pk": "1"})",
      R"("extraaccounts": {})",
      R"("extraaccounts": [null])",
      "\"name\": \"\xff\xfe\"",
      R"("name": "\ud800")",
      R"("x": )" + QByteArray(200'000, '[') + QByteArray(200'000, ']'),
      R"("x": )" + QByteArray(R"({"x":)").repeated(100'000),
  };
  for (const QByteArray& field : badFields) {
    // The first child is sound, so this shows that one bad field costs the whole list and not just
    // its own record.
    EXPECT_NE(ErrorOf<AllowanceArrayResponse>(Success(R"([{"allowancepk": 1}, {)" + field + "}]")), "");
  }
}

TEST(Responses, FailOnAnUnreadableDate) {
  for (const QByteArray fields : {
           R"("choreevents": [{"date": "2025-02-30", "enddate": "2025-03-01"}])",
           R"("choreevents": [{"date": "2025-03-01"}])",
           R"("daytotals": [{"date": ""}])",
           R"("allowances": [{"history": [{"datestart": "2025", "dateend": "2025-03-01"}]}])",
           R"("allowances": [{"history": [{"datestart": "2025-03-01", "dateend": "soon"}]}])",
       }) {
    EXPECT_TRUE(ErrorOf<ChoreEventResponse>(Success("{" + fields + "}")).startsWith("ISO date could not be parsed"));
  }
  EXPECT_NE(ErrorOf<ChoreAssignmentArrayResponse>(Success(R"({"choreassignments": [{"assigned": [{"d": "x"}]}]})")),
            "");
}

}  // namespace
}  // namespace kelvo
