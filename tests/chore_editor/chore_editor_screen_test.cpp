/*
 * Drives the chore editor in a running app with taps, typing and drags, now and then calling a
 * handler or setting a control directly, and then checks two sides: what the editor shows and what
 * the service holds. A test opens the editor through Open with a stored group, or with an empty
 * one for a new chore, edits it, and leaves by Save, Delete or RequestLeaveScreen. The Held
 * helpers ask the service afresh, so an edit that is still only in the editor doesn't appear in
 * them. Screen changes and answers arrive over device time, so most steps end with app.Settle()
 * before anything is checked. The last test needs no app and checks the preview's drawing
 * arithmetic with plain numbers.
 */
#include <gmock/gmock.h>

#include <QJsonArray>

#include "controls/fields/amount_field.h"
#include "controls/theme.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/model_delegate.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"
#include "screens/chore_editor/multi_chore_edit_screen.h"
#include "screens/framework/alert_screen.h"
#include "screens/framework/passcode_screen.h"
#include "support/fake_camera_and_gallery.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

using testing::ElementsAre;

// The sample family signed in and unlocked on a phone, every child's chores loaded, and the editor opened straight
// on the content stack, as a child's chore list or the assignment grid would open it.
struct ChoreEditorScreen : testing::Test {
  // The order matters: the app must run before the profile can be unlocked, and the assignments
  // must be loaded before Group can find a chore by name, since it searches the children's loaded
  // lists. The same passcode is typed by hand in the test that locks the profile again.
  void SetUp() override {
    app.Start();
    if (ProfileManager::Instance().IsLock()) ProfileManager::Instance().Unlock(QString("1234"));
    AllowancesManager::Instance().LoadAllChoreAssignments({}, {});
    app.Settle();
  }

