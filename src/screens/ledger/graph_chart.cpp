/*
 * Paints the balance chart and turns mouse, wheel and touch input into taps and pans. The scale
 * holds the data and works out the geometry in coordinates that start at the centre and grow
 * upwards; ToItem and ToChart convert at the border. Input doesn't move the chart by itself: a
 * drag or pinch goes out through OnPan, and the view changes when MoveScale is called. Setup
 * supplies the label sizes and the callbacks that the scale's layout relies on.
 */
#include "screens/ledger/graph_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "controls/theme.h"
#include "platform/text_table.h"

namespace kelvo {
namespace {

// A dot takes taps within this distance across and up or down.
constexpr double kPointRadius = 60;
// How far a finger moves before a touch counts as a drag.
constexpr double kDragStart = 24;
// How much one notch of the wheel pinches.
constexpr double kWheelPinch = 60;

QFont LabelFont() {
  QFont font{QString(Theme::Font)};
  font.setPixelSize(Theme::SmallSize);
  return font;
}

}  // namespace

GraphChart::GraphChart(QQuickItem* parent) : PaintedItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptTouchEvents(true);
  setFillColor(Qt::transparent);
}

void GraphChart::Setup() {
  const QFontMetricsF metrics(LabelFont());
  // A sample date plus 25 stands for the width of every date label; the scale divides it by a
  // column's width to decide how many days to skip between labels.
  m_scale.SetLabelSize({metrics.horizontalAdvance(QStringLiteral("12/31/2020")) + 25, metrics.height()},
                       metrics.height());
  // The metrics are copied into the function, because the scale goes on calling it after Setup has
  // returned. A text of several lines is as wide as its widest line.
  m_scale.SetTextWidth([metrics](const QString& text) {
    double widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
  });
  // OnGetColumnData is looked up at each request, so it may be set after Setup; until then a
  // request brings no columns.
  m_scale.SetColumnRequest([this](int first, int last) {
    return OnGetColumnData ? OnGetColumnData(first, last) : std::vector<ColumnData>{};
  });
  // Comes last, as the layout it triggers uses the label sizes and functions set above.
  m_scale.Resize(width(), height());
}

// The goal's caption takes part in the width of the right-hand legend, so new texts need a new
// layout and not just a repaint.
void GraphChart::SetLocalization() {
  m_scale.SetTodayCaption(Tr("GRAPH_SCREEN_TODAY"));
  m_scale.SetGoalCaption(Tr("GRAPH_SCREEN_GOAL_RIGHT_TITLE"));
  m_caption = Tr("GRAPH_SCREEN_BALANCE");
  emit captionChanged();
  m_scale.UpdateGraph();
  Dirty();
}

// Stores and repaints, but the value range and labels stay as they were until UpdateGraph fits
// them to the new columns.
bool GraphChart::SetData(const std::vector<ColumnData>& columns) {
  const bool changed = m_scale.SetData(columns);
  if (changed) Dirty();
  return changed;
}

void GraphChart::ClearData() {
  m_scale.ClearData();
  Dirty();
}

void GraphChart::UpdateGraph() {
  m_scale.UpdateGraph();
  Dirty();
}

void GraphChart::MoveScale(double x, double shift, double pinch) {
  // Only x is a position and needs converting; shift and pinch are distances, which a moved origin
  // leaves alone.
  m_scale.MoveScale(ToChart({x, 0}).x(), shift, pinch);
  Dirty();
}

void GraphChart::CenterOnColumn(int column) {
  m_scale.CenterOnColumn(column);
  Dirty();
}

void GraphChart::SetCurrentIndex(int index) {
  m_scale.SetCurrentIndex(index);
  Dirty();
}

void GraphChart::SetTodayIndex(int index) {
  m_scale.SetTodayIndex(index);
  Dirty();
}

void GraphChart::SetStartDate(const std::optional<TQDate>& date) {
  m_scale.SetStartDate(date);
  Dirty();
}

// Asks for no new layout and no repaint, unlike the setters above; a following UpdateGraph brings
// the goal into the range, the labels and the picture.
void GraphChart::SetGoal(const Decimal& goal) { m_scale.SetGoal(goal); }

bool GraphChart::AddLoadingRange(int from, int to) { return m_scale.AddLoadingRange(from, to); }

bool GraphChart::RemoveLoadingRange(int from, int to) { return m_scale.RemoveLoadingRange(from, to); }

// On an item of 400 by 300, the chart's (0, 0) lands on (200, 150) and its (-200, 150) on the
// item's top left corner.
QPointF GraphChart::ToItem(const QPointF& point) const { return {point.x() + width() / 2, height() / 2 - point.y()}; }

QPointF GraphChart::ToChart(const QPointF& point) const { return {point.x() - width() / 2, height() / 2 - point.y()}; }

