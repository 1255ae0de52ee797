/*
 * Checks how a child's stored chore instances and assignment periods turn into occurrences filed
 * under days, and how a single occurrence is copied, compared, ordered and checked off. The filing
 * tests add records to the fixture's child through Instance and Assignment, run Build over them,
 * and read the outcome through On or straight from the days map. Records pile up on the child
 * until a test clears them, so Build sees everything added before it.
 */
#include "screens/chores/chore_event_info.h"

#include <gtest/gtest.h>

#include "model/allowance.h"
#include "model/chore_assignment.h"
#include "model/events.h"
#include "model/model_fixture.h"

namespace kelvo {
namespace {

using When = ChoreEventInfo::WhenType;

// Today is 10 May 2025 for a signed-in family.
class ChoreOccurrences : public ModelFixture {
 protected:
  ChoreOccurrences() {
    SignIn();
    SetNow("2025-05-10T12:00Z");
    child.allowancepk = 7;
  }

  static QString Day(int fromToday) { return (IsoDay("2025-05-10") + fromToday).ToIsoDateString(); }

  // An open instance of assignment `assignmentpk` from one day to another, counted from today.
  ChoreEventPtr Instance(int pk, int assignmentpk, int from, int to, const QByteArray& more = "") {
    // The first arg fills both places marked %1, the second %2. The last three texts go in
    // together, so a percent sign in one of them isn't taken for a marker by the next.
    auto instance = RecordFrom<ChoreEvent>(QStringLiteral(R"({"pk": %1, "choreassignmentpk": %2, "date": "%3", )"
                                                          R"("enddate": "%4", "order": %1 %5})")
                                               .arg(pk)
                                               .arg(assignmentpk)
                                               .arg(Day(from), Day(to), QString::fromUtf8(more))
                                               .toUtf8());
    child.ChoreEvents.push_back(instance);
    return instance;
  }

  // An assignment with periods {start from today, days}.
  ChoreAssignmentPtr Assignment(int pk, std::vector<std::pair<int, int>> periods, const QByteArray& more = "") {
    QString assigned;
    // A period's k days come on top of its first day: {1, 2} becomes d 2025-05-11 with k 2 and
    // runs to 13 May. The comma goes in front of each entry but the first.
    for (const auto& [from, k] : periods)
      assigned += QStringLiteral(R"(%1{"d": "%2", "k": %3})").arg(assigned.isEmpty() ? "" : ",", Day(from)).arg(k);
    auto assignment = RecordFrom<ChoreAssignment>(
        QStringLiteral(R"({"pk": %1, "order": %1, "assigned": [%2] %3})").arg(pk).arg(assigned, more).toUtf8());
    child.ChoreAssignments.push_back(assignment);
    return assignment;
  }

  ChoreDays Build() { return CreateChoresForDays(child, IsoDay("2025-05-10"), nullptr); }

  // "event pk" or "assignment pk" for each occurrence filed on the day.
  std::vector<QString> On(const ChoreDays& built, int fromToday) {
    std::vector<QString> shown;
    const auto day = built.days.find(IsoDay(Day(fromToday)));
    if (day == built.days.end()) return shown;
    // A ChoreEventPk of -1 marks an occurrence made from an assignment, so zero and up means a
    // stored instance.
    for (const auto& info : day->second)
      shown.push_back(info->ChoreEventPk >= 0 ? QString("event %1").arg(info->ChoreEventPk)
                                              : QString("assignment %1").arg(info->ChoreAssignmentPk));
    return shown;
  }