  // A stored group by its name, one assignment for each child.
  std::vector<ChoreAssignmentPtr> Group(const QString& name) {
    // The first child who has a chore of this name supplies the group id, and the id then brings
    // in the assignments of the other children.
    for (const AllowancePtr& child : AllowancesManager::Instance().SortedAllowances())
      for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments)
        if (assignment->chorename == name)
          return AllowancesManager::Instance().GetChoreAssignmentsForGroup(assignment->groupid);
    // A name that no child has gives an empty group, which Open turns into the editor for a new
    // chore rather than a failure. A misspelt name in a test therefore shows up only in its later
    // checks.
    return {};
  }

  // Replaces what the content panel shows, so calling it again gives a new editor. Use the
  // returned pointer from then on, not the one from the earlier call.
  MultiChoreEditScreen* Open(std::vector<ChoreAssignmentPtr> group) {
    app.screens->ShowScreenAloneOnContentPanel(PanelScreens::MultiChoreEdit, ShowType::Right, false, true,
                                               std::make_shared<MultiChoreEditScreenSettings>(std::move(group), false));
    app.Settle();
    return Editor();
  }
  // Null when the content panel shows something else, so EXPECT_FALSE(Editor()) is how the tests
  // check that the editor has closed.
  MultiChoreEditScreen* Editor() const {
    return qobject_cast<MultiChoreEditScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  // Alerts stand on the screen panel and the editor on the content panel, so Editor() still finds
  // the editor while a question or the passcode screen is up.
  AlertScreen* Alert() const { return qobject_cast<AlertScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel()); }

  // Scrolls first because an item outside the visible part can't be reached by the finger. It
  // settles afterwards, so what the tap sets off has happened when it returns.
  void Tap(QQuickItem* item) {
    app.finger.ScrollTo(item);
    app.device.Advance(1);
    app.finger.Tap(item);
    app.Settle();
  }
  // The tap gives the field the focus, the old text is cleared, and the new text goes in key by
  // key through the finger. It doesn't settle or leave the field, so the typing is still open when
  // it returns; the reward test relies on that.
  void TypeInto(TQ_RichInputField* field, const QString& text) {
    Tap(field);
    field->SetText({});
    app.finger.Type(text);
  }

  // The group's assignments as the service holds them, in turn order.
  std::vector<QJsonObject> Held(const QString& name) {
    // Sorted by grouporder here, so the checks don't depend on the order in which the service
    // lists its assignments. The name is matched exactly, so after a rename the group is found
    // only under the new one.
    std::vector<QJsonObject> group;
    for (const QJsonValue value : app.service.Do("/getallchoreassignments")["choreassignments"].toArray())
      if (value["chorename"].toString() == name) group.push_back(value.toObject());
    std::sort(group.begin(), group.end(),
              [](const auto& a, const auto& b) { return a["grouporder"].toInt() < b["grouporder"].toInt(); });
    return group;
  }
  // The service knows children by key, so the names come from the loaded allowances. An assignment
  // whose key matches no loaded child is left out, which makes the list shorter than Held.
  QStringList HeldChildren(const QString& name) {
    QStringList names;
    for (const QJsonObject& assignment : Held(name)) {
      for (const AllowancePtr& child : AllowancesManager::Instance().SortedAllowances())
        if (child->allowancepk == assignment["allowancepk"].toInt()) names << child->name;
    }
    return names;
  }
  // The values are the service's own strings with two decimals, so a typed 2.5 is compared as
  // "2.50".
  QStringList HeldValues(const QString& name) {
    QStringList values;
    for (const QJsonObject& assignment : Held(name)) values << assignment["value"].toString();
    return values;
  }
  int Key(const QString& name) const { return app.service.ChildKey(name); }
  // The order shown in the editor, saved or not; HeldChildren gives the stored one.
  QStringList Rows(MultiChoreEditScreen* editor) const {
    QStringList names;
    for (AssigneesOrderItem* row : editor->AssigneesScrollList->Items()) names << row->nameText->Text();
    return names;
  }

  // Holds the row at `index`, drags it by `rows` rows' heights and lets go.
  void Drag(MultiChoreEditScreen* editor, int index, double rows) {
    AssigneesOrderItem* row = editor->AssigneesScrollList->Items()[index];
    // The list is scrolled into place and settled before the row's middle is read, because
    // scrolling moves the row and the press would otherwise land where it used to be.
    app.finger.ScrollTo(editor->AssigneesScrollList);
    app.Settle();
    const QPointF from = Finger::Middle(row);
    // One step is a row's height plus the gap to the next row, so -2.2 rows moves the finger a
    // little over two places up.
    const double distance = rows * (row->height() + Theme::SpaceSmall);
    app.finger.Press(from);
    // The finger rests before it moves so that the press counts as holding the row; the path is
    // then covered in ten equal moves rather than one jump.
    app.device.Advance(0.6);
    for (int i = 1; i <= 10; ++i) app.finger.MoveTo(from + QPointF(0, distance * i / 10));
    app.device.Advance(0.2);
    app.finger.Release();
    app.Settle();
  }

  // Mutable so that const helpers such as Editor and Key can call non-const members of the app.
  // Google Test builds a new fixture for each test, so each one starts its own app.
  mutable RunningApp app;
};

TEST_F(ChoreEditorScreen, EditingARotatingGroupSavesTheTypedRewardForEveryChildInTurnOrder) {
  // Taken before the edit, so the check after saving shows that a new reward leaves the turn order
  // alone.
  const QStringList order = HeldChildren("Set the dinner table");
  ASSERT_EQ(order.size(), 3);
  MultiChoreEditScreen* editor = Open(Group("Set the dinner table"));
  ASSERT_TRUE(editor);
  EXPECT_FALSE(editor->ChangesMade());
  EXPECT_TRUE(editor->Delete->isVisible());
  Tap(editor->AssigneesToggle);
  EXPECT_EQ(Rows(editor), order);

  Tap(editor->OptionsToggle);
  Tap(editor->Reward);
  EXPECT_TRUE(editor->Reward->IsOn());
  EXPECT_TRUE(editor->RewardPanel->isVisible());
  // Typing and saving at once, as the keyboard's own button would: Save ends the typing first, so the amount is read.
  TypeInto(editor->RewardValue, "2.5");
  // Without the focus the test would pass without showing that Save ends the typing itself.
  ASSERT_TRUE(editor->RewardValue->IsFocused());
  editor->OnSaveClick();
  app.Settle();
  EXPECT_FALSE(Editor());
  EXPECT_EQ(HeldChildren("Set the dinner table"), order);
  EXPECT_THAT(HeldValues("Set the dinner table"), ElementsAre("2.50", "2.50", "2.50"));
  EXPECT_EQ(Held("Set the dinner table").front()["choretype"].toInt(), 2);
}

