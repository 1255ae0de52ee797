/*
 * Sends the service a long table of malformed requests for one family and checks that they are
 * refused without side effects. The fixture first builds real records through ordinary requests
 * and keeps their keys, so that a case can join a valid reference with a bad value. The test turns
 * those keys and the Reader limits into cases of a path, its fields and the expected status. One
 * family serves the whole table, so a case that did change something would alter the ground for
 * those after it.
 */
#include "devserver/requests/reader.h"
#include "family_fixture.h"

namespace kelvo {
namespace {

using devserver::Fields;
using devserver::Reader;

// A family with something of every kind for a bad request to reach: an entry, an extra account, a chore with an
// instance, a library entry and a device that takes reminders.
class ServiceHostility : public FamilyTest {
 protected:
  // The keys are read from the service's own answers, since it hands them out. The chore must be
  // saved before Events can list an instance of it.
  ServiceHostility() {
    DoFor(ann, "/allowancespend", {{"accountpk", "0"}, {"spend", "1.00"}, {"description", "Comic"}});
    entry = Text(Entries(ann, kSpend).first()["pk"]);
    jar = Text(SetAccounts(ann, {NewAccount("Jar", "10.00")}).first()["pk"]);
    assignment = SaveGroup({ann}, kReward, "1.00");
    instance = Text(Events(ann)["choreevents"][0]["pk"]);
    Do("/adddevicetoken", {{"trigby", "phone-1"}});
  }

  // One character past the limit is the shortest text that must be refused: a limit of 5 gives six
  // letters. The exact limit, which is still accepted, is covered in limits_test.cpp.
  static QString Long(qsizetype longest) { return QString(longest + 1, 'x'); }
  Fields Group(const QJsonObject& changes) const { return GroupForm({ann}, kReward, "1.00", changes); }

