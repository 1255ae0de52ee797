/*
 * Drives the app's service client against the local service and checks both ends: what the client
 * made of an answer, and what the service booked, mailed or logged. Most tests sign in, then call
 * client operations one at a time through Run, which waits for each answer, and pass keys from one
 * answer to the next call. Pictures made by Photo are fetched back by address and compared byte
 * for byte. WireForm walks raw JSON instead, so it sees values before the client turns them into
 * types. Steps within a test build on stored state, so their order matters.
 */
#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>

#include "client_fixture.h"
#include "model/multi_assignment_details.h"
#include "model/profile_time_zone.h"

namespace kelvo {
namespace {

using Client = AllowanceServer;
using ServiceAndClient = ClientTest;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The same colour gives the same bytes, so a test can fetch a stored picture and compare it whole,
// and a different colour shows which of two pictures was kept. QImage opens the closed buffer for
// writing itself.
QByteArray Photo(Qt::GlobalColor colour) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(colour);
  QBuffer jpeg;
  image.save(&jpeg, "JPEG");
  return jpeg.data();
}

// Walks answers and checks every amount and flag in them, counting how often each key was seen.
class WireForm {
 public:
  // Recurses through lists and objects. A value of another kind converts to an empty array and an
  // empty object, so both loops are skipped and the walk ends there. `where` grows into a path
  // such as /login.allowances[].total for the failure message.
  void Check(const QJsonValue& value, const QString& where = {}) {
    // Exactly two decimals are required: "10.00" and "-0.25" match, "10" and "10.5" don't. \z also
    // refuses a line break at the end, which $ would let through.
    static const QRegularExpression amount(R"(\A-?[0-9]+\.[0-9]{2}\z)");
    for (const QJsonValue item : value.toArray()) Check(item, where + "[]");
    const QJsonObject object = value.toObject();
    for (auto field = object.begin(); field != object.end(); ++field) {
      const QString key = field.key();
      // An assignment's start is its first day.
      const bool isAmount = kAmounts.contains(key) && !(key == "start" && object.contains("repeattype"));
      if (isAmount) {
        // A JSON number fails here as well, because toString() gives an empty text for anything
        // that isn't a string.
        EXPECT_TRUE(amount.match(field->toString()).hasMatch()) << (where + '.' + key).toStdString();
      } else if (kFlags.contains(key)) {
        // The comparison is between JSON values, so true or "1" is not accepted for 1.
        EXPECT_TRUE(*field == 0 || *field == 1) << (where + '.' + key).toStdString();
      }
      // Adds 1 for a checked key and 0 for any other. An assignment's start adds 0, so "start"
      // only counts as seen once it has been met as an amount.
      seen[key] += isAmount || kFlags.contains(key);
      Check(*field, where + '.' + key);
    }
  }

  // The keys that were never met.
  QStringList Missed() const {
    QStringList missed;
    // Goes through the expected keys rather than the seen ones, so a key that was misspelt or
    // dropped from the answers shows up instead of passing unchecked.
    for (const QString& key : kAmounts + kFlags) {
      if (seen.value(key) == 0) missed << key;
    }
    return missed;
  }