TEST_F(ChoreEditorScreen, NewRequiredGroupSavesTheDifficultyShown) {
  MultiChoreEditScreen* editor = Open({});
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->IsNewChore());
  EXPECT_FALSE(editor->Delete->isVisible());
  EXPECT_TRUE(editor->Required->IsOn());
  EXPECT_EQ(editor->ChoreValue->Text(), "1");

  TypeInto(editor->Name, "Tidy the shoes");
  // The children are handed over as the picker would hand them, by key. Their order here is the
  // group order, which is why the service later lists Maya before Leo.
  editor->OnAssigneesChosen({Key("Maya"), Key("Leo")});
  Tap(editor->OptionsToggle);
  editor->ChoreValueSlider->SetValue(4);
  EXPECT_EQ(editor->ChoreValue->Text(), "4");
  Tap(editor->Save);
  EXPECT_FALSE(Editor());
  EXPECT_THAT(HeldValues("Tidy the shoes"), ElementsAre("4.00", "4.00"));
  EXPECT_EQ(HeldChildren("Tidy the shoes"), (QStringList{"Maya", "Leo"}));
}

TEST_F(ChoreEditorScreen, NewRotatingWeeklyGroupForThreeChildrenIsPreviewedAndSaved) {
  MultiChoreEditScreen* editor = Open({});
  TypeInto(editor->Name, "Sort the recycling");
  // Turns need children first.
  Tap(editor->ScheduleToggle);
  // With no children chosen the switch can't stay on: an alert comes up, and confirming it opens
  // the children's section and leaves the schedule on the same chore for everyone.
  editor->ScheduleRotate->SetIsOn(true);
  app.Settle();
  ASSERT_TRUE(Alert());
  app.finger.Tap(Alert()->AlertViewItem->ConfirmButton);
  app.Settle();
  EXPECT_TRUE(editor->AssigneesToggle->IsOn());
  EXPECT_TRUE(editor->ScheduleAllSame->IsOn());

  editor->OnAssigneesChosen({Key("Maya"), Key("Leo"), Key("Nora")});
  Tap(editor->ScheduleToggle);
  editor->RepeatType->SetValue(2);
  app.Settle();
  EXPECT_DOUBLE_EQ(editor->scrollrect->VerticalNormalizedPosition(), 0);
  EXPECT_EQ(editor->SchedulePanel->messageText->Text(), Tr("NEW_CHORE_SCREEN_SCHEDULE_MSG_NEED_WEEKDAYS"));
  for (DayOfWeekToggle* row : editor->DaysOfWeek())
    if (row->Weekday() == 2) row->toggle->SetIsOn(true);
  editor->ScheduleRotate->SetIsOn(true);
  app.Settle();
  EXPECT_FALSE(Alert());
  EXPECT_TRUE(editor->RotPeriodPanel->isEnabled());
  EXPECT_EQ(editor->SchedulePanel->Initials().size(), 3u);
  // More than three bars in three rows means that at least one child's turn comes round again.
  EXPECT_GT(editor->SchedulePanel->ShownBars(), 3);

  // The names open, and the panel takes a new drawing's height, over a moment.
  QuickSchedulePanel* preview = editor->SchedulePanel;
  // A height of -1 means that no change of height is under way. During a change ShownHeight holds
  // the height on the way, and it goes back to -1 at the end.
  EXPECT_EQ(preview->ShownHeight(), -1);
  const double three = preview->implicitHeight();
  preview->OnInitialsClicked();
  // A twentieth of a second catches the movement halfway, so the value lies strictly between 0 and
  // 1; the full second that follows is enough to finish it.
  app.device.Advance(0.05);
  EXPECT_GT(preview->NamesOpen(), 0);
  EXPECT_LT(preview->NamesOpen(), 1);
  app.device.Advance(1);
  EXPECT_EQ(preview->NamesOpen(), 1);
  QCSSchedule two;
  two.days = 60;
  two.assignees = {Key("Maya"), Key("Leo")};
  // The key is the day and each pair is a child's index and the extra days the chore lasts: on day
  // 2 the second child has a chore that runs one day longer.
  two.schedule = {{2, {{1, 1}}}};
  preview->Set(two, {}, false);
  app.device.Advance(0.05);
  EXPECT_GT(preview->ShownHeight(), 0) << "on its way";
  EXPECT_LT(preview->implicitHeight(), three);
  // The new drawing with two rows is in place at once while the panel is still shrinking from the
  // height for three, so it is lower than before but taller than its content.
  EXPECT_GT(preview->implicitHeight(), preview->ContentHeight());
  app.device.Advance(1);
  EXPECT_EQ(preview->ShownHeight(), -1);
  EXPECT_DOUBLE_EQ(preview->implicitHeight(), preview->ContentHeight());
  preview->OnInitialsClicked();
  app.Settle();

  Tap(editor->Save);
  EXPECT_FALSE(Editor());
  const auto held = Held("Sort the recycling");
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held.front()["scheduletype"].toInt(), 1);
  EXPECT_EQ(held.front()["repeattype"].toInt(), 2);
  // Weekday offsets count from Monday as 0, so the ticked row 2, Wednesday, is stored as 2.
  EXPECT_EQ(held.front()["offsets"].toArray(), QJsonArray({2}));
}

