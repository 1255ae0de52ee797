/*
 * Drives the whole chore chart screen through the running app, with taps, keys and a service that
 * answers in the test. The fixture opens the chart for an unlocked parent, and its helpers look up
 * the current screen, alert, rows and names afresh, because a rebuild can replace or move what a
 * pointer referred to. Many tests change the manager's children in place, emit one of its signals
 * and let time pass, since the chart rebuilds in a later frame and not inside the signal. They
 * then compare what the chart shows with the manager, the service or positions worked out from the
 * column width.
 */
#include <gmock/gmock.h>

#include <QJsonArray>
#include <set>

#include "controls/canvas_utility.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/model_delegate.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "robot/pictures/image_screen.h"
#include "screens/chores/chore_chart_screen.h"
#include "screens/framework/alert_screen.h"
#include "screens/framework/help_ghost_pixels.h"
#include "screens/framework/help_ghost_view.h"
#include "screens/framework/help_screen.h"
#include "support/fake_camera_and_gallery.h"
#include "support/running_app.h"
#include "support/scripted_server.h"

namespace kelvo {
namespace {

// The sample family's chart, opened from the home tab by a parent who has opened the lock.
struct ChoreChart : testing::Test {
  void SetUp() override { Open(0); }
  // The grouping is stored before the app starts, so that the chart finds it when it opens; 0
  // groups by chore and 1 by child. The lock is opened before the tap, as the chart's changes
  // would otherwise ask for the passcode.
  void Open(int grouping) {
    LocalDataKeeper::Instance().SetChoreChartGroupByOption(grouping);
    app.Start();
    Profile().chorephotos = ChorePhotoType::NONE;
    ProfileManager::Instance().Unlock(QString("1234"));
    app.finger.Tap("Chore chart");
    app.Settle();
    // A failure here leaves Open alone, but as it happens during SetUp, GoogleTest then skips the
    // test's body, which may therefore use Screen() without checking it first.
    ASSERT_TRUE(Screen());
  }
  // Null whenever another panel is on top, which the tests also use to see that the chart was
  // left.
  ChoreChartScreen* Screen() const {
    return qobject_cast<ChoreChartScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  UserProfile& Profile() const { return *ProfileManager::Instance().CurrentUser(); }
  AlertScreen* Alert() const { return qobject_cast<AlertScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel()); }
  QStringList Names() const {
    QStringList names;
    for (const auto& row : Screen()->GroupInfos()) names << row->Name();
    return names;
  }
  // Gives -1 for a name that isn't there and the first match for a name that occurs twice, as
  // after a duplicate.
  int IndexOf(const QString& name) const { return static_cast<int>(Names().indexOf(name)); }
  // The row view of a chore group, scrolled into sight.
  ChoreChartChoreItem* Row(const QString& name) {
    // The index is looked up on each call because rebuilds reorder the rows. The list makes views
    // for what is in sight, so the row has to be scrolled to and given a moment before its view
    // can be asked for. Fetch the row again after a rebuild or a scroll instead of keeping an old
    // pointer.
    const int index = IndexOf(name);
    if (index < 0) return nullptr;
    Screen()->ChoresScroll->SetScrollToIndex(index);
    app.device.Advance(0.2);
    return qobject_cast<ChoreChartChoreItem*>(Screen()->ChoresScroll->GetViewItemForIndex(index));
  }
  // Counts in the chart's own occurrences and not in the manager's events, so a tick that the
  // chart drops while the manager reloads shows up as a lower number.
  int DoneOccurrences() const {
    int done = 0;
    for (const auto& [group, children] : *Screen()->Occurrences()) {
      for (const auto& [child, days] : children) {
        for (const auto& [day, occurrence] : days) done += occurrence->Done ? 1 : 0;
      }
    }
    return done;
  }
  // Gives the cat's group the photo at `address`, as a refresh from the service would.
  void GiveTheCatAPhoto(const QString& address) {
    // The photo belongs to the group, so the assignment of each child who has the chore gets it.
    // One signal with the first child's key is enough to have the chart look at all children
    // again. Callers must advance the clock before they look at the row.
    for (const AllowancePtr& child : AllowancesManager::Instance().Allowances()) {
      for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments) {
        if (assignment->chorename == "Feed the cat") assignment->image = address;
      }
    }
    emit AllowancesManager::Instance().AssignmentsRefreshed(AllowancesManager::Instance().AllowancePKs().front());
  }
  static QByteArray CatPng() {
    QImage cat(64, 64, QImage::Format_RGB32);
    cat.fill(Qt::red);
    return PngBytes(cat);
  }
  // Settles before the tap, so that the question has finished opening, but not after it. The
  // caller decides whether to settle or to step through the frames that follow.
  void Answer(const QString& button) {
    app.Settle();
    ASSERT_TRUE(Alert());
    app.finger.Tap(button);
  }

