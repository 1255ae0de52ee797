/*
 * Runs a table of service calls against a scripted web server and compares each request with the
 * text written beside its call. A row holds the call, its path, the expected form in shorthand,
 * the number of tries and the time limit. One test plays the table through failing answers and
 * another through an answer that never comes, so a new row is covered by both. The tests after
 * them check what depends on the state of the device: missing identifiers, time zones, the
 * reachability probe and address escaping.
 */
#include <QScopedValueRollback>

#include "model/forms.h"
#include "model/locale.h"
#include "model/multi_assignment_details.h"
#include "service/service_fixture.h"

namespace kelvo {
namespace {

// The leading bytes decide how an upload is labelled: this one goes out as .jpg and image/jpeg,
// while empty bytes go out as .bin and application/octet-stream.
const QByteArray kJpeg = "\xFF\xD8\xFF picture";

// One chore for the child with key 3. The group key decides the tries: a group with key 4 already
// exists and may be sent three times, whereas -1 asks for a new one and is sent once.
MultiAssignmentDetails Group(int groupId) {
  ChoreAssignment chore;
  chore.groupid = groupId;
  return {{{.allowancepk = 3}}, chore};
}

// Sets nothing but the account list, so that the form carries no other field of the child. Key 6
// names an existing account and may be sent again; key 0 adds an account, which a second try could
// add twice.
AllowanceDetails ChildWithAccount(int accountPk) {
  const auto account = std::make_shared<ExtraAccount>();
  account->pk = accountPk;
  AllowanceDetails details;
  details.SetExtraAccounts({account});
  return details;
}

class Wire : public ServiceTest {
 protected:
  // The rows fill these fields by position, so their order matters, and a row that gives a time
  // limit must give its tries as well.
  struct Operation {
    std::function<void()> call;
    QString path;
    // "<auth>", "<client>" and "<push>" stand for the common fields.
    QString form;
    // After an error status or an answer that breaks off. A call that adds something is sent once.
    int tries = 3;
    // In seconds of the device's own time, which the tests move on by hand.
    double timeOut = 60;
  };

  // The credentials that "<auth>" stands for exist only after a sign-in.
  Wire() { SignIn(); }

