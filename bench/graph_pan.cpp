#include <QImage>
#include <QPainter>
#include <algorithm>
#include <limits>

#include "figure.h"
#include "screens/ledger/graph_chart.h"
#include "support/stage.h"

namespace kelvo::bench {
namespace {

// One pan step of the balance graph with `days` of known columns, in the middle of them: the view moves by a little
// more than a day, as a brisk drag does in a frame, then back, and each time the chart is drawn again.
double PanSeconds(int days) {
  Stage stage;
  auto* chart = new GraphChart(stage.window.Canvas());
  chart->setSize({1100, 1300});
  chart->Setup();
  std::vector<GraphColumnData> columns;
  columns.reserve(days);
  Decimal balance = 20;
  for (int day = 0; day < days; ++day) {
    const Decimal next = balance + Decimal(day % 7 == 5 ? 8 : 0) - Decimal(day % 11 == 3 ? 3 : 0);
    columns.push_back({day, balance, next, day % 5 == 0, day > days - 30});
    balance = next;
  }
  chart->SetData(columns);
  chart->SetTodayIndex(days - 31);
  chart->CenterOnColumn(days / 2);
  QImage picture(1100, 1300, QImage::Format_ARGB32_Premultiplied);
  const double step = 1.3 * chart->Scale().ItemWidth();
  double direction = 1;
  const double seconds = SecondsPerCall([&] {
    chart->MoveScale(550, direction * step, 0);
    direction = -direction;
    QPainter painter(&picture);
    chart->paint(&painter);
  });
  if (chart->Scale().Build().points.empty()) qFatal("The graph drew no days");
  return seconds;
}

// Panning costs as much over ten years of days as over three months: only the days in view are worked on. The two are
// timed in turns, the least of each counting, so that a busy stretch of the machine can't fall on one of them alone.
const Figure kGraphPan("graph_pan_10y_vs_90d", 1.5, [] {
  double tenYears = std::numeric_limits<double>::infinity();
  double threeMonths = tenYears;
  for (int turn = 0; turn < 3; ++turn) {
    tenYears = std::min(tenYears, PanSeconds(3650));
    threeMonths = std::min(threeMonths, PanSeconds(90));
  }
  return tenYears / threeMonths;
});

}  // namespace
}  // namespace kelvo::bench