  RunningApp app;
};

// Rows are sorted by name, and the header, bracket, shades and month's name are checked against
// positions computed from the first date, the column width and the scroll offset.
TEST_F(ChoreChart, OpensWithEveryGroupByNameAndTheWeekBracketedInView) {
  ChoreChartScreen& chart = *Screen();
  QStringList sorted = Names();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(Names(), sorted);
  EXPECT_TRUE(Names().contains("Wash the car"));
  EXPECT_EQ(chart.GroupInfos().front()->Index(), 0);
  EXPECT_TRUE(chart.ChoresScroll->isVisible());
  EXPECT_FALSE(chart.ChildrenScroll->isVisible());
  EXPECT_FALSE(chart.NoChoresMessage->isVisible());

  const TQDate today = FamilyToday();
  EXPECT_LE(chart.FirstDate(), today - 7);
  EXPECT_GE(chart.LastDate(), today + 7);
  // Both the first and the last date have a column, hence the one added to their difference.
  EXPECT_EQ(chart.HeaderScroll->ColumnCount(), chart.LastDate() - chart.FirstDate() + 1);
  EXPECT_DOUBLE_EQ(chart.HeaderScroll->Content()->width(), chart.HeaderScroll->ColumnCount() * chart.ColumnWidth());

  // Payday is Saturday: the bracket runs from the last one to the Friday after.
  const ChoreChartPeriod& period = chart.Period();
  // The offset that starts the period counts from Monday as 0. The right end is a day of the
  // period too, so a difference of 6 makes a bracket of 7 columns.
  ASSERT_TRUE(period.left && period.right);
  EXPECT_EQ(period.left->WireWeekday(), Profile().allowanceoffset);
  EXPECT_EQ(*period.right - *period.left, 6);
  EXPECT_LE(*period.left, today);
  EXPECT_GE(*period.right, today);
  ASSERT_TRUE(chart.Bracket());
  EXPECT_DOUBLE_EQ(chart.Bracket()->width(), 7 * chart.ColumnWidth());
  // Content moves left as the header scrolls, so its x is the scroll distance with the sign
  // turned.
  const double scrolled = -chart.HeaderScroll->Content()->x();
  const double viewport = chart.HeaderScroll->Viewport()->width();
  const double todayX = chart.ColumnWidth() * (today - chart.FirstDate());
  EXPECT_GE(todayX, scrolled);
  EXPECT_LE(todayX + chart.ColumnWidth(), scrolled + viewport) << "today is in view";
  // The bracket stands in the viewport and not in the scrolled content, so the scroll distance is
  // taken off its column. Half a unit is allowed for rounding.
  EXPECT_NEAR(chart.Bracket()->x(), chart.ColumnWidth() * (*period.left - chart.FirstDate()) - scrolled, 0.5);

  auto* todayCell = qobject_cast<ChoreChartDayHeaderItem*>(chart.HeaderScroll->ColumnView(today - chart.FirstDate()));
  ASSERT_TRUE(todayCell);
  EXPECT_DOUBLE_EQ(todayCell->x(), todayX);
  EXPECT_EQ(todayCell->ShadeColor(), QColor(90, 195, 185));
  EXPECT_EQ(todayCell->TextColor(), QColor(Qt::white));
  EXPECT_EQ(todayCell->WeekDay->Text().size(), 1);
  EXPECT_EQ(todayCell->Day->Text(), QString::number(today.Day()));

  // Behind the boxes, today and every second day from it are shaded.
  ChoreChartChoreItem* row = Row("Make your bed");
  ASSERT_TRUE(row);
  ASSERT_FALSE(row->Shades().empty());
  // A shade's column comes from its x, and its distance from today must be even: 0 is today's
  // solid colour, 2 or 4 days either way the see-through one. Counting from today keeps the
  // pattern in place when the chart's first date moves.
  for (const ChoreChartShade* shade : row->Shades()) {
    const int distance =
        std::abs(static_cast<int>(std::lround(shade->x() / chart.ColumnWidth())) - (today - chart.FirstDate()));
    EXPECT_EQ(distance % 2, 0);
    EXPECT_EQ(shade->Color(), distance == 0 ? QColor(90, 195, 185) : QColor(0, 129, 129, 38));
  }

  // The name of the month at the left edge keeps to it while its days show, and stays behind at the 26th.
  const TQDate left = chart.FirstDate() + static_cast<int>(std::floor(scrolled / chart.ColumnWidth()));
  // Goes back to the 1st of the month at the left edge, or to the chart's first day if that is
  // later. From 10 March it goes back nine days, to the 1st.
  const TQDate begins = std::max(chart.FirstDate(), left - (left.Day() - 1));
  const double from = chart.ColumnWidth() * (begins - chart.FirstDate());
  // The name follows the left edge between two limits: the column where its month begins and that
  // of the 26th. A month shown from its 1st lets the name slide 25 columns; a chart that begins on
  // the 5th leaves it 21.
  const double nameX = std::min(std::max(scrolled, from), from + chart.ColumnWidth() * (26 - begins.Day()));
  int names = 0;
  for (BaseScrollItem* view : chart.HeaderScroll->Items()) {
    auto* day = qobject_cast<ChoreChartDayHeaderItem*>(view);
    // Views out of sight may still carry a month's text, so they are passed over before the names
    // are counted.
    if (!day->InSight() || day->Month->Text() != begins.MonthName()) continue;
    ++names;
    EXPECT_NEAR(day->x() + day->MonthShift(), nameX, 0.5);
  }
  EXPECT_EQ(names, 1);
}

// Checks the header after opening and after a scroll to its start, then scrolls so that a box's
// first day lies outside the view while later days remain in it.
TEST_F(ChoreChart, OnlyTheDaysInSightAreDrawnAndABoxThatReachesIntoSightShows) {
  ChoreChartScreen& chart = *Screen();
  // Every day in sight is drawn with its number in its place; a day out of sight is drawn only for a month's name,
  // which slides along.
  const auto expectDrawnInSight = [&chart](const char* when) {
    const double left = -chart.HeaderScroll->Content()->x();
    const double right = left + chart.HeaderScroll->Viewport()->width();
    const double column = chart.ColumnWidth();
    for (int index = 0; index < chart.HeaderScroll->ColumnCount(); ++index) {
      // A column that merely touches an edge is not in sight. If columns were 50 wide and the left
      // edge stood at 100, day 1 would end there and be skipped, and day 2 would be the first one
      // checked.
      if ((index + 1) * column <= left || index * column >= right) continue;
      auto* day = qobject_cast<ChoreChartDayHeaderItem*>(chart.HeaderScroll->ColumnView(index));
      ASSERT_TRUE(day) << when << ", day " << index;
      EXPECT_TRUE(day->InSight()) << when << ", day " << index;
      EXPECT_DOUBLE_EQ(day->x(), index * column) << when << ", day " << index;
      EXPECT_EQ(day->Day->Text(), QString::number((chart.FirstDate() + index).Day())) << when << ", day " << index;
    }
    for (BaseScrollItem* view : chart.HeaderScroll->Items()) {
      auto* day = qobject_cast<ChoreChartDayHeaderItem*>(view);
      ASSERT_TRUE(day);
      // Works the other way round from the loop above: it takes the views that exist and asks
      // whether they ought to show, so a leftover view that is still drawn fails here.
      const bool inSight = view->x() + view->width() > left && view->x() < right;
      EXPECT_EQ(day->InSight(), inSight || day->HasMonth()) << when << ", day at " << view->x();
    }
  };
  expectDrawnInSight("opened");
  chart.HeaderScroll->ShowColumn(0, false);
  app.Settle();
  expectDrawnInSight("scrolled to the first day");

  // A box over several days shows while any of its days is in sight, the first of them out of sight or not.
  ChoreChartChoreItem* row = Row("Empty the dishwasher");
  ASSERT_TRUE(row);
  // Goes a week back first, because the row holds cells for the days around the view, and a box of
  // several days has to be among them to be found.
  chart.HeaderScroll->ShowColumn(FamilyToday() - 7 - chart.FirstDate(), false);
  app.Settle();
  // The line, the day it is kept under, and the column of its first day.
  std::optional<std::tuple<int, TQDate, int>> wide;
  // A box for one day is narrower than its column, so more than one and a half columns means
  // several days. The box starts a margin inside its column, and rounding down gives the column of
  // its first day. If several boxes qualify, the last one found is used.
  for (const auto& [line, cells] : row->Cells()) {
    for (const auto& [day, cell] : cells) {
      const int first = static_cast<int>(std::floor(cell->x() / chart.ColumnWidth()));
      if (cell && cell->width() > 1.5 * chart.ColumnWidth() && first > 0) wide = {line, day, first};
    }
  }
  ASSERT_TRUE(wide) << "the dishwasher waits for days";
  const auto [line, day, first] = *wide;
  chart.HeaderScroll->ShowColumn(first + 1, false);
  app.Settle();
  // The header can't scroll past its end. If it stopped short, the first day would still be in
  // sight and the check below would prove nothing.
  ASSERT_GT(-chart.HeaderScroll->Content()->x(), chart.ColumnWidth() * first) << "its first day is out of sight";
  const auto& cells = row->Cells().at(line);
  EXPECT_TRUE(cells.contains(day) && cells.at(day));
}

// The width moves in steps of 200 between 200 and 800. The repeated last value in both lists is a
// further tap at the limit, which must change nothing.
TEST_F(ChoreChart, TheNameColumnWidensAndNarrowsInStepsForEachGrouping) {
  ChoreChartScreen& chart = *Screen();
  EXPECT_EQ(chart.LeftSideWidth(), 200);
  for (const double expected : {400, 600, 800, 800}) {
    app.finger.Tap(chart.WidthPlus);
    EXPECT_EQ(chart.LeftSideWidth(), expected);
  }
  // The rows take the width from their frame, so the new value has to reach them as well as the
  // screen.
  EXPECT_EQ(chart.GroupInfos().front()->Frame().leftSideWidth, 800);
  for (const double expected : {600, 400, 200, 200}) {
    app.finger.Tap(chart.WidthMinus);
    EXPECT_EQ(chart.LeftSideWidth(), expected);
  }
  app.finger.Tap(chart.Options);
  // Gives the options time to open before one of them is tapped.
  app.device.Advance(1);
  app.finger.Tap(chart.GroupByChild);
  app.Settle();
  EXPECT_EQ(LocalDataKeeper::Instance().ChoreChartGroupByOption(), 1);
  EXPECT_FALSE(chart.OptionsVisible());
  // The chore grouping was just narrowed to 200, so 400 shows that the child grouping has a width
  // of its own.
  EXPECT_EQ(chart.LeftSideWidth(), 400);
  EXPECT_TRUE(chart.ChildrenScroll->isVisible());
  EXPECT_FALSE(chart.ChoresScroll->isVisible());
  app.finger.Tap(chart.WidthPlus);
  EXPECT_EQ(chart.LeftSideWidth(), 600);
  // The child grouping now stands at 600, yet the number stored for the chore grouping is still
  // the 1 that goes with 200.
  EXPECT_EQ(LocalDataKeeper::Instance().ChoreChartChoresLeftSideMult(), 1) << "each grouping keeps its own";
}

// Escape plays the back key. The first press is used up by the options and leaves the same screen
// object on top; the second one leaves the chart.
TEST_F(ChoreChart, TheBackKeyClosesTheOpenOptionsBeforeItLeavesTheChart) {
  ChoreChartScreen* chart = Screen();
  app.finger.Tap(chart->Options);
  app.Settle();
  ASSERT_TRUE(chart->OptionsVisible());
  app.finger.Key(Qt::Key_Escape);
  app.Settle();
  EXPECT_FALSE(chart->OptionsVisible());
  EXPECT_EQ(Screen(), chart);
  app.finger.Key(Qt::Key_Escape);
  app.Settle();
  EXPECT_FALSE(Screen());
}

// A duplicate's answer leaves the children without their chores until they are loaded again; the chart keeps showing
// what it had meanwhile, and then shows the copy with every tick still there.
TEST_F(ChoreChart, ADuplicateKeepsEveryTickWhileTheChoresLoadAgain) {
  ChoreChartChoreItem* row = Row("Make your bed");
  ASSERT_TRUE(row);
  const int groups = static_cast<int>(Screen()->GroupInfos().size());
  const int done = DoneOccurrences();
  // Without a tick to lose, the comparison in the loop below would hold whatever the chart did.
  ASSERT_GT(done, 0);
  app.finger.Tap(row->EditButton);
  app.device.Advance(1);
  app.finger.Tap("Duplicate");
  Answer("Yes");
  // Goes on one frame at a time instead of settling, so that the moments between the duplicate's
  // answer and the reloaded chores are looked at too. A chart that emptied itself and filled again
  // would pass a check made only at the end.
  for (int step = 0; step < 30; ++step) {
    app.device.WaitForAnswers();
    app.device.RunFrames(1);
    ASSERT_GE(DoneOccurrences(), done) << "frame " << step;
  }
  app.Settle();
  EXPECT_EQ(static_cast<int>(Screen()->GroupInfos().size()), groups + 1);
  ASSERT_EQ(Names().count("Make your bed"), 2);
  // Both groups have the same name, so the children and values are gathered for each group
  // separately. They are sorted by child, because the order of the assignments is not what is
  // compared.
  std::vector<std::vector<std::pair<int, Decimal>>> takers;
  for (const auto& group : Screen()->GroupInfos()) {
    if (group->Name() != "Make your bed") continue;
    takers.emplace_back();
    for (const ChoreAssignment& assignment : group->ChoreAssignments()) {
      takers.back().emplace_back(assignment.allowancepk, assignment.valueDV);
    }
    std::ranges::sort(takers.back(), {}, &std::pair<int, Decimal>::first);
  }
  EXPECT_EQ(takers[0].size(), 3u);
  EXPECT_EQ(takers[0], takers[1]) << "the copy goes to the same children, each with their own value";
  // The total is unchanged, so the copy brings no ticks of its own and the first group keeps all
  // of its own.
  EXPECT_EQ(DoneOccurrences(), done);
  EXPECT_TRUE(AllowancesManager::Instance().AllAssignmentsAndEventsLoaded());
}

// A rebuild while the menu is open moves the rows; the menu still acts on the group it was opened for.
TEST_F(ChoreChart, TheRowMenuDeletesTheGroupItWasOpenedForAfterTheRowsMoved) {
  ChoreChartChoreItem* row = Row("Walk the dog");
  ASSERT_TRUE(row);
  // Remembered so that the test can prove below that the row really moved.
  const int before = IndexOf("Walk the dog");
  app.finger.Tap(row->EditButton);
  app.device.Advance(1);
  // Meanwhile a chore's new name puts it first.
  const int renamed = Screen()->GroupInfos().back()->groupid() == Screen()->GroupInfos()[before]->groupid()
                          ? Screen()->GroupInfos().front()->groupid()
                          : Screen()->GroupInfos().back()->groupid();
  // The renamed group is the last row, or the first if the dog's is last, so it is a different
  // group from the one the menu is open for. The new name goes to the group's assignment under
  // each child, found by the group's key. A last row that becomes the first pushes the dog's row
  // down by one.
  for (const AllowancePtr& child : AllowancesManager::Instance().Allowances()) {
    for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments) {
      if (assignment->groupid == renamed) assignment->chorename = "Air the rooms";
    }
  }
  emit AllowancesManager::Instance().AssignmentsRefreshed(AllowancesManager::Instance().AllowancePKs().front());
  app.device.Advance(0.1);
  // Had the row stayed where it was, a menu that remembered an index and not a group would pass
  // too.
  ASSERT_NE(IndexOf("Walk the dog"), before);
  app.finger.Tap("Delete");
  app.Settle();
  ASSERT_TRUE(Alert());
  // The question already has to name the right chore, before anything is deleted.
  EXPECT_THAT(app.finger.Texts(Alert()).join('|').toStdString(), testing::HasSubstr("Walk the dog"));
  app.finger.Tap("Yes");
  app.Settle();
  EXPECT_FALSE(Names().contains("Walk the dog"));
  EXPECT_EQ(static_cast<int>(Screen()->GroupInfos().size()), static_cast<int>(Names().size()));
  for (const AllowancePtr& child : AllowancesManager::Instance().Allowances()) {
    for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments) {
      EXPECT_NE(assignment->chorename, "Walk the dog") << "the service still has it";
    }
  }
  EXPECT_EQ(Names().size(), static_cast<qsizetype>(Screen()->GroupInfos().size()));
}