TEST_F(ChoreEditorScreen, MonthDaysComeWithTheMonthlyScheduleAndPickDays) {
  MultiChoreEditScreen* editor = Open({});
  ASSERT_TRUE(editor);
  editor->OnAssigneesChosen({AllowancesManager::Instance().SortedAllowances().front()->allowancepk});
  Tap(editor->ScheduleToggle);
  editor->RepeatType->SetValue(3);
  app.Settle();
  EXPECT_TRUE(editor->MonthContainer->isVisible());
  EXPECT_FALSE(editor->WeekContainer->isVisible());
  ASSERT_EQ(editor->DaysOfMonth().size(), 28u);
  // Days of the month count from 0, so index 14 is the fifteenth and is kept as offset 14.
  Tap(editor->DaysOfMonth()[14]);
  EXPECT_TRUE(editor->DaysOfMonth()[14]->IsOn());
  EXPECT_TRUE(editor->Rules().HasOffset(14));
  EXPECT_TRUE(editor->ChangesMade());

  editor->RepeatType->SetValue(2);
  app.Settle();
  EXPECT_FALSE(editor->MonthContainer->isVisible());
  EXPECT_TRUE(editor->WeekContainer->isVisible());
  EXPECT_EQ(editor->DaysOfWeek().size(), 7u);
}

TEST_F(ChoreEditorScreen, RepeatOptionsAllStartWithACapital) {
  MultiChoreEditScreen* editor = Open({});
  ASSERT_TRUE(editor);
  QStringList shown;
  for (const TQDropDown::OptionData& option : editor->RepeatType->Options().m_Options)
    shown << option.m_Text.value_or("");
  // The positions in this list are the numbers that the other tests pass to RepeatType: 2 is
  // Weekly and 3 is Monthly.
  EXPECT_EQ(shown, (QStringList{"Once", "Daily", "Weekly", "Monthly"}));
}

// The line under the schedule's title names the days as they are ticked, for a weekly and for a monthly chore.
TEST_F(ChoreEditorScreen, ScheduleLineNamesTheDaysAsTheyAreTicked) {
  MultiChoreEditScreen* editor = Open({});
  ASSERT_TRUE(editor);
  editor->OnAssigneesChosen({Key("Maya")});
  Tap(editor->ScheduleToggle);
  editor->RepeatType->SetValue(2);
  app.Settle();
  const QString prefix = Tr("COMMON_ASSIGNED_TO_ONE_ASSIGNEE") + " ";
  EXPECT_EQ(editor->ScheduleNote->Text(), prefix + Tr("COMMON_EVERY_WEEK_ON_X", QString()));
  const QStringList names = ProfileLocale::AbbreviatedWeekDayNames();
  // Ticked out of order on purpose: the line must name Monday before Wednesday although Wednesday
  // was ticked first.
  for (const int weekday : {2, 0}) {
    for (DayOfWeekToggle* row : editor->DaysOfWeek())
      if (row->Weekday() == weekday) Tap(row->toggle);
  }
  // The name list starts on Sunday while the weekday numbers start on Monday, so weekday 0 is
  // names[1] and weekday 2 is names[3].
  EXPECT_EQ(editor->ScheduleNote->Text(), prefix + Tr("COMMON_EVERY_WEEK_ON_X", names[1] + "," + names[3]));

  editor->RepeatType->SetValue(3);
  app.Settle();
  Tap(editor->DaysOfMonth()[14]);
  // The ticked offsets survive the change from weekly to monthly: 0 and 2 become the 1st and 3rd,
  // and the new tick at 14 adds the 15th.
  EXPECT_EQ(editor->ScheduleNote->Text(), prefix + Tr("COMMON_EVERY_MONTH_ON_X", "1,3,15"));
}

