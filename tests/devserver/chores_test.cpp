/*
 * Checks chores as the service keeps them, by sending form requests and reading back answers,
 * events and balances. The tests begin on 2025-03-12, and NextDay moves the date on. SaveGroup
 * sets up a chore for one or more children, and Check ticks or unticks a day of it. Most of the
 * checks turn on which instances exist, who may tick them and what money they have moved.
 */
#include "family_fixture.h"

namespace kelvo {
namespace {

using ServiceChores = FamilyTest;

TEST_F(ServiceChores, PreviewAssignmentsAndInstancesAgree) {
  // Every second day, shared in turn, and the offset of 1 puts bo first: day 0 is bo's, day 2
  // ann's, day 4 bo's again. That makes bo's dates the 12th and the 16th.
  const QJsonObject rotating{{"scheduletype", 1}, {"repeatperiod", 2}, {"rotoffset", 1}, {"keepundone", 1}};
  devserver::Fields preview = GroupForm({ann, bo}, kRequired, "1.00", rotating);
  preview.insert({{"datestart", "2025-03-12"}, {"days", "6"}, {"sequence", "41"}});
  const QJsonValue days = QJsonDocument::fromJson(service.Post("/getquickchorecalendar", preview))["data"];
  EXPECT_EQ(days["sequence"].toInt(), 41);
  EXPECT_EQ(Column(days["schedule"], "day"), QStringList({"0", "2", "4"}));
  EXPECT_EQ(days["schedule"][2]["assignees"], QJsonArray({QJsonObject{{"a", 1}, {"k", 1}}}));

  const QJsonValue bos = SaveGroup({ann, bo}, kRequired, "1.00", rotating);
  EXPECT_EQ(Column(bos["assigned"], "d").first(2), QStringList({"2025-03-12", "2025-03-16"}));
  service.NextDay(5);
  // An undone instance is kept until the day before the next turn: the 12th to the 13th, the 16th
  // to the 17th. Today is the 17th, so ann, whose turn was the 14th, has nothing to do.
  EXPECT_EQ(Column(Events(bo)["choreevents"], "enddate"), QStringList({"2025-03-13", "2025-03-17"}));
  EXPECT_EQ(Text(Record(bo)["nextchore"]["date"]), "2025-03-16");
  EXPECT_EQ(Record(ann)["chorestoday"].toInt(), 0);
}

TEST_F(ServiceChores, CheckOffFindsTheInstanceAndTrustsNothingElseInTheForm) {
  const QJsonValue paid = SaveGroup({ann}, kReward, "2.00");
  SaveGroup({ann}, kRequired, "1.00", {{"chorename", "Tidy"}});
  devserver::Fields form = CheckForm(paid, "2025-03-12");
  // None of these may stick: the value comes from the chore, the approval stays open and the
  // picture stays empty.
  form.insert({{"value", "900.00"}, {"approved", "1"}, {"imageDone", "https://example.com/x.jpg"}});

  const QJsonValue answer = Do("/setchoreevent", form);
  EXPECT_EQ(Text(answer["choreevent"]["value"]), "2.00");
  EXPECT_EQ(Text(answer["choreevent"]["imageDone"]), "");
  EXPECT_TRUE(answer["allowances"].isUndefined());
  const QJsonValue child = answer["allowance"];
  EXPECT_EQ(Text(child["total"]), "0.00");
  EXPECT_EQ(child["unapproved"].toInt(), 1);
  EXPECT_EQ(child["chorestoday"].toInt(), 1);
  EXPECT_EQ(child["requiredtoday"].toInt(), 1);
  EXPECT_EQ(Text(child["nextchore"]["chorename"]), "Tidy");
  EXPECT_EQ(child["lastchore"], answer["choreevent"]);
  EXPECT_EQ(Events(ann)["choreevents"].toArray().size(), 2);
  EXPECT_EQ(StatusFor(ann, "/setchoreevent", CheckForm(paid, "2025-03-11")), -402);
}

TEST_F(ServiceChores, TakesOnlyPlainDaysAsDates) {
  const QJsonValue chore = SaveGroup({ann}, kReward, "2.00");
  const QJsonValue before = Events(ann);
  for (const char* day : {"-2026-01-01", "-0001-03-12", "2025-02-30"}) {
    SCOPED_TRACE(day);
    devserver::Fields checked = CheckForm(chore, "2025-03-12");
    // The bad day is tried in three places: when the chore was done, which instance is meant, and
    // where a schedule starts.
    checked["checkeddate"] = day;
    EXPECT_EQ(StatusFor(ann, "/setchoreevent", checked), -405);
    EXPECT_EQ(StatusFor(ann, "/setchoreevent", CheckForm(chore, day)), -405);
    EXPECT_EQ(StatusFor(ann, "/setsinglemultichoreassignment", GroupForm({ann}, kReward, "1.00", {{"start", day}})),
              -405);
  }
  EXPECT_EQ(Events(ann), before);
}

TEST_F(ServiceChores, AnApprovedChoreCreditsItsDoneDayUntilItIsUnticked) {
  Do("/setuserdetails", {{"autoapprovechores", "1"}});
  SetAccounts(ann, {NewAccount("Jar", "25.00")});
  const QJsonValue chore = SaveGroup({ann}, kReward, "2.00");
  service.NextDay(2);

  const QJsonValue totals = Check(chore, "2025-03-13")["daytotals"];
  // The 2.00 is credited on the 13th, when it was done, not on the 14th, when it is ticked. A
  // quarter, 0.50, goes to the jar, so account 0 shows 0.00, 1.50 and 1.50 for the three days.
  EXPECT_EQ(Column(Where(totals, "accountpk", 0), "total"), QStringList({"0.00", "1.50", "1.50"}));
  EXPECT_EQ(Balances(ann), "1.50 0.50");
  Check(chore, "2025-03-13", false);
  EXPECT_EQ(Balances(ann), "0.00 0.00");
}

TEST_F(ServiceChores, AFutureInstanceExistsOnlyWhileItIsTicked) {
  const QJsonValue chore = SaveGroup({ann}, kRequired, "1.00");
  // Ticking ahead creates the instance for the 14th; unticking takes it away again, and the answer
  // names its key.
  const QJsonValue key = Check(chore, "2025-03-14")["choreevent"]["pk"];
  const QJsonValue answer = Check(chore, "2025-03-14", false);
  EXPECT_EQ(answer["choreeventremovedpk"], key);
  EXPECT_TRUE(answer["choreevent"].isUndefined());

  Check(chore, "2025-03-13");
  service.NextDay(2);
  // The 12th to the 14th: the 13th was ticked ahead of time and is not created a second time when
  // its day comes.
  EXPECT_EQ(Column(Events(ann)["choreevents"], "done"), QStringList({"0", "1", "0"}));
}

TEST_F(ServiceChores, OnlyOneChildGetsAnUpForGrabsChore) {
  const QJsonValue bos = SaveGroup({ann, bo}, kUpForGrabs, "3.00");
  const QJsonValue anns = DoFor(ann, "/allowancegetchoreassignments")["choreassignments"][0];
  EXPECT_EQ(StatusFor(bo, "/setchoreevent", CheckForm(bos, "2025-03-13")), -407);

  const QJsonValue answer = Check(bos, "2025-03-12");
  // The tick changes both children, so the answer has the list allowances in place of the single
  // allowance.
  EXPECT_TRUE(answer["allowance"].isUndefined());
  EXPECT_EQ(Column(answer["allowances"], "chorestoday"), QStringList({"0", "0"}));
  EXPECT_EQ(Column(answer["choreevents"], "done"), QStringList({"0", "1"}));
  EXPECT_THAT(Column(answer["choreevents"], "donebypk"), testing::Each(Text(bo)));
  EXPECT_EQ(answer["choreevent"], answer["choreevents"][1]);
  EXPECT_EQ(StatusFor(ann, "/setchoreevent", CheckForm(anns, "2025-03-12")), -406);
  EXPECT_EQ(StatusFor(ann, "/allowanceapproveevent", {{"approvechoreevents", Text(answer["choreevents"][0]["pk"])}}),
            -406);

  Check(bos, "2025-03-12", false);
  EXPECT_EQ(StatusFor(ann, "/setchoreevent", CheckForm(anns, "2025-03-12")), 0);
}

TEST_F(ServiceChores, ChangingAGroupMovesOpenInstancesAndLeavesHistory) {
  const QJsonValue bos = SaveGroup({ann, bo}, kReward, "1.00");
  QJsonObject changes{{"groupid", bos["groupid"]}, {"chorename", "Mop"}};
  service.NextDay();
  Check(bos, "2025-03-13");
  const QJsonValue open = Record(ann)["nextchore"]["pk"];

  // Saving with the same groupid changes the open instance in place: ann's for the 13th keeps its
  // key but becomes Mop, while the 12th stays Sweep. Bo's two keep their 1.00, one being past and
  // the other ticked.
  EXPECT_EQ(SaveGroup({ann, bo}, kReward, "5.00", changes)["pk"], bos["pk"]);
  EXPECT_EQ(Record(ann)["nextchore"]["pk"], open);
  EXPECT_EQ(Column(Events(ann)["choreevents"], "chorename"), QStringList({"Sweep", "Mop"}));
  EXPECT_EQ(Column(Events(bo)["choreevents"], "value"), QStringList({"1.00", "1.00"}));

  changes["paused"] = true;
  SaveGroup({ann, bo}, kReward, "5.00", changes);
  EXPECT_EQ(Record(ann)["chorestoday"].toInt(), 0);
  // An empty group ends the assignments, but the tick that bo has waiting for approval stays, and
  // so do both definitions.
  EXPECT_TRUE(SaveGroup({}, kReward, "5.00", changes).isNull());
  EXPECT_EQ(Record(bo)["unapproved"].toInt(), 1);
  EXPECT_EQ(Column(Do("/getchoredefinitions")["choredefinitions"], "name"), QStringList({"Sweep", "Mop"}));
}

}  // namespace
}  // namespace kelvo