std::optional<QPointF> GraphChart::DotOf(int column) const {
  for (const GraphScale::ActivePoint& point : m_scale.Build().points) {
    if (point.column == column) return ToItem(point.center);
  }
  return std::nullopt;
}

void GraphChart::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  PaintedItem::geometryChange(newGeometry, oldGeometry);
  // A move without a new size changes nothing inside the chart.
  if (newGeometry.size() == oldGeometry.size()) return;
  m_scale.Resize(newGeometry.width(), newGeometry.height());
  Dirty();
}

void GraphChart::TapAt(const QPointF& point) {
  // Across, a dot takes no more than its own day's width, so that a tap lands on the day under the finger.
  const double across = std::min(kPointRadius, m_scale.ItemWidth() / 2);
  const std::optional<int> column = GraphScale::HitTest(m_scale.Build().points, ToChart(point), {across, kPointRadius});
  if (!column) return OnUnSelectDelegate();
  const std::optional<QPointF> dot = DotOf(*column);
  OnSelectDelegate(*column, m_scale.Column(*column), dot.value_or(point));
}

void GraphChart::mousePressEvent(QMouseEvent* event) {
  m_pressedAt = event->position();
  m_lastX = event->position().x();
  m_panning = false;
  event->accept();
}

void GraphChart::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  // Movement across alone starts a drag. m_lastX still holds the press position until then, so the
  // first pan makes up for the whole way: pressed at 100 and moved to 110, then 125, it reports a
  // shift of 25.
  if (!m_panning && std::abs(at.x() - m_pressedAt.x()) < kDragStart) return;
  m_panning = true;
  const double shift = at.x() - m_lastX;
  m_lastX = at.x();
  OnPan(at.x(), shift, 0);
}

void GraphChart::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_panning) TapAt(event->position());
  m_panning = false;
}

void GraphChart::wheelEvent(QWheelEvent* event) {
  // Qt gives 120 units for one notch, so a finer wheel that reports 60 pinches by 30. Without
  // vertical movement the event is left to the items below.
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0) return event->ignore();
  OnPan(event->position().x(), 0, notches * kWheelPinch);
  event->accept();
}

void GraphChart::touchEvent(QTouchEvent* event) {
  event->accept();
  // Fingers being lifted are still listed in the event, so they are dropped before counting.
  std::vector<QPointF> held;
  for (const QEventPoint& point : event->points()) {
    if (point.state() != QEventPoint::Released) held.push_back(point.position());
  }
  switch (event->type()) {
    case QEvent::TouchBegin:
      m_pressedAt = event->points().front().position();
      m_lastX = m_pressedAt.x();
      m_panning = false;
      m_touches = held.size();
      m_lastSpread = held.size() == 2 ? QLineF(held[0], held[1]).length() : 0;
      return;
    case QEvent::TouchUpdate:
      // A finger that joins or leaves starts the measuring afresh, so that nothing jumps.
      if (held.size() != m_touches) {
        m_touches = held.size();
        if (!held.empty()) m_lastX = held[0].x();
        m_lastSpread = held.size() == 2 ? QLineF(held[0], held[1]).length() : 0;
        // Once two fingers have been down, the touch is no tap, and the finger that stays goes on
        // panning without having to pass the drag distance again.
        if (held.size() > 1) m_panning = true;
        return;
      }
      if (held.size() == 1) {
        if (!m_panning && std::abs(held[0].x() - m_pressedAt.x()) < kDragStart) return;
        m_panning = true;
        OnPan(held[0].x(), held[0].x() - m_lastX, 0);
        m_lastX = held[0].x();
      } else if (held.size() == 2) {
        const double spread = QLineF(held[0], held[1]).length();
        // The first finger's move pans while the change in distance pinches: fingers 200 apart
        // that spread to 230 give a pinch of 30.
        OnPan(held[0].x(), held[0].x() - m_lastX, spread - m_lastSpread);
        m_lastSpread = spread;
        m_lastX = held[0].x();
      }
      return;
    case QEvent::TouchEnd:
      if (!m_panning && m_touches <= 1) TapAt(event->points().front().position());
      m_panning = false;
      m_touches = 0;
      return;
    // A cancelled touch ends here, without a tap.
    default: m_panning = false; m_touches = 0;
  }
}