 private:
  // Whatever is listed here or in kFlags must occur in at least one answer the test walks; a new
  // entry may therefore need sample data that contains it.
  const QStringList kAmounts = {"total",       "daily", "weekly", "monthly", "goal",
                                "autodeposit", "value", "whole",  "start"};
  const QStringList kFlags = {"staff",
                              "superuser",
                              "showsavings",
                              "showribbon",
                              "allowpastchores",
                              "allowfuturechores",
                              "requiredchoresfirst",
                              "hiderewardchoresuntilrequireddone",
                              "parentuncheckchores",
                              "parentcheckchores",
                              "autoapprovechores",
                              "childpass_avatar",
                              "childpass_imagesearch",
                              "childpass_childscreen",
                              "childpass_chores",
                              "childpass_spend",
                              "childpass_transfer",
                              "childpass_editaccounts",
                              "stopatgoal",
                              "paused",
                              "keepundone",
                              "done",
                              "approved",
                              "ignored"};
  QHash<QString, int> seen;
};

TEST_F(ServiceAndClient, WritesAmountsAsTextsAndFlagsAsOneOrZero) {
  WireForm wire;
  // These answers are taken straight from the service, since the client's parsed types would no
  // longer show whether an amount was a text or a number.
  const QJsonValue profile = service.Do("/login");
  wire.Check(profile, "/login");
  wire.Check(service.Do("/getalleventsandchoreassignments"), "/getalleventsandchoreassignments");
  wire.Check(service.Do("/getchoredefinitions"), "/getchoredefinitions");
  // The history is not part of the profile itself, which only carries the address of a page, so
  // the page is fetched and walked separately.
  const QString page = profile["allowances"][0]["history"][0]["url"].toString();
  wire.Check(QJsonDocument::fromJson(Get(page)).object(), page);
  EXPECT_THAT(wire.Missed(), IsEmpty());

  // What a new family hasn't set up yet is there all the same.
  const QJsonObject fresh = service.Do("/signup", {}, "new@example.com").toObject();
  // A key that is missing reads as undefined, which equals none of these values, so each line also
  // proves that the key was sent.
  EXPECT_EQ(fresh["adminpin"], "");
  EXPECT_EQ(fresh["allowanceperiod"], -1);
  EXPECT_EQ(fresh["autoapprove"], -1);
}

TEST_F(ServiceAndClient, AFamilySignsUpSetsItselfUpAndLeaves) {
  // Has to be set before the sign-up, whose profile is expected to carry this zone's offset.
  // Kathmandu is 5 hours 45 minutes ahead of UTC, 20700 seconds, so an offset rounded to hours or
  // half hours would be noticed.
  device.Time().zone = QTimeZone("Asia/Kathmandu");
  // In a URL-encoded form each of these characters changes if it isn't escaped: + becomes a space,
  // & ends the field and %41 becomes A. The login below only succeeds if the password arrived
  // unaltered.
  auth.SignUp("new@example.com", "a+b &ü%41", {}, {});
  ASSERT_TRUE(device.WaitForAnswers());
  ASSERT_TRUE(auth.IsLoggedIn());
  EXPECT_FALSE(app.profile->IsPasscodeSetup() || app.profile->IsPeriodSetup() ||
               app.profile->IsAutoApproveAllowancesSetup());
  EXPECT_FALSE(app.profile->IsUpdateDateChanged());
  EXPECT_EQ(app.profile->timezone_offset, (5 * 60 + 45) * 60);
  EXPECT_EQ(app.profile->latest_app_version, BuildVersion());
  EXPECT_EQ(service.Ask("/login", {{"password", "a+b &ü%41"}}, "new@example.com")["status"], 0);

  // The leading zeros show that the PIN is handled as a text; as a number it would come back in
  // the mail as 42.
  Run<UserResponse>(&Client::SetAdminPin, "0042");
  Run<UserResponse>(&Client::SendPasscodeEmail);
  EXPECT_TRUE(service.LastMail().contains("0042"));

  const auto zones = Run<TimeZonesResponse>(&Client::GetTimeZones).data;
  const auto india = std::ranges::find(zones, "Asia/Kolkata", &TimeZoneData::name);
  // Stops the test here if the zone is missing, since the next line dereferences the iterator.
  ASSERT_NE(india, zones.end());
  EXPECT_EQ(india->offset, "+0530");
  UserDetails details;
  // Pago Pago is 11 hours behind UTC, so its calendar day can be one behind that of the sign-up
  // zone. The expected updatedate of 11 March shows that the new zone already applies to the
  // answer.
  details.SetTimeZone("Pacific/Pago_Pago");
  details.SetAllowancePeriod(AllowanceRepeatTypes::Monthly);
  details.SetAllowanceOffsets({0, 14});
  details.SetChildPassSpend(false);
  const UserProfilePtr changed = Run<UserResponse>(&Client::SetUserDetails, details).data;
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->updatedate, "2025-03-11");
  EXPECT_EQ(changed->allowanceoffsets, std::vector({0, 14}));
  EXPECT_FALSE(changed->IsChildPassSpend());
  // Two calls since the sign-up store something, the PIN and these details; mailing the passcode
  // and listing the zones must not raise the count.
  EXPECT_EQ(changed->updatecount, app.profile->updatecount + 2);