// The question names a group; when another device takes that group away before the parent answers, neither a copy
// nor a deletion sends anything, and nothing is said to have failed.
TEST_F(ChoreChart, AGroupTakenAwayWhileTheQuestionIsOpenIsNeitherCopiedNorDeleted) {
  // Asks the service directly, so the answer doesn't depend on what the app has loaded. The result
  // is a copy, which lets the loop below delete assignments while it walks through them.
  const auto held = [this](const QString& chore) {
    QJsonArray found;
    for (const QJsonValue value : app.service.Do("/getallchoreassignments")["choreassignments"].toArray())
      if (value["chorename"].toString() == chore) found.append(value);
    return found;
  };
  for (const auto& [chore, choice] :
       {std::pair{"Walk the dog", "Duplicate"}, std::pair{"Water the garden", "Delete"}}) {
    SCOPED_TRACE(choice);
    // Counted anew in each turn, as the turn before has taken a group away.
    const int groups = static_cast<int>(Screen()->GroupInfos().size());
    app.finger.Tap(Row(chore)->EditButton);
    app.device.Advance(1);
    app.finger.Tap(choice);
    app.Settle();
    ASSERT_TRUE(Alert());
    // Plays the other device: the deletions go straight to the service while the question is open.
    // The service holds one assignment per child, so each needs its own request.
    for (const QJsonValue value : held(chore)) {
      app.service.Do("/deletechoreassignment", {{"allowancepk", QString::number(value["allowancepk"].toInt())},
                                                {"choreassignmentpk", QString::number(value["pk"].toInt())}});
    }
    Answer("Yes");
    app.Settle();
    EXPECT_FALSE(Alert()) << "nothing went wrong to tell of";
    // A copy would carry the same chore name, so an empty answer rules out a duplicate as well as
    // a leftover.
    EXPECT_TRUE(held(chore).isEmpty());
    EXPECT_FALSE(Names().contains(chore));
    // Exactly one group fewer: the chart has noticed the other device's deletion and dropped
    // nothing else.
    EXPECT_EQ(static_cast<int>(Screen()->GroupInfos().size()), groups - 1);
  }
}

