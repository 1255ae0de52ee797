#include <gtest/gtest.h>

#include "model/allowance.h"
#include "screens/chores/chore_chart_header.h"
#include "support/stage.h"

namespace kelvo {
namespace {

TEST(ChoreChartCalendarHeader, ShowsAChildUpwardsAndHandsOverItsKeyWhenTapped) {
  Stage stage;
  auto* cell = stage.Show<ChoreChartCalendarHeader>("import Kelvo.Chores; ChoreChartCalendarHeader { height: 600 }");
  Allowance child;
  child.allowancepk = 42;
  child.name = "<b>Ann</b>";
  int tapped = -1;
  cell->setAllowance(child, [&tapped](int key) { tapped = key; });
  stage.device.RunFrames(2);
  EXPECT_EQ(cell->AllowancePk(), 42);
  EXPECT_EQ(cell->NameText->Text(), "<b>Ann</b>");
  EXPECT_EQ(cell->width(), ChoreChartCalendarHeader::kWidth);
  EXPECT_DOUBLE_EQ(cell->TextLength(), 600 - 2 * cell->Padding);
  EXPECT_DOUBLE_EQ(cell->getPreferredHeightFromText(), cell->NameText->implicitWidth() + 2 * cell->Padding);
  stage.finger.Tap(cell);
  EXPECT_EQ(tapped, 42);
}

}  // namespace
}  // namespace kelvo