  Run<EmptyResponse>(&Client::ChangePassword, "another one");
  Run<EmptyResponse>(&Client::ResetPassword, "new@example.com");
  Run<EmptyResponse>(&Client::SendFeedback, "new@example.com", "Lovely robot");
  // Checked before the deletion code is requested, because that request sends a mail of its own.
  EXPECT_TRUE(service.LastMail().contains("Lovely robot"));
  Run<UserResponse>(&Client::GetCodeToDeleteAccount);
  // section() returns everything after the first "Code: " up to the end of the mail, so the code
  // has to be the last thing in it. No other mail may be sent between the request for the code and
  // this line.
  Run<UserResponse>(&Client::DeleteAccountWithCode, service.LastMail().section("Code: ", 1));
  // The same login question was answered with 0 while the account existed.
  EXPECT_EQ(service.Ask("/login", {{"password", "another one"}}, "new@example.com")["status"], -102);
}

TEST_F(ServiceAndClient, AChildGetsPicturesAccountsAndMoney) {
  SignIn();
  const int key = Run<AllowancePkResponse>(&Client::AddAllowance, "Zoë", Amount("10")).data.allowancepk;
  Allowance edited;
  edited.name = "Zoë";
  edited.totalDV = Amount("10");
  for (const char* name : {"Tin", "Jar"})
    edited.extraaccounts.emplace_back(std::make_shared<ExtraAccount>())->name = name;
  // Each save sends the whole child. The answer is a list with the edited child first, and at()
  // throws on an empty list instead of reading past it.
  const auto save = [&](const Allowance& child, const QByteArray& picture, const FileParts& accountPictures) {
    return Run<AllowanceArrayResponse>(&Client::SetAllowanceParams, key, AllowanceDetails(&child), picture,
                                       accountPictures)
        .data.at(0);
  };
  // Account pictures are named by the account's position in the list: "1" is the second account,
  // Jar, and Tin gets none.
  const AllowancePtr first = save(edited, Photo(Qt::red), {{"1", Photo(Qt::blue)}});
  // Starts from the answer, whose accounts carry the keys the service gave them. No account
  // picture is sent this time, and Jar must keep its blue one.
  const AllowancePtr second = save(*first, Photo(Qt::green), {});
  EXPECT_EQ(second->name, "Zoë");
  // A replaced picture has to get a new address; under the old one a cached copy could go on being
  // shown.
  EXPECT_NE(second->image, first->image);
  EXPECT_EQ(Get(second->image), Photo(Qt::green));
  EXPECT_EQ(second->extraaccounts.at(0)->image, "");
  EXPECT_EQ(Get(second->extraaccounts.at(1)->image), Photo(Qt::blue));

  const int jar = second->extraaccounts[1]->pk;
  // Account 0 is the main balance. It goes from 10 to 8 with the transfer and to 7.75 with the
  // deduction, while the jar goes from 5 to 7 and, after the spending, to 5.50.
  Run<AllowanceResponse>(&Client::AllowanceReward, key, jar, Amount("5"), "Birthday");
  Run<AllowanceResponse>(&Client::AllowanceTransfer, key, 0, jar, Amount("2"), "");
  Run<AllowanceResponse>(&Client::AllowanceDeduct, key, 0, Amount("0.25"), "");
  Run<AllowanceResponse>(&Client::AllowanceSetLevel, key, -2, "");
  Run<AllowanceResponse>(&Client::AllowanceSpend, key, jar, Amount("1.50"), "Gum");
  const auto events = Run<EventsArraysResponse>(&Client::AllowanceGetEvents, key).data.events;
  ASSERT_THAT(events, SizeIs(7));
  EventsApprovalDetails review;
  // Entries are listed oldest first, so the last one is the spending on gum. Approving it with -1
  // in place of -1.50 brings the jar from 5.50 to 6.
  review.SetApproveValueEvents({{events.back()->pk, Amount("-1")}});
  // The quotation marks show that a description survives being escaped on the way there and back.
  review.SetUpdateDescriptions({{events.back()->pk, "\"Gum\""}});
  EXPECT_EQ(Run<EventsArraysResponse>(&Client::AllowanceApproveEvent, key, review, true).data.events.at(6)->desc,
            "\"Gum\"");
  // The second entry is the birthday reward of 5. Deleting it takes the jar from 6 to 1 and leaves
  // the main balance at 7.75.
  const auto child = Run<EventsArraysResponse>(&Client::AllowanceDeleteEvent, key, events[1]->pk).data.allowance;
  ASSERT_TRUE(child);
  EXPECT_EQ(child->totalDV, Amount("7.75"));
  EXPECT_EQ(child->GetAccountTotal(jar), Amount("1"));
  EXPECT_EQ(child->level, -2);

  EXPECT_EQ(Run<UserResponse>(&Client::SetChildSort, 4, std::vector{key}).data->allowances.at(0)->name, "Zoë");
  Run<EmptyResponse>(&Client::AddDeviceToken, "{}");
  Run<AllowanceArrayResponse>(&Client::SendChoreReminder, key, "Teeth!");
  // The sample family has three children, and Zoë was the fourth.
  EXPECT_THAT(Run<AllowanceArrayResponse>(&Client::DeleteAllowance, key).data, SizeIs(3));
}