  // The calls run after this function has returned, so the lambdas copy the locals they use; a
  // captured reference would dangle.
  std::vector<Operation> Operations() {
    // 25 units with one decimal place make 2.5. The rows expect two decimals whatever the input:
    // 2.50 here, 0.83 for a third of it and 1200.00 for the whole number 1200.
    const Decimal amount = Decimal::FromUnits(25, 1);
    // Only the two fields set here may turn up in the form, and a false value is sent as 0, not
    // left out.
    UserDetails user;
    user.SetShowRibbon(false);
    user.SetCurrency("eur");
    AllowanceDetails child;
    child.SetName("Mia");
    const ChoreDefinition definition{.name = "Dishes", .pk = 8, .desc = "All"};
    // Without a key this adds an assignment and is sent once; the next one has key 40, changes an
    // existing assignment and may be repeated.
    ChoreAssignmentDetails assignment;
    assignment.SetChoreName("Bed");
    ChoreAssignmentDetails keyedAssignment;
    keyedAssignment.SetChoreAssignmentPk(40);
    keyedAssignment.SetChoreName("Bed");
    ChoreEventDetails done;
    done.SetDone(true);
    EventsApprovalDetails approval;
    approval.SetIgnoreEvents({4, 5});
    // The expected text comes from the model's own serializer, so these rows check which field
    // carries the document and where it stands, not how the JSON is written.
    const auto json = [](const auto& document) { return "jsondata=" + document.ToJsonString(); };
    const auto accounts = [](int pk) { return "extraaccounts=" + ChildWithAccount(pk).Data().Value("extraaccounts"); };
    const MultipleMultiAssignmentDetails oldGroups{{Group(4), Group(5)}};
    // A single new group among old ones is enough to hold the whole batch to one try.
    const MultipleMultiAssignmentDetails mixedGroups{{Group(4), Group(-1)}};
    // Taken from the locale in force, so that the rows hold in any language.
    const QString language = "language=" + Locale::GetCurrentLanguage();
    // A copied pointer gives the lambdas the fixture's server without copying the server itself.
    const auto s = &server;

    return {
        {[=] { s->Login({}, {}); }, "/login", "<auth>"},
        {[=] { s->SignUp({}, {}); }, "/signup",
         "<auth> timezone=UTC locale=" + Locale::GetLocale() +
             " timezoneoffset=0 currency=" + Locale::GetSystemCurrencyCode()},
        {[=] { s->ResetPassword("a@b.c", {}, {}); }, "/resetpassword", "username=a@b.c"},
        {[=] { s->ChangePassword("new", {}, {}); }, "/changepassword", "<auth> newpassword=new <push>"},
        {[=] { s->SetAdminPin("0042", {}, {}); }, "/setadminpin", "<auth> adminpin=0042 <push>"},
        {[=] { s->GetCodeToDeleteAccount({}, {}); }, "/getdeletecode", "<auth> " + language + " <push>"},
        {[=] { s->DeleteAccountWithCode("x1", {}, {}); }, "/deleteaccountwithcode", "<auth> deletecode=x1 <push>"},
        {[=] { s->SendPasscodeEmail({}, {}); }, "/sendpasscodeemail", "<auth> <push>"},
        {[=] { s->SetUserDetails(user, {}, {}); }, "/setuserdetails", "<auth> showribbon=0 currency=eur <push>"},
        {[=] {
           // The keys are joined in the order given, 12 before 7, not sorted. The row after this
           // one shows that an empty list still sends its field, with nothing after the equals
           // sign.
           s->SetChildSort(2, {12, 7}, {}, {});
         },
         "/setchildsort", "<auth> childsort=2 childorder=12,7 <push>"},
        {[=] { s->SetChildSort(0, {}, {}, {}); }, "/setchildsort", "<auth> childsort=0 childorder= <push>"},
        {[=] { s->SendForgottenUsername("a", "b"); }, "/sendforgottenusername", "login=a username=b"},
        {[=] { s->SendForgottenUsername("", "b"); }, "/sendforgottenusername", "username=b"},

        {[=] { s->GetAllowances({}, {}); }, "/getallowances", "<auth>"},
        {[=] { s->AddAllowance("Mia", -amount, {}, {}); }, "/addallowance", "<auth> name=Mia total=-2.50 <push>", 1},
        {[=] { s->DeleteAllowance(3, {}, {}); }, "/deleteallowance", "<auth> allowancepk=3 <push>"},
        {[=] { s->SetAllowanceParams(3, child, {}, {}, {}, {}); }, "/setallowanceparams",
         "<auth> allowancepk=3 name=Mia <push>"},
        {[=] {
           // Pictures follow the ordinary fields in the order given, 9 before 4, each named after
           // its account. An empty picture is still sent as a part of its own.
           s->SetAllowanceParams(3, child, kJpeg, {{"9", kJpeg}, {"4", {}}}, {}, {});
         },
         "/setallowanceparams",
         "<auth> allowancepk=3 name=Mia <push> theimage:theimage.jpg:image/jpeg "
         "accountimage_9:accountimage_9.jpg:image/jpeg accountimage_4:accountimage_4.bin:application/octet-stream"},
        {[=] { s->SetAllowanceParams(3, ChildWithAccount(6), {}, {}, {}, {}); }, "/setallowanceparams",
         "<auth> allowancepk=3 " + accounts(6) + " <push>"},
        {[=] { s->SetAllowanceParams(3, ChildWithAccount(0), {}, {}, {}, {}); }, "/setallowanceparams",
         "<auth> allowancepk=3 " + accounts(0) + " <push>", 1},
        {[=] { s->SendChoreReminder(3, "Hi", {}, {}); }, "/allowancesendchorereminder",
         "<auth> allowancepk=3 message=Hi <push>"},
        {[=] { s->AllowanceSpend(3, 0, amount, "", {}, {}); }, "/allowancespend",
         "<auth> allowancepk=3 accountpk=0 spend=2.50 <push>", 1},
        {[=] { s->AllowanceReward(3, 6, amount, "A+", {}, {}); }, "/allowancereward",
         "<auth> allowancepk=3 accountpk=6 reward=2.50 description=A+ <push>", 1},
        {[=] { s->AllowanceDeduct(3, 6, amount / 3, "Oops", {}, {}); }, "/allowancededuct",
         "<auth> allowancepk=3 accountpk=6 deduct=0.83 description=Oops <push>", 1},
        {[=] { s->AllowanceSetLevel(3, -2, "Late", {}, {}); }, "/allowancesetlevel",
         "<auth> allowancepk=3 newlevel=-2 description=Late <push>"},
        {[=] { s->AllowanceTransfer(3, 0, 5, 1200, "Bike", {}, {}); }, "/allowancetransfer",
         "<auth> allowancepk=3 frompk=0 topk=5 amount=1200.00 description=Bike <push>", 1},

        {[=] { s->GetChoreDefinitions({}, {}); }, "/getchoredefinitions", "<auth>"},
        {[=] { s->SetChoreDefinition(definition, {}, {}); }, "/setchoredefinition",
         "<auth> name=Dishes description=All choredefinitionpk=8 <push>"},
        {[=] { s->DeleteChoreDefinition(8, {}, {}); }, "/deletechoredefinition", "<auth> choredefinitionpk=8 <push>"},
        {[=] { s->AllowanceGetChoreAssignments(3, {}, {}); }, "/allowancegetchoreassignments", "<auth> allowancepk=3"},
        {[=] { s->GetAllChoreAssignments({}, {}); }, "/getallchoreassignments", "<auth>"},
        {[=] { s->SetChoreAssignment(3, assignment, kJpeg, {}, {}); }, "/setchoreassignment",
         "<auth> allowancepk=3 chorename=Bed <push> image:image.jpg:image/jpeg", 1},
        {[=] { s->SetChoreAssignment(3, keyedAssignment, std::nullopt, {}, {}); }, "/setchoreassignment",
         "<auth> allowancepk=3 choreassignmentpk=40 chorename=Bed <push>"},
        {[=] { s->SetSingleMultiAssignment(Group(4), QByteArray(), {}, {}); }, "/setsinglemultichoreassignment",
         "<auth> " + json(Group(4)) + " <push> image:image.bin:application/octet-stream"},
        {[=] { s->SetSingleMultiAssignment(Group(-1), std::nullopt, {}, {}); }, "/setsinglemultichoreassignment",
         "<auth> " + json(Group(-1)) + " <push>", 1},
        {[=] { s->SetMultipleMultiAssignments(oldGroups, {}, {}); }, "/setmultiplemultichoreassignment",
         "<auth> " + json(oldGroups) + " <push>"},
        {[=] { s->SetMultipleMultiAssignments(mixedGroups, {}, {}); }, "/setmultiplemultichoreassignment",
         "<auth> " + json(mixedGroups) + " <push>", 1},
        {[=] { s->GetQuickChoreCalendar(Group(4), TQDate(2025, 3, 9), 14, 2, {}, {}); }, "/getquickchorecalendar",
         "<client> " + json(Group(4)) + " datestart=2025-03-09 days=14 sequence=2"},
        {[=] { s->DeleteChoreAssignment(3, 40, {}, {}); }, "/deletechoreassignment",
         "<auth> allowancepk=3 choreassignmentpk=40 <push>"},
        {[=] {
           // The order is itself the value being stored, so 39 has to stay last.
           s->SetChoreOrder(3, {40, 41, 39}, {}, {});
         },
         "/setchoreorder", "<auth> allowancepk=3 choreorder=40,41,39 <push>"},
        {[=] { s->SetChoreEvent(3, done, {}, {}, {}); }, "/setchoreevent", "<auth> allowancepk=3 done=1 <push>"},
        {[=] { s->SetChoreEventDoneImage(3, done, kJpeg, {}, {}); }, "/setchoreevent",
         "<auth> allowancepk=3 done=1 <push> imageDone:imageDone.jpg:image/jpeg"},
        {[=] { s->DeleteChoreEvent(3, 77, {}, {}); }, "/deletechoreevent",
         "<auth> allowancepk=3 choreeventpk=77 <push>"},

        {[=] { s->GetAllEventsAndChoreAssignments({}, {}); }, "/getalleventsandchoreassignments", "<auth>"},
        {[=] { s->AllowanceGetEvents(3, {}, {}); }, "/allowancegetevents", "<auth> allowancepk=3"},
        {[=] { s->AllowanceApproveEvent(3, approval, true, {}, {}); }, "/allowanceapproveevent",
         "<auth> allowancepk=3 ignoreevents=4,5 sendnotification=1 <push>"},
        {[=] { s->AllowanceApproveEvent(3, {}, false, {}, {}); }, "/allowanceapproveevent",
         "<auth> allowancepk=3 sendnotification=0 <push>"},
        {[=] { s->AllowanceDeleteEvent(3, 812, {}, {}); }, "/allowancedeleteevent",
         "<auth> allowancepk=3 eventpk=812 <push>"},

        {[=] { s->GetTimeZones({}, {}); }, "/gettimezones", ""},
        {[=] { s->ImageSearch("red bike", {}, {}); }, "/imagesearch", "<auth> search=red bike <push>"},
        {[=] { s->GetSpokenText("Hi", "Ann", "neural", {}, {}); }, "/getspokentext",
         "<auth> text=Hi voiceid=Ann engine=neural format=mp3 <push>", 1, 15},
        {[=] { s->SendFeedback("a@b.c", "Nice", {}, {}); }, "/sendfeedback", "<auth> fromemail=a@b.c message=Nice"},
        {[=] { s->AddDeviceToken("", {}, {}); }, "/adddevicetoken",
         "<auth> deviceid=phone-1 production=1 type=3 reminders= " + language + " <push>"},
        {[=] { s->AddDeviceToken(std::nullopt, {}, {}); }, "/adddevicetoken",
         "<auth> deviceid=phone-1 production=1 type=3 " + language + " <push>"},
        {[=] { s->SendUnexpectedError("Odd"); }, "/reportunexpectederror", "<auth> message=Odd"},
    };
  }

