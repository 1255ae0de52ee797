/*
 * Runs the children's store against scripted service answers and compares, as one text, the
 * signals it gives and the order they come in. A test scripts the answer for a path, calls the
 * manager and reads Events(), which waits for the answers and empties the list, so an expected
 * text covers just what happened since the last reading. "done" and "failed" go into the same list
 * and so show whether a callback came before or after the signals. SignIn brings children 1 and 2;
 * tests that need ledger entries, chores and assignments call LoadEverything first.
 */
#include "core/core_fixture.h"
#include "model/forms.h"
#include "model/multi_assignment_details.h"

namespace kelvo {
namespace {

// The branch not taken is discarded at compile time, so a record type needs only the key member
// that is read for it.
template <typename Record>
std::vector<int> KeysOf(const std::vector<std::shared_ptr<Record>>& records) {
  std::vector<int> keys;
  for (const auto& record : records) {
    if constexpr (std::same_as<Record, Allowance>) {
      keys.push_back(record->allowancepk);
    } else {
      keys.push_back(record->pk);
    }
  }
  return keys;
}

class ChildrenStore : public CoreTest {
 protected:
  ChildrenStore() { SignIn(); }

  static AllowancePtr Held(int pk) { return Children().GetAllowance(pk); }
  // The group lookup yields nothing for the default group -1, although assignment 40 carries it.
  static Json Assignment(int pk, int child, int group = -1) {
    return {{"pk", pk}, {"allowancepk", child}, {"groupid", group}};
  }
  static Json Chore(int pk, int child, int done = 0) {
    return {{"pk", pk}, {"allowancepk", child}, {"done", done}, {"date", "2025-03-12"}, {"enddate", "2025-03-12"}};
  }
  // One number is the key of both the ledger entry and the day total, so History(child, 10) gives
  // Events 10 and DayTotals 10. A null child makes an incomplete answer.
  static Json History(const Json& child, int entry, const Json& chores = Json::array()) {
    return {{"allowance", child},
            {"events", {{{"pk", entry}}}},
            {"choreevents", chores},
            {"daytotals", {{{"pk", entry}, {"date", "2025-03-12"}}}}};
  }

  // Child 1 gets assignments 41 and 40, ledger entry 10, and chores 20 and 21; child 2 assignment 42 and entry 11.
  void LoadEverything() {
    // Child 1's assignments arrive as 41 and then 40, with child 2's between them. Later
    // expectations of 41, 40 therefore show that the order of the answer is kept and not sorted by
    // key.
    Answer("/getalleventsandchoreassignments",
           {{"allowances", {History(Child(1), 10, {Chore(20, 1), Chore(21, 1)}), History(Child(2), 11)}},
            {"choreassignments", {Assignment(41, 1, 7), Assignment(42, 2, 7), Assignment(40, 1)}}});
    Children().LoadAllEventsAndChoreAssignments(Done(), Failed());
    // Reading the events here keeps the signals of the load out of the first text that a test
    // compares.
    loadEvents = Events();
  }

  // Gives the key of the resulting chore event, or 0.
  int CheckOff(const Json& answer) {
    Answer("/setchoreevent", answer);
    // Stays -1 if no callback comes, which tells that case apart from a callback with a null
    // event, 0.
    int result = -1;
    Children().SetChoreEvent(
        1, {}, {}, [&](const ChoreEventPtr& event) { result = event ? event->pk : 0; }, Failed());
    // Settle waits without emptying the list, so the caller can still read the signals through
    // Events().
    Settle();
    return result;
  }