// The lock may close while the question is open; the answer then waits for the passcode.
TEST_F(ChoreChart, AYesAfterTheLockClosedAsksForThePasscodeBeforeAnythingIsDeleted) {
  app.finger.Tap(Row("Feed the cat")->EditButton);
  app.device.Advance(1);
  app.finger.Tap("Delete");
  app.Settle();
  ASSERT_TRUE(Alert());
  // Closed after the question was asked, so the check made when the menu was used no longer counts
  // and the lock has to be looked at again on Yes.
  ProfileManager::Instance().Lock();
  Answer("Yes");
  app.Settle();
  EXPECT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  app.finger.Tap("Cancel");
  app.Settle();
  EXPECT_TRUE(Names().contains("Feed the cat"));
  // Looks at the service as well, since a chart that still shows the chore doesn't prove that no
  // deletion was sent.
  bool held = false;
  for (const QJsonValue value : app.service.Do("/getallchoreassignments")["choreassignments"].toArray())
    held = held || value["chorename"].toString() == "Feed the cat";
  EXPECT_TRUE(held);
}

// Adding, editing, duplicating and deleting are a parent's: once the lock is closed again, each asks for the passcode.
TEST_F(ChoreChart, ItsChangesAskForThePasscodeOnceLocked) {
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  // Builds an action for later: the row is looked up when the action runs, not when the table is
  // made, because each turn leaves and returns to the chart.
  const auto fromMenu = [this](const char* choice) {
    return [this, choice] {
      app.finger.Tap(Row("Feed the cat")->EditButton);
      app.device.Advance(1);
      app.finger.Tap(choice);
    };
  };
  const std::vector<Case> cases = {
      {"add", [this] { app.finger.Tap(Screen()->Add); }},
      {"edit", fromMenu("Edit")},
      {"duplicate", fromMenu("Duplicate")},
      {"delete", fromMenu("Delete")},
  };
  for (const Case& c : cases) {
    // Locked at the start of each turn, so that no case depends on how the one before it ended.
    ProfileManager::Instance().Lock();
    c.act();
    app.Settle();
    EXPECT_EQ(app.Top(), PanelScreens::PasscodeEntry) << c.what;
    app.finger.Tap("Cancel");
    app.Settle();
    // Screen() is null if Cancel led elsewhere; Unknown then makes the comparison fail with the
    // case's name instead of crashing.
    EXPECT_EQ(Screen() ? Screen()->ScreenType() : PanelScreens::Unknown, PanelScreens::ChoreChart) << c.what;
  }
  // The counterpart: with the lock open, the same tap on Add reaches the editor, so it was the
  // lock that held it back.
  ProfileManager::Instance().Unlock(QString("1234"));
  app.finger.Tap(Screen()->Add);
  app.Settle();
  EXPECT_NE(app.Top(), PanelScreens::PasscodeEntry);
  const auto* editor = BaseScreen::FromTransform(app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->ScreenType(), PanelScreens::MultiChoreEdit);
}

