#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRectF>
#include <optional>
#include <vector>

#include "controls/label.h"
#include "controls/tq_tween.h"
#include "model/payloads.h"

namespace kelvo {

// Where the preview puts its bars and day headers, for rows `rowHeight` high. Bars are 30 units high and centred in
// their row; each day is 1.5 rows wide. The day headers stand above the rows.
struct QuickScheduleGeometry {
  static constexpr double kBarHeight = 30;

  // With y upwards from the content's bottom edge, as the rule is stated: x, y of the lower-left corner.
  static QRectF BarUp(int day, int row, int spanDays, int rows, double rowHeight);
  static double HeaderCentreX(int column, double rowHeight);
  // The month's name goes over the 1st, and over the first column unless the month is nearly over.
  static bool ShowsMonth(int column, int dayOfMonth) { return dayOfMonth == 1 || (column == 0 && dayOfMonth <= 25); }

  static QuickScheduleGeometry Of(const QCSSchedule& schedule, double rowHeight);

  // y downwards from the content's top, as the items are placed.
  std::vector<QRectF> bars;
  int columns = 0;
  QSizeF contentSize;
  // Where the first row starts, under the headers.
  double rowsTop = 0;
};

// One day over the preview's columns: the month's name on its first day, the day and the weekday's first letter.
class QuickScheduleDayHeader : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuickScheduleDayHeaderBase)
  Q_PROPERTY(kelvo::Label* month MEMBER Month REQUIRED)
  Q_PROPERTY(kelvo::Label* day MEMBER Day REQUIRED)
  Q_PROPERTY(kelvo::Label* weekDay MEMBER WeekDay REQUIRED)

 public:
  using QQuickItem::QQuickItem;

  Label* Month = nullptr;
  Label* Day = nullptr;
  Label* WeekDay = nullptr;
};

// The coming days of a chore group as the service would schedule them: a row for each child and a bar wherever that
// child has the chore. Rows, bars and headers are kept between drawings and reused in order.
class QuickSchedulePanel : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuickSchedulePanelBase)
  Q_PROPERTY(kelvo::Label* messageText MEMBER messageText REQUIRED)
  Q_PROPERTY(QQuickItem* schedulePanel MEMBER schedulePanel REQUIRED)
  Q_PROPERTY(QQuickItem* initialPanel MEMBER initialPanel REQUIRED)
  Q_PROPERTY(QQuickItem* scrollContent MEMBER scrollContent REQUIRED)
  Q_PROPERTY(QQmlComponent* initialTemplate MEMBER InitialTemplate REQUIRED)
  Q_PROPERTY(QQmlComponent* dayHeaderTemplate MEMBER DayHeaderTemplate REQUIRED)
  Q_PROPERTY(QQmlComponent* scheduleMarkerTemplate MEMBER ScheduleMarkerTemplate REQUIRED)
  // The height of one row; the template sets it from the theme.
  Q_PROPERTY(double rowHeight MEMBER m_rowHeight NOTIFY settingsChanged)
  Q_PROPERTY(double contentWidth READ ContentWidth NOTIFY drawn)
  Q_PROPERTY(double contentHeight READ ContentHeight NOTIFY drawn)
  Q_PROPERTY(bool expanded READ IsExpanded NOTIFY drawn)
  // While the panel grows or shrinks to a new drawing, the height it is passing through; -1 otherwise.
  Q_PROPERTY(double shownHeight READ ShownHeight NOTIFY shownHeightChanged)
  // How far the names column has opened, from 0 (initials) to 1 (whole names).
  Q_PROPERTY(double namesOpen READ NamesOpen NOTIFY namesOpenChanged)

 public:
  explicit QuickSchedulePanel(QQuickItem* parent = nullptr);

  // A message instead of the preview when there is no schedule.
  void Set(const std::optional<QCSSchedule>& schedule, const QString& message, bool animate);
  Q_INVOKABLE void OnInitialsClicked();

  double ContentWidth() const { return m_geometry.contentSize.width(); }
  double ContentHeight() const { return m_geometry.contentSize.height(); }
  bool IsExpanded() const { return m_bExpanded; }
  double ShownHeight() const { return m_shownHeight; }
  double NamesOpen() const { return m_namesOpen; }
  int ShownBars() const;
  const QuickScheduleGeometry& Geometry() const { return m_geometry; }
  const std::vector<QPointer<QQuickItem>>& Markers() const { return m_listMarkers; }
  const std::vector<QPointer<QuickScheduleDayHeader>>& Headers() const { return m_listHeaders; }
  const std::vector<QPointer<Label>>& Initials() const { return m_listInitials; }

  Label* messageText = nullptr;
  QQuickItem* schedulePanel = nullptr;
  QQuickItem* initialPanel = nullptr;
  QQuickItem* scrollContent = nullptr;
  QQmlComponent* InitialTemplate = nullptr;
  QQmlComponent* DayHeaderTemplate = nullptr;
  QQmlComponent* ScheduleMarkerTemplate = nullptr;

 signals:
  void settingsChanged();
  void drawn();
  void shownHeightChanged();
  void namesOpenChanged();

 private:
  template <typename T>
  static void Trim(std::vector<QPointer<T>>& items, size_t count);
  // Eases the panel from the height it had to the one the new drawing needs.
  void FollowHeight(double from, bool animate);
  void SetShownHeight(double height);
  void SetNamesOpen(double open);

  double m_rowHeight = 50;
  bool m_bExpanded = false;
  double m_shownHeight = -1;
  double m_namesOpen = 0;
  QPointer<TQTween> m_heightTween;
  QPointer<TQTween> m_namesTween;
  QuickScheduleGeometry m_geometry;
  std::vector<QPointer<Label>> m_listInitials;
  std::vector<QPointer<QuickScheduleDayHeader>> m_listHeaders;
  std::vector<QPointer<QQuickItem>> m_listMarkers;
};

}  // namespace kelvo