TEST_F(ChoreEditorScreen, StartDateIsPickedFromTheCalendarOnceTheScheduleOpens) {
  MultiChoreEditScreen* editor = Open({});
  ASSERT_TRUE(editor);
  Tap(editor->ScheduleToggle);
  // A weekly chore that starts its weeks on Sunday: the calendar's weeks start there too, as its weekday rows do.
  editor->RepeatType->SetValue(2);
  app.Settle();
  editor->FirstWeekdaySelect->SetValue(0);
  app.Settle();
  ASSERT_FALSE(editor->DaysOfWeek().empty());
  EXPECT_EQ(editor->DaysOfWeek().front()->text->Text(), TQDate(2000, 1, 2).AbbreviatedWeekdayName());
  EXPECT_EQ(editor->StartDatePicker->WeekdayNames().front(), editor->DaysOfWeek().front()->text->Text());
  // In the next month the 15th is later than today on whichever day the test runs, as the check on
  // the picked date needs.
  editor->StartDatePicker->NextMonth();
  app.Settle();
  const QStringList cells = editor->StartDatePicker->Cells();
  const TQDate first = TQDate(FamilyToday().Year(), FamilyToday().Month(), 1).AddMonths(1);
  // WireWeekday counts from Monday, so adding one and wrapping at seven gives the column when
  // weeks start on Sunday: Wednesday 2 becomes 3, and Sunday 6 becomes 0.
  EXPECT_EQ(cells.indexOf("1"), (first.WireWeekday() + 1) % 7) << "the 1st under its weekday, Sunday first";
  // Looks through the item tree level by level for a visible button with this text and gives null
  // if there is none. It walks by index because the vector grows inside the loop, which would
  // invalidate iterators.
  const auto dayButton = [](QQuickItem* root, const QString& text) {
    std::vector<QQuickItem*> items{root};
    for (size_t i = 0; i < items.size(); ++i) {
      auto* button = qobject_cast<Button*>(items[i]);
      if (button && button->isVisible() && button->property("text").toString() == text) return button;
      for (QQuickItem* child : items[i]->childItems()) items.push_back(child);
    }
    return static_cast<Button*>(nullptr);
  };
  Button* fifteenth = dayButton(editor->StartDatePicker, "15");
  ASSERT_TRUE(fifteenth);
  Tap(fifteenth);
  const TQDate picked = editor->StartDatePicker->SelectedDate();
  EXPECT_EQ(picked.Day(), 15);
  EXPECT_GT(picked, FamilyToday());
  EXPECT_EQ(editor->Rules().Common().start, picked.ToIsoDateString());
  EXPECT_EQ(editor->StartDateText->Text(), picked.ToLocaleLongDateString());
  EXPECT_TRUE(editor->ChangesMade());
}

// A chore without children can't be saved: the alert leads to the section where they are chosen,
// the editor stays open, and the service gets nothing.
TEST_F(ChoreEditorScreen, SaveRefusalsOpenTheSectionToMend) {
  MultiChoreEditScreen* editor = Open({});
  TypeInto(editor->Name, "Sweep");
  Tap(editor->Save);
  ASSERT_TRUE(Alert());
  app.finger.Tap(Alert()->AlertViewItem->ConfirmButton);
  app.Settle();
  EXPECT_TRUE(editor->AssigneesToggle->IsOn());
  EXPECT_TRUE(Editor());
  EXPECT_TRUE(Held("Sweep").empty());
}

