#include <QQuickItem>
#include <limits>

#include "controls/lists/scroll_list_advanced_vertical.h"
#include "figure.h"
#include "support/sample_rows.h"
#include "support/stage.h"

namespace kelvo::bench {
namespace {

// A scroll step moves the list by half a row, as a brisk drag does in a frame, back and forth over this distance.
constexpr double kStep = 84;
constexpr double kSpan = 24'000;

// The row that both lists show: an icon on a disc, a title over a note, and an amount. `title` and `amount` say where
// the texts come from, and `settings` what the list needs of a row.
QString RowTemplate(const QString& settings, const QString& title, const QString& amount) {
  return "SampleRowBase { id: row; height: Theme.rowHeight; " + settings + R"(
      Rectangle {
          anchors.fill: parent
          anchors.margins: Theme.spaceTiny
          radius: Theme.radiusSmall
          color: Theme.backgroundLight
      }
      IconDisc { id: disc; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; glyph: "savings" }
      Label {
          id: name
          anchors.left: disc.right
          anchors.leftMargin: Theme.space
          anchors.right: value.left
          y: Theme.spaceSmall
          text: )" +
         title + R"(
      }
      Label {
          anchors.left: name.left
          anchors.top: name.bottom
          size: Theme.captionSize
          color: Theme.textMuted
          text: "Weekly allowance"
      }
      Label {
          id: value
          anchors.right: parent.right
          anchors.rightMargin: Theme.margin
          anchors.verticalCenter: parent.verticalCenter
          bold: true
          text: )" +
         amount + R"(
      }
  })";
}

// Moves the list by one step each call, and turns at the ends of the span.
class Scroller {
 public:
  explicit Scroller(std::function<void(double)> moveTo) : m_moveTo(std::move(moveTo)) {}

  void Step() {
    if (m_offset + m_direction * kStep > kSpan || m_offset + m_direction * kStep < 0) m_direction = -m_direction;
    m_offset += m_direction * kStep;
    m_moveTo(m_offset);
  }

 private:
  std::function<void(double)> m_moveTo;
  double m_offset = 0;
  double m_direction = 1;
};

// The seconds that a scroll step takes in our list of `rows` rows: the move, and the frame in which the list shows the
// rows that came into sight, laid out.
double OurStep(int rows) {
  SampleRow::Register();
  Stage stage;
  auto* list = stage.Show<ScrollListAdvancedVertical>(
      "import Kelvo.Samples; ScrollListAdvancedVerticalBase { anchors.fill: parent; viewTemplate: Component { " +
      RowTemplate({}, "row.title", "row.amount") + " } }");
  std::vector<RowDataPtr> records;
  for (int index = 0; index < rows; ++index) {
    auto record = std::make_shared<SampleInfo>("Row " + QString::number(index));
    record->amount = QString::number(index % 40) + ".25";
    records.push_back(std::move(record));
  }
  list->SetupData(std::move(records));
  stage.device.RunFrames(2);
  Scroller scroller([&](double offset) {
    list->Content()->setY(-offset);
    stage.device.RunFrames();
  });
  return SecondsPerCall([&] { scroller.Step(); });
}

// The same with Qt's ListView, which reuses its delegates: the move, the frame, and the layout that it leaves for
// the time before drawing.
double ListViewStep(int rows) {
  SampleRow::Register();
  Stage stage;
  auto* list = stage.Show<QQuickItem>(
      "import Kelvo.Samples; ListView { anchors.fill: parent; reuseItems: true; model: " + QString::number(rows) +
      "; delegate: " +
      RowTemplate("required property int index; width: ListView.view.width;", "'Row ' + index",
                  "(index % 40) + '.25'") +
      " }");
  stage.device.RunFrames(2);
  Scroller scroller([&](double offset) {
    list->setProperty("contentY", offset);
    stage.device.RunFrames();
    list->ensurePolished();
  });
  return SecondsPerCall([&] { scroller.Step(); });
}

// The least time of several rounds of each, taken in turns, so that a busy moment of the machine falls on both. On a
// shared machine a whole round of a step this short can run at half speed, now on one side and now on the other, so
// there are enough rounds for each side to have an undisturbed one.
double RatioOfBest(const std::function<double()>& measured, const std::function<double()>& reference) {
  constexpr int kRounds = 7;
  double best = std::numeric_limits<double>::infinity();
  double bestReference = best;
  for (int round = 0; round < kRounds; ++round) {
    best = std::min(best, measured());
    bestReference = std::min(bestReference, reference());
  }
  return best / bestReference;
}

// A step costs the rows in sight, however long the list is.
const Figure kLongList("scroll_20000_vs_200", 1.5,
                       [] { return RatioOfBest([] { return OurStep(20'000); }, [] { return OurStep(200); }); });

// Neither list has a scroll bar.
const Figure kAgainstListView("scroll_vs_listview", 1.0, [] {
  return RatioOfBest([] { return OurStep(20'000); }, [] { return ListViewStep(20'000); });
});

}  // namespace
}  // namespace kelvo::bench