  QString loadEvents;
};

// The store holds 1 and 2 and receives 3, 2, 4. New and changed children are announced in the
// order of the new list, removals after them. The second load gets the same list, so just the two
// refresh signals are left.
TEST_F(ChildrenStore, ANewListAnnouncesOnlyWhatDiffers) {
  Answer("/getallowances", {Child(3), Child(2, {{"total", "9.00"}}), Child(4)});
  Children().LoadAllowances(Done(), Failed());
  EXPECT_EQ(Events(), "created 3, updated 2, created 4, removed 1, refreshed, refreshed, done");
  Children().LoadAllowances(Done(), Failed());
  EXPECT_EQ(Events(), "refreshed, refreshed, done");
}

// Children 1 and 3 tie on the total, since 5.00 equals 5.0, and 2 and 3 tie on the name; tied
// children keep the order they arrived in. Choice 0 is the total descending (12.50 first, then 1
// before 3), 1 the total ascending, 2 the name ascending without regard to case, 3 the name
// descending, 4 the order field. The unlisted -3 sorts as 0 does, and 7 gives the order of
// arrival.
TEST_F(ChildrenStore, SortsStablyByTheFamilysChoice) {
  Refresh(Family({{"allowances",
                   {Child(1, {{"name", "Bo"}, {"total", "5.00"}, {"order", 2}}),
                    Child(2, {{"name", "ann"}, {"total", "12.50"}, {"order", 3}}),
                    Child(3, {{"name", "ann"}, {"total", "5.0"}, {"order", 1}})}}}));
  const std::vector<std::pair<int, std::vector<int>>> orders{
      {0, {2, 1, 3}}, {1, {1, 3, 2}}, {2, {2, 3, 1}}, {3, {1, 2, 3}}, {4, {3, 1, 2}}, {7, {1, 2, 3}}, {-3, {2, 1, 3}}};
  for (const auto& [sort, order] : orders) {
    // The choice is read from the current user at each call, so setting the field is enough and no
    // refresh is needed.
    Profiles().CurrentUser()->childsort = sort;
    EXPECT_EQ(KeysOf(Children().SortedAllowances()), order) << "childsort " << sort;
  }
  // The last choice in the loop sorts by total, so this also shows that the alphabetical list does
  // not depend on childsort.
  EXPECT_THAT(Children().AllowancePKsAlphabetical(), ElementsAre(2, 3, 1));
}

// The second call changes nothing and stays silent, while the third, with true, announces the same
// child again. After the removal the key is still 2 but no record belongs to it, so users of
// CurrentAllowance must expect null.
TEST_F(ChildrenStore, ASelectionRepeatsOnlyForAClickAndOutlivesItsChild) {
  Children().SetSelectedAllowance(2, false);
  Children().SetSelectedAllowance(2, false);
  Children().SetSelectedAllowance(2, true);
  Children().RemoveAllowance(2, Done(), Failed());
  EXPECT_EQ(Events(), "selected 2, selected 2, removed 2, refreshed, done");
  EXPECT_EQ(Children().SelectedAllowancePk(), 2);
  EXPECT_FALSE(Children().CurrentAllowance());
}

// The answer carries just the key; the name and the total of the new record come from the
// arguments.
TEST_F(ChildrenStore, ANewChildIsAppendedUnlessARefreshBroughtItFirst) {
  Answer("/addallowance", {{"allowancepk", 17}});
  Children().CreateAllowance("Tom", Decimal::FromUnits(350, 2), Done(), Failed());
  EXPECT_EQ(Events(), "created 17, refreshed, done");
  EXPECT_EQ(Held(17)->name, "Tom");
  EXPECT_EQ(Held(17)->totalDV, Decimal::FromUnits(350, 2));

  // The answer is again key 17, which the store now holds, as it would after a refresh. The child
  // is neither added a second time nor announced.
  Children().CreateAllowance("Tom", 0, Done(), Failed());
  EXPECT_EQ(Events(), "done");
  EXPECT_THAT(Children().AllowancePKs(), ElementsAre(1, 2, 17));
}

// The answer lists both children, but child 1 keeps its old name because only the record of the
// saved child is taken. Two JPEG parts are expected for the child's own picture and picture 3; the
// null image under key 4 is left out.
TEST_F(ChildrenStore, SavingAChildSendsItsPicturesAndTakesItsOwnRecordFromTheAnswer) {
  QImage picture(8, 8, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  Answer("/setallowanceparams", {Child(1, {{"name", "Not me"}}), Child(2, {{"name", "Mia"}})});
  Children().UpdateAllowance(*Held(2), picture, {{"3", picture}, {"4", QImage()}}, Done(), Failed());

  EXPECT_EQ(Events(), "updated 2, refreshed, updated 2, done");
  EXPECT_EQ(Held(1)->name, "Child");
  EXPECT_EQ(Held(2)->name, "Mia");
  EXPECT_EQ(server.requests.at(0).Summary().count("image/jpeg"), 2);
}

// Each action's answer holds the child's new record but no history, so the record that replaces
// the old one starts with both load flags off.
TEST_F(ChildrenStore, MoneyActionsReplaceTheChildAndDropWhatWasLoaded) {
  const std::map<QString, std::function<void()>> actions{
      {"/allowancespend", [&] { Children().Spend(1, 0, 1, "", Done(), Failed()); }},
      {"/allowancereward", [&] { Children().Reward(1, 0, 1, "", Done(), Failed()); }},
      {"/allowancededuct", [&] { Children().Deduct(1, 0, 1, "", Done(), Failed()); }},
      {"/allowancetransfer", [&] { Children().Transfer(1, 0, 3, 1, "", Done(), Failed()); }},
      {"/allowancesetlevel", [&] { Children().SetLevel(1, -1, "", Done(), Failed()); }},
  };
  for (const auto& [path, act] : actions) {
    SCOPED_TRACE(path);
    // Loading again in each round sets both flags, without which the check that they are dropped
    // would prove nothing after the first action.
    LoadEverything();
    Answer(path, {{"allowance", Child(1, {{"total", "7.00"}})}});
    act();
    EXPECT_EQ(Events(), "updated 1, refreshed, done");
    EXPECT_EQ(Held(1)->totalDV, Decimal(7));
    EXPECT_FALSE(Held(1)->IsEventsLoad || Held(1)->IsAssignmentsLoad);

    // Child 9 is not held, so its record is ignored and not added, and the caller still gets its
    // "done".
    Answer(path, {{"allowance", Child(9)}});
    act();
    EXPECT_EQ(Events(), "done");
  }
}

// The answer repeats child 1 with the same updated value, 100, so its assignments 41 and 40 stay
// while ledger entry 10 gives way to 12.
TEST_F(ChildrenStore, AnApprovalReplacesTheHistoryAndKeepsTheChoresOfAnUnchangedChild) {
  LoadEverything();
  Answer("/allowanceapproveevent", History(Child(1), 12));
  Children().ApproveEvents(*Held(1), {}, true, Done(), Failed());
  EXPECT_EQ(Events(), "updated 1, refreshed, events 1, done");
  EXPECT_THAT(KeysOf(Held(1)->Events), ElementsAre(12));
  EXPECT_THAT(KeysOf(Held(1)->ChoreAssignments), ElementsAre(41, 40));

  // An updated value of 101 against the held 100 marks the child as changed. The ledger came with
  // this very answer and counts as loaded, but the assignments are older than the change and are
  // dropped.
  Answer("/allowancedeleteevent", History(Child(1, {{"updated", 101}}), 13));
  Children().DeleteAllowanceEvent(*Held(1), 12, Done(), Failed());
  Settle();
  EXPECT_TRUE(Held(1)->IsEventsLoad);
  EXPECT_FALSE(Held(1)->IsAssignmentsLoad);
}

// The child records have to be in place first, because a replaced record loses its history and
// would take freshly merged assignments with it. The group lookup then gathers across children: 41
// from child 1 and 42 from child 2.
TEST_F(ChildrenStore, LoadingEverythingAppliesTheListBeforeTheAssignments) {
  LoadEverything();
  EXPECT_EQ(loadEvents, "updated 1, updated 2, refreshed, assignments 1, events 1, assignments 2, events 2, done");
  EXPECT_TRUE(Children().AllAssignmentsAndEventsLoaded());
  EXPECT_THAT(KeysOf(Children().GetChoreAssignmentsForGroup(7)), ElementsAre(41, 42));
  EXPECT_THAT(Children().GetChoreAssignmentsForGroup(-1), IsEmpty());
}

// Child 2 has no assignment in the answer, so its list is emptied and that is announced too.
// Assignment 51 belongs to child 9, which is not held, and is dropped.
TEST_F(ChildrenStore, TheFamilysAssignmentsReplaceEveryChildsOwn) {
  LoadEverything();
  Answer("/getallchoreassignments", {{"choreassignments", {Assignment(50, 1), Assignment(51, 9)}}});
  Children().LoadAllChoreAssignments(Done(), Failed());
  EXPECT_EQ(Events(), "assignments 1, assignments 2, done");
  EXPECT_THAT(KeysOf(Held(1)->ChoreAssignments), ElementsAre(50));
  EXPECT_THAT(Held(2)->ChoreAssignments, IsEmpty());

  // This answer also carries a list of children, which counts as the complete one: child 1 is
  // missing from it and is removed before the assignments are merged.
  Answer("/setmultiplemultichoreassignment", {{"allowances", {Child(2)}}, {"choreassignments", {Assignment(52, 2)}}});
  Children().SetMultipleMultiChoreAssignments({}, Done(), Failed());
  EXPECT_EQ(Events(), "updated 2, removed 1, refreshed, assignments 2, done");
  EXPECT_THAT(KeysOf(Held(2)->ChoreAssignments), ElementsAre(52));
  EXPECT_FALSE(Held(2)->IsEventsLoad);
}

// The answer to a ledger request is held back while a new sign-in puts another record in the place
// of the one that the request was made for.
TEST_F(ChildrenStore, ALoadFillsTheRecordThatTookItsChildsPlace) {
  server.Script("/allowancegetevents", {ScriptedAnswer::Hold()});
  const auto loadWhileReplacedBy = [this](const Json& child) {
    Children().LoadEvents(Held(1), {}, Failed());
    // The ledger request must have reached the server before the sign-in starts, or the
    // replacement would not fall between question and answer.
    ASSERT_TRUE(device.WaitUntil([this] { return server.HeldCount() == 1; }));
    Answer("/login", Family({{"allowances", {child}}}));
    bool replaced = false;
    Auth().ReAuth([&] { replaced = true; }, Failed());
    // The answer may be released only once the new record is in place.
    ASSERT_TRUE(device.WaitUntil([&] { return replaced; }));
    server.Release(ScriptedAnswer::Json(Success(History(Child(1), 10))));
    Settle();
  };

  // The new record and the one in the answer both have updated 100, so the ledger fits and is
  // filled in.
  loadWhileReplacedBy(Child(1));
  EXPECT_TRUE(Held(1)->IsEventsLoad);
  EXPECT_THAT(KeysOf(Held(1)->Events), ElementsAre(10));

  // This child has changed since the answer was made, so its ledger would be incomplete.
  loadWhileReplacedBy(Child(1, {{"updated", 101}}));
  EXPECT_FALSE(Held(1)->IsEventsLoad);

  Answer("/allowancegetchoreassignments", {{"choreassignments", {Assignment(40, 1)}}});
  const AllowancePtr old = Held(1);
  Children().LoadChoreAssignments(old, {}, Failed());
  // The copy is made before Settle lets the answer in, so it starts without assignment 40. Both
  // the record the caller passed and the one now held must receive it.
  Children().SetAllowances({std::make_shared<Allowance>(*old)});
  Settle();
  EXPECT_TRUE(old->IsAssignmentsLoad);
  EXPECT_THAT(KeysOf(Held(1)->ChoreAssignments), ElementsAre(40));
}

// Chore 20 is replaced, 22 added and 21 removed for child 1, 23 goes to child 2, and 24 is dropped
// because child 9 is not held. The callback gets the new chore 22 and not the changed 20. Day
// total 30 takes the place of 10.
TEST_F(ChildrenStore, ACheckOffReplacesAddsAndRemovesChoreEvents) {
  LoadEverything();
  EXPECT_EQ(CheckOff({{"choreevent", Chore(20, 1, 1)},
                      {"choreevents", {Chore(22, 1), Chore(23, 2), Chore(24, 9)}},
                      {"choreeventremovedpk", 21},
                      {"daytotals", {{{"pk", 30}, {"date", "2025-03-12"}}}}}),
            22);
  EXPECT_EQ(Events(), "refreshed");
  EXPECT_THAT(KeysOf(Held(1)->ChoreEvents), ElementsAre(20, 22));
  EXPECT_EQ(Held(1)->ChoreEvents[0]->done, 1);
  EXPECT_THAT(KeysOf(Held(2)->ChoreEvents), ElementsAre(23));
  EXPECT_THAT(KeysOf(Held(1)->DayTotals), ElementsAre(30));

  // Without a choreevents list the callback gets choreevent itself, 25. Child 1 is unchanged and
  // keeps its chores and, as no day totals came, its total 30; child 2 has changed and loses its
  // history.
  EXPECT_EQ(CheckOff({{"allowances", {Child(1), Child(2, {{"updated", 101}})}}, {"choreevent", Chore(25, 1)}}), 25);
  EXPECT_THAT(KeysOf(Held(1)->ChoreEvents), ElementsAre(20, 22, 25));
  EXPECT_THAT(KeysOf(Held(1)->DayTotals), ElementsAre(30));
  EXPECT_FALSE(Held(2)->IsEventsLoad);

  // Throws away the signals of the second check-off, so that the last text shows the empty answer
  // alone.
  Events();
  EXPECT_EQ(CheckOff(nullptr), 0);
  EXPECT_EQ(Events(), "");
}

// Unlike a plain check-off this also gives the events signal. The child's history was not loaded
// before, and chore 20 is added all the same.
TEST_F(ChildrenStore, ANewDonePhotoAnnouncesTheChildsEvents) {
  Answer("/setchoreevent", {{"choreevent", Chore(20, 1, 1)}});
  Children().SetChoreEventDoneImage(1, {}, {}, {}, Failed());
  EXPECT_EQ(Events(), "refreshed, events 1");
  EXPECT_THAT(KeysOf(Held(1)->ChoreEvents), ElementsAre(20));
}

// Key 99 is skipped without using up a number, so 40 gets 0 and 41 gets 1. The list itself is not
// rearranged: 41 is still at index 0.
TEST_F(ChildrenStore, AChoreOrderNumbersOnlyTheChoresThatTheChildHas) {
  LoadEverything();
  Children().SetChoreOrder(1, {40, 99, 41}, Done(), Failed());
  EXPECT_EQ(Events(), "assignments 1, done");
  EXPECT_EQ(Held(1)->ChoreAssignments[0]->order, 1);
  EXPECT_EQ(Held(1)->ChoreAssignments[1]->order, 0);

  Children().SetChoreOrder(9, {40}, Done(), Failed());
  EXPECT_EQ(Events(), "done");
}

// An answer that lacks its data ends in "done" without any signal, and one of the wrong type ends
// in "failed".
TEST_F(ChildrenStore, AnIncompleteOrFailedAnswerLeavesEverythingAsItWas) {
  LoadEverything();
  const std::vector<AllowancePtr> before = Children().Allowances();
  struct Case {
    QString path;
    Json data;
    std::function<void()> call;
  };
  const std::vector<Case> cases{
      {"/getallowances", nullptr, [&] { Children().LoadAllowances(Done(), Failed()); }},
      {"/addallowance", Json::object(), [&] { Children().CreateAllowance("Tom", 0, Done(), Failed()); }},
      {"/allowancespend", Json::object(), [&] { Children().Spend(1, 0, 1, "", Done(), Failed()); }},
      {"/allowanceapproveevent", History(nullptr, 12),
       [&] { Children().ApproveEvents(*Held(1), {}, false, Done(), Failed()); }},
      {"/allowancegetevents", nullptr, [&] { Children().LoadEvents(Held(1), Done(), Failed()); }},
      {"/allowancegetchoreassignments", nullptr, [&] { Children().LoadChoreAssignments(Held(1), Done(), Failed()); }},
      {"/getallchoreassignments", nullptr, [&] { Children().LoadAllChoreAssignments(Done(), Failed()); }},
      {"/getalleventsandchoreassignments",
       {{"allowances", {History(Child(1), 12), History(nullptr, 13)}}},
       [&] { Children().LoadAllEventsAndChoreAssignments(Done(), Failed()); }},
      {"/setsinglemultichoreassignment",
       {{"choreassignments", Json::array()}},
       [&] {
         Children().SetSingleMultiChoreAssignment({{}, ChoreAssignment()}, std::nullopt, Done(), Failed());
       }},
  };
  for (const auto& [path, data, call] : cases) {
    SCOPED_TRACE(path);
    Answer(path, data);
    call();
    EXPECT_EQ(Events(), "done");
    Answer(path, "the wrong type");
    call();
    EXPECT_EQ(Events(), "failed");
  }
  // This compares pointers, so even replacing a record by an equal one would show.
  EXPECT_EQ(Children().Allowances(), before);
  // The answer for everything paired a complete entry 12 with one that had no child. Entry 10 is
  // still there, so such an answer is refused as a whole and not merged in part.
  EXPECT_THAT(KeysOf(Held(1)->Events), ElementsAre(10));
  EXPECT_THAT(KeysOf(Held(1)->ChoreAssignments), ElementsAre(41, 40));
}

// The callback is bound to an object that is destroyed before the answer arrives. That cancels
// "done" but not the merge, so the store does not depend on how long a screen lives.
TEST_F(ChildrenStore, AnAnswerIsMergedEvenWhenItsCallerIsGone) {
  auto caller = std::make_unique<QObject>();
  Children().RemoveAllowance(1, {caller.get(), [this] { events << "done"; }}, Failed());
  caller.reset();
  EXPECT_EQ(Events(), "removed 1, refreshed");
}

}  // namespace
}  // namespace kelvo
