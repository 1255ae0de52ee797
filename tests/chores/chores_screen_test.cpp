/*
 * Drives the chores screen of a running app by taps and simulated time, and checks the strip of
 * days, the rows and the empty state against the model's records. The fixture opens one child's
 * chores and looks the screen up afresh on each use. Tests either write into the model's records
 * and emit the manager's signal themselves, or tap a row and wait for the answer. Where a test has
 * to act before the answer, it advances the clock by a fixed time instead of settling. Tests that
 * need another language, child or device build their own app, since these have to be in place
 * before it starts.
 */
#include <gmock/gmock.h>

#include <QScopeGuard>

#include "controls/label.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/locale.h"
#include "model/model_delegate.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/chores/chores_screen.h"
#include "screens/chores/day_chore_item.h"
#include "support/contrast.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

// The argument is a distance from the middle, and its sign makes no difference. The arrow is whole
// at 0, half at 0.5 and gone at 1; the check at 3 shows that it then stays at 0 and does not go
// negative.
TEST(ChoreDays, TheArrowShowsAsADayNearsTheMiddle) {
  EXPECT_DOUBLE_EQ(DayChoreItem::ArrowFor(0), 1);
  EXPECT_NEAR(DayChoreItem::ArrowFor(0.5), 0.5, 1e-9);
  EXPECT_NEAR(DayChoreItem::ArrowFor(-0.5), 0.5, 1e-9);
  EXPECT_NEAR(DayChoreItem::ArrowFor(1), 0, 1e-9);
  EXPECT_NEAR(DayChoreItem::ArrowFor(3), 0, 1e-9);
}