  // Keys are held as text because form fields carry text and the table joins them into longer
  // values, such as entry + ":lots".
  QString entry;
  QString jar;
  // Kept as the whole answer, since the test takes two keys from it: the assignment's own and that
  // of its definition.
  QJsonValue assignment;
  QString instance;
};

// Every route, with texts that are too long, numbers, amounts and dates that aren't, fields left out and keys that
// name nothing. Each is refused with its status and leaves the family and the outbox as they were.
TEST_F(ServiceHostility, BadBodiesAreRefusedAndChangeNothing) {
  const QString name = Long(Reader::kLongestName);
  const QString line = Long(Reader::kLongestLine);
  const QString note = Long(Reader::kLongestNote);
  const QString choreKey = Text(assignment["pk"]);
  const QString definition = Text(assignment["choredefinitionpk"]);
  // The group sits as text in the form's jsondata, so it is parsed back into an object that can go
  // into an array. The copy below gets the long name and leaves this one valid. Sent together,
  // valid one first, they show that a good group isn't saved when a later one in the same request
  // is refused.
  const QJsonObject group = QJsonDocument::fromJson(Group({})["jsondata"].toUtf8()).object();
  QJsonObject longGroup = group;
  longGroup["chorename"] = name;
  // A key that isn't a number gets -104, while a number that names nothing gets the status of its
  // kind of record: 987654 gives -200 as a child, -113 as an account, -300 as an entry, -400 as a
  // chore definition, -401 as an assignment and -402 as an instance. Chore dates that don't exist
  // or can't be read give -405. A passcode of the wrong form gives -5, though leaving it out gives
  // -104.
  const Refused cases[] = {
      {"/login", {{"username", line}}, -104},
      {"/login", {{"trigby", line}}, -104},
      {"/signup", {{"username", "new@example.com"}, {"password", line}}, -104},
      {"/signup", {{"username", "new@example.com"}, {"locale", line}}, -104},
      {"/signup", {{"username", "new@example.com"}, {"currency", line}}, -104},
      {"/signup", {{"username", "new@example.com"}, {"timezoneoffset", "east"}}, -104},
      {"/resetpassword", {{"code", line}}, -104},
      {"/resetpassword", {{"username", line}}, -104},
      {"/changepassword", {{"newpassword", line}}, -104},
      {"/changepassword", {}, -104},
      {"/deleteaccountwithcode", {{"deletecode", line}}, -104},
      {"/setadminpin", {}, -104},
      {"/setadminpin", {{"adminpin", "12a4"}}, -5},
      {"/setuserdetails", {{"locale", line}}, -104},
      {"/setuserdetails", {{"currency", line}}, -104},
      {"/setuserdetails", {{"timezone", line}}, -104},
      {"/setuserdetails", {{"chorephotos", "3"}}, -104},
      {"/setuserdetails", {{"allowanceoffset", "Friday"}}, -104},
      {"/setchildsort", {{"childsort", "first"}}, -104},
      {"/setchildsort", {{"childsort", "1"}, {"childorder", "1,x"}}, -104},
      {"/addallowance", {{"name", name}, {"total", "0.00"}}, -104},
      {"/addallowance", {{"name", "Cy"}, {"total", "ten"}}, -104},
      {"/addallowance", {{"total", "0.00"}}, -104},
      {"/deleteallowance", {{"allowancepk", "987654"}}, -200},
      {"/setallowanceparams", {{"name", name}}, -104},
      {"/setallowanceparams", {{"allowancepk", "ann"}, {"name", "Ann"}}, -104},
      {"/setallowanceparams", {{"pin", "12345"}}, -5},
      {"/setallowanceparams", {{"weekly", "-1.00"}}, -104},
      {"/setallowanceparams", {{"level", "1"}}, -104},
      {"/setallowanceparams", {{"avatar", "-1"}}, -104},
      {"/setallowanceparams", AccountsForm({NewAccount(name, "10.00")}), -104},
      {"/setallowanceparams", {{"extraaccounts", Long(Reader::kLongestDocument)}}, -104},
      {"/allowancesendchorereminder", {{"message", note}}, -104},
      {"/allowancesendchorereminder", {{"allowancepk", "987654"}, {"message", "Hi"}}, -200},
      {"/allowancespend", {{"accountpk", "0"}, {"spend", "1.00"}, {"description", note}}, -104},
      {"/allowancespend", {{"accountpk", "main"}, {"spend", "1.00"}}, -104},
      {"/allowancespend", {{"accountpk", "0"}}, -104},
      {"/allowancespend", {{"accountpk", "987654"}, {"spend", "1.00"}}, -113},
      {"/allowancereward", {{"accountpk", "0"}, {"reward", "1.00"}, {"description", note}}, -104},
      {"/allowancededuct", {{"accountpk", "0"}, {"deduct", "1.0.0"}}, -104},
      {"/allowancetransfer", {{"frompk", "0"}, {"topk", jar}, {"amount", "1.00"}, {"description", note}}, -104},
      {"/allowancetransfer", {{"frompk", "0"}, {"topk", jar}, {"amount", "some"}}, -104},
      {"/allowancetransfer", {{"frompk", "0"}, {"amount", "1.00"}}, -104},
      {"/allowancesetlevel", {{"newlevel", "-1"}, {"description", note}}, -104},
      {"/allowancesetlevel", {{"newlevel", "low"}}, -104},
      {"/allowancegetevents", {{"allowancepk", "x"}}, -104},
      {"/allowanceapproveevent", {{"descriptions", Document({{entry, note}})}}, -104},
      {"/allowanceapproveevent", {{"descriptions", "{"}}, -104},
      {"/allowanceapproveevent", {{"approvevalueevents", entry + ":lots"}}, -104},
      {"/allowanceapproveevent", {{"approvechoreevents", instance + ",x"}}, -104},
      {"/allowanceapproveevent", {{"unapproveevents", "987654"}}, -300},
      {"/allowancedeleteevent", {{"eventpk", "last"}}, -104},
      {"/allowancedeleteevent", {{"eventpk", "987654"}}, -300},
      {"/setsinglemultichoreassignment", Group({{"chorename", name}}), -104},
      {"/setsinglemultichoreassignment", Group({{"choredesc", note}}), -104},
      {"/setsinglemultichoreassignment", Group({{"imagepath", line}}), -104},
      {"/setsinglemultichoreassignment", Group({{"start", "2025-13-01"}}), -405},
      {"/setsinglemultichoreassignment", Group({{"repeattype", "daily"}}), -104},
      {"/setsinglemultichoreassignment", {{"jsondata", Long(Reader::kLongestDocument)}}, -104},
      {"/setmultiplemultichoreassignment", {{"jsondata", Document({{"groups", QJsonArray{group, longGroup}}})}}, -104},
      {"/getquickchorecalendar", {{"jsondata", "{"}}, -104},
      {"/allowancegetchoreassignments", {{"allowancepk", "987654"}}, -200},
      {"/setchoreorder", {}, -104},
      {"/setchoreorder", {{"choreorder", choreKey + ",x"}}, -104},
      {"/deletechoredefinition", {{"choredefinitionpk", "x"}}, -104},
      {"/deletechoredefinition", {{"choredefinitionpk", "987654"}}, -400},
      {"/setchoreevent", {{"choreeventpk", instance}, {"done", "1"}, {"checkeddate", "2025-02-30"}}, -405},
      {"/setchoreevent", {{"choreeventpk", instance}, {"done", "yes"}}, -104},
      {"/setchoreevent", {{"choreeventpk", "987654"}, {"done", "1"}}, -402},
      {"/setchoredefinition", {{"name", name}}, -104},
      {"/setchoredefinition", {{"name", "Dust"}, {"description", note}}, -104},
      {"/setchoredefinition", {{"choredefinitionpk", definition}, {"name", ""}}, -104},
      {"/setchoreassignment", {{"chorename", name}}, -104},
      {"/setchoreassignment", {{"chorename", "Dust"}, {"choredesc", note}}, -104},
      {"/setchoreassignment", {{"chorename", "Dust"}, {"start", "soon"}}, -405},
      {"/setchoreassignment", {{"choreassignmentpk", "987654"}, {"chorename", "Dust"}}, -401},
      {"/deletechoreassignment", {{"choreassignmentpk", "987654"}}, -401},
      {"/deletechoreevent", {{"choreeventpk", "x"}}, -104},
      {"/imagesearch", {{"search", line}}, -104},
      {"/getspokentext", {{"text", note}, {"voiceid", "en"}, {"format", "mp3"}}, -104},
      {"/adddevicetoken", {{"trigby", line}}, -104},
      {"/sendfeedback", {{"fromemail", "pat@example.com"}, {"message", Long(Reader::kLongestFeedback)}}, -104},
      {"/sendfeedback", {{"fromemail", line}, {"message", "Hi"}}, -104},
      {"/sendfeedback", {{"fromemail", "pat@example.com"}}, -104},
      {"/reportunexpectederror", {{"message", Long(Reader::kLongestReport)}}, -104},
      {"/reportunexpectederror", {{"username", line}, {"message", "Oops"}}, -104},
  };
  for (const Refused& test : cases) {
    // Paths recur in the table, so the trace adds the field names to tell cases apart, as in
    // "/setadminpin adminpin". Values are left out because some are longer than a whole document
    // may be.
    QStringList keys;
    for (const auto& [key, value] : test.fields) keys << key;
    SCOPED_TRACE(test.path + (' ' + keys.join(' ')).toStdString());
    // Taken anew for each case, so that a change is reported under the case that made it and not
    // again under those that follow.
    const QJsonValue before = Snapshot();
    EXPECT_EQ(StatusFor(ann, test.path, test.fields), test.status);
    // Compared even when the status was right, because a route could write part of a request
    // before it finds the bad field.
    EXPECT_EQ(Snapshot(), before);
  }
}

}  // namespace
}  // namespace kelvo