TEST_F(ServiceAndClient, AChoreIsSavedCopiedOrderedDoneAndDeleted) {
  SignIn();
  const int nora = service.ChildKey("Nora");
  // Asks the service anew on every call, so a saved change is visible in the next one.
  const auto own = [&] {
    return Run<ChoreAssignmentArrayResponse>(&Client::AllowanceGetChoreAssignments, nora).data.choreassignments;
  };
  // An existing assignment serves as the template, and the fields that matter here are then
  // overwritten.
  MultiAssignmentDetails group({{.allowancepk = nora, .rewardDV = Amount("1.25")}}, *own().at(0));
  // With -1 the details are saved as a new group instead of changing the one they were copied
  // from.
  group.groupid = -1;
  group.chorename = "Dust";
  group.choretype = ChoreTypes::Reward;
  EXPECT_THAT(
      Run<QuickChoreScheduleResponse>(&Client::GetQuickChoreCalendar, group, FamilyToday(), 60, 1).data.schedule,
      SizeIs(60));
  EXPECT_THAT(
      Run<MultiChoreAssignmentResponse>(&Client::SetSingleMultiAssignment, group, Photo(Qt::red)).data.allowances,
      SizeIs(3));
  const ChoreAssignmentPtr saved = own().back();
  // 28 days are four whole weeks, so this day has the same weekday as today.
  EXPECT_TRUE(saved->IsAssignedOn(FamilyToday().AddDays(28)));

  MultiAssignmentDetails copy(group.assignees, *saved);
  copy.groupid = -1;
  // One request both files the copy as a new group and saves the original group without any
  // assignee, which removes it. That is why exactly one "Dust" is left, and why the copy's picture
  // must outlive the original's assignment.
  const MultipleMultiAssignmentDetails both{{copy, MultiAssignmentDetails({}, *saved)}};
  Run<MultiChoreAssignmentResponse>(&Client::SetMultipleMultiAssignments, both);
  // An assignment's order is its position in this list, so the only entry gets 0.
  Run<EmptyResponse>(&Client::SetChoreOrder, nora, std::vector{own().back()->pk});
  const auto all = Run<ChoreAssignmentArrayResponse>(&Client::GetAllChoreAssignments).data.choreassignments;
  EXPECT_EQ(std::ranges::count(all, "Dust", &ChoreAssignment::chorename), 1);
  EXPECT_EQ(all.back()->order, 0);
  EXPECT_EQ(Get(all.back()->image), Photo(Qt::red));

  ChoreEventDetails check;
  check.SetChoreAssignmentPk(all.back()->pk);
  check.SetDate("2025-03-12");
  check.SetDone(true);
  check.SetCheckedDate(FamilyToday());
  const auto done = Run<ChoreEventResponse>(&Client::SetChoreEvent, nora, check, Photo(Qt::blue)).data.choreevent;
  ASSERT_TRUE(done);
  EXPECT_EQ(done->DoneDate(), FamilyToday());
  EXPECT_EQ(Get(done->imageDone), Photo(Qt::blue));

  // Read before the deletion, so that the size afterwards can be compared with it.
  const auto library = Run<ChoreDefinitionArrayResponse>(&Client::GetChoreDefinitions).data.choredefinitions;
  Run<ChoreDefinitionPkResponse>(&Client::DeleteChoreDefinition, done->choredefinitionpk);
  EXPECT_THAT(Run<ChoreDefinitionArrayResponse>(&Client::GetChoreDefinitions).data.choredefinitions,
              SizeIs(library.size() - 1));
}

