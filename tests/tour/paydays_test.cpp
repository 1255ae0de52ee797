/*
 * Photographs the two payday selectors on one page: first both hidden, then each shown alone.
 */
#include "controls/day_of_week_selector.h"
#include "controls/days_of_month_selector.h"
#include "support/environment.h"
#include "support/stage.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

TEST_P(Tour, Paydays) {
  Stage stage(GetParam());
  stage.Show(ReadFile(SourcePath("tests/tour/PaydaysPage.qml")));
  auto* week = stage.Named<DayOfWeekSelector>("week");
  auto* month = stage.Named<DaysOfMonthSelector>("month");
  // Both selectors are set up before they are hidden or shown.
  week->Setup();
  month->Setup();
  week->Hide();
  month->Hide();
  Save(stage.finger, "Controls-paydays");

  week->Show(5);
  stage.device.Advance(0.5);
  Save(stage.finger, "Controls-paydays-week");
  // Hidden again so that the month's picture doesn't include it.
  week->Hide();

  month->Show({0, 14});
  stage.device.Advance(0.8);
  Save(stage.finger, "Controls-paydays-month");
}

}  // namespace
}  // namespace kelvo