TEST_F(ChoreEditorScreen, LeavingAndAnsweringNoDiscardsTheEdits) {
  const QStringList before = HeldValues("Take out the trash");
  MultiChoreEditScreen* editor = Open(Group("Take out the trash"));
  editor->OnAssigneesChosen({Key("Maya"), Key("Leo"), Key("Nora")});
  EXPECT_TRUE(editor->ChangesMade());
  bool left = false;
  editor->RequestLeaveScreen([&](bool canLeave) { left = canLeave; });
  app.Settle();
  auto* question = qobject_cast<AlertScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
  ASSERT_TRUE(question);
  app.finger.Tap(question->ConfirmViewItem->AbortButton);
  app.Settle();
  // Answering No still lets the screen go: the callback gets true, and only the edits are dropped.
  EXPECT_TRUE(left);
  EXPECT_EQ(HeldValues("Take out the trash"), before);
  EXPECT_EQ(HeldChildren("Take out the trash").size(), 2);
}

TEST_F(ChoreEditorScreen, RewardFieldFocusedAndLeftChangesNothing) {
  MultiChoreEditScreen* editor = Open(Group("Wash the car"));
  ASSERT_TRUE(editor);
  // A copy made before the change, so the second child's reward can be compared with its earlier
  // value at the end.
  const std::vector<AssigneeInfo> assignees = editor->Rules().Assignees();
  ASSERT_GE(assignees.size(), 2u);
  Tap(editor->OptionsToggle);
  // Only the first child gets 7, so the rewards now differ and the overlay covers the single
  // amount field. Writing that field's amount to the whole group would wipe out the difference.
  editor->OnRewardChosen(assignees[0].allowancepk, Decimal(7));
  EXPECT_TRUE(editor->RewardVariousOverlay->isVisible());
  Tap(editor->RewardValue);
  EXPECT_FALSE(editor->RewardVariousOverlay->isVisible());
  ASSERT_TRUE(qobject_cast<AmountField*>(editor->RewardValue)) << "a money field, with the currency beside it";
  EXPECT_EQ(editor->RewardValue->property("symbol").toString(), "$");
  // Tapping elsewhere takes the focus from the reward field, and the second tap undoes what the
  // first did to the pause switch.
  Tap(editor->PauseChore);
  Tap(editor->PauseChore);
  EXPECT_EQ(editor->Rules().Assignees()[0].rewardDV, Decimal(7));
  EXPECT_EQ(editor->Rules().Assignees()[1].rewardDV, assignees[1].rewardDV);
  EXPECT_TRUE(editor->RewardVariousOverlay->isVisible());
}

TEST_F(ChoreEditorScreen, PreviewDrawsOnlyTheLatestAnswerAndFollowsTheFirstWeekday) {
  MultiChoreEditScreen* editor = Open(Group("Take out the trash"));
  ASSERT_TRUE(editor);
  Tap(editor->ScheduleToggle);
  app.Settle();
  QuickSchedulePanel* preview = editor->SchedulePanel;
  EXPECT_GT(preview->ShownBars(), 0);
  EXPECT_EQ(preview->Initials().size(), 2u);
  EXPECT_EQ(preview->Headers().size(), 60u);
  EXPECT_FALSE(preview->messageText->isVisible());

  // A failure of a request that a newer one replaced draws nothing.
  const int sequence = editor->QuickScheduleSequence();
  editor->OnQuickScheduleAnswer(sequence - 1, std::nullopt, true);
  EXPECT_GT(preview->ShownBars(), 0);
  editor->OnQuickScheduleAnswer(sequence, std::nullopt, true);
  EXPECT_TRUE(preview->messageText->isVisible());

  // The fourth option is Wednesday: the rows now start there and keep the weekdays' own numbers.
  editor->FirstWeekdaySelect->SetValue(3);
  EXPECT_EQ(editor->QuickScheduleSequence(), sequence + 1);
  EXPECT_EQ(editor->DaysOfWeek()[0]->Weekday(), 2);
  EXPECT_EQ(editor->DaysOfWeek()[0]->text->Text(), ProfileLocale::AbbreviatedWeekDayNames()[3]);
  app.Settle();
  EXPECT_GT(preview->ShownBars(), 0);
  EXPECT_TRUE(editor->ChangesMade());

  // A weekly group without a weekday asks nothing and says why.
  for (DayOfWeekToggle* row : editor->DaysOfWeek())
    if (row->toggle->IsOn()) row->toggle->SetIsOn(false);
  EXPECT_EQ(editor->QuickScheduleSequence(), sequence + 1);
  EXPECT_EQ(preview->messageText->Text(), Tr("NEW_CHORE_SCREEN_SCHEDULE_MSG_NEED_WEEKDAYS"));
}

