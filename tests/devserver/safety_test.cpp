/*
 * Checks what the service keeps apart: one family from another, refused requests from stored data,
 * and old or borrowed credentials from a valid sign-in. The fixture loads the sample content, so a
 * sample family and a staff login exist beside the test's own family. Tests on refusals take a
 * snapshot, send their requests and compare it at the end, and tests on credentials try to sign in
 * before and after a change.
 */
#include <QDirIterator>

#include "devserver/storage/secrets.h"
#include "family_fixture.h"
#include "support/environment.h"

namespace kelvo {
namespace {

using devserver::Fields;

class ServiceSafety : public FamilyTest {
 protected:
  ServiceSafety() : FamilyTest(LocalService::Content::Sample) {}

  // Unlike StatusFor it names no child and lets the caller choose the login. An answer without a
  // status reads as -1, so it can't pass for success.
  int Status(const QString& path, const Fields& fields, const QString& login = kLogin) {
    return service.Ask(path, fields, login)["status"].toInt(-1);
  }
  QJsonValue Everything(const QString& login) { return Snapshot(login); }
  // Takes what follows the last ": " in the mail, so the password has to be the last thing in it.
  QString MailedSecret() { return service.LastMail().section(": ", -1).trimmed(); }
};

TEST_F(ServiceSafety, AnotherFamilysKeysOpenNothing) {
  const QJsonValue before = Everything(devserver::kSampleLogin);
  const QJsonValue theirs = before[0]["data"]["allowances"][0];
  const QJsonValue assignment = before[0]["data"]["choreassignments"][0];
  const int child = theirs["allowance"]["allowancepk"].toInt();
  const QJsonValue account = theirs["allowance"]["extraaccounts"][0];
  const QString entry = Text(Where(theirs["events"], "code", kSpend).first()["pk"]);
  const QString instance = Text(theirs["choreevents"][0]["pk"]);

  // The requests carry the other family's child and no further fields. Getting -200 and not -104
  // for what is missing shows that the child is checked first.
  for (const char* path :
       {"/allowancegetevents", "/allowancegetchoreassignments", "/deleteallowance", "/setallowanceparams",
        "/allowancespend", "/allowancetransfer", "/allowancesetlevel", "/allowanceapproveevent",
        "/allowancedeleteevent", "/setchoreevent", "/allowancesendchorereminder", "/setchoreassignment",
        "/deletechoreassignment", "/deletechoreevent"}) {
    EXPECT_EQ(StatusFor(child, path), -200) << path;
  }
  // Here the child is the family's own and the other keys are the sample family's. They get the
  // same statuses that hostile_test.cpp expects for keys that name nothing, so an answer doesn't
  // tell whether such a record exists elsewhere.
  const Refused cases[] = {
      {"/allowancespend", {{"accountpk", Text(account["pk"])}, {"spend", "1.00"}}, -113},
      {"/allowancetransfer", {{"frompk", Text(account["pk"])}, {"topk", "0"}, {"amount", "1.00"}}, -113},
      {"/setallowanceparams", AccountsForm({account}), -113},
      {"/allowancedeleteevent", {{"eventpk", entry}}, -300},
      {"/allowanceapproveevent", {{"approvevalueevents", entry + ":1.00"}}, -300},
      {"/allowanceapproveevent", {{"approvechoreevents", instance}}, -402},
      {"/setchoreevent", {{"choreeventpk", instance}, {"done", "1"}}, -402},
      {"/setchoreevent", {{"choreassignmentpk", Text(assignment["pk"])}, {"date", "2025-03-13"}, {"done", "1"}}, -402},
      {"/setchoreorder", {{"choreorder", Text(assignment["pk"])}}, -401},
      {"/setsinglemultichoreassignment", GroupForm({child}, kReward, "1.00"), -200},
      {"/setsinglemultichoreassignment", GroupForm({}, kReward, "1.00", {{"groupid", assignment["groupid"]}}), -401},
      {"/deletechoredefinition", {{"choredefinitionpk", Text(assignment["choredefinitionpk"])}}, -400},
      {"/setchoredefinition", {{"choredefinitionpk", Text(assignment["choredefinitionpk"])}, {"name", "Mine"}}, -400},
      {"/setchoreassignment", {{"choreassignmentpk", Text(assignment["pk"])}, {"chorename", "Mine"}}, -401},
      {"/deletechoreassignment", {{"choreassignmentpk", Text(assignment["pk"])}}, -401},
      {"/deletechoreevent", {{"choreeventpk", instance}}, -402},
      {"/setchildsort", {{"childsort", "4"}, {"childorder", Text(child)}}, -200},
      {"/login", {{"impersonate", devserver::kSampleLogin}}, -108},
      {"/login", {{"password", "wrong"}, {"authtoken", Text(service.Ask("/login")["authtoken"])}}, -102},
  };
  for (const Refused& test : cases) EXPECT_EQ(StatusFor(ann, test.path, test.fields), test.status) << test.path;
  EXPECT_EQ(Everything(devserver::kSampleLogin), before);
}

TEST_F(ServiceSafety, ABadFieldGetsItsStatusAndChangesNothing) {
  const QJsonValue before = Everything(kLogin);
  const Refused cases[] = {
      {"/signup", {{"username", " PAT@example.com"}}, -4},
      {"/signup", {{"username", "new@example.com"}, {"password", "short"}}, -6},
      {"/login", {{"username", "' OR 1=1 --"}}, -102},
      {"/resetpassword", {{"username", "nobody@example.com"}}, -107},
      {"/changepassword", {{"newpassword", "short"}}, -7},
      {"/setadminpin", {{"adminpin", "12345"}}, -5},
      {"/setuserdetails", {{"showribbon", "0"}, {"timezone", "../../etc/passwd"}}, -104},
      {"/setuserdetails", {{"allowanceoffsets", "3,28"}}, -104},
      {"/addallowance", {{"name", "ann "}, {"total", "0.00"}}, -201},
      {"/addallowance", {{"name", "Cy"}}, -104},
      {"/setallowanceparams", {{"total", "5.00"}, {"extraaccounts", "{"}}, -104},
      {"/setallowanceparams", AccountsForm({NewAccount("Jar", "100.01")}), -104},
      {"/allowancespend", {{"accountpk", "0"}, {"spend", "-1.00"}}, -104},
      {"/allowancereward", {{"accountpk", "0"}, {"reward", "1e3"}}, -104},
      {"/allowancereward", {{"accountpk", "0"}, {"reward", "99999999999999999999"}}, -104},
      {"/allowancesetlevel", {{"newlevel", "2"}}, -104},
      {"/setsinglemultichoreassignment", GroupForm({ann}, kReward, "1.00", {{"start", "2025-02-30"}}), -405},
      {"/setsinglemultichoreassignment", GroupForm({ann, ann}, kReward, "1.00"), -104},
      {"/allowancesendchorereminder", {{"message", "Hello"}}, -509},
      {"/getspokentext", {{"text", "Hello"}, {"voiceid", "../voice"}, {"format", "mp3"}}, -114},
      {"/deleteaccountwithcode", {{"deletecode", ""}}, -115},
  };
  for (const Refused& test : cases) EXPECT_EQ(StatusFor(ann, test.path, test.fields), test.status) << test.path;
  // Post sends the form as it is, without the sign-in that Ask fills in. Missing credentials get a
  // status of their own, apart from the -102 for wrong ones.
  EXPECT_EQ(QJsonDocument::fromJson(service.Post("/login", {}))["status"].toInt(), -101);
  EXPECT_EQ(Everything(kLogin), before);
}

TEST_F(ServiceSafety, APasswordChangeKeepsOnlyTheChangingDevicesToken) {
  // Two sign-ins stand for two devices, each with its own token.
  const QString held = Text(service.Ask("/login", {}, kLogin)["authtoken"]);
  const QString other = Text(service.Ask("/login", {}, kLogin)["authtoken"]);
  Do("/changepassword", {{"authtoken", held}, {"newpassword", "second-secret"}});
  // The old password no longer works by now, so it's the token that lets this device in. The other
  // device's token must have ended with the change.
  EXPECT_EQ(Status("/login", {{"authtoken", held}}), 0);
  EXPECT_EQ(Status("/login", {{"authtoken", other}}), -102);
  EXPECT_EQ(Status("/login", {{"password", "second-secret"}}), 0);

  // Looks through the files that lie directly in the data folder. The held token is still valid,
  // so the service must be able to recognise it without having stored its text.
  for (QDirIterator files(QFileInfo(service.CertificatePath()).path(), QDir::Files); files.hasNext();) {
    const QByteArray bytes = ReadFile(files.next());
    EXPECT_FALSE(bytes.contains("second-secret") || bytes.contains(held.toUtf8())) << files.fileName().toStdString();
  }
}

TEST_F(ServiceSafety, AMailedPasswordExpiresAndReplacesTheOldOneOnlyWhenUsed) {
  Do("/resetpassword");
  service.NextDay();
  EXPECT_EQ(Status("/login", {{"password", MailedSecret()}}), -102);
  Do("/resetpassword");
  // Asking for a mail must not lock out whoever knows the old password, so this comes before the
  // mailed one is used. The first sign-in with the mailed password then ends the old one.
  EXPECT_EQ(Status("/login", {}), 0);
  EXPECT_EQ(Status("/login", {{"password", MailedSecret()}}), 0);
  EXPECT_EQ(Status("/login", {}), -102);

  const QDir outbox(QFileInfo(service.CertificatePath()).path() + "/outbox");
  // The mails hold passwords in plain text, so neither the folder nor a mail in it may give rights
  // to anyone but the owner.
  const auto others = QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther;
  EXPECT_FALSE(QFileInfo(outbox.path()).permissions() & others);
  EXPECT_FALSE(outbox.entryInfoList(QDir::Files).first().permissions() & others);
}

TEST_F(ServiceSafety, StaffActForAFamilyButCannotTakeOverItsSignIn) {
  const QJsonObject answer = service.Ask("/login", {{"impersonate", kLogin}}, devserver::kSampleStaffLogin);
  EXPECT_EQ(Text(answer["data"]["email"]), kLogin);
  // Makes sure that there is a token, as an empty one would be refused below for the wrong reason.
  EXPECT_NE(Text(answer["authtoken"]), "");
  EXPECT_EQ(Status("/login", {{"password", "wrong"}, {"authtoken", Text(answer["authtoken"])}}), -102);
  EXPECT_EQ(
      Status("/changepassword", {{"impersonate", kLogin}, {"newpassword", "taken-over"}}, devserver::kSampleStaffLogin),
      -108);
}

TEST(ServiceSecrets, PasswordHashesAreSalted) {
  const QByteArray first = devserver::HashPassword("my-secret", false);
  const QByteArray second = devserver::HashPassword("my-secret", false);
  EXPECT_NE(first, second);
  EXPECT_FALSE(first.contains("my-secret"));
  // Both hashes must match although they differ, so what was mixed into each has to be recoverable
  // from the hash itself.
  EXPECT_TRUE(devserver::PasswordMatches("my-secret", first));
  EXPECT_TRUE(devserver::PasswordMatches("my-secret", second));
  EXPECT_FALSE(devserver::PasswordMatches("my-secreT", first));
}

}  // namespace
}  // namespace kelvo
