#pragma once

#include <QQmlEngine>

#include "controls/painted_item.h"
#include "platform/callback.h"
#include "screens/ledger/graph_scale.h"

namespace kelvo {

// The balance chart: a step line of one column per day, teal for past days and grey for projected ones, with day and
// value lines, value labels on the right, date labels below, a goal line, a dot on every day and a bar over days that
// are still being fetched. A drag pans it, the wheel (or a pinch) zooms it, and a tap on a dot reports that day.
class GraphChart : public PaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(GraphChartBase)
  // What readers of the screen hear the chart called.
  Q_PROPERTY(QString caption READ Caption NOTIFY captionChanged)

 public:
  using ColumnData = GraphColumnData;

  explicit GraphChart(QQuickItem* parent = nullptr);

  // Measures the labels once.
  void Setup();
  void SetLocalization();

  bool SetData(const std::vector<ColumnData>& columns);
  void ClearData();
  void UpdateGraph();
  void MoveScale(double x, double shift, double pinch);
  void CenterOnColumn(int column);
  int CurrentIndex() const { return m_scale.CurrentIndex(); }
  void SetCurrentIndex(int index);
  int TodayIndex() const { return m_scale.TodayIndex(); }
  void SetTodayIndex(int index);
  void SetStartDate(const std::optional<TQDate>& date);
  int ItemCount() const { return m_scale.ItemCount(); }
  void SetGoal(const Decimal& goal);
  bool AddLoadingRange(int from, int to);
  bool RemoveLoadingRange(int from, int to);
  const GraphScale& Scale() const { return m_scale; }
  const QString& Caption() const { return m_caption; }

  // Chart coordinates, from the centre and upwards, to the item's and back.
  QPointF ToItem(const QPointF& point) const;
  QPointF ToChart(const QPointF& point) const;
  // Where the dot of `column` is on the item, if it is drawn.
  std::optional<QPointF> DotOf(int column) const;
  // What a tap at `point` (item coordinates) does.
  void TapAt(const QPointF& point);

  void paint(QPainter* painter) override;

  // A tap on a dot: its column, the column's data if known, and the dot's centre on the item.
  Callback<int, const ColumnData*, QPointF> OnSelectDelegate;
  Callback<> OnUnSelectDelegate;
  std::function<std::vector<ColumnData>(int, int)> OnGetColumnData;
  // A drag or a pinch: the pointer's x, its move across and the pinch, in item units.
  Callback<double, double, double> OnPan;

 signals:
  void captionChanged();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // One finger drags, two pinch; more do nothing.
  void touchEvent(QTouchEvent* event) override;

 private:
  void Dirty() { update(); }

  GraphScale m_scale;
  QString m_caption;
  QPointF m_pressedAt;
  double m_lastX = 0;
  bool m_panning = false;
  size_t m_touches = 0;
  double m_lastSpread = 0;
};

}  // namespace kelvo