// The sample family signed in on a phone, with Maya's chores open.
struct ChoresDays : testing::Test {
  void SetUp() override {
    app.Start();
    // Profile() dereferences the current user, so this has to follow Start. It comes before the
    // taps so that the screen is opened with the setting already in place.
    Profile().chorephotos = ChorePhotoType::NONE;
    app.finger.Tap("Maya");
    app.device.Advance(2);
    app.finger.Tap("Chores");
    app.Settle();
    // A fatal failure in SetUp makes the framework skip the test's body, so the tests may use
    // Screen() without checking it first.
    ASSERT_TRUE(Screen());
  }
  // Asks for the current panel on every call, so no test keeps a pointer to a panel that has been
  // replaced. The result is null while the current panel is of another type.
  ChoresScreen* Screen() const {
    return qobject_cast<ChoresScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  UserProfile& Profile() const { return *ProfileManager::Instance().CurrentUser(); }
  // Time has to pass after the call before the day's chores and rows are read; the tests rely on
  // this one second and do not wait again.
  void Show(const TQDate& day) {
    Screen()->SetCurrentDayChores(day, false);
    app.device.Advance(1);
  }
  // Hidden views and items of other types are left out. What comes back are views, not chores: a
  // view can be given another record later, so a test that follows one chore keeps its record or
  // its name instead.
  std::vector<ChoreEventItem*> Rows() const {
    std::vector<ChoreEventItem*> rows;
    Screen()->ChoresScroll->ForEachItemDo([&](BaseScrollItem* item) {
      if (auto* row = qobject_cast<ChoreEventItem*>(item); row && row->isVisible()) rows.push_back(row);
    });
    return rows;
  }
  // Reads the records that the screen holds rather than the row views, so it also answers while
  // the list itself is hidden.
  QStringList Shown() const {
    QStringList names;
    for (const ChoreEventInfoPtr& info : Screen()->ShownChores()) names << info->ChoreName;
    return names;
  }

  // The framework makes a new fixture for each test, so each one starts an app of its own.
  RunningApp app;
};

TEST_F(ChoresDays, OpensOnTodayWithAStripAWeekEitherSide) {
  const TQDate today = FamilyToday();
  EXPECT_EQ(Screen()->CurrentDate(), today);
  const auto [first, last] = Screen()->DayRange();
  EXPECT_LE(first, today - 7);
  EXPECT_GE(last, today + 7);
  // Both ends of the range count, hence the added one: exactly a week either side of today gives 7
  // + 7 + 1 = 15 columns.
  EXPECT_EQ(Screen()->DaysScroll->ColumnCount(), last - first + 1);
  ChoreDayScrollList& strip = *Screen()->DaysScroll;
  // Every day that reaches into sight shows in its place, today in the middle.
  const double left = -strip.Content()->x();
  for (int index = 0; index < strip.ColumnCount(); ++index) {
    const double x = strip.EdgeLeft() + index * strip.ColumnWidth();
    // Columns wholly out of sight are passed over, as they need not have a view. With columns of
    // 100 and a left edge at 250, the one at 150 ends on the edge and is skipped, while the one at
    // 200 reaches 50 into sight and is checked.
    if (x + strip.ColumnWidth() <= left || x >= left + strip.Viewport()->width()) continue;
    auto* cell = qobject_cast<DayChoreItem*>(strip.ColumnView(index));
    ASSERT_TRUE(cell) << index;
    EXPECT_DOUBLE_EQ(cell->x(), x);
    // The sum is a date, so it carries over the end of a month: the column after the 31st has to
    // read 1.
    EXPECT_EQ(cell->Day->Text(), QString::number((first + index).Day()));
  }
  const double middle = left + strip.Viewport()->width() / 2;
  // The difference in days from the first date is also the column's index, for instance 7 when the
  // strip begins a week ago.
  ASSERT_TRUE(strip.ColumnView(today - first));
  EXPECT_NEAR(strip.ColumnView(today - first)->x() + strip.ColumnWidth() / 2, middle, 1);
  EXPECT_FALSE(Shown().isEmpty());
  for (const ChoreEventInfoPtr& info : Screen()->ShownChores()) EXPECT_EQ(info->CheckedDate, today);
  EXPECT_EQ(Screen()->Date->Text(), today.ToLocaleLongDateString());

  int centred = 0;
  for (const DayChoreItem* cell : Screen()->DaysScroll->Days()) {
    // The bound lies just under the 1 that ArrowFor gives at the very middle, so a strip that
    // rests a hair off it still counts.
    if (cell->Arrow() > 0.99) ++centred;
  }
  EXPECT_EQ(centred, 1) << "one day stands in the middle";
}

TEST_F(ChoresDays, RewardChoresWaitUntilTheRequiredOnesAreDone) {
  // Taken before the setting changes, as the measure for the last check.
  const QStringList all = Shown();
  Profile().hiderewardchoresuntilrequireddone = 1;
  // The field was written straight into the record, which tells nobody, so the signal is emitted
  // by hand before the screens are updated.
  emit ProfileManager::Instance().RefreshedProfile();
  app.screens->UpdateTopScreens();
  app.Settle();
  QStringList required;
  for (const ChoreEventInfoPtr& info : Screen()->ShownChores()) {
    EXPECT_EQ(info->ChoreType, ChoreTypes::Required) << info->ChoreName.toStdString();
    required << info->ChoreName;
  }
  EXPECT_FALSE(required.isEmpty());
  // Strictly fewer names prove that something was hidden; this needs a chore in the sample that is
  // shown today and is not a required one.
  EXPECT_LT(required.size(), all.size());
}

TEST_F(ChoresDays, ADayWithoutChoresSaysSo) {
  const AllowancePtr maya = AllowancesManager::Instance().CurrentAllowance();
  // The count, both lists and the next and last chore are emptied together, so that the record
  // does not contradict itself when the screen reads it.
  maya->chorecount = 0;
  maya->ChoreAssignments.clear();
  maya->ChoreEvents.clear();
  maya->nextchore = maya->lastchore = nullptr;
  emit AllowancesManager::Instance().AllowanceUpdated(maya->allowancepk);
  app.screens->UpdateTopScreens();
  app.Settle();
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_TRUE(Screen()->NoChoreTitle->isVisible());
  EXPECT_FALSE(Screen()->ChoresScroll->isVisible());
  EXPECT_THAT(Screen()->NoChoreTitle->Text().toStdString(), testing::StartsWith("Maya has no chores yet."));
  EXPECT_THAT(Screen()->NoChoreTitle->Text().toStdString(), testing::HasSubstr("<a href=\"ACB\">"))
      << "the app's own link stays a link";

  // A name is shown as it was typed, even beside the link.
  maya->name = "<b>Tom</b> & <a href='x'>Jerry</a>";
  emit AllowancesManager::Instance().AllowanceUpdated(maya->allowancepk);
  app.screens->UpdateTopScreens();
  app.Settle();
  // The angle brackets and the ampersand of the name turn into entities and the single quotes
  // stay, so the name cannot act as markup. The escaping has to be done on the name alone, or the
  // app's own link would be lost with it.
  EXPECT_THAT(Screen()->NoChoreTitle->Text().toStdString(),
              testing::StartsWith("&lt;b&gt;Tom&lt;/b&gt; &amp; &lt;a href='x'&gt;Jerry&lt;/a&gt; has no chores"));

  // Only the count changes and the lists stay empty. The day is therefore still without chores,
  // but the text now speaks of the day and no longer of a child who has none at all.
  maya->chorecount = 2;
  emit AllowancesManager::Instance().AllowanceUpdated(maya->allowancepk);
  app.screens->UpdateTopScreens();
  app.Settle();
  EXPECT_THAT(Screen()->NoChoreTitle->Text().toStdString(), testing::StartsWith("No chores on<br>"));
  // Looking for the year alone shows that a date is named without tying the test to its layout.
  EXPECT_THAT(Screen()->NoChoreTitle->Text().toStdString(),
              testing::HasSubstr(QString::number(FamilyToday().Year()).toStdString()));
}

TEST(ChoresOfANewChild, ShowThePictureAndTheTextWhollyOnScreen) {
  for (const DeviceKind kind : {DeviceKind::Phone, DeviceKind::Tablet}) {
    RunningApp app(LocalService::Content::Sample, Options{.device = kind});
    // The child is added to the service before the app starts, so she is there to be tapped once
    // it has loaded.
    app.service.Do("/addallowance", {{"name", "Ivy"}, {"total", "5.00"}});
    app.Start();
    app.finger.Tap("Ivy");
    app.device.Advance(2);
    app.finger.Tap("Chores");
    app.Settle();
    // The rectangles below are read straight from the items, so the layout has to be brought up to
    // date first.
    app.finger.LayOut();
    const auto* screen = qobject_cast<ChoresScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->NoChoreTitle->isVisible());
    const QQuickItem* emptyState = screen->NoChoreTitle->parentItem();
    // The items compared here have different parents, so each rectangle is mapped to the scene
    // before they are set against each other.
    const QRectF shown = emptyState->mapRectToScene(emptyState->boundingRect());
    const QRectF room = screen->mapRectToScene(screen->boundingRect());
    EXPECT_GT(screen->NoChoreTitle->height(), 0);
    EXPECT_TRUE(room.contains(shown)) << "the picture and its text lie within the screen";
    EXPECT_GT(shown.top(), screen->DaysScroll->mapRectToScene(screen->DaysScroll->boundingRect()).bottom())
        << "below the days";
    // A day without chores is grey, and its words still read on it.
    for (const DayChoreItem* day : screen->DaysScroll->Days()) {
      // Each word is measured against the colour of its own cell, since the cells need not all
      // share one.
      for (const Label* words : {day->Weekday, day->Day, day->Month}) {
        EXPECT_GE(ContrastRatio(words->Color(), day->CellColor()), 4.5) << words->Text().toStdString();
      }
    }
  }
}