  Allowance child;
};

// The two overloads of Make differ in what they know: a stored instance brings its own dates and
// done state, while an assignment gets its dates from the caller and has nothing done yet, so
// those fields fall back to false, -1 or nullopt.
TEST_F(ChoreOccurrences, BothBuildersCopyWhatTheyShow) {
  const auto instance = RecordFrom<ChoreEvent>(
      R"({"pk": 31, "choreassignmentpk": 4, "choredefinitionpk": 9, "chorename": "Feed <b>cat</b>",
          "choredesc": "Twice", "choretype": 3, "value": "1.25", "date": "2025-05-09", "enddate": "2025-05-11",
          "done": 1, "approved": 1, "image": "cat.jpg", "order": 3, "theme": 5, "donedate": "2025-05-10",
          "donebypk": 2, "imageDone": "photo.jpg"})");
  const auto stored = ChoreEventInfo::Make(*instance, 7, When::TODAY, nullptr);
  EXPECT_EQ(stored->AllowancePk, 7);
  EXPECT_EQ(stored->ChoreEventPk, 31);
  EXPECT_EQ(stored->ChoreAssignmentPk, 4);
  EXPECT_EQ(stored->ChoreDefinitionPk, 9);
  EXPECT_EQ(stored->ChoreName, "Feed <b>cat</b>");
  EXPECT_EQ(stored->ChoreDesc, "Twice");
  EXPECT_EQ(stored->ChoreType, ChoreTypes::UpForGrabs);
  EXPECT_EQ(stored->Value, Amount("1.25"));
  EXPECT_EQ(stored->Date, "2025-05-09");
  EXPECT_EQ(stored->EndDate, "2025-05-11");
  EXPECT_TRUE(stored->Done);
  EXPECT_TRUE(stored->Approved);
  EXPECT_EQ(stored->Image, "cat.jpg");
  EXPECT_EQ(stored->Order, 3);
  EXPECT_EQ(stored->Theme, 5);
  EXPECT_EQ(stored->DoneDate, "2025-05-10");
  EXPECT_EQ(stored->DoneByPk, 2);
  EXPECT_EQ(stored->ImageDone, "photo.jpg");
  EXPECT_EQ(stored->CheckedDate, std::nullopt);
  EXPECT_FALSE(stored->IsExpanded());
  // A copy: changing the source afterwards changes nothing shown.
  instance->chorename = "Other";
  EXPECT_EQ(stored->ChoreName, "Feed <b>cat</b>");

  const auto assignment = RecordFrom<ChoreAssignment>(
      R"({"pk": 4, "choredefinitionpk": 9, "chorename": "Feed cat", "choredesc": "Twice", "choretype": 2,
          "value": "0.50", "image": "cat.jpg", "order": 6, "theme": 8})");
  const auto scheduled =
      ChoreEventInfo::Make(*assignment, IsoDay("2025-05-12"), IsoDay("2025-05-14"), 7, When::FUTURE, nullptr);
  EXPECT_EQ(scheduled->ChoreEventPk, -1);
  EXPECT_EQ(scheduled->ChoreAssignmentPk, 4);
  EXPECT_EQ(scheduled->ChoreDefinitionPk, 9);
  EXPECT_EQ(scheduled->ChoreType, ChoreTypes::Reward);
  EXPECT_EQ(scheduled->Value, Amount("0.50"));
  EXPECT_EQ(scheduled->Date, "2025-05-12");
  EXPECT_EQ(scheduled->EndDate, "2025-05-14");
  EXPECT_FALSE(scheduled->Done);
  EXPECT_FALSE(scheduled->Approved);
  EXPECT_EQ(scheduled->Image, "cat.jpg");
  EXPECT_EQ(scheduled->Order, 6);
  EXPECT_EQ(scheduled->When, When::FUTURE);
  EXPECT_EQ(scheduled->Theme, 8);
  EXPECT_EQ(scheduled->DoneDate, std::nullopt);
  EXPECT_EQ(scheduled->DoneByPk, -1);
  EXPECT_EQ(scheduled->ImageDone, std::nullopt);
}

// The expected day is today held within the instance's first and last day, or, once the chore is
// done, its done day held the same way. For -3..-1, done today gives -1 and done on 8 May gives
// -2; 1..3 done on 1 May gives 1.
TEST_F(ChoreOccurrences, InstancesAreFiledUnderTheirDisplayDay) {
  const struct {
    int from, to;
    QByteArray more;
    int filed;
    When when;
  } cases[] = {
      {-1, -1, "", -1, When::PAST},
      {-1, 3, "", 0, When::TODAY},
      {2, 2, "", 2, When::FUTURE},
      {-3, -1, "", -1, When::PAST},
      {-3, -1, R"(, "done": 1, "donedate": "2025-05-10")", -1, When::PAST},
      {-3, -1, R"(, "done": 1, "donedate": "2025-05-08")", -2, When::PAST},
      {1, 3, R"(, "done": 1, "donedate": "2025-05-01")", 1, When::FUTURE},
  };
  for (const auto& c : cases) {
    // Instance appends, so without this each case would also build the instances of the ones
    // before it.
    child.ChoreEvents.clear();
    Instance(1, 4, c.from, c.to, c.more);
    const auto built = Build();
    // One day even where the instance spans five, as -1..3 does. It has to be an ASSERT because
    // the next lines read begin().
    ASSERT_EQ(built.days.size(), 1u) << c.from << ".." << c.to << c.more.constData();
    EXPECT_EQ(built.days.begin()->first, IsoDay(Day(c.filed))) << c.from << ".." << c.to << c.more.constData();
    EXPECT_EQ(built.days.begin()->second.at(0)->When, c.when) << c.from << ".." << c.to << c.more.constData();
  }
}