TEST_F(ChoreEditorScreen, DraggedTurnOrderWaitsForSave) {
  const QStringList order = HeldChildren("Set the dinner table");
  MultiChoreEditScreen* editor = Open(Group("Set the dinner table"));
  Tap(editor->AssigneesToggle);
  // A row dropped where it was lifted changes nothing.
  Drag(editor, 1, 0.2);
  EXPECT_FALSE(editor->ChangesMade());
  // The third row goes up a little over two places and lands on top, so the first two each move
  // down one: old places 0, 1, 2 now read 2, 0, 1.
  Drag(editor, 2, -2.2);
  EXPECT_EQ(Rows(editor), (QStringList{order[2], order[0], order[1]}));
  EXPECT_TRUE(editor->ChangesMade());
  EXPECT_EQ(HeldChildren("Set the dinner table"), order);
  Tap(editor->Save);
  EXPECT_EQ(HeldChildren("Set the dinner table"), (QStringList{order[2], order[0], order[1]}));
}

TEST_F(ChoreEditorScreen, UntouchedGroupLeavesWithoutAskingAndHelpFollowsTheOpenSection) {
  MultiChoreEditScreen* editor = Open(Group("Practice piano"));
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->Name->Text(), "Practice piano");
  // Asks the editor again at each call, so the same lambda gives the help for whichever section is
  // open at that moment.
  const auto names = [&] {
    QStringList texts;
    for (const HelpInfo& info : editor->GetHelpInfos()) texts << info.text;
    return texts;
  };
  EXPECT_EQ(names().first(), Tr("NEW_CHORE_SCREEN_HELP_DELETE"));
  EXPECT_TRUE(names().contains(Tr("NEW_CHORE_SCREEN_HELP_THEME_SELECT")));
  Tap(editor->ScheduleToggle);
  EXPECT_TRUE(names().contains(Tr("NEW_CHORE_SCREEN_HELP_WEEK_DAYS")));
  EXPECT_FALSE(names().contains(Tr("NEW_CHORE_SCREEN_HELP_MONTH_DAYS")));
  EXPECT_FALSE(names().contains(Tr("NEW_CHORE_SCREEN_HELP_THEME_SELECT")));

  EXPECT_FALSE(editor->ChangesMade());
  bool left = false;
  editor->RequestLeaveScreen([&](bool canLeave) { left = canLeave; });
  // Checked without settling: with no edits the callback runs during the call itself, with no
  // question in between.
  EXPECT_TRUE(left);
}

TEST_F(ChoreEditorScreen, DeleteAsksAndTakesTheGroupFromEveryChild) {
  MultiChoreEditScreen* editor = Open(Group("Take out the trash"));
  Tap(editor->Delete);
  auto* question = qobject_cast<AlertScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
  ASSERT_TRUE(question);
  app.finger.Tap(question->ConfirmViewItem->ConfirmButton);
  app.Settle();
  EXPECT_TRUE(Held("Take out the trash").empty());
  EXPECT_FALSE(Editor());
}

TEST_F(ChoreEditorScreen, ChangesWaitForTheParentalPasscodeOnceLocked) {
  MultiChoreEditScreen* editor = Open(Group("Take out the trash"));
  TypeInto(editor->Name, "Take out the bins");
  // Locked only after the typing, so the editor holds an edit made while unlocked and the passcode
  // is asked for at the moment of saving.
  ProfileManager::Instance().Lock();
  Tap(editor->Save);
  EXPECT_TRUE(qobject_cast<PasscodeScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel()));
  EXPECT_TRUE(Held("Take out the bins").empty());
  EXPECT_TRUE(Editor());
  app.finger.Tap("Cancel");
  app.Settle();

  // Leaving with the edit and answering Yes to the save question asks too.
  bool left = false;
  editor->RequestLeaveScreen([&left](bool can) { left = can; });
  app.Settle();
  auto* question = qobject_cast<AlertScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
  ASSERT_TRUE(question);
  app.finger.Tap(question->ConfirmViewItem->ConfirmButton);
  app.Settle();
  EXPECT_TRUE(qobject_cast<PasscodeScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel()));
  EXPECT_TRUE(Held("Take out the bins").empty()) << "saved without the passcode";
  for (const QChar digit : QString("1234")) {
    app.finger.Tap(QString(digit));
    app.device.Advance(1);
  }
  app.Settle();
  // The right passcode lets the waiting save go through and then completes the leaving that had
  // asked for it, so both the stored name and the callback are checked.
  EXPECT_FALSE(Held("Take out the bins").empty());
  EXPECT_TRUE(left);
}

