#include <QImage>
#include <QPainter>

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

// Panning costs as much over ten years of days as over three months: only the days in view are worked on.
const Figure kGraphPan("graph_pan_10y_vs_90d", 1.5, [] { return PanSeconds(3650) / PanSeconds(90); });

}  // namespace
}  // namespace kelvo::bench