// Grouped by children, a rebuild leaves a child's unchanged row alone, and a row built anew lines its boxes up with the
// days of the header.
TEST_F(ChoreChart, ChildRowsStayUnlessTheyChangeAndTheirBoxesKeepToTheDays) {
  ChoreChartScreen& chart = *Screen();
  app.finger.Tap(chart.Options);
  app.device.Advance(1);
  app.finger.Tap(chart.GroupByChild);
  app.Settle();
  ASSERT_TRUE(chart.ChildrenScroll->isVisible());
  auto* row = qobject_cast<ChoreChartChildItem*>(chart.ChildrenScroll->GetViewItemForIndex(0));
  ASSERT_TRUE(row);
  // Holding this pointer keeps the old data alive, so new data can't come to lie at the same
  // address and the comparisons below really tell whether the row was filled again.
  const RowDataPtr shown = row->Data();
  const int rebuilds = chart.Rebuilds();
  emit ProfileManager::Instance().RefreshedProfile();
  // Both signals go out before the clock advances. The chart gathers them and rebuilds once.
  emit AllowancesManager::Instance().EventsUpdated(row->Info()->allowance()->allowancepk);
  app.device.Advance(0.1);
  EXPECT_EQ(chart.Rebuilds(), rebuilds + 1) << "two events of one frame make one rebuild";
  EXPECT_EQ(row->Data(), shown) << "an unchanged child is not filled again";

  // The manager renumbers a child's chores in place: the row shows them in their new order.
  const AllowancePtr child = AllowancesManager::Instance().GetAllowance(row->Info()->allowance()->allowancepk);
  ASSERT_GE(child->ChoreAssignments.size(), 2u);
  // Numbers the chores backwards: three of them would get 2, 1 and 0. The last in the manager's
  // list therefore has to come first in the row, while the list itself stays as it was.
  int order = static_cast<int>(child->ChoreAssignments.size());
  for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments) assignment->order = --order;
  emit AllowancesManager::Instance().AssignmentsRefreshed(child->allowancepk);
  app.device.Advance(0.1);
  row = qobject_cast<ChoreChartChildItem*>(chart.ChildrenScroll->GetViewItemForIndex(0));
  ASSERT_TRUE(row && row->Info());
  ASSERT_NE(row->Data(), shown);
  EXPECT_EQ(row->Info()->ChoreAssignments().front()->chorename, child->ChoreAssignments.back()->chorename);

  // A stored chore of three months ago puts the first day back: the same child, other days.
  auto old = std::make_shared<ChoreEvent>(*child->ChoreEvents.front());
  // The old event is a changed copy, so the stored one it came from keeps its day and its tick. It
  // is not done and has a key of its own.
  old->pk = 999999;
  old->date = old->enddate = (FamilyToday() - 90).ToIsoDateString();
  old->donedate.clear();
  old->done = 0;
  child->ChoreEvents.push_back(old);
  emit AllowancesManager::Instance().EventsUpdated(child->allowancepk);
  app.device.Advance(0.1);
  // The first date moves to the old chore's day, which changes the column of all the days after
  // it; today is now column 90. Boxes placed by the former first date would stand in the wrong
  // columns.
  ASSERT_EQ(chart.FirstDate(), FamilyToday() - 90);
  row = qobject_cast<ChoreChartChildItem*>(chart.ChildrenScroll->GetViewItemForIndex(0));
  ASSERT_TRUE(row);
  // Brings the days around today into sight, as the header would otherwise show days that may have
  // no boxes to measure.
  chart.HeaderScroll->ShowColumn(FamilyToday() - 2 - chart.FirstDate(), false);
  app.device.Advance(0.1);
  int checked = 0;
  for (const auto& [group, cells] : row->Cells()) {
    for (const auto& [day, cell] : cells) {
      const TQDate start = *TQDate::FromIsoDateString(cell->Data()->Date);
      // A box is placed by the first day of its occurrence and not by the key it is kept under,
      // which can be a later day.
      EXPECT_NEAR(cell->x(), chart.ColumnWidth() * (start - chart.FirstDate()) + chart.CheckBoxMargin(), 0.5);
      ++checked;
    }
  }
  // Guards against a row without cells, for which the loop would have checked nothing.
  EXPECT_GT(checked, 0);
  // The row's strip has to be scrolled as far as the header, or boxes in the right columns would
  // still show under the wrong days.
  EXPECT_NEAR(row->StripOffset(), chart.HeaderScroll->Content()->x(), 0.5);
}