TEST_F(ServiceAndClient, TheFlatChoreCallsFileEditCheckAndDelete) {
  SignIn();
  const int leo = service.ChildKey("Leo");
  // Of all accounts, since a part of what a chore earns goes to a savings goal.
  const auto balance = [&] {
    // Read from the service directly, so the sum doesn't depend on how the client parses a child.
    const QJsonObject child = service.Child("Leo");
    Decimal sum = Amount(child["total"].toString());
    for (const QJsonValue account : child["extraaccounts"].toArray()) sum += Amount(account["total"].toString());
    return sum;
  };
  ChoreDefinition entry;
  entry.name = "Polish shoes";
  entry.desc = "Both pairs";
  const ChoreDefinitionPtr filed =
      Run<ChoreDefinitionResponse>(&Client::SetChoreDefinition, entry).data.choredefinition;
  ASSERT_TRUE(filed);
  // With a key the call edits that entry; without one, as above, it files a new entry.
  entry.pk = filed->pk;
  entry.desc = "Every pair";
  EXPECT_EQ(Run<ChoreDefinitionResponse>(&Client::SetChoreDefinition, entry).data.choredefinition->desc, "Every pair");

  ChoreAssignmentDetails details;
  details.SetChoreName("Polish shoes");
  details.SetChoreType(ChoreTypes::Reward);
  details.SetValue(Amount("0.80"));
  details.SetRepeatType(ChoreScheduleRepeatType::RepeatsDaily);
  details.SetRepeatPeriod(1);
  details.SetStart(FamilyToday().ToIsoDateString());
  const auto saved = Run<ChoreAssignmentResponse>(&Client::SetChoreAssignment, leo, details, Photo(Qt::red)).data;
  ASSERT_TRUE(saved.allowance && saved.choreassignment && saved.choredefinition);
  const int pk = saved.choreassignment->pk;
  // The chore has the name of the entry filed above and must be linked to it, not given a second
  // entry.
  EXPECT_EQ(saved.choredefinition->pk, filed->pk);
  EXPECT_EQ(saved.choreassignment->allowancepk, leo);
  EXPECT_GT(saved.choreassignment->groupid, 0);
  EXPECT_TRUE(saved.choreassignment->IsAssignedOn(FamilyToday()));
  EXPECT_EQ(Get(saved.choreassignment->image), Photo(Qt::red));
  // From here on the same details describe a change to the saved assignment, so its key must stay
  // the same.
  details.SetChoreAssignmentPk(pk);
  details.SetValue(Amount("1.20"));
  // Passing std::nullopt for the picture leaves the stored one in place, as the unchanged address
  // shows.
  const auto changed = Run<ChoreAssignmentResponse>(&Client::SetChoreAssignment, leo, details, std::nullopt).data;
  EXPECT_EQ(changed.choreassignment->pk, pk);
  EXPECT_EQ(changed.choreassignment->valueDV, Amount("1.20"));
  EXPECT_EQ(changed.choreassignment->image, saved.choreassignment->image);

  // Deleting an approved instance takes back what it earned.
  const Decimal before = balance();
  ChoreEventDetails check;
  check.SetChoreAssignmentPk(pk);
  check.SetDate(FamilyToday().ToIsoDateString());
  check.SetDone(true);
  const auto done = Run<ChoreEventResponse>(&Client::SetChoreEvent, leo, check, QByteArray()).data.choreevent;
  ASSERT_TRUE(done);
  EventsApprovalDetails review;
  review.SetApproveChoreEvents({done->pk});
  Run<EventsArraysResponse>(&Client::AllowanceApproveEvent, leo, review, false);
  // The chore earns the changed value of 1.20, not the 0.80 it was first saved with.
  EXPECT_EQ(balance(), before + Amount("1.20"));
  Run<EmptyResponse>(&Client::DeleteChoreEvent, leo, done->pk);
  EXPECT_EQ(balance(), before);
  const auto events = Run<EventsArraysResponse>(&Client::AllowanceGetEvents, leo).data.choreevents;
  EXPECT_EQ(std::ranges::count(events, done->pk, &ChoreEvent::pk), 0);

  EXPECT_EQ(Run<ChoreAssignmentPkResponse>(&Client::DeleteChoreAssignment, leo, pk).data.choreassignmentpk, pk);
  const auto left = Run<ChoreAssignmentArrayResponse>(&Client::AllowanceGetChoreAssignments, leo).data.choreassignments;
  EXPECT_EQ(std::ranges::count(left, pk, &ChoreAssignment::pk), 0);
}

