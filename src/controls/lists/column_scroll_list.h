#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "controls/lists/scroll_list.h"

namespace kelvo {

// A sideways ScrollList of columns that are all one width, such as a strip of days. Only the columns in sight have
// views, which go over to the columns that come into sight as the list scrolls; the room of
// the others is kept free on either side, so every column keeps its place and a scroll step costs the columns in
// sight, however many the list holds. Columns are counted from 0 at the left.
class ColumnScrollList : public ScrollList {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  explicit ColumnScrollList(QQuickItem* parent = nullptr);

  // Hands the list its columns, which it shows in its next frame. `soonInSight`, the first and last column that a
  // selection about to come can show, are made then instead of those in sight now. SetupDataDoneEvent tells that the
  // columns near sight have views.
  void SetupColumns(std::vector<RowDataPtr> columns, double columnWidth,
                    std::optional<std::pair<int, int>> soonInSight = std::nullopt);
  int ColumnCount() const { return static_cast<int>(m_columns.size()); }
  double ColumnWidth() const { return m_columnWidth; }
  // The view of a column, or null while the column is out of sight.
  BaseScrollItem* ColumnView(int index);
  // The first and the last column that have views; the first is past the last while none has.
  std::pair<int, int> ColumnsWithViews();
  // The room before the first column and after the last.
  int EdgeLeft() const { return m_edgeLeft; }
  void SetEdges(int left, int right);
  // Scrolls to a column as the list's snap would stop at it, and then reports it through SelectItemEvent.
  void ShowColumn(int index, bool animate);
  // The same at once and without a report, as a list that opens on a column does.
  void PlaceColumn(int index);
  // Draws every column in sight again, as after a change of language.
  void RedrawColumns();

 protected:
  // After the views have been placed anew: a scroll, a layout or new columns.
  virtual void ViewsPlaced() {}
  double SelectTarget(int index) override;
  // Every column is as wide as the others, so the list has something to lay out only once it has new columns or a new
  // size; a scroll, which reads the list's extent twice, then doesn't walk through its columns.
  void ForcePendingLayout() override;
  void DoSetup() override { m_layoutPending = true; }
  void updatePolish() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  struct ToShow {
    int index;
    bool animate;
    bool report;
  };

  void OnFilled();
  void OnScrolled();
  double Stride() const;
  double ColumnTarget(int index);
  // The columns that cross the `width` from `left`.
  std::pair<int, int> ColumnsAcross(double left, double width) const;
  void FollowSight();
  // Gives views to the columns from `first` to `last`: a view whose column stays keeps it, the others take the new
  // columns.
  void MoveViews(int first, int last);
  void SetRoom();
  void Placed();
  void Show(const ToShow& show);

  bool m_layoutPending = true;
  std::vector<RowDataPtr> m_columns;
  double m_columnWidth = 0;
  // The column of the first view.
  int m_first = 0;
  bool m_filling = false;
  bool m_moving = false;
  // While a selection that the columns were made for is still to come, the views stay on those columns: the list's
  // first layout, which leaves it where it was, doesn't move them.
  std::optional<double> m_heldAt;
  std::optional<ToShow> m_toShow;
  int m_edgeLeft = 0;
  int m_edgeRight = 0;
};

}  // namespace kelvo