  // Runs the operation against a server that always gives `answer`, and returns what that server saw.
  std::vector<ReceivedRequest> Send(const Operation& operation, const ScriptedAnswer& answer) {
    // Without this the requests of earlier rows would be counted as tries of this one.
    web.requests.clear();
    web.Script(operation.path, {answer});
    // The call only sets the request going; the wait below lets all its tries finish before they
    // are counted.
    operation.call();
    Wait();
    return web.requests;
  }
};

TEST_F(Wire, EveryOperationSendsItsFieldsInOrderOnEachTryAndWhatAddsSomethingOnce) {
  for (const Operation& operation : Operations()) {
    SCOPED_TRACE(operation.path);
    // The order of the replacements matters: the text for "<auth>" ends in "<client>", which the
    // second step then fills in. The form is copied first because replace changes the string it is
    // called on.
    const QString expected =
        QString(operation.form)
            .replace("<auth>", "username=pat@example.com password=pass-secret authtoken=token-secret <client>")
            .replace("<client>", "os=android version=1.2.3 trigby=phone-1")
            .replace("<push>", "token=push-secret");
    // A gateway's 502 can follow a call that the service has booked; 503 may not, but looks no different.
    for (const ScriptedAnswer& failure :
         {ScriptedAnswer::Status(502), ScriptedAnswer::Status(503), ScriptedAnswer::CutShort()}) {
      const auto requests = Send(operation, failure);
      // Too few tries would give up on a passing failure; too many could book the same money
      // twice.
      EXPECT_THAT(requests, testing::SizeIs(operation.tries));
      // Each try is compared in full, so a repeated request must carry the same fields and
      // pictures as the first.
      for (const ReceivedRequest& request : requests) {
        EXPECT_EQ(request.method + ' ' + request.path, "POST " + operation.path);
        EXPECT_EQ(request.Summary(), expected);
      }
    }
  }
}

TEST_F(Wire, ATimeOutEndsTheCallWithoutAnotherTry) {
  for (const Operation& operation : Operations()) {
    SCOPED_TRACE(operation.path);
    web.Script(operation.path, {ScriptedAnswer::Hold()});
    operation.call();
    // Checks both sides of the limit. With 60 seconds the call must still be open at 59.9 and over
    // at 60.1; another try would keep the connection busy and fail the last check.
    device.Advance(operation.timeOut - 0.1);
    EXPECT_FALSE(device.http->IsIdle());
    device.Advance(0.2);
    EXPECT_TRUE(device.http->IsIdle());
  }
}

TEST_F(Wire, AnEmptyPushTokenOrDeviceIdIsLeftOut) {
  app.pushToken.clear();
  app.deviceId.clear();
  server.AddDeviceToken(std::nullopt, {}, {});
  Wait();
  // The device's identifier is dropped as a field of its own, yet trigby stays with an empty
  // value. Nothing follows the language, so the push token is gone too.
  EXPECT_TRUE(web.requests.at(0).Summary().endsWith(" trigby= production=1 type=3 language=EN"));
  EXPECT_THAT(app.log, testing::ElementsAre("isSandBox: False"));
}

TEST_F(Wire, SignUpSendsTheOffsetInQuarterHoursWithAPointInEveryCulture) {
  // German writes a decimal comma, which would turn 5.75 into 5,75 if the number were formatted by
  // locale. The rollbacks restore both settings at the end, so that later tests don't run in
  // German.
  const QScopedValueRollback<QString> language(Locale::FORCE_LANGUAGE, "DE");
  const QScopedValueRollback<QString> country(Locale::FORCE_COUNTRY, "DE");
  // Offsets given as numbers are in seconds. 1200 is a third of an hour and goes to the nearest
  // quarter, 0.25; -450 is half a quarter and becomes 0, without a minus sign.
  const std::pair<QTimeZone, const char*> cases[] = {
      {QTimeZone("Asia/Kathmandu"), "5.75"},
      {QTimeZone("Asia/Kolkata"), "5.5"},
      {QTimeZone("America/St_Johns"), "-2.5"},
      {QTimeZone(36000), "10"},
      {QTimeZone(1200), "0.25"},
      {QTimeZone(-450), "0"},
  };
  for (const auto& [zone, offset] : cases) {
    device.Time().zone = zone;
    server.SignUp({}, {});
    Wait();
    // Requests pile up over the loop, so the newest is the one for this zone.
    EXPECT_EQ(web.RequestsTo("/signup").back().Field("timezoneoffset"), offset);
  }
  // The third request is the one for St. John's. It carries the abbreviation of the zone, here
  // that of summer time, which agrees with the offset of -2.5.
  EXPECT_EQ(web.RequestsTo("/signup").at(2).Field("timezone"), "NDT");
}

TEST_F(Wire, TheProbeWantsItsOwnCodeBackWithinFiveSeconds) {
  std::vector<bool> results;
  // Starts a probe and returns the code it sent, once the request is waiting at the server, so
  // that the answer can be built from it.
  const auto probe = [&] {
    server.GetServerReachability([&](bool reachable) { results.push_back(reachable); });
    WaitUntilHeld();
    return web.requests.back().Field("code").toUtf8();
  };
  web.Script("/resetpassword", {ScriptedAnswer::Hold()});
  // The first round echoes the code exactly and succeeds; the second adds a 0 to it and must fail,
  // although the status is still 0.
  for (const char* extra : {"", "0"}) {
    // The probe runs while the argument is being built, so its request is already held when the
    // release takes place.
    web.Release(ScriptedAnswer::Json(R"({"status": 0, "data": {"code": ")" + probe() + extra + R"("}})"));
    Wait();
  }
  // This third probe gets no answer at all, and its limit of five seconds has to report false.
  probe();
  device.Advance(5.1);
  EXPECT_THAT(results, testing::ElementsAre(true, false, false));
  // One request for each probe: neither the wrong code nor the time-out leads to another try.
  EXPECT_THAT(web.requests, testing::SizeIs(3));
}

TEST_F(Wire, AGetAddressEscapesItsValues) {
  // An unescaped ampersand would end the value of q early and start another parameter.
  EXPECT_EQ(server.CreateGetAddress("/find", {{"q", "a b&c"}, {"n", "2"}}), web.Url("/find?q=a%20b%26c&n=2"));
  EXPECT_EQ(server.CreateGetAddress("/find", {}), web.Url("/find?"));
}

}  // namespace
}  // namespace kelvo