// Grouped by children, a child with more chores than the window holds has names and boxes only on the lines that
// cross the window; a scroll down gives the lines it brings into sight theirs and takes back those of the lines it
// moves out, and a row drawn again keeps its lines.
TEST_F(ChoreChart, AChildsLongRowNamesAndDrawsOnlyTheLinesInSight) {
  constexpr int kChores = 40;
  const AllowancePtr child = AllowancesManager::Instance().Allowances().front();
  // The child's own chores are replaced in place, so the row holds exactly the forty made below.
  child->ChoreAssignments.clear();
  child->ChoreEvents.clear();
  const TQDate today = FamilyToday();
  for (int chore = 0; chore < kChores; ++chore) {
    auto assignment = std::make_shared<ChoreAssignment>();
    // The keys are spread so that none meet: the assignments take 5000 to 5039, and the events of
    // chore 0 take 6001 to 6003, those of chore 1 6011 to 6013, and so on.
    assignment->pk = 5000 + chore;
    assignment->allowancepk = child->allowancepk;
    assignment->groupid = 5000 + chore;
    assignment->order = chore;
    assignment->chorename = "Chore " + QString::number(chore);
    assignment->choretype = ChoreTypes::Required;
    assignment->repeattype = ChoreScheduleRepeatType::RepeatsDaily;
    assignment->repeatperiod = 1;
    // Three events on the three days before today give each line a known least number of boxes,
    // which the count further down relies on.
    for (int back = 1; back <= 3; ++back) {
      auto done = std::make_shared<ChoreEvent>();
      done->pk = 6000 + chore * 10 + back;
      done->allowancepk = child->allowancepk;
      done->choreassignmentpk = assignment->pk;
      done->groupid = assignment->groupid;
      done->chorename = assignment->chorename;
      done->choretype = ChoreTypes::Required;
      done->date = done->enddate = (today - back).ToIsoDateString();
      child->ChoreEvents.push_back(done);
    }
    child->ChoreAssignments.push_back(assignment);
  }
  child->chorecount = kChores;
  emit AllowancesManager::Instance().AssignmentsRefreshed(child->allowancepk);
  ChoreChartScreen& chart = *Screen();
  app.finger.Tap(chart.Options);
  app.device.Advance(1);
  app.finger.Tap(chart.GroupByChild);
  app.Settle();
  // Puts the day four days back at the left edge, so that the three days with events follow it in
  // view.
  chart.HeaderScroll->ShowColumn(today - 4 - chart.FirstDate(), false);
  app.Settle();

  ChoreChartChildItem* row = nullptr;
  // Finds the row by its child, since the position of a child's row in the list is not assumed.
  for (BaseScrollItem* view : chart.ChildrenScroll->ShownViews()) {
    auto* shown = qobject_cast<ChoreChartChildItem*>(view);
    if (shown && shown->Info()->allowance() == child) row = shown;
  }
  ASSERT_TRUE(row);
  ASSERT_EQ(row->Info()->ChoreAssignments().size(), static_cast<size_t>(kChores));
  const double line = chart.RowHeight();
  const auto expectLinesInSight = [&](const char* when) {
    // The lines that cross the list's window, worked out from where the row stands in it.
    const QRectF window = chart.ChildrenScroll->mapRectToItem(row->NamesParent, chart.ChildrenScroll->boundingRect());
    const int first = std::max(0, static_cast<int>(std::floor(window.top() / line)));
    const int end = std::min(kChores, static_cast<int>(std::ceil(window.bottom() / line)));
    ASSERT_LT(first, end) << when;
    EXPECT_EQ(row->LinesInSight(), std::make_pair(first, end)) << when;
    std::vector<ChoreChartLineName*> names = row->Names();
    ASSERT_EQ(static_cast<int>(names.size()), end - first) << when;
    // The names come in no promised order, so they are sorted by height; the one at index - first
    // then belongs to line index.
    std::ranges::sort(names, {}, [](const ChoreChartLineName* name) { return name->y(); });
    std::set<int> keys;
    for (int index = first; index < end; ++index) {
      const ChoreAssignmentPtr& chore = row->Info()->ChoreAssignments()[index];
      EXPECT_DOUBLE_EQ(names[index - first]->y(), index * line) << when;
      EXPECT_EQ(names[index - first]->NameText->Text(), chore->chorename) << when;
      keys.insert(chore->groupid);
    }
    int boxes = 0;
    for (const auto& [key, cells] : row->Cells()) {
      // A line that has left the sight may keep its entry as long as the entry is empty.
      EXPECT_TRUE(cells.empty() || keys.contains(key)) << when << ": a line out of sight has no boxes";
      boxes += static_cast<int>(cells.size());
    }
    // At least three and not exactly three, because a daily chore can also show boxes for today
    // and the days after.
    EXPECT_GE(boxes, 3 * (end - first)) << when << ": each line in sight shows its three days";
  };
  expectLinesInSight("opened");
  EXPECT_EQ(row->LinesInSight().first, 0);
  EXPECT_LT(row->LinesInSight().second, kChores) << "the window holds fewer lines than the child has chores";

  // The half line leaves the top edge inside a line, where a mistake in rounding would show.
  chart.ChildrenScroll->SetScrollOffsetFixed(chart.ChildrenScroll->ScrollOffsetFixed() + 12.5 * line);
  app.Settle();
  expectLinesInSight("scrolled down");
  EXPECT_GT(row->LinesInSight().first, 0);

  // Fills the views again without a scroll, which must not lose the lines worked out for the
  // present position.
  chart.ChildrenScroll->UpdateContent();
  expectLinesInSight("drawn again");
}

