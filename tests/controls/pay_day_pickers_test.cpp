/*
 * Opens the week and month pickers, taps days and buttons, and follows the events they send as
 * their panels slide away. Make connects the events to a shared list before it sets up and hides
 * the picker, so each fixture starts out closed. A choice is reported after the closing slide and
 * not at the tap, so the tests step time in parts to look before and after that moment.
 */
#include <gmock/gmock.h>

#include "controls/day_of_week_selector.h"
#include "controls/days_of_month_selector.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::ElementsAre;

// Notes the pickers' events in the order they come.
struct Pickers : testing::Test, Stage {
  // The signals can differ in type, so they come as a parameter pack, and one connection is made
  // for each pair of signal and name.
  template <typename Picker, typename... Signals>
  Picker* Make(const QString& type, std::pair<Signals, const char*>... events) {
    auto* picker = Show<Picker>(type + " {}");
    (QObject::connect(picker, events.first, [this, name = events.second] { heard << name; }), ...);
    picker->Setup();
    picker->Hide();
    return picker;
  }

  // Above the panel, on the dimmed screen.
  void TapOutside() { finger.Tap(QPointF(600, 150)); }

  QStringList heard;
};

struct WeekPicker : Pickers {
  // Days count from 0 for Monday, as the offsets of the picker do.
  std::vector<int> DaysOn() const {
    std::vector<int> on;
    for (int day = 0; day < 7; ++day) {
      if (picker->DaysOfWeekToggleGroup->Toggles()[day]->IsOn()) on.push_back(day);
    }
    return on;
  }

  // A member initializer of the derived fixture runs after its bases are built, so the stage and
  // the list are ready when Make uses them.
  DayOfWeekSelector* picker =
      Make<DayOfWeekSelector>("DayOfWeekSelector", std::pair{&DayOfWeekSelector::SuccessSelectEvent, "success"},
                              std::pair{&DayOfWeekSelector::OutPanelSelectEvent, "out"});
};

TEST_F(WeekPicker, OpensOnItsPresetAndATapOnAnyDayPicksIt) {
  // Tapping the day that is already preset picks it too, rather than switching it off. A preset of
  // -1 opens with no day on.
  const struct {
    int preset;
    std::vector<int> shown;
    QString tapped;
    int picked;
  } cases[] = {{3, {3}, "Thursday", 3}, {3, {3}, "Monday", 0}, {5, {5}, "Saturday", 5}, {-1, {}, "Monday", 0}};
  for (const auto& [preset, shown, tapped, picked] : cases) {
    SCOPED_TRACE(tapped.toStdString());
    picker->Show(preset);
    device.Advance(0.5);
    EXPECT_EQ(DaysOn(), shown);
    EXPECT_EQ(picker->WeekPanel->y() + picker->WeekPanel->height(), picker->height());

    finger.Tap(tapped);
    // The panel is all but gone here, yet nothing has been reported; the event follows within the
    // next 0.05.
    device.Advance(0.38);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_GT(picker->WeekPanel->y(), picker->height() - 1);
    device.Advance(0.05);
    EXPECT_THAT(heard, ElementsAre("success"));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(picker->Offset(), picked);
    EXPECT_EQ(picker->SelectedDay(), tapped);
    heard.clear();
  }
}

TEST_F(WeekPicker, DismissingPicksNothingAndASecondTapOnTheWayOutIsIgnored) {
  for (const auto& [preset, dismiss] : {std::pair{2, "outside"}, {-1, "Cancel"}}) {
    picker->Show(preset);
    device.Advance(0.5);
    // The loop variable is a plain C string, so one side becomes a QString to compare the text and
    // not the pointers.
    if (dismiss == QString("outside")) {
      TapOutside();
    } else {
      finger.Tap(dismiss);
    }
    device.Advance(0.5);
    EXPECT_THAT(heard, ElementsAre("out")) << dismiss;
    EXPECT_EQ(picker->Offset(), preset);
    heard.clear();
  }

  picker->Show(2);
  device.Advance(0.5);
  finger.Tap("Friday");
  // The first tap has already settled the choice, so Friday, offset 4, stays on while the panel
  // leaves.
  finger.Tap("Sunday");
  EXPECT_EQ(DaysOn(), std::vector{4});
  device.Advance(0.5);
  EXPECT_THAT(heard, ElementsAre("success"));
  EXPECT_EQ(picker->Offset(), 4);

  picker->Show(2);
  device.Advance(0.5);
  finger.Tap("Friday");
  // Hiding during the closing slide drops the event that was due. The one "success" in the list is
  // left from the pick before, as the list isn't cleared in between.
  picker->Hide();
  device.Advance(1);
  EXPECT_THAT(heard, ElementsAre("success"));
}