TEST_F(ServiceAndClient, SendsTheTransitionsOfTheFamilysZone) {
  SignIn();
  // The sample family lives in New York.
  const ProfileTimeZone* zone = app.profile->GetProfileTimeZone();
  ASSERT_TRUE(zone);
  // Noon UTC is 07:00 in New York in January and 08:00 in July. A single fixed offset could not
  // give both, so the profile has to carry the changes to and from summer time.
  EXPECT_EQ(zone->GetUtcOffset(QDateTime(QDate(2025, 1, 15), QTime(12, 0), Qt::UTC).toSecsSinceEpoch()), -5 * 3600);
  EXPECT_EQ(zone->GetUtcOffset(QDateTime(QDate(2025, 7, 15), QTime(12, 0), Qt::UTC).toSecsSinceEpoch()), -4 * 3600);
}

TEST_F(ServiceAndClient, ListsTheChildrenAndTakesReportsThatWantNoAnswer) {
  SignIn();
  EXPECT_THAT(Run<AllowanceArrayResponse>(&Client::GetAllowances).data, SizeIs(3));
  // Neither of these two calls takes callbacks, so Run can't be used; one wait covers both.
  server.SendUnexpectedError("Something odd");
  server.SendForgottenUsername("old@example.com", devserver::kSampleLogin);
  ASSERT_TRUE(device.WaitForAnswers());
  EXPECT_TRUE(service.LastMail().contains("Something odd"));
  // The second report is looked up in the request log, as the last mail must still be that of the
  // first.
  EXPECT_THAT(service.Requests("/sendforgottenusername"), SizeIs(1));
}

TEST_F(ServiceAndClient, ServesPicturesSpeechAndPages) {
  SignIn();
  const auto found = Run<ImageSearchResponse>(&Client::ImageSearch, "a red Kite").data;
  ASSERT_THAT(found, Not(IsEmpty()));
  EXPECT_EQ(found[0].image, app.profile->allowances.at(2)->extraaccounts.at(0)->image);
  EXPECT_GT(QImage::fromData(Get(found[0].image)).width(), QImage::fromData(Get(found[0].thumb)).width());
  // allGray() is also true for an image that failed to load, so a missing thumbnail fails here
  // too.
  for (const auto& picture : found) EXPECT_FALSE(QImage::fromData(Get(picture.thumb)).allGray());

  // Each voice reads its own language, and a dash at the start is no command to the synthesiser.
  const std::map<QString, QString> sentences{
      {"en", "--help me make my bed"},
      {"ko", "--침대를 정리해요"},
      {"zh", "--帮我铺床"},
      {"es", "--ayúdame a hacer la cama"},
      {"de", "--hilf mir, mein Bett zu machen"},
      {"pt", "--me ajude a arrumar a cama"},
      {"ja", "--ベッドをととのえよう"},
      {"it", "--aiutami a rifare il letto"},
      {"ru", "--помоги мне заправить кровать"},
      {"fr", "--aide-moi à faire mon lit"},
  };
  ASSERT_TRUE(app.profile->PollyVoices());
  std::map<QString, QStringList> sexes;
  for (const PollyVoice& voice : *app.profile->PollyVoices()) {
    // Names the language if a voice has no sentence; at() below would only throw.
    ASSERT_TRUE(sentences.contains(voice.lang)) << voice.lang.toStdString();
    sexes[voice.lang] << voice.sex;
    const auto clip = Run<AudioClipPtr>(&Client::GetSpokenText, sentences.at(voice.lang), voice.ID, "standard");
    // No clip counts as length 0, so it fails the check instead of being dereferenced.
    EXPECT_GT(clip ? clip->Length() : 0, 1) << voice.ID.toStdString();
  }
  // Loops over the languages rather than the voices, so a language without any voice is reported
  // as well.
  for (const auto& [language, sentence] : sentences) {
    EXPECT_THAT(sexes[language], testing::IsSupersetOf({"Female", "Male"})) << language.toStdString();
  }

  const QString site = "https://" + service.Host();
  for (const char* path : {"/TOS.html", "/Privacy_Policy.html", "/Kelvo/StepByStepGuides/CreateAccount/index.html",
                           "/Kelvo/HowToVideos/index.html"}) {
    EXPECT_TRUE(Get(site + path).contains("<h1>")) << path;
  }
  // Get returns an empty body for any status but 200. %2F is an escaped slash, so the second path
  // would lead out of the pictures folder if it were decoded and followed.
  for (const char* path : {"/key.pem", "/pictures/..%2Fkey.pem", "/archive/1"}) EXPECT_EQ(Get(site + path), "") << path;
}