TEST_F(ChoreOccurrences, TheRangeCoversAWeekEitherSideAndWidensToEveryOccurrence) {
  auto built = Build();
  EXPECT_EQ(built.firstDay, IsoDay(Day(-7)));
  EXPECT_EQ(built.lastDay, IsoDay(Day(7)));
  EXPECT_TRUE(built.days.empty());

  // The instance at -30 pulls the first day back from -7, and the period at 20 pushes the last day
  // out from 7. The periods are given latest first, so the far end must come from the greatest day
  // and not from the last one read.
  Instance(1, 4, -30, -30);
  Instance(2, 4, -2, -2);
  Assignment(5, {{20, 0}, {3, 0}});
  built = Build();
  EXPECT_EQ(built.firstDay, IsoDay(Day(-30)));
  EXPECT_EQ(built.lastDay, IsoDay(Day(20)));
  EXPECT_TRUE(built.HasChores(IsoDay(Day(-30))));
  EXPECT_FALSE(built.HasChores(IsoDay(Day(-29))));
}

TEST_F(ChoreOccurrences, APeriodShowsOnceOnItsStartDayUnlessItStartedBeforeToday) {
  // In order: today only, 11 to 13 May, and 9 to 11 May. The last covers today but started
  // yesterday, so it adds nothing, not even to today.
  Assignment(5, {{0, 0}, {1, 2}, {-1, 2}});
  const auto built = Build();
  EXPECT_EQ(built.days.size(), 2u);
  EXPECT_EQ(On(built, 0), std::vector<QString>{"assignment 5"});
  EXPECT_EQ(On(built, 1), std::vector<QString>{"assignment 5"});
  EXPECT_FALSE(built.HasChores(IsoDay(Day(2))));
  const auto& tomorrow = *built.days.at(IsoDay(Day(1))).at(0);
  EXPECT_EQ(tomorrow.Date, Day(1));
  EXPECT_EQ(tomorrow.EndDate, Day(3));
  EXPECT_EQ(tomorrow.When, When::FUTURE);
  EXPECT_EQ(built.days.at(IsoDay(Day(0))).at(0)->When, When::TODAY);
  EXPECT_EQ(built.days.at(IsoDay(Day(0))).at(0)->AllowancePk, 7);
}

TEST_F(ChoreOccurrences, AStoredInstanceOnTheDayStandsInForItsPeriod) {
  // Assignment 4 has an instance filed today; assignment 5's instance is filed yesterday, so its period today shows.
  Instance(11, 4, 0, 0);
  Instance(12, 5, -1, -1);
  // Two instances of one assignment on one day both show.
  Instance(13, 6, 2, 2);
  Instance(14, 6, 2, 2);
  Assignment(4, {{0, 0}});
  Assignment(5, {{0, 0}});
  // The same day twice in one assignment shows once.
  Assignment(8, {{0, 0}, {0, 1}});
  // A paused assignment adds nothing, but its instance still shows.
  Assignment(6, {{3, 0}}, R"(, "paused": 1)");
  const auto built = Build();
  EXPECT_EQ(On(built, -1), std::vector<QString>{"event 12"});
  // Instances come ahead of periods whatever their order: event 11 has order 11 and still stands
  // before assignments 5 and 8, whose orders are 5 and 8.
  EXPECT_EQ(On(built, 0), (std::vector<QString>{"event 11", "assignment 5", "assignment 8"}));
  EXPECT_EQ(On(built, 2), (std::vector<QString>{"event 13", "event 14"}));
  EXPECT_FALSE(built.HasChores(IsoDay(Day(3))));
}

TEST_F(ChoreOccurrences, KeptUndoneChoresShowWhereTheirInstanceFalls) {
  // The instance ended four days ago and stays on that day even though the assignment has
  // keepundone set. Not being filed today, it doesn't stand in for today's period, so both show.
  Instance(11, 4, -5, -4);
  Assignment(4, {{0, 0}}, R"(, "keepundone": 1, "keepmaxdays": 10)");
  const auto built = Build();
  EXPECT_EQ(On(built, -4), std::vector<QString>{"event 11"});
  EXPECT_EQ(On(built, 0), std::vector<QString>{"assignment 4"});
}

