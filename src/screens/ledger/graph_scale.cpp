/*
 * Holds the known days by index and works out what part of them is in view, on which value scale,
 * and where every line, dot and label goes. UpdateGraph fetches missing days, then fits the value
 * range, then the labels and the plot's width, each step using the one before. Resizing, moving
 * and a changed index end in UpdateGraph, whereas SetData, ClearData and the loading ranges just
 * change what is stored. Build and DateLabels then read the finished layout without changing it.
 * All positions count from the chart's centre, upwards.
 */
#include "screens/ledger/graph_scale.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "model/profile_locale.h"

namespace kelvo {
namespace {

constexpr double kPointSize = 0.05;
constexpr int kMaxHeightCount = 15;
constexpr int kFewestColumns = 6;
constexpr int kMostColumns = 31;

// The % operator keeps the sign of its left side: -3 % 4 is -3, while this gives 1. That keeps
// labels evenly spaced on both sides of today. b must be positive.
int FloorMod(int a, int b) { return ((a % b) + b) % b; }

Decimal AsDecimal(double value) { return Decimal::Parse(QString::number(value, 'f', 2)).value_or(Decimal()); }

}  // namespace

void GraphScale::SetLabelSize(const QSizeF& dateLabel, double labelHeight) {
  m_bottomTitleSize = dateLabel;
  m_heightLegendItem = labelHeight;
}

void GraphScale::Resize(double width, double height) {
  // Remembers how many days, fractions included, were in view; UpdateLabels divides the new width
  // by it. Ten days on a plot 700 wide stay ten at 1050, with columns 105 wide instead of 70.
  if (m_itemWidth > 0 && m_width > 0) m_keptItemCount = m_width / m_itemWidth;
  m_chartWidth = width;
  m_chartHeight = height;
  m_border = width * std::max(kPointSize, 0.004) * 2;
  m_xStart = -(width - m_border) / 2;
  // What the date labels need is taken from the height here and added to the lower edge below, so
  // the plot's top stays at (height - m_border) / 2. The two formulas must change together.
  m_height = (height - m_border) - m_heightLegendItem - (3 * m_legendOffset + m_bottomTitleSize.height() / 2);
  m_yStart = m_bottomTitleSize.height() / 2 + 3 * m_legendOffset + m_heightLegendItem - (height - m_border) / 2;
  UpdateGraph();
}

// The pointer leads into the map and stays good while columns are added, but not past ClearData.
const GraphColumnData* GraphScale::Column(int index) const {
  const auto column = m_mapColumnData.find(index);
  return column == m_mapColumnData.end() ? nullptr : &column->second;
}

// Adds new days and overwrites known ones; days not in the list stay. True means that at least one
// day is new or different.
bool GraphScale::SetData(const std::vector<GraphColumnData>& columns) {
  bool changed = false;
  for (const GraphColumnData& column : columns) {
    auto [held, added] = m_mapColumnData.try_emplace(column.index, column);
    if (!added && held->second == column) continue;
    held->second = column;
    changed = true;
  }
  return changed;
}

void GraphScale::ClearData() {
  // A negative index marks a view not yet placed: no days are requested and no dates drawn. It
  // also makes the next SetCurrentIndex, even to 0, count as a change.
  m_currentIndex = -100;
  m_mapColumnData.clear();
  m_listLoadingRanges.clear();
}

bool GraphScale::AddLoadingRange(int from, int to) {
  // Only the very same range is refused; ranges that merely overlap are held side by side.
  if (std::ranges::any_of(m_listLoadingRanges,
                          [&](const ColumnLoadingRange& r) { return r.indexFrom == from && r.indexTo == to; }))
    return false;
  m_listLoadingRanges.push_back({from, to});
  return true;
}

bool GraphScale::RemoveLoadingRange(int from, int to) {
  // Any overlap removes the whole range: removing 15 to 30 also drops a range of 10 to 19.
  return std::erase_if(m_listLoadingRanges,
                       [&](const ColumnLoadingRange& r) { return r.indexFrom <= to && r.indexTo >= from; }) > 0;
}

int GraphScale::ItemCount() const {
  if (m_width <= 0 || m_itemWidth <= 0) return kFirstItemCount;
  // A partly visible day counts as one, but the tolerance keeps a rounding error on an exact 10
  // from making it 11.
  return static_cast<int>(std::ceil(m_width / m_itemWidth - TOLERANCE));
}

double GraphScale::YOfValue(double value) const {
  double range = m_maxViewPart - m_minViewPart;
  // A range of nothing would divide by zero.
  if (range <= TOLERANCE) range = 1;
  return m_yStart + m_height * (value - m_minViewPart) / range;
}

void GraphScale::UpdateGraph() {
  CheckMissingColumns();
  UpdateScale();
  UpdateLabels();
}

void GraphScale::CheckMissingColumns() {
  // Nothing is asked for before the owner has placed the view.
  if (m_mapColumnData.empty() || !m_request || m_currentIndex < 0) return;
  const int first = m_mapColumnData.begin()->first;
  // Days are asked for at the two ends, not for holes between known ones. With 10 to 40 known and
  // ten days in view, index 5 asks for 5 to 9 and index 35 for 41 to 45.
  if (m_currentIndex < first) SetData(m_request(m_currentIndex, first - 1));
  // The request runs the owner's code, and rbegin below needs at least one column.
  if (m_mapColumnData.empty()) return;
  const int last = m_mapColumnData.rbegin()->first;
  const int end = m_currentIndex + ItemCount();
  if (last < end) SetData(m_request(last + 1, end));
}

void GraphScale::UpdateScale() {
  if (m_mapColumnData.empty()) {
    m_minViewPart = m_maxViewPart = 0;
    m_vstep = 1;
    m_vdivisions = 0;
    m_countVertLine = 0;
    m_hasScale = false;
    return;
  }
  double minimum = DBL_MAX;
  double maximum = -DBL_MAX;
  // The range also takes in some days beyond both edges of the view, but none before day 0 or
  // after the last known one.
  const int from = std::max(m_currentIndex - m_leftOffset, 0);
  const int to = std::min(m_currentIndex + ItemCount() + m_rightOffset, m_mapColumnData.rbegin()->first + 1);
  bool any = false;
  for (auto column = m_mapColumnData.lower_bound(from); column != m_mapColumnData.end() && column->first < to;
       ++column) {
    minimum = std::min({minimum, column->second.v1_float(), column->second.v2_float()});
    maximum = std::max({maximum, column->second.v1_float(), column->second.v2_float()});
    any = true;
  }
  // Days that the chart doesn't know yet keep the scale that the last known ones gave.
  if (!any) return;
  const double goal = m_goal.ToDouble();
  // A goal above the balances stretches the range if it is near: less than 10 away, or under 1.5
  // times the maximum. With a maximum of 40, a goal of 55 is brought in and one of 100 is not.
  if (goal > 0 && goal > maximum && (goal - maximum < 10 || (maximum > 0 && goal / maximum < 1.5))) maximum = goal;

  // The step is a power of ten, at least 1. Balances from 12 to 87 differ by 75, so the step is
  // 10, the range 10 to 90 and the divisions 8.
  double b = maximum - minimum < 1 ? 0 : std::floor(std::log10(maximum - minimum));
  double step = std::pow(10.0, b);
  double low = step * std::floor(minimum / step);
  // A balance lying exactly on a line gets one more step of room, so that it doesn't run along the
  // frame: a minimum of 20 starts the range at 10.
  if (std::abs(low - minimum) < TOLERANCE) low = minimum - step;
  double high = step * std::ceil(maximum / step);
  if (std::abs(high - maximum) < TOLERANCE) high = maximum + step;
  double divisions = (high - low) / step;
  // Each division needs a height of 20, else the step grows tenfold. At a height of 100 the 8
  // divisions above are too many, and a step of 100 leaves one, from 0 to 100. No step could
  // satisfy a height of zero or less, so that is passed over.
  while (m_height > 0 && divisions > m_height / 20) {
    b += 1;
    step = std::pow(10.0, b);
    low = step * std::floor(minimum / step);
    high = step * std::ceil(maximum / step);
    divisions = (high - low) / step;
  }
  m_minViewPart = low;
  m_maxViewPart = high;
  m_vstep = step;
  m_vdivisions = divisions;
  // The tolerance keeps a quotient just under a whole number from losing a line.
  m_countVertLine = static_cast<int>(divisions + TOLERANCE);
  m_hasScale = true;
}

double GraphScale::TextWidthOf(const QString& text) const {
  // Without a measuring function a character counts as 0.6 of the label height.
  return m_textWidth ? m_textWidth(text) : 0.6 * m_heightLegendItem * text.size();
}

// The texts come first, because the widest one decides how much width is left for the plot; column
// width and label positions follow from that.
void GraphScale::UpdateLabels() {
  m_widthRightLegend = 0;
  m_valueLabels.clear();
  m_goalLabel.reset();
  const int count = std::min(m_countVertLine, kMaxHeightCount);
  // One label more than there are divisions, since both ends are labelled: 10 to 90 in steps of 10
  // gives nine.
  for (int k = 0; count > 0 && k <= count; ++k) {
    const QString text = ProfileLocale::AsCurrencyNoSymbol(AsDecimal(m_minViewPart + m_vstep * k), true);
    m_widthRightLegend = std::max(m_widthRightLegend, TextWidthOf(text));
    m_valueLabels.push_back({text, {}, true});
  }
  const double goal = m_goal.ToDouble();
  if (count > 0 && goal > 0 && goal >= m_minViewPart && goal <= m_maxViewPart) {
    const QString amount = ProfileLocale::AsCurrencyNoSymbol(m_goal, true);
    m_widthRightLegend = std::max({m_widthRightLegend, TextWidthOf(amount), TextWidthOf(m_goalCaption)});
    m_goalLabel = Label{amount + '\n' + m_goalCaption, {}, true};
  }
  m_width = m_chartWidth - m_border - m_widthRightLegend - m_legendOffset;
  if (m_width > 0 && m_keptItemCount > 0) {
    m_itemWidth = m_width / m_keptItemCount;
    m_keptItemCount = 0;
  }
  // On the first layout ItemCount has no column width to go by and gives its starting count, which
  // sets the width here.
  if (m_itemWidth <= 0 && m_width > 0 && m_hasScale) m_itemWidth = m_width / ItemCount();
  if (m_itemWidth > 0)
    m_bottomTitleSkip = std::max(1, static_cast<int>(std::ceil(m_bottomTitleSize.width() / m_itemWidth)));

  const double x = m_xStart + m_width + m_legendOffset;
  if (m_goalLabel) m_goalLabel->at = {x, YOfValue(goal)};
  for (int k = 0; k < static_cast<int>(m_valueLabels.size()); ++k) {
    Label& label = m_valueLabels[k];
    label.at = {x, m_yStart + m_height / count * k};
    // The goal's label is two lines high.
    if (m_goalLabel) label.visible = std::abs(label.at.y() - m_goalLabel->at.y()) > 1.5 * m_heightLegendItem;
  }
}

void GraphScale::MoveScale(double x, double shift, double pinch) {
  const double w = m_itemWidth;
  double wide = w;
  if (std::abs(pinch) > TOLERANCE && w > 0 && m_width > 0) {
    const double e = w * (ItemCount() - 1);
    // The pinch is spread over all columns in view but one: eleven columns of 70 make 700, and a
    // pinch of 70 widens each to 77.
    if (e > 0) wide = w * (e + pinch) / e;
    // However hard the pinch, a column keeps a width: between about 6 and about 31 days stay in view.
    wide = std::clamp(wide, m_width / kMostColumns, m_width / kFewestColumns);
    // The day under the fingers stays where it is.
    shift += (x - m_xStart - m_offset) * (1 - wide / w);
  }
  if ((std::abs(shift) < 0.01 && wide == w) || m_mapColumnData.empty() || wide <= 0) return;
  const bool widthChanged = wide != m_itemWidth;
  m_itemWidth = wide;
  m_bottomTitleSkip = std::max(1, static_cast<int>(std::ceil(m_bottomTitleSize.width() / wide)));

  int index = m_currentIndex;
  double offset = m_offset;
  if (shift < 0) {
    // The view may run a little past the last known day: with day 100 last and ten in view, it
    // starts at 93 at the latest.
    const int limit = m_mapColumnData.rbegin()->first - ItemCount() + 3;
    if (index <= limit) {
      double o = m_offset + shift;
      if (o < 0) {
        // Whole columns go into the index and the rest into the offset: at -100 with columns of
        // 70, the index rises by 2 and the offset becomes 40. At the limit the offset is 0.
        const int steps = std::min(static_cast<int>(std::ceil(-o / wide)), std::max(limit - index, 0));
        index += steps;
        o += steps * wide;
      }
      offset = (o < 0 || index >= limit) ? 0 : o;
    }
  } else if (shift > 0) {
    if (index >= 0) {
      double o = m_offset + shift;
      if (o > wide) {
        // The same towards earlier days: 150 with columns of 70 lowers the index by 2 and leaves
        // 10. Day 0 stops the drag with an offset of 0.
        const int steps = std::min(static_cast<int>(std::ceil(o / wide - 1)), index);
        index -= steps;
        o -= steps * wide;
      }
      offset = (o > wide || index == 0) ? 0 : o;
    }
  }
  index = std::max(index, 0);
  const bool moved = index != m_currentIndex || offset != m_offset;
  m_currentIndex = index;
  m_offset = offset;
  if (moved || widthChanged) UpdateGraph();
}

void GraphScale::CenterOnColumn(int column) {
  m_centerColumn = column;
  // Column 50 with ten days in view puts the first column at 45; near the start the view stays at
  // 0.
  SetCurrentIndex(std::max(column - ItemCount() / 2, 0));
}

void GraphScale::SetCurrentIndex(int index) {
  if (index == m_currentIndex) return;
  m_currentIndex = index;
  UpdateGraph();
}

std::map<int, GraphScale::Label> GraphScale::DateLabels() const {
  std::map<int, Label> labels;
  if (m_itemWidth <= 0 || !m_startDate || m_currentIndex < 0) return labels;
  // Labels count from today's column, and each shows its own column's date, so neither slips when the view is
  // built again on another day or for another account.
  for (int k = m_currentIndex; k <= m_currentIndex + ItemCount(); ++k) {
    if (FloorMod(k - m_todayIndex, m_bottomTitleSkip) != 0) continue;
    const QString text = k == m_todayIndex ? m_todayCaption : (*m_startDate + k).ToLocaleShortDateString();
    labels[k] = {text, {XOfPosition(k - m_currentIndex), m_yStart - 3 * m_legendOffset}, true};
  }
  return labels;
}

GraphScale::Drawing GraphScale::Build() const {
  Drawing drawing;
  if (m_mapColumnData.empty() || m_width <= 0 || m_height <= 0) return drawing;
  const double left = m_xStart;
  const double right = m_xStart + m_width;
  const double top = m_yStart + m_height;
  drawing.plot = QRectF(QPointF(left, m_yStart), QPointF(right, top));
  if (m_itemWidth > 0.001) {
    for (int i = 0; i < kMostDayLines; ++i) {
      const double x = XOfPosition(i);
      if (x > right) break;
      // The same rule as in DateLabels, so that the longer lines stand exactly over the dates.
      const bool labelled = FloorMod(i + m_currentIndex - m_todayIndex, m_bottomTitleSkip) == 0;
      drawing.dayLines.emplace_back(x, m_yStart - (labelled ? m_legendOffset : 0), x, top);
    }
  }
  for (int k = 0; k < m_countVertLine; ++k) {
    const double y = m_yStart + m_height / m_countVertLine * k;
    drawing.valueLines.emplace_back(left, y, right, y);
  }
  // -2 and not -1, because day 0 would otherwise seem to follow a known day.
  int previous = Column(m_currentIndex - 1) ? m_currentIndex - 1 : -2;
  for (auto it = m_mapColumnData.lower_bound(m_currentIndex); it != m_mapColumnData.end(); ++it) {
    const int e = it->first;
    const GraphColumnData& column = it->second;
    const int f = e - m_currentIndex;
    const double x0 = XOfPosition(f - 1);
    const double x1 = XOfPosition(f);
    if (x0 > right) break;
    Piece piece{{}, column.future};
    const double y1 = YOfValue(column.v1_float());
    const double y2 = YOfValue(column.v2_float());
    // The level part at v1 runs from the day before to this one, and is left out after a gap, as
    // nothing is known of the way there.
    if (e == previous + 1) {
      const double from = std::max(x0, left);
      const double to = std::min(x1, right);
      if (to > from) piece.points = {{from, y1}, {to, y1}};
    }
    if (x1 >= left && x1 <= right) {
      // After a gap the day still shows its own rise or fall, which needs a starting point; a
      // piece left with a single point is dropped below, though its dot stays.
      if (piece.points.empty()) piece.points.emplace_back(x1, y1);
      if (std::abs(y2 - y1) > TOLERANCE) piece.points.emplace_back(x1, y2);
      drawing.points.push_back({{x1, y2}, e});
    }
    if (piece.points.size() > 1) drawing.pieces.push_back(std::move(piece));
    previous = e;
  }
  const double goal = m_goal.ToDouble();
  if (goal != 0 && goal >= m_minViewPart && goal <= m_maxViewPart) {
    drawing.goalLine = QLineF(left, YOfValue(goal), right, YOfValue(goal));
  }
  // The loading bar lies over the days being fetched, on the level at which the known days go on.
  const int firstShown = m_currentIndex;
  const int lastShown = m_currentIndex + ItemCount();
  // With these starting extremes, from < to fails below when no range touches the view.
  int from = INT_MAX;
  int to = INT_MIN;
  const GraphColumnData* reference = nullptr;
  for (const ColumnLoadingRange& range : m_listLoadingRanges) {
    if (range.indexTo < firstShown || range.indexFrom > lastShown) continue;
    from = std::min(from, std::max(firstShown, range.indexFrom));
    to = std::max(to, std::min(lastShown, range.indexTo));
    if (const GraphColumnData* known = Column(range.indexTo + 1)) reference = known;
  }
  if (from < to && reference) {
    // The bar reaches one column beyond the fetched days on both sides: with the view at 10, days
    // 12 to 15 give a bar from column 11 to 16.
    const double x = std::max(left, XOfPosition(from - m_currentIndex - 1));
    const double end = std::min(XOfPosition(to - m_currentIndex + 1), right);
    if (end > x) drawing.loadingBar = QRectF(x, YOfValue(reference->v1_float()) - 3, end - x, 6);
  }
  return drawing;
}

std::optional<int> GraphScale::HitTest(const std::vector<ActivePoint>& points, const QPointF& point,
                                       const QSizeF& radius) {
  // Dots are painted in order, so searching from the end gives the topmost where several overlap.
  // The reach is a box, not a circle.
  for (auto it = points.rbegin(); it != points.rend(); ++it) {
    if (std::abs(it->center.x() - point.x()) <= radius.width() &&
        std::abs(it->center.y() - point.y()) <= radius.height())
      return it->column;
  }
  return std::nullopt;
}

}  // namespace kelvo
