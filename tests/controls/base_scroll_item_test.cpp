/*
 * Checks when a list row redraws for a record and how records are told apart. A row keeps the
 * record it shows and skips one that is equal by value, while the comparer goes by each record's
 * own identifier.
 */
#include "controls/lists/base_scroll_item.h"

#include <gmock/gmock.h>

#include <set>

namespace kelvo {
namespace {

// Equality goes by name alone, so two separate objects can be equal though their identifiers
// differ.
struct NameInfo : BaseScrollData<NameInfo> {
  explicit NameInfo(QString name) : name(std::move(name)) {}
  bool operator==(const NameInfo& other) const { return name == other.name; }
  QString name;
};

// Any two of these are equal, so beside a NameInfo only the type can make the difference.
struct OtherInfo : RowRecord<OtherInfo> {
  bool operator==(const OtherInfo&) const { return true; }
};

class NameItem : public BaseScrollItem {
 public:
  // The hooks below count their calls, which shows what the base really did, apart from what it
  // returned.
  int draws = 0;
  int clears = 0;

 protected:
  void DoSetupContent() override { ++draws; }
  void DoClear() override { ++clears; }
};

TEST(BaseScrollItem, RedrawsOnlyForARecordItDoesNotAlreadyShow) {
  NameItem item;
  const auto first = std::make_shared<NameInfo>("Ada");

  EXPECT_TRUE(item.SetupContent(nullptr)) << "an empty view always draws";
  EXPECT_TRUE(item.SetupContent(first));
  EXPECT_FALSE(item.SetupContent(std::make_shared<NameInfo>("Ada")));
  EXPECT_EQ(item.Data(), first) << "an equal record leaves the old one in place";
  EXPECT_EQ(item.DataAs<NameInfo>()->name, "Ada");
  EXPECT_EQ(item.DataAs<OtherInfo>(), nullptr);

  EXPECT_TRUE(item.SetupContent(std::make_shared<OtherInfo>())) << "records of other types are never equal";
  EXPECT_TRUE(item.SetupContent(nullptr));
  EXPECT_EQ(item.Data(), nullptr);
  // The four are null, Ada, the record of the other type and null again; the second Ada was
  // skipped.
  EXPECT_EQ(item.draws, 4);
}

TEST(BaseScrollItem, ClearingForcesTheSameRecordToBeDrawnAgain) {
  NameItem item;
  const auto record = std::make_shared<NameInfo>("Ben");
  item.SetupContent(record);
  item.Clear();
  EXPECT_EQ(item.Data(), nullptr);
  EXPECT_TRUE(item.SetupContent(record));
  EXPECT_EQ(item.clears, 1);
  EXPECT_EQ(item.draws, 2);
}

TEST(BaseScrollItem, MeasuresEveryRecordByItsOwnHeightUnlessTaughtOtherwise) {
  NameItem item;
  item.setHeight(132);
  const NameInfo record("Cy");
  EXPECT_EQ(item.GetItemHeightForData(&record), 132);
  EXPECT_EQ(item.GetItemHeightForData(nullptr), 132);
}

TEST(BaseScrollData, GivesEqualRecordsIdentifiersOfTheirOwn) {
  std::set<QString> seen;
  for (int i = 0; i < 100; ++i) {
    const NameInfo record("Dee");
    EXPECT_EQ(record.Identifier().size(), 24);
    seen.insert(record.Identifier());
  }
  // A set drops duplicates, so a full hundred means that no two identifiers matched.
  EXPECT_EQ(seen.size(), 100u);
  const NameInfo a("Eve");
  const NameInfo copy = a;  // NOLINT(performance-unnecessary-copy-initialization): the copy is the point
  EXPECT_TRUE(a == copy);
  EXPECT_FALSE(BaseScrollDataComparer{}(a, copy)) << "a copy is a record of its own";
  EXPECT_TRUE(BaseScrollDataComparer{}(a, a));
}

}  // namespace
}  // namespace kelvo