// All children lose their chores and events before the one signal goes out. The message then
// stands alone: the loading message has to be gone too, or the family would seem to be still
// waiting.
TEST_F(ChoreChart, AFamilyWithoutChoresIsToldSo) {
  for (const AllowancePtr& child : AllowancesManager::Instance().Allowances()) {
    child->ChoreAssignments.clear();
    child->ChoreEvents.clear();
  }
  emit AllowancesManager::Instance().AssignmentsRefreshed(AllowancesManager::Instance().AllowancePKs().front());
  app.device.Advance(0.1);
  ChoreChartScreen& chart = *Screen();
  EXPECT_TRUE(chart.NoChoresMessage->isVisible());
  EXPECT_EQ(chart.NoChoresMessage->Text(), Tr("MULTICHORE_ASSIGN_SCREEN_NO_ASSIGNMENTS"));
  for (QQuickItem* hidden : std::initializer_list<QQuickItem*>{
           chart.HeaderScroll, chart.WidthControls, chart.ChoresScroll, chart.ChildrenScroll, chart.LoadingMessage}) {
    EXPECT_FALSE(hidden->isVisible());
  }
}

// A paused group is dimmed and marked, a row is as high as its lines, and a tap opens its details.
TEST_F(ChoreChart, APausedGroupIsDimmedAndARowOpensOnATap) {
  // Pausing is stored with each child's assignment, so it is set for all who have the chore.
  for (const AllowancePtr& child : AllowancesManager::Instance().Allowances()) {
    for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments) {
      if (assignment->chorename == "Feed the cat") assignment->paused = 1;
    }
  }
  emit AllowancesManager::Instance().AssignmentsRefreshed(AllowancesManager::Instance().AllowancePKs().front());
  app.device.Advance(0.1);
  ChoreChartChoreItem* paused = Row("Feed the cat");
  ASSERT_TRUE(paused);
  // All checks of the paused row come before Row is called again, because scrolling to another row
  // may hand its view over.
  EXPECT_DOUBLE_EQ(paused->MainFader->opacity(), 0.65);
  ASSERT_TRUE(paused->Paused);
  EXPECT_TRUE(paused->Paused->isVisible());
  EXPECT_EQ(paused->Status->Text(), Tr("COMMON_PAUSED"));

  ChoreChartChoreItem* row = Row("Make your bed");
  ASSERT_TRUE(row);
  EXPECT_DOUBLE_EQ(row->MainFader->opacity(), 1);
  // The paused mark may not exist at all, or may be left hidden in a view that showed a paused
  // group before; both count as unmarked.
  EXPECT_TRUE(!row->Paused || !row->Paused->isVisible());
  // Three children have this chore, so the row has three lines, with 20 added to them.
  EXPECT_DOUBLE_EQ(row->LinesHeight(), 3 * Screen()->RowHeight() + 20);
  EXPECT_DOUBLE_EQ(row->height(), row->TopPanel->height() + row->LinesHeight());
  app.finger.Tap(row->Name);
  app.device.Advance(1);
  // After a second the row has opened fully, and its data records that as well as the view.
  EXPECT_DOUBLE_EQ(row->Expansion(), 1);
  EXPECT_TRUE(row->Info()->IsExpanded());
}

// A row marks its chore's kind with one icon, and shows its description once it is opened.
TEST_F(ChoreChart, ARowMarksItsKindAndShowsItsDescriptionOnceOpened) {
  using Kind = ChoreChartChoreItem::Kind;
  // The row is fetched for each name and checked at once, so it doesn't matter if one view serves
  // several chores in turn.
  for (const auto& [name, kind] :
       std::initializer_list<std::pair<QString, Kind>>{{"Do your homework", Kind::Required},
                                                       {"Empty the dishwasher", Kind::Reward},
                                                       {"Wash the car", Kind::UpForGrabs}}) {
    ChoreChartChoreItem* row = Row(name);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->CurrentKind(), kind) << name.toStdString();
  }
  const QString description = "One scoop for Biscuit, and fresh water.";
  ChoreChartChoreItem* row = Row("Feed the cat");
  ASSERT_TRUE(row);
  EXPECT_FALSE(app.finger.Texts(row).contains(description));
  app.finger.Tap(row->Name);
  app.device.Advance(1);
  EXPECT_TRUE(app.finger.Texts(row).contains(description));
  // The second tap closes the row again, and the description has to leave the shown texts with it.
  app.finger.Tap(row->Name);
  app.device.Advance(1);
  EXPECT_FALSE(app.finger.Texts(row).contains(description));
}