// The stored picture is slow to come; the one picked meanwhile is what the editor goes on showing.
TEST_F(ChoreEditorScreen, AStoredPictureThatComesLateGivesWayToTheOnePicked) {
  MultiChoreEditScreen* editor = Open(Group("Take out the trash"));
  // This first round only gives the group a stored picture, so that the second editor has one to
  // fetch.
  editor->OnPictureChosen(SamplePhoto("themes/theme_bedroom_mess.svg", {400, 400}));
  Tap(editor->Save);
  ASSERT_FALSE(Held("Take out the trash").empty());
  const QString stored = Held("Take out the trash").front()["image"].toString();
  ASSERT_FALSE(stored.isEmpty());
  // Set before the editor is opened again, because opening it sends the request that has to be
  // held. Only the path is given, without the host.
  app.service.FailNext(QUrl(stored).path(), devserver::Fault::Stall);

  editor = Open(Group("Take out the trash"));
  ASSERT_TRUE(editor);
  editor->OnPictureChosen(SamplePhoto("themes/theme_bedroom_clean.svg", {300, 200}));
  const QImage picked = editor->Picture->Image();
  ASSERT_FALSE(picked.isNull());
  // The request may still be on its way to the service; it has to be held there before it is let go.
  ASSERT_TRUE(app.device.WaitUntil([this] { return app.service.StalledCount() == 1; }));
  // The stored picture arrives only now, after the pick, which is the order in which it could
  // replace the picked one.
  app.service.ReleaseStalled();
  app.Settle();
  EXPECT_EQ(editor->Picture->Image(), picked);
  EXPECT_TRUE(editor->ChangesMade()) << "the pick is an edit";
}

TEST(QuickScheduleGeometry, BarsAndHeadersStandWhereTheRowsAndDaysAre) {
  // Rows 50 high and three children: the second child's chore on day 2, one more day long.
  EXPECT_EQ(QuickScheduleGeometry::BarUp(2, 1, 1, 3, 50), QRectF(182.5, 60, 105, 30));
  EXPECT_EQ(QuickScheduleGeometry::HeaderCentreX(2, 50), 197.5);
  EXPECT_FALSE(QuickScheduleGeometry::ShowsMonth(0, 28));
  EXPECT_TRUE(QuickScheduleGeometry::ShowsMonth(0, 25));
  EXPECT_TRUE(QuickScheduleGeometry::ShowsMonth(5, 1));

  QCSSchedule schedule;
  schedule.days = 60;
  schedule.assignees = {4, 5, 6};
  schedule.schedule = {{2, {{1, 1}}}, {59, {{0, 3}}}};
  const auto geometry = QuickScheduleGeometry::Of(schedule, 50);
  ASSERT_EQ(geometry.bars.size(), 2u);
  // Flipped to the items' y, the bar sits in the middle of the second row, under three rows of headers.
  EXPECT_EQ(geometry.bars[0], QRectF(182.5, 310 - 60 - 30, 105, 30));
  EXPECT_EQ(geometry.rowsTop, 160);
  // A span past the last day adds the columns it needs.
  EXPECT_EQ(geometry.columns, 63);

  // Rows 60 high and two children, chores on day 0 and day 7: as wide as the margin and the last bar's right edge.
  schedule.assignees = {4, 5};
  schedule.schedule = {{0, {{0, 1}}}, {7, {{1, 2}}}};
  EXPECT_EQ(QuickScheduleGeometry::Of(schedule, 60).contentSize, QSizeF(900, 315));
}

}  // namespace
}  // namespace kelvo