// French names today with a word longer than any weekday's short name.
TEST(ChoresOfANewChild, TodaysTileHoldsItsLongWord) {
  Locale::FORCE_LANGUAGE = "FR";
  // A failed ASSERT returns from the test at once, and the language is static, so a guard puts it
  // back on every way out. It is declared outside the loop and so runs after the app of the
  // current round is gone. A text table that already exists has to be switched back as well.
  const auto english = qScopeGuard([] {
    Locale::FORCE_LANGUAGE.clear();
    if (TextTable::HasInstance()) TextTable::Instance().SetLanguage("EN");
  });
  for (const DeviceKind kind : {DeviceKind::Phone, DeviceKind::Tablet}) {
    RunningApp app(LocalService::Content::Sample, Options{.device = kind});
    app.Start();
    app.finger.Tap("Maya");
    app.device.Advance(2);
    // The label is looked up in the table because the button now bears its French text.
    app.finger.Tap(Tr("ALLOWANCE_SCREEN_CHORES"));
    app.Settle();
    app.finger.LayOut();
    const std::vector<DayChoreItem*> days = app.finger.All<DayChoreItem>();
    const auto today = std::ranges::find_if(days, [](const DayChoreItem* day) {
      return day->isVisible() && day->Weekday->Text() == Tr("CHORES_SCREEN_TODAY");
    });
    ASSERT_NE(today, days.end());
    const Label* word = (*today)->Weekday;
    // The tile is found by climbing two parents from the word, so a change in how the tile is
    // nested has to be followed here.
    const QQuickItem* tile = word->parentItem()->parentItem();
    const QRectF inside = tile->mapRectToScene(tile->boundingRect());
    const std::string where = kind == DeviceKind::Phone ? "phone" : "tablet";
    EXPECT_TRUE(inside.contains(word->mapRectToScene(word->boundingRect()))) << where;
    // A label can lie within the tile and still have its text elided, so the inner text item is
    // asked as well whether it was truncated.
    const auto* glyphs = word->property("textItem").value<QQuickItem*>();
    ASSERT_TRUE(glyphs);
    EXPECT_FALSE(glyphs->property("truncated").toBool()) << where << ": shrunk, not cut short";
  }
}