TEST_F(ChoreOccurrences, EqualityIgnoresOnlyTheCallbackAndExpansion) {
  const auto instance =
      RecordFrom<ChoreEvent>(R"({"pk": 31, "value": "1.50", "date": "2025-05-09", "enddate": "2025-05-11"})");
  const auto base = ChoreEventInfo::Make(*instance, 7, When::TODAY, nullptr);
  ChoreEventInfo same = *base;
  same.expanded = true;
  same.OnDoneAction = [](ChoreEventInfo&) {};
  EXPECT_TRUE(base->Equals(&same));
  EXPECT_TRUE(static_cast<const RowData&>(*base).Equals(same));
  EXPECT_FALSE(base->Equals(nullptr));
  same.Value = Amount("1.5");
  EXPECT_TRUE(base->Equals(&same)) << "amounts compare as numbers";

  // Each entry alters one compared field of a copy of base. A field that joins the comparison
  // needs an entry here, or leaving it out of Equals would go unnoticed. ImageDone has two,
  // because base has none: an empty string must count as different from no value.
  const std::vector<std::function<void(ChoreEventInfo&)>> changes = {
      [](auto& i) { i.AllowancePk = 8; },
      [](auto& i) { i.ChoreEventPk = 32; },
      [](auto& i) { i.ChoreAssignmentPk = 1; },
      [](auto& i) { i.ChoreDefinitionPk = 1; },
      [](auto& i) { i.ChoreName = "x"; },
      [](auto& i) { i.ChoreDesc = "x"; },
      [](auto& i) { i.ChoreType = ChoreTypes::Reward; },
      [](auto& i) { i.Value = Amount("1.51"); },
      [](auto& i) { i.Date = "2025-05-08"; },
      [](auto& i) { i.EndDate = "2025-05-12"; },
      [](auto& i) { i.Done = true; },
      [](auto& i) { i.Approved = true; },
      [](auto& i) { i.Image = "x"; },
      [](auto& i) { i.Order = 1; },
      [](auto& i) { i.When = When::PAST; },
      [](auto& i) { i.Theme = 1; },
      [](auto& i) { i.DoneDate = "2025-05-10"; },
      [](auto& i) { i.DoneByPk = 1; },
      [](auto& i) { i.ImageDone = "x"; },
      [](auto& i) { i.ImageDone = ""; },
      [](auto& i) { i.CheckedDate = IsoDay("2025-05-10"); },
  };
  for (size_t n = 0; n < changes.size(); ++n) {
    ChoreEventInfo other = *base;
    changes[n](other);
    EXPECT_FALSE(base->Equals(&other)) << "change " << n;
    // Asked both ways round, since a comparison could look at an optional field on one side only.
    EXPECT_FALSE(other.Equals(base.get())) << "change " << n;
  }

  ChoreEventInfo checked = *base;
  checked.CheckedDate = IsoDay("2025-05-10");
  ChoreEventInfo checkedToo = *base;
  checkedToo.CheckedDate = IsoDay("2025-05-10");
  EXPECT_TRUE(checked.Equals(&checkedToo));
  // Identifier isn't settled by the fields: two occurrences that are equal in all the compared
  // ones still have different identifiers here.
  EXPECT_NE(checked.Identifier(), checkedToo.Identifier());
}

TEST_F(ChoreOccurrences, OccurrencesOrderByTheirOrder) {
  ChoreEventInfo first, second;
  // 2 and 10 tell an order by number from an order by text, where 10 would come first.
  first.Order = 2;
  second.Order = 10;
  EXPECT_EQ(first.CompareTo(&second), -1);
  EXPECT_EQ(second.CompareTo(&first), 1);
  EXPECT_EQ(first.CompareTo(&first), 0);
  EXPECT_EQ(first.CompareTo(nullptr), 1);
}

TEST_F(ChoreOccurrences, CheckingOffRunsTheScreensCallbackWithTheOccurrence) {
  Instance(11, 4, 0, 0);
  std::vector<ChoreEventInfo*> done;
  const auto built =
      CreateChoresForDays(child, IsoDay("2025-05-10"), [&](ChoreEventInfo& info) { done.push_back(&info); });
  const auto& info = built.days.at(IsoDay(Day(0))).at(0);
  info->OnChoreDone();
  // The addresses are compared, so the callback must get the very object held in the days map and
  // not a copy.
  EXPECT_EQ(done, std::vector<ChoreEventInfo*>{info.get()});
  ChoreEventInfo silent;
  // With no callback set the call has to return quietly; reaching the end of the test is the
  // check.
  silent.OnChoreDone();
}

TEST_F(ChoreOccurrences, TheNextChoreIsCheckedToday) {
  EXPECT_EQ(MakeNextChore(child, IsoDay("2025-05-10"), nullptr), nullptr);
  child.nextchore = RecordFrom<ChoreEvent>(R"({"pk": 31, "date": "2025-05-08", "enddate": "2025-05-12"})");
  const auto card = MakeNextChore(child, IsoDay("2025-05-10"), nullptr);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->ChoreEventPk, 31);
  EXPECT_EQ(card->AllowancePk, 7);
  EXPECT_EQ(card->When, When::TODAY);
  // Equals compares CheckedDate, so a card made on another day differs from this one even for the
  // same chore.
  EXPECT_EQ(card->CheckedDate, IsoDay("2025-05-10"));
}

}  // namespace
}  // namespace kelvo