TEST_F(ServiceAndClient, SpoilsRequestsOnDemand) {
  using devserver::Fault;
  SignIn();
  const int leo = service.ChildKey("Leo");
  // The main balance is enough here, since the reward goes to account 0.
  const auto balance = [&] { return Amount(service.Child("Leo")["total"].toString()); };
  std::optional<StatusCode> outcome;
  const auto reward = [&] {
    // Cleared first, so that an outcome left from an earlier reward can't pass for this one.
    outcome.reset();
    server.AllowanceReward(
        leo, 0, 1, {}, [&](const AllowanceResponse& answer) { outcome = answer.status; },
        [&](const ErrorResponsePtr& error) { outcome = error->server_status; });
  };
  // A reward adds money, so whatever goes wrong it is sent once.
  const struct {
    Fault fault;
    // What the service has added by the time the answer is spoilt. With DropAnswer, for example,
    // the client sees a failure although the money is booked, so a repeated request would book it
    // twice.
    int booked;
  } cases[] = {{Fault::HttpError, 0}, {Fault::BadGateway, 1}, {Fault::Drop, 0},     {Fault::DropAnswer, 1},
               {Fault::NotJson, 0},   {Fault::Truncated, 1},  {Fault::WrongJson, 1}};
  service.RefuseNext("/allowancereward", -200);
  reward();
  ASSERT_TRUE(device.WaitForAnswers());
  EXPECT_EQ(outcome, StatusCode::ERROR_CHILD_DOES_NOT_EXIST);

  service.FailNext("/allowancereward", Fault::Stall);
  reward();
  // The refused reward was the first request and this is the second. Waiting for answers would not
  // do, since this one is held back until it is released.
  ASSERT_TRUE(device.WaitUntil([&] { return service.Requests("/allowancereward").size() == 2; }));
  EXPECT_FALSE(outcome);
  service.ReleaseStalled();
  ASSERT_TRUE(device.WaitForAnswers());
  EXPECT_EQ(outcome, StatusCode::SUCCESS);

  for (const auto& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.fault));
    const Decimal before = balance();
    // The log keeps growing through the test, so each case compares with its own starting count.
    const size_t sent = service.Requests("/allowancereward").size();
    service.FailNext("/allowancereward", test.fault);
    reward();
    ASSERT_TRUE(device.WaitForAnswers());
    // The client can't tell from the outcome whether the money was booked; only the balance below
    // shows it.
    EXPECT_EQ(outcome, StatusCode::INVALID);
    EXPECT_EQ(service.Requests("/allowancereward").size(), sent + 1);
    EXPECT_EQ(balance(), before + test.booked);
  }

  // A spoiler chooses for every request that nothing was planned for.
  service.SpoilWith([](const QString& path, const devserver::Fields&) {
    // Other paths are left alone, so the sign-in data and balances that the test reads still
    // arrive.
    return path == "/allowancereward" ? std::optional(Fault::HttpError) : std::nullopt;
  });
  const Decimal before = balance();
  reward();
  ASSERT_TRUE(device.WaitForAnswers());
  EXPECT_EQ(outcome, StatusCode::INVALID);
  // An empty function takes the spoiler away again.
  service.SpoilWith({});
  EXPECT_EQ(balance(), before);
}

}  // namespace
}  // namespace kelvo