TEST_F(ChoresDays, AChangeOfTheChildBuildsTheDayAgainInTheBackgroundAndStaysOnIt) {
  // A day other than today, so that a rebuild which fell back to today would show up in the date.
  const TQDate day = FamilyToday() + 2;
  Show(day);
  const QStringList before = Shown();
  ASSERT_FALSE(before.isEmpty());
  // Holding this pointer keeps the old record alive, so a new record cannot be given the same
  // address and pass for the old one below.
  const ChoreEventInfoPtr old = Screen()->ShownChores().front();
  // A change that no notice from the service follows, such as the merge of a check-off's answer.
  emit AllowancesManager::Instance().AllowanceUpdated(AllowancesManager::Instance().CurrentAllowance()->allowancepk);
  app.device.Advance(1);
  EXPECT_EQ(Screen()->CurrentDate(), day);
  EXPECT_EQ(Shown(), before);
  ASSERT_FALSE(Screen()->ShownChores().empty());
  EXPECT_NE(Screen()->ShownChores().front(), old) << "built again from the new record";
  EXPECT_EQ(app.Top(), PanelScreens::Unknown) << "no loading overlay";
}

TEST_F(ChoresDays, ATickOfTodaysChoreMarksNoOtherChoreThatSharesItsPlaceInTheOrder) {
  const std::vector<ChoreEventItem*> rows = Rows();
  ChoreEventItem* row = nullptr;
  for (ChoreEventItem* candidate : rows) {
    // The row has to be unticked, open to taps and not up for grabs. The loop does not stop at a
    // match, so the last row that fits is used.
    if (!candidate->IsChecked() && candidate->MainFader->isEnabled() &&
        candidate->CheckInfo()->ChoreType != ChoreTypes::UpForGrabs)
      row = candidate;
  }
  ASSERT_TRUE(row);
  ChoreEventInfoPtr other;
  for (const ChoreEventInfoPtr& info : Screen()->ShownChores()) {
    if (info != row->CheckInfo() && !info->Done) other = info;
  }
  ASSERT_TRUE(other) << "today needs two chores not yet done";
  // With equal orders, a search for the ticked chore by its order would have two matches; only the
  // record itself tells them apart.
  other->Order = row->CheckInfo()->Order;
  const ChoreEventInfoPtr ticked = row->CheckInfo();
  app.finger.Tap(row->Done);
  app.Settle();
  EXPECT_TRUE(ticked->Done);
  EXPECT_FALSE(other->Done) << "another chore with an equal order took the tick";
}

