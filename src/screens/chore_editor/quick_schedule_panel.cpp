/*
 * Works out where a schedule's bars and day columns go, lays out labels, markers and headers to
 * match, and eases the height and the names column from one state to the next. Set computes the
 * geometry first because the items and the content size are read from it, then emits drawn, and
 * follows the height last. Items are trimmed or added to match the counts and otherwise reused by
 * index. A running tween is removed before another takes its place.
 */
#include "screens/chore_editor/quick_schedule_panel.h"

#include <algorithm>
#include <cmath>

#include "controls/templates.h"
#include "controls/tq_tween.h"
#include "core/allowances_manager.h"
#include "model/tq_date.h"

namespace kelvo {

namespace {

// A row of 50 leaves a margin of (50 - 30) / 2 = 10 and makes a day 75 wide.
double Margin(double rowHeight) { return (rowHeight - QuickScheduleGeometry::kBarHeight) / 2; }
double DayWidth(double rowHeight) { return 1.5 * rowHeight; }
constexpr double kFollowSeconds = 0.3;

}  // namespace

// Row 0 is the highest. With rows of 50, day 2 in row 0 of two rows gives x = 10 + 150 + 22.5 =
// 182.5 and y = 10 + 100 - 50 = 60. A span of 0 is a square of 30, and each further day adds 75 to
// the width.
QRectF QuickScheduleGeometry::BarUp(int day, int row, int spanDays, int rows, double rowHeight) {
  const double h = rowHeight, b = Margin(h), c = DayWidth(h);
  return {b + c * day + (c - kBarHeight) / 2, b + h * rows - h * (row + 1), c * spanDays + kBarHeight, kBarHeight};
}

// This is also the centre of a bar with span 0: column 2 gives 10 + 37.5 + 150 = 197.5, which is
// 182.5 + 15.
double QuickScheduleGeometry::HeaderCentreX(int column, double rowHeight) {
  return Margin(rowHeight) + DayWidth(rowHeight) / 2 + DayWidth(rowHeight) * column;
}

QuickScheduleGeometry QuickScheduleGeometry::Of(const QCSSchedule& schedule, double rowHeight) {
  QuickScheduleGeometry geometry;
  const double h = rowHeight, b = Margin(h);
  const int rows = static_cast<int>(schedule.assignees.size());
  // The margin, three row heights for the headers, then the rows: two rows of 50 make 260. The bar
  // at y = 60 upwards then lands at 260 - 60 - 30 = 170, a margin below rowsTop at 160.
  const double height = b + 3 * h + h * rows;
  double right = 0;
  geometry.columns = schedule.days;
  for (const QCSScheduleDay& day : schedule.schedule) {
    for (const QCSAssignee& occurrence : day.assignees) {
      const QRectF up = BarUp(day.day, occurrence.a, occurrence.k, rows, h);
      // Flipped once, here, to the items' downward y.
      geometry.bars.emplace_back(up.x(), height - up.y() - up.height(), up.width(), up.height());
      right = std::max(right, up.x() + up.width());
      // A bar may run past the scheduled days: one on day 6 with a span of 2 needs nine columns,
      // even if the schedule has seven days.
      geometry.columns = std::max(geometry.columns, day.day + occurrence.k + 1);
    }
  }
  // The preview scrolls as far as its last bar: the days after it hold nothing, and their headers still fill the
  // view where it is wider.
  geometry.contentSize = {b + right, height};
  geometry.rowsTop = b + 3 * h;
  return geometry;
}

QuickSchedulePanel::QuickSchedulePanel(QQuickItem* parent) : QQuickItem(parent) {}

template <typename T>
void QuickSchedulePanel::Trim(std::vector<QPointer<T>>& items, size_t count) {
  // Only shortens the list. An item destroyed elsewhere reads as null here and is just dropped.
  while (items.size() > count) {
    if (items.back()) items.back()->deleteLater();
    items.pop_back();
  }
}

int QuickSchedulePanel::ShownBars() const {
  // isVisible also takes the parents into account, so a hidden panel reports no bars.
  return schedulePanel->isVisible() ? static_cast<int>(m_geometry.bars.size()) : 0;
}

void QuickSchedulePanel::OnInitialsClicked() {
  m_bExpanded = !m_bExpanded;
  emit drawn();
  if (m_namesTween) m_namesTween->Remove();
  // Starts from the present opening, so a tap halfway turns back from there without a jump.
  const double from = m_namesOpen, to = m_bExpanded ? 1 : 0;
  if (!isVisible()) return SetNamesOpen(to);
  m_namesTween = &TQTween::Tween(this, 0, kFollowSeconds)
                      .OnUpdate([this, from, to](double p) { SetNamesOpen(std::lerp(from, to, p)); })
                      .OnComplete([this, to] { SetNamesOpen(to); });
}

void QuickSchedulePanel::SetNamesOpen(double open) {
  if (open == m_namesOpen) return;
  m_namesOpen = open;
  emit namesOpenChanged();
}

void QuickSchedulePanel::FollowHeight(double from, bool animate) {
  if (m_heightTween) m_heightTween->Remove();
  // The override is cleared before implicitHeight is read, so that a template which binds its
  // height to shownHeight gives the new drawing's own height.
  SetShownHeight(-1);
  const double to = implicitHeight();
  // With no earlier height, or a change under half a unit, there is nothing to ease and the new
  // height holds at once.
  if (!animate || !isVisible() || from <= 0 || std::abs(to - from) < 0.5) return;
  SetShownHeight(from);
  m_heightTween = &TQTween::Tween(this, 0, kFollowSeconds)
                       .OnUpdate([this, from, to](double p) { SetShownHeight(std::lerp(from, to, p)); })
                       .OnComplete([this] { SetShownHeight(-1); });
}

void QuickSchedulePanel::SetShownHeight(double height) {
  if (height == m_shownHeight) return;
  m_shownHeight = height;
  emit shownHeightChanged();
}

// A message takes its height at once; a drawing is followed over a moment, whatever the caller asked.
void QuickSchedulePanel::Set(const std::optional<QCSSchedule>& schedule, const QString& message, bool) {
  // Must be read before any text, visibility or geometry changes, as it is where the easing
  // starts.
  const double from = implicitHeight();
  if (!schedule || schedule->assignees.empty()) {
    messageText->SetText(message);
    messageText->setVisible(true);
    schedulePanel->setVisible(false);
    // Empties the content size too; the items stay in their lists for the next drawing.
    m_geometry = {};
    emit drawn();
    FollowHeight(from, false);
    return;
  }
  messageText->SetText({});
  messageText->setVisible(false);
  schedulePanel->setVisible(true);

  const int rows = static_cast<int>(schedule->assignees.size());
  m_geometry = QuickScheduleGeometry::Of(*schedule, m_rowHeight);
  Trim(m_listInitials, rows);
  for (int i = 0; i < rows; ++i) {
    if (static_cast<size_t>(i) == m_listInitials.size())
      m_listInitials.push_back(Templates::Make<Label>(InitialTemplate, initialPanel));
    Label* name = m_listInitials[i];
    name->setY(m_geometry.rowsTop + i * m_rowHeight);
    name->setHeight(m_rowHeight);
    // A child who has gone since keeps the name the row had.
    if (AllowancesManager::HasInstance()) {
      if (const AllowancePtr child = AllowancesManager::Instance().GetAllowance(schedule->assignees[i]))
        name->SetText(child->name);
    }
  }

  const size_t bars = m_geometry.bars.size();
  Trim(m_listMarkers, bars);
  for (size_t i = 0; i < bars; ++i) {
    if (i == m_listMarkers.size())
      m_listMarkers.push_back(Templates::Make<QQuickItem>(ScheduleMarkerTemplate, scrollContent));
    const QRectF& rect = m_geometry.bars[i];
    m_listMarkers[i]->setPosition(rect.topLeft());
    m_listMarkers[i]->setSize(rect.size());
  }

  // The bars are placed by day number, so a start date that can't be read affects the headers
  // alone.
  const auto start = TQDate::FromIsoDateString(schedule->datestart).value_or(TQDate(2000, 1, 1));
  const size_t columns = static_cast<size_t>(m_geometry.columns);
  Trim(m_listHeaders, columns);
  for (size_t i = 0; i < columns; ++i) {
    if (i == m_listHeaders.size())
      m_listHeaders.push_back(Templates::Make<QuickScheduleDayHeader>(DayHeaderTemplate, scrollContent));
    QuickScheduleDayHeader* header = m_listHeaders[i];
    const TQDate date = start.AddDays(static_cast<qint64>(i));
    // A preview from 24 June names June over column 0 and July over column 7; one from 28 June
    // leaves column 0 blank.
    header->Month->SetText(QuickScheduleGeometry::ShowsMonth(static_cast<int>(i), date.Day()) ? date.MonthName()
                                                                                              : QStringLiteral(" "));
    header->Day->SetText(QString::number(date.Day()));
    header->WeekDay->SetText(date.WeekdayName().left(1));
    header->setWidth(1.5 * m_rowHeight);
    header->setHeight(m_geometry.rowsTop);
    // The width has to be set by now, since half of it is taken off the column's centre.
    header->setPosition(
        {QuickScheduleGeometry::HeaderCentreX(static_cast<int>(i), m_rowHeight) - header->width() / 2, 0});
  }
  // Bindings on the content size refresh here, before FollowHeight reads the new height.
  emit drawn();
  FollowHeight(from, true);
}

}  // namespace kelvo
