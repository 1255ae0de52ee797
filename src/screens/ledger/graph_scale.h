#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "model/tq_date.h"
#include "screens/ledger/graph_column.h"

namespace kelvo {

// The geometry of the balance graph, without a window: which day columns are known and which are in view, how wide a
// column is, the value range and its steps, where the labels, lines and dots go, and how a drag or a pinch moves the
// view. Coordinates have their origin at the centre of the chart and grow upwards; the chart flips them once.
class GraphScale {
 public:
  static constexpr double TOLERANCE = 0.0001;
  static constexpr double thickness_backlines = 0.002;
  static constexpr double thickness_frame = 0.004;
  static constexpr double thickness_graph = 0.003;
  static constexpr double thickness_goal = 0.006;
  static constexpr int kFirstItemCount = 14;
  static constexpr int kMostDayLines = 1000;

  // Asks the owner for columns `first` to `last` that the view reaches but the chart lacks.
  using ColumnRequest = std::function<std::vector<GraphColumnData>(int first, int last)>;
  using TextWidth = std::function<double(const QString&)>;

  struct ColumnLoadingRange {
    int indexFrom = 0;
    int indexTo = 0;
  };
  struct ActivePoint {
    QPointF center;
    int column = 0;
  };
  struct Label {
    QString text;
    QPointF at;
    bool visible = true;
  };
  // One day's piece of the balance line: the step carried in from the day before, then the day's own change.
  struct Piece {
    std::vector<QPointF> points;
    bool future = false;
  };
  struct Drawing {
    QRectF plot;
    std::vector<QLineF> dayLines;
    std::vector<QLineF> valueLines;
    std::vector<Piece> pieces;
    std::optional<QLineF> goalLine;
    std::vector<ActivePoint> points;
    std::optional<QRectF> loadingBar;
  };

  // The size of a date label with its spacing, and the height of any label.
  void SetLabelSize(const QSizeF& dateLabel, double labelHeight);
  void SetTextWidth(TextWidth width) { m_textWidth = std::move(width); }
  void SetTodayCaption(const QString& caption) { m_todayCaption = caption; }
  void SetGoalCaption(const QString& caption) { m_goalCaption = caption; }
  // Fits the plot into a chart of this size, keeping the number of days in view.
  void Resize(double width, double height);

  bool SetData(const std::vector<GraphColumnData>& columns);
  void ClearData();
  bool AddLoadingRange(int from, int to);
  bool RemoveLoadingRange(int from, int to);
  // Asks for missing columns, works out the scale and the labels.
  void UpdateGraph();
  // Pans by `shift` and zooms by `pinch` around `x` (chart units; a positive shift brings earlier days in).
  void MoveScale(double x, double shift, double pinch);
  void CenterOnColumn(int column);

  int CurrentIndex() const { return m_currentIndex; }
  void SetCurrentIndex(int index);
  int TodayIndex() const { return m_todayIndex; }
  void SetTodayIndex(int index) { m_todayIndex = index; }
  // The date of column 0, which the date labels count from.
  void SetStartDate(const std::optional<TQDate>& date) { m_startDate = date; }
  const std::optional<TQDate>& StartDate() const { return m_startDate; }
  void SetGoal(const Decimal& goal) { m_goal = goal; }
  void SetColumnRequest(ColumnRequest request) { m_request = std::move(request); }

  int ItemCount() const;
  double ItemWidth() const { return m_itemWidth; }
  double Offset() const { return m_offset; }
  double XStart() const { return m_xStart; }
  double YStart() const { return m_yStart; }
  double Width() const { return m_width; }
  double Height() const { return m_height; }
  double MinViewPart() const { return m_minViewPart; }
  double MaxViewPart() const { return m_maxViewPart; }
  double Step() const { return m_vstep; }
  int CountVertLine() const { return m_countVertLine; }
  int BottomTitleSkip() const { return m_bottomTitleSkip; }
  const std::map<int, GraphColumnData>& Columns() const { return m_mapColumnData; }
  const GraphColumnData* Column(int index) const;
  const std::vector<ColumnLoadingRange>& LoadingRanges() const { return m_listLoadingRanges; }

  double XOfPosition(double position) const { return m_xStart + m_offset + m_itemWidth * position; }
  double YOfValue(double value) const;

  const std::vector<Label>& ValueLabels() const { return m_valueLabels; }
  const std::optional<Label>& GoalLabel() const { return m_goalLabel; }
  // The date labels of the days in view, by column.
  std::map<int, Label> DateLabels() const;
  Drawing Build() const;
  // The column of the dot within `radius` of `point` across and up or down; the one drawn last wins.
  static std::optional<int> HitTest(const std::vector<ActivePoint>& points, const QPointF& point, const QSizeF& radius);

 private:
  void CheckMissingColumns();
  void UpdateScale();
  void UpdateLabels();
  double TextWidthOf(const QString& text) const;

  std::map<int, GraphColumnData> m_mapColumnData;
  std::vector<ColumnLoadingRange> m_listLoadingRanges;
  ColumnRequest m_request;
  TextWidth m_textWidth;
  QString m_todayCaption;
  QString m_goalCaption;
  std::optional<TQDate> m_startDate;
  Decimal m_goal;

  int m_todayIndex = 0;
  // Below 0 until the owner places the view.
  int m_currentIndex = -100;
  int m_centerColumn = 0;
  double m_offset = 0;
  double m_itemWidth = 0;
  // Days in view to keep when the chart is resized.
  double m_keptItemCount = 0;
  QSizeF m_bottomTitleSize;
  double m_heightLegendItem = 0;
  double m_legendOffset = 30;
  double m_chartWidth = 0;
  double m_chartHeight = 0;
  double m_border = 0;
  double m_width = 0;
  double m_height = 0;
  double m_xStart = 0;
  double m_yStart = 0;
  double m_widthRightLegend = 0;
  int m_leftOffset = 2;
  int m_rightOffset = 7;
  double m_minViewPart = 0;
  double m_maxViewPart = 0;
  double m_vdivisions = 0;
  double m_vstep = 1;
  int m_countVertLine = 0;
  int m_bottomTitleSkip = 7;
  bool m_hasScale = false;
  std::vector<Label> m_valueLabels;
  std::optional<Label> m_goalLabel;
};

}  // namespace kelvo