TEST_F(ChoresDays, ATickIsSentForTheChoreThatWasTickedEvenIfItsRowMovesOn) {
  std::vector<ChoreEventItem*> rows = Rows();
  ASSERT_FALSE(rows.empty());
  ChoreEventItem* row = nullptr;
  for (ChoreEventItem* candidate : rows) {
    if (!candidate->IsChecked() && candidate->MainFader->isEnabled()) row = candidate;
  }
  ASSERT_TRUE(row);
  // The record is kept because the row view may show another chore by the time the answer arrives.
  const std::shared_ptr<ChoreEventInfo> ticked = row->CheckInfo();
  const QString name = ticked->ChoreName;
  // Nothing settles after this tap, so the answer is still outstanding when the day changes.
  app.finger.Tap(row->Done);
  // Before the answer comes, another day takes the rows.
  Show(FamilyToday() + 1);
  // Notes each title's tick before the answer comes. Titles are the key because views can change
  // hands; a title missing from the map reads as false, so a row that turns up later has to be
  // unticked.
  std::map<QString, bool> tomorrow;
  for (ChoreEventItem* other : Rows()) tomorrow[other->Title->Text()] = other->IsChecked();
  app.Settle();
  EXPECT_TRUE(ticked->Done) << "the ticked chore took the answer";
  for (ChoreEventItem* other : Rows()) {
    EXPECT_EQ(other->IsChecked(), tomorrow[other->Title->Text()]) << other->Title->Text().toStdString();
  }
}

TEST_F(ChoresDays, UntickingAChoreForALaterDayTakesItsInstanceAndItsPhotoAway) {
  ProfileManager::Instance().Unlock(QString("1234"));
  Show(FamilyToday() + 2);
  QString name;
  for (ChoreEventItem* candidate : Rows()) {
    if (candidate->CheckInfo()->ChoreType != ChoreTypes::UpForGrabs && !candidate->IsChecked()) {
      name = candidate->Title->Text();
    }
  }
  ASSERT_FALSE(name.isEmpty());
  // The answer's merge builds the day again, with new records; the row of the chore is found by its name.
  const auto row = [&]() -> ChoreEventItem* {
    for (ChoreEventItem* candidate : Rows()) {
      if (candidate->Title->Text() == name) return candidate;
    }
    return nullptr;
  };
  app.finger.Tap(row()->Done);
  app.Settle();
  ASSERT_TRUE(row());
  // Fetched after the first tick has settled, since the merge replaced the records. This one is
  // kept through the second tap, and the checks at the end read it while the row is looked up
  // anew.
  const std::shared_ptr<ChoreEventInfo> chore = row()->CheckInfo();
  ASSERT_TRUE(chore->Done);
  // The tick gave the chore an instance with a key above 0; unticking has to take the key back to
  // -1.
  ASSERT_GT(chore->ChoreEventPk, 0);
  // Written straight onto the record, so that the untick has a photo to remove.
  chore->ImageDone = "photo.jpg";
  app.finger.Tap(row()->Done);
  app.device.WaitForAnswers();
  app.device.Advance(0.1);
  EXPECT_FALSE(chore->Done);
  EXPECT_EQ(chore->ChoreEventPk, -1);
  EXPECT_FALSE(chore->ImageDone);
  EXPECT_FALSE(row()->IsChecked());
}

}  // namespace
}  // namespace kelvo
