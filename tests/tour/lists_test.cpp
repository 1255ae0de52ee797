/*
 * Feeds a long made-up money history to the scrolling list, flings it and saves the picture. The
 * rows are computed from their index alone, with fixed dates and no randomness, so every run gives
 * the same list.
 */
#include "controls/lists/scroll_list_advanced_vertical.h"
#include "support/environment.h"
#include "support/sample_rows.h"
#include "support/stage.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// A child's money history: chores earned, and now and then something bought.
std::vector<RowDataPtr> Ledger(int count) {
  struct Entry {
    const char* title;
    const char* glyph;
    int cents;
    bool spending;
  };
  static constexpr Entry kEntries[] = {
      {"Fed the cat", "pets", 50, false},
      {"Tidied my room", "bed", 100, false},
      {"Comic book", "menu_book", 450, true},
      {"Watered the plants", "local_florist", 75, false},
      {"Weekly allowance", "savings", 500, false},
      {"Ice cream at the lake", "icecream", 325, true},
      {"Emptied the dishwasher", "kitchen", 100, false},
      {"Walked the dog", "pets", 150, false},
      {"Stickers", "star", 200, true},
      {"Took out the recycling", "recycling", 50, false},
  };
  std::vector<RowDataPtr> rows;
  for (int index = 0; index < count; ++index) {
    // Seven shares no factor with the ten entries, so each block of ten rows uses every entry
    // once. The added index / 10 shifts the order from block to block: row 0 takes entry 0, row 1
    // entry 7, row 10 entry 1.
    const Entry& entry = kEntries[(index * 7 + index / 10) % std::size(kEntries)];
    auto row = std::make_shared<SampleInfo>(entry.title);
    row->glyph = entry.glyph;
    row->spending = entry.spending;
    row->amount = (entry.spending ? "-$" : "+$") + QString::number(entry.cents / 100.0, 'f', 2);
    // Integer division drops the fraction, so three rows share a day: rows 0 to 2 fall on 12
    // March, rows 3 to 5 on 11 March.
    const QDate day = QDate(2025, 3, 12).addDays(-index / 3);
    // The C locale keeps day and month names in English whatever the machine's language.
    row->note = QLocale::c().toString(day, "ddd d MMMM yyyy") + (entry.spending ? " · Spending" : " · Chores");
    rows.push_back(std::move(row));
  }
  return rows;
}

TEST_P(Tour, Lists) {
  SampleRow::Register();
  Stage stage(GetParam());
  stage.Show(ReadFile(SourcePath("tests/tour/ListsPage.qml")));
  auto* list = stage.Named<ScrollListAdvancedVertical>("ledger");
  list->SetupData(Ledger(5000));
  // Gives the list frames to build its first rows before it is dragged.
  stage.device.RunFrames(2);
  stage.finger.Drag(Finger::Middle(list) + QPointF(0, 600), {0, -1200}, 0.4);
  stage.device.Advance(3);
  // Makes sure the drag really moved the list, so the picture can't show its top by mistake.
  ASSERT_GT(list->ScrollOffsetFixed(), 1000);
  Save(stage.finger, "Controls-list");
}

}  // namespace
}  // namespace kelvo
