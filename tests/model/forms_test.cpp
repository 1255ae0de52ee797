/*
 * Checks the exact text that forms and chore groups produce for sending. Setters fill a form, Data
 * returns its fields in order, and Shown turns them into one string, so a changed order fails as
 * well as a changed value. Chore groups instead write a single JSON document. Amounts come out
 * with two decimals throughout.
 */
#include "model/forms.h"

#include "model/chore_definition.h"

#include "model/collections.h"

#include "model/multi_assignment_details.h"

#include "support/model_values.h"

namespace kelvo {
namespace {

QString Shown(const BaseSetupEntity& form) { return Dictionary::debugString(form.Data()); }

TEST(Forms, SaveAWholeChildFromItsCurrentAmounts) {
  EXPECT_EQ(Shown(AllowanceDetails()), "[]");
  const auto child = RecordFrom<Allowance>(R"({"name": "Mia", "pin": "0042", "total": "1", "daily": "2", "weekly": "3",
      "monthly": "4", "avatar": 5, "level": -1})");
  // The form takes over the child's values when it is built. SetTotal then replaces the total in
  // its place, so it stays third although level was set before it. The pin is text and keeps its
  // leading zeros.
  AllowanceDetails form(child.get());
  form.SetLevel(-2);
  form.SetTotal(Amount("-9.5"));
  EXPECT_EQ(Shown(form), R"([name:Mia, pin:0042, total:-9.50, daily:2.00, weekly:3.00, monthly:4.00, avatar:5, )"
                         R"(extraaccounts:{"accounts":[]}, level:-2])");

  const auto account = RecordFrom<ExtraAccount>(R"({"pk": 3, "name": "Röller", "currency": "EUR", "inserted": 9,
      "total": "1", "goal": "2", "order": 4, "autodeposit": "12.5", "image": "i", "stopatgoal": 1})");
  // The form must write this number, 80.00, and not the goal of 2 that was parsed.
  account->goalDV = 80;
  form.SetExtraAccounts({account});
  EXPECT_EQ(form.Data().Value("extraaccounts"),
            R"({"accounts":[{"pk":3,"name":"Röller","currency":"EUR","inserted":9,"total":"1.00","goal":"80.00",)"
            R"("order":4,"autodeposit":"12.50","image":"i","stopatgoal":1}]})");
}

TEST(Forms, KeepAReviewInTheOrderItWasMade) {
  EventsApprovalDetails form;
  // 44 stays ahead of 31, so pairs are not sorted by key.
  form.SetApproveValueEvents({{44, Amount("2.5")}, {31, 5}});
  form.SetIgnoreChoreEvents({3, -1, 12});
  // An empty list still sends its field, with an empty value; a field whose setter is not called
  // is left out.
  form.SetUnapproveEvents({});
  // Descriptions become a JSON object with the keys as strings. Quotes are escaped and an empty
  // description is kept.
  form.SetUpdateDescriptions({{44, "a \"treat\""}, {31, ""}});
  EXPECT_EQ(Shown(form),
            "[approvevalueevents:44:2.50,31:5.00, ignorechoreevents:3,-1,12, unapproveevents:, "
            R"(descriptions:{"44":"a \"treat\"","31":""}])");
}

TEST(Forms, SendOnlyWhatWasSet) {
  UserDetails settings;
  // False and Invalid are real values and are sent as 0 and -1; leaving them out would mean that
  // they were not set.
  settings.SetShowRibbon(false);
  settings.SetAllowancePeriod(AllowanceRepeatTypes::Invalid);
  EXPECT_EQ(Shown(settings), "[showribbon:0, allowanceperiod:-1]");

  ChoreEventDetails chore;
  chore.SetDone(true);
  // An empty image adds no field, unlike the false flag above.
  chore.SetImageDone("");
  chore.SetCheckedDate(TQDate(2025, 3, 5));
  EXPECT_EQ(Shown(chore), "[done:1, checkeddate:2025-03-05]");

  // The record's desc is sent as description, and its key comes last.
  EXPECT_EQ(
      Dictionary::debugString(RecordFrom<ChoreDefinition>(R"({"pk": 2, "name": "n", "desc": "d"})")->GetPostData()),
      "[name:n, description:d, choredefinitionpk:2]");
}

TEST(Forms, DescribeAChoreGroupInOneDocument) {
  const auto chore = RecordFrom<ChoreAssignment>(R"({"groupid": 8, "chorename": "Dishes", "choredesc": "Dry too",
      "paused": 2, "choretype": 3, "keepundone": 1, "keepmaxdays": 4, "repeattype": 2, "repeatperiod": 5, "theme": 9,
      "start": "2025-03-01", "rotoffset": 7, "rotperiod": 1, "offsets": [0, 3], "image": "pic", "scheduletype": 2,
      "firstweekday": 6, "pk": 50, "value": "9.00"})");
  // This is a fragment: it closes the object that the assignees open, so both documents below can
  // end with it. A paused value of 2 becomes false, image becomes imagepath, and the chore's own
  // pk and value do not appear.
  const QString settings =
      R"("groupid":8,"chorename":"Dishes","choredesc":"Dry too","paused":false,"choretype":3,"keepundone":1,)"
      R"("keepmaxdays":4,"repeattype":2,"repeatperiod":5,"theme":9,"start":"2025-03-01","rotoffset":7,"rotperiod":1,)"
      R"("offsets":[0,3],"imagepath":"pic","scheduletype":2,"firstweekday":6})";
  // The empty assignee shows the defaults, key -1 and a reward of 0.00.
  EXPECT_EQ(MultiAssignmentDetails({{.allowancepk = 17, .rewardDV = Amount("1.5")}, {}}, *chore).ToJsonString(),
            R"({"assignees":[{"allowancepk":17,"reward":"1.50"},{"allowancepk":-1,"reward":"0.00"}],)" + settings);

  MultipleMultiAssignmentDetails several;
  EXPECT_EQ(several.ToJsonString(), R"({"groups":[]})");
  several.groups.push_back({{}, *chore});
  EXPECT_EQ(several.ToJsonString(), R"({"groups":[{"assignees":[],)" + settings + "]}");
}

}  // namespace
}  // namespace kelvo