void GraphChart::paint(QPainter* painter) {
  const GraphScale::Drawing drawing = m_scale.Build();
  if (drawing.plot.isEmpty()) return;
  painter->setRenderHint(QPainter::Antialiasing);
  const double plotWidth = m_scale.Width();
  const auto line = [&](const QLineF& l) { return QLineF(ToItem(l.p1()), ToItem(l.p2())); };
  // Turning the y axis over swaps top and bottom, hence the normalized() wherever this rectangle
  // is used.
  const QRectF plot(ToItem(drawing.plot.topLeft()), ToItem(drawing.plot.bottomRight()));

  painter->fillRect(plot.normalized(), Theme::Background_Light);
  painter->setPen(QPen(Theme::Line, 2 * GraphScale::thickness_backlines * plotWidth));
  for (const QLineF& l : drawing.dayLines) painter->drawLine(line(l));
  for (const QLineF& l : drawing.valueLines) painter->drawLine(line(l));

  painter->save();
  // The clip leaves room for thick strokes on the left, above and below, but cuts exactly at the
  // right, where the value labels begin.
  painter->setClipRect(plot.normalized().adjusted(-Theme::IconSize, -Theme::IconSize, 0, Theme::IconSize));
  // Past days first and projected ones over them, each gathered into one path; moveTo starts every
  // piece afresh, so that gaps between days stay open.
  for (const bool future : {false, true}) {
    QPainterPath path;
    for (const GraphScale::Piece& piece : drawing.pieces) {
      if (piece.future != future) continue;
      path.moveTo(ToItem(piece.points.front()));
      for (size_t i = 1; i < piece.points.size(); ++i) path.lineTo(ToItem(piece.points[i]));
    }
    painter->setPen(QPen(future ? Theme::Disabled_Grey : Theme::Button_Normal,
                         2 * GraphScale::thickness_graph * plotWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(path);
  }
  painter->restore();

  if (drawing.goalLine) {
    painter->setPen(QPen(Theme::Orange, 2 * GraphScale::thickness_goal * plotWidth, Qt::DashLine, Qt::RoundCap));
    painter->drawLine(line(*drawing.goalLine));
  }
  // A light frame, a shade firmer than the grid, so that the balance line and its dots are what the eye meets.
  painter->setPen(QPen(Theme::Line, 2 * GraphScale::thickness_frame * plotWidth));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(plot.normalized());

  if (drawing.loadingBar) {
    const QRectF bar(ToItem(drawing.loadingBar->topLeft()), ToItem(drawing.loadingBar->bottomRight()));
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::Sun);
    // The scale makes the bar 6 high; 6 more above and below give 18, and a radius of 9 rounds its
    // ends fully.
    painter->drawRoundedRect(bar.normalized().adjusted(0, -6, 0, 6), 9, 9);
  }

  // Dots: grey for days to come, a sunny ring for days with entries to see. With many days in view they shrink, so
  // that neighbours stay apart.
  const double across = m_scale.ItemWidth();
  // Columns 30 wide give radii of 9 and 13.5; at 50 wide both reach their upper limits, 13 and 20.
  const double small = std::clamp(0.3 * across, 6.0, 13.0);
  const double large = std::clamp(0.45 * across, 9.0, 20.0);
  for (const GraphScale::ActivePoint& point : drawing.points) {
    const GraphColumnData* column = m_scale.Column(point.column);
    // The dot's colour goes by today's column, while the line's colour goes by the column's own
    // future flag.
    const bool future = point.column > m_scale.TodayIndex();
    const bool info = !future && column && column->info;
    const QPointF at = ToItem(point.center);
    const double radius = info ? large : small;
    painter->setPen(QPen(future ? Theme::Disabled_Grey : Theme::Outline, Theme::StrokeWidth));
    painter->setBrush(future ? Theme::Background_Light : info ? Theme::Sun : Theme::Button_Normal);
    painter->drawEllipse(at, radius, radius);
  }

  const QFont font = LabelFont();
  const QFontMetricsF metrics(font);
  painter->setFont(font);
  painter->setPen(Theme::Text_Muted);
  for (const GraphScale::Label& label : m_scale.ValueLabels()) {
    if (!label.visible) continue;
    const QPointF at = ToItem(label.at);
    painter->drawText(QRectF(at.x(), at.y() - metrics.height() / 2, width() - at.x(), metrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, label.text);
  }
  if (const std::optional<GraphScale::Label>& goal = m_scale.GoalLabel()) {
    const QPointF at = ToItem(goal->at);
    painter->setPen(Theme::Orange);
    // Two lines high and centred on the goal's level, because the text holds the amount and the
    // caption on separate lines.
    painter->drawText(QRectF(at.x(), at.y() - metrics.height(), width() - at.x(), 2 * metrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, goal->text);
  }
  painter->setPen(Theme::Text_Normal);
  for (const auto& [column, label] : m_scale.DateLabels()) {
    const QPointF at = ToItem(label.at);
    const double half = metrics.horizontalAdvance(label.text) / 2 + 2;
    // A date that would stick out at either side is left out whole and not cut.
    if (at.x() - half < 0 || at.x() + half > width()) continue;
    painter->drawText(QRectF(at.x() - half, at.y() - metrics.height(), 2 * half, metrics.height()), Qt::AlignCenter,
                      label.text);
  }
}

}  // namespace kelvo