// A group's photo grows on the right as its row opens, and a tap on it shows it over the screen.
TEST_F(ChoreChart, AnOpenedRowShowsItsPhotoWhichATapEnlarges) {
  ScriptedServer pictures;
  pictures.Script("/cat.png", {ScriptedAnswer::Content("image/png", CatPng())});
  GiveTheCatAPhoto(pictures.Url("/cat.png"));
  app.device.Advance(0.1);
  // Scrolling the row into sight comes before the wait, so that there is a view to ask for the
  // picture. The row is then fetched again, as it may have been drawn anew.
  ASSERT_TRUE(Row("Feed the cat"));
  app.device.WaitForAnswers();
  app.device.Advance(0.1);
  ChoreChartChoreItem* row = Row("Feed the cat");
  ASSERT_TRUE(row && row->GotPicture());
  // The picture has arrived but stays hidden while the row is closed.
  EXPECT_FALSE(row->Picture->isVisible());
  app.finger.Tap(row->Name);
  app.device.Advance(1);
  // Positions are read next, so the layout has to be brought up to date first.
  app.finger.LayOut();
  ASSERT_TRUE(row->Picture->isVisible());
  EXPECT_DOUBLE_EQ(row->Picture->width(), Theme::TileSize);
  // The picture's left edge is carried over into the coordinates of the name's parent, since the
  // two items don't share a parent. The name has to end before it, so that they don't overlap.
  EXPECT_LT(row->Name->x() + row->Name->width(), row->Picture->mapToItem(row->Name->parentItem(), {}).x());
  app.finger.Tap(row->Picture);
  app.Settle();
  EXPECT_TRUE(dynamic_cast<ImageScreen*>(app.screens->ContentNavigationPanel->CurrentPanel()));
}

// A group's picture that arrives after its row has moved on to show something else is dropped.
TEST_F(ChoreChart, APictureThatArrivesLateIsDropped) {
  ScriptedServer pictures;
  // The server takes the request and keeps it open until Release, which puts the moment of the
  // answer in the test's hands.
  pictures.Script("/cat.png", {ScriptedAnswer::Hold()});
  GiveTheCatAPhoto(pictures.Url("/cat.png"));
  app.device.Advance(0.1);
  ASSERT_TRUE(Row("Feed the cat"));
  // Waits until the request has really arrived. Were the photo taken away sooner, there would be
  // no late answer to drop.
  ASSERT_TRUE(app.device.WaitUntil([&] { return pictures.HeldCount() > 0; }));
  // The empty address rebuilds the row without a photo while the old request is still open; its
  // answer is let go after that.
  GiveTheCatAPhoto({});
  app.device.Advance(0.1);
  pictures.Release(ScriptedAnswer::Content("image/png", CatPng()));
  app.device.WaitForAnswers();
  app.device.Advance(0.1);
  ChoreChartChoreItem* row = Row("Feed the cat");
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->GotPicture());
}

// Names are shown as they are written, however much they look like markup.
TEST_F(ChoreChart, NamesShowAsTheyAreWritten) {
  // One name has complete tags and an ampersand, the other a single angle bracket and a letter
  // beyond ASCII, so both the guess at markup and the plain text are tried.
  const QString name = "<b>Tidy</b> & <i>sweep</i>";
  const QString child = "Zoë <3";
  for (const AllowancePtr& kid : AllowancesManager::Instance().Allowances()) {
    if (kid->name == "Nora") kid->name = child;
    for (const ChoreAssignmentPtr& assignment : kid->ChoreAssignments) {
      if (assignment->chorename == "Feed the cat") assignment->chorename = name;
    }
  }
  emit AllowancesManager::Instance().AssignmentsRefreshed(AllowancesManager::Instance().AllowancePKs().front());
  app.device.Advance(0.1);
  // Found by the new name, which can sort to another place than the old one did.
  ChoreChartChoreItem* row = Row(name);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Name->Text(), name);
  EXPECT_FALSE(row->Name->HasMarkup());
  EXPECT_TRUE(app.finger.Texts(row).contains(child));
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

// Help explains the bracket with its lines and caption lightened, so that its lines stand out on the dimming as the
// caption does.
TEST_F(ChoreChart, HelpLightensTheBracketsLinesWithItsCaption) {
  ChoreChartPeriodBracket* bracket = Screen()->Bracket();
  ASSERT_TRUE(bracket);
  app.screens->ShowHelpScreen();
  app.Settle();
  auto* help = qobject_cast<HelpScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
  ASSERT_TRUE(help);
  // Steps through the help's entries until the one for the bracket is up. The limit of eight ends
  // the loop if it doesn't come, and the check after it then fails.
  for (int entry = 0; entry < 8 && !(help->CurrentView() && help->CurrentView()->Source() == bracket); ++entry) {
    app.finger.Tap(QPointF(Theme::Margin, CanvasUtility::Instance().height() / 2));
    app.Settle();
  }
  HelpGhostView* ghost = help->CurrentView();
  ASSERT_TRUE(ghost && ghost->Source() == bracket);

  // On the line, between the bracket's left end and its caption.
  const Label* caption = bracket->Period;
  // A tenth of the way along the bracket and level with the middle of its caption. In a bracket
  // 350 wide, that is 35 from its left end.
  const QPointF onLine = bracket->mapToScene(QPointF(bracket->width() * 0.1, caption->y() + caption->height() / 2));
  const QRectF pixels = ghost->mapRectToScene(ghost->PixelsRect());
  // The ghost's picture may have more pixels than the scene has units. At a ratio of 2, a point 10
  // units in from the picture's left edge is pixel 20.
  const double ratio = ghost->Pixels().width() / pixels.width();
  const QPoint at = ((onLine - pixels.topLeft()) * ratio).toPoint();
  // Makes sure the point lies left of the caption; further right it might hit the text, which is
  // lightened as well and would hide a line that isn't.
  ASSERT_LT(onLine.x(), caption->mapToScene(QPointF(0, 0)).x());
  const QColor drawn = ghost->Pixels().pixelColor(at);
  const QColor lightened = QColor::fromRgb(Toned(Theme::Orange.rgb(), HelpTone::Lighter));
  // Full opacity also means that nothing behind the line is mixed into it, so the colour can be
  // compared exactly with the lightened orange.
  EXPECT_EQ(drawn.alpha(), 255) << "the line is lifted off the dimming";
  EXPECT_EQ(drawn.rgb(), lightened.rgb()) << drawn.name().toStdString();
}

}  // namespace
}  // namespace kelvo