TEST_F(WeekPicker, APresetMadeWhileHiddenIsNoPick) {
  picker->SetCurrentOffsets(4);
  device.Advance(1);
  EXPECT_TRUE(heard.isEmpty());
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(picker->SelectedDay(), "Friday");

  // An offset outside the week is kept as given, but it names no day and leaves the toggles as
  // they were.
  picker->SetCurrentOffsets(9);
  EXPECT_EQ(picker->Offset(), 9);
  EXPECT_EQ(picker->SelectedDay(), std::nullopt);
  EXPECT_EQ(DaysOn(), std::vector{4});
}

TEST(DayOfWeekSelector, WantsExactlySevenDays) {
  // Needs a stage of its own, since the fixture's picker comes with its full set of days.
  Stage stage;
  auto* picker = stage.Show<DayOfWeekSelector>(
      "DayOfWeekSelectorBase { weekPanel: panel; title: title; daysOfWeekToggleGroup: ColoredToggleGroup {"
      " toggles: [day] } Item { id: panel } Label { id: title } ColoredToggle { id: day } }");
  picker->Setup();
  EXPECT_TRUE(stage.device.LogLines().contains("Wrong number of toggles in the group"));
  EXPECT_EQ(picker->SelectedDay(), std::nullopt);
}

struct MonthPicker : Pickers {
  DaysOfMonthSelector* picker =
      Make<DaysOfMonthSelector>("DaysOfMonthSelector", std::pair{&DaysOfMonthSelector::SelectedChangeEvent, "changed"},
                                std::pair{&DaysOfMonthSelector::SaveSelectEvent, "saved"},
                                std::pair{&DaysOfMonthSelector::OutPanelSelectEvent, "out"});
};

TEST_F(MonthPicker, ShowsItsPresetInSilenceAndKeepsOneDayOnceTouched) {
  // Offsets count from 0 and the days shown from 1, so 0, 14 and 27 read as "1, 15, 28".
  picker->Show({0, 14, 27});
  device.Advance(0.8);
  EXPECT_EQ(picker->MonthPanel->y() + picker->MonthPanel->height(), picker->height());
  EXPECT_EQ(picker->SelectedDays(), "1, 15, 28");
  EXPECT_THAT(picker->Offsets(), ElementsAre(0, 14, 27));
  EXPECT_TRUE(heard.isEmpty());

  finger.Tap("15");
  finger.Tap("28");
  finger.Tap("3");
  EXPECT_THAT(picker->Offsets(), ElementsAre(0, 2));
  finger.Tap("1");
  // Day 3 is the last one on, so switching it off brings back day 1. That takes a second change,
  // which makes six events from five taps.
  finger.Tap("3");
  EXPECT_THAT(picker->Offsets(), ElementsAre(0));
  EXPECT_EQ(heard.size(), 6);

  // An empty preset stays empty; the rule of one day applies to taps.
  picker->Show({});
  EXPECT_THAT(picker->Offsets(), testing::IsEmpty());
}

TEST_F(MonthPicker, ClosesThroughSaveOrOutsideAndTakesNoTapsOnTheWay) {
  picker->Show({4});
  device.Advance(0.8);
  finger.Tap("Save");
  device.Advance(0.3);
  // The panel is on its way out after Save, so neither the day nor the other ways of closing may
  // alter the choice or the event to come.
  finger.Tap("9");
  finger.Tap("Cancel");
  TapOutside();
  EXPECT_THAT(picker->Offsets(), ElementsAre(4));
  device.Advance(0.3);
  EXPECT_TRUE(heard.isEmpty());
  device.Advance(0.2);
  EXPECT_THAT(heard, ElementsAre("saved"));
  EXPECT_FALSE(picker->isVisible());

  heard.clear();
  picker->Show({4});
  device.Advance(0.8);
  TapOutside();
  device.Advance(0.8);
  EXPECT_THAT(heard, ElementsAre("out"));

  heard.clear();
  picker->Show({4});
  device.Advance(0.8);
  finger.Tap("Cancel");
  // Hiding right after Cancel leaves no event behind, not even "out".
  picker->Hide();
  device.Advance(1);
  EXPECT_TRUE(heard.isEmpty());
}

TEST(PayDayPickers, KeepTheirOpenPanelAgainstTheBottomEdgeAsTheWindowChanges) {
  Stage stage;
  auto* week = stage.Show<DayOfWeekSelector>("DayOfWeekSelector {}");
  auto* month = stage.Show<DaysOfMonthSelector>("DaysOfMonthSelector {}");
  week->Show(1);
  month->Show({1});
  stage.device.Advance(1);
  stage.finger.Resize({360, 800});
  for (const QQuickItem* panel : {week->WeekPanel, month->MonthPanel}) {
    // The canvas keeps its width of 1242 units, so a window of 360 by 800 makes it 800 * 1242 /
    // 360 = 2760 high.
    EXPECT_EQ(panel->y() + panel->height(), 2760);
  }
}

}  // namespace
}  // namespace kelvo
