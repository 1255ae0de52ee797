#pragma once

#include <QColor>
#include <QPointer>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "controls/button.h"
#include "controls/expander_dots.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list_advanced_vertical.h"
#include "controls/toggles/toggle.h"
#include "robot/pictures/remote_picture.h"
#include "screens/chores/chore_chart_data.h"
#include "screens/chores/chore_check_off.h"
#include "screens/chores/chore_kind_mark.h"
#include "screens/chores/chore_summary_view.h"

class QQmlComponent;

namespace kelvo {

// The colours that the chart's header and its columns share: today stands out, and so does every second day.
struct ChoreChartColors {
  static constexpr QColor HeaderText{16, 128, 128};
  static constexpr QColor HeaderTextToday{255, 255, 255};
  static constexpr QColor HeaderTextAlt{16, 128, 128};
  static constexpr QColor ShadeToday{90, 195, 185};
  static constexpr QColor ShadeAlt1{0, 129, 129, 38};
  static constexpr QColor ShadeAlt2{255, 255, 255, 0};

  // The shade of a column `distance` days from today; none for an odd distance.
  static std::optional<QColor> ColumnShade(int distance);
};

// One occurrence on the chart: a box over the days it lasts, ticked when it is done, with its tick on the day it was
// checked. It checks off as every view of a chore does, and an up-for-grabs chore that another child did is dimmed.
class ChoreChartCheckBox : public ComponentExt, public ChoreCheckView {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreChartCheckBoxBase)
  Q_PROPERTY(kelvo::Toggle* checkBox MEMBER CheckBox REQUIRED)
  Q_PROPERTY(QQuickItem* background MEMBER Background REQUIRED)
  Q_PROPERTY(QQuickItem* fader MEMBER Fader REQUIRED)
  Q_PROPERTY(QQuickItem* backgroundFader MEMBER BackgroundFader REQUIRED)
  // The tick's mark, made in the background when the box is first ticked, and the camera, made in the box when first
  // shown.
  Q_PROPERTY(QQmlComponent* markTemplate MEMBER MarkTemplate REQUIRED)
  Q_PROPERTY(QQmlComponent* cameraTemplate MEMBER CameraTemplate REQUIRED)
  // Where the tick stands, from the cell's left edge, and how wide one day is.
  Q_PROPERTY(double tickX READ TickX NOTIFY tickChanged)
  Q_PROPERTY(double dayWidth READ DayWidth NOTIFY tickChanged)

 public:
  static inline const QString kItemType = QStringLiteral("ChoreChartCheckBox");

  explicit ChoreChartCheckBox(QQuickItem* parent = nullptr);

  void setData(const ChoreEventInfoPtr& data, const TQDate& start, double columnWidth);
  // Lets go of the occurrence before the cell goes back to the pool.
  void Clear();
  void OnDone(bool checked) { m_checkOff.OnDone(checked); }
  void SetChoreEvent(bool done, const std::optional<QString>& photoPath, const QImage& picture) {
    m_checkOff.SetChoreEvent(done, photoPath, picture);
  }
  bool DataShowCamera() const { return m_data && ChoreCheckOff::DataShowCamera(*m_data); }
  const ChoreEventInfoPtr& Data() const { return m_data; }

  std::shared_ptr<ChoreEventInfo> CheckInfo() const override { return m_data; }
  void SetChecked(bool done) override;
  bool IsChecked() const override { return CheckBox && CheckBox->IsOn(); }
  void SetCameraShown(bool shown) override;
  QObject* CheckReceiver() override { return this; }

  double TickX() const { return m_tickX; }
  double DayWidth() const { return m_dayWidth; }

  Toggle* CheckBox = nullptr;
  QQuickItem* Background = nullptr;
  QQuickItem* Fader = nullptr;
  QQuickItem* BackgroundFader = nullptr;
  QQmlComponent* MarkTemplate = nullptr;
  QQmlComponent* CameraTemplate = nullptr;
  // Null until first shown.
  QQuickItem* Mark = nullptr;
  QQuickItem* Camera = nullptr;

 signals:
  void tickChanged();

 protected:
  void componentComplete() override;

 private:
  void MakeMark();

  ChoreEventInfoPtr m_data;
  ChoreCheckOff m_checkOff{*this, ChoreCheckOff::Kind::ChartCell};
  QMetaObject::Connection m_listener;
  double m_tickX = 0;
  double m_dayWidth = 0;
};

// The shade of one day column behind a row's cells.
class ChoreChartShade : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreChartShadeBase)
  Q_PROPERTY(QColor color READ Color NOTIFY colorChanged)

 public:
  static inline const QString kItemType = QStringLiteral("ChoreChartShade");

  using ComponentExt::ComponentExt;

  QColor Color() const { return m_color; }
  void SetColor(const QColor& color);

 signals:
  void colorChanged();

 private:
  QColor m_color = ChoreChartColors::ShadeAlt2;
};

// The name at the start of one line of a row: a child in a chore's row, a chore in a child's row.
class ChoreChartLineName : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreChartLineNameBase)
  Q_PROPERTY(kelvo::Label* nameText MEMBER NameText REQUIRED)
  Q_PROPERTY(QQuickItem* fader MEMBER Fader REQUIRED)
  Q_PROPERTY(double lineHeight READ LineHeight NOTIFY lineChanged)

 public:
  static inline const QString kChildItemType = QStringLiteral("ChoreChartChildNameType");
  static inline const QString kChoreItemType = QStringLiteral("ChoreChartChoreName");

  using ComponentExt::ComponentExt;

  // "---" for a child who has left the family.
  void setAllowance(const Allowance* child, double height);
  // A paused chore is dimmed.
  void setAssignment(const ChoreAssignment* assignment, double height);
  int AllowancePk() const { return m_allowancePk; }
  double LineHeight() const { return m_lineHeight; }

  Label* NameText = nullptr;
  QQuickItem* Fader = nullptr;

 signals:
  void lineChanged();

 private:
  void SetLineHeight(double height);

  int m_allowancePk = -1;
  double m_lineHeight = 0;
};

// What both kinds of chart rows share: a name column with a label for each line, and beside it the strip of days that
// follows the header sideways, with a shade for every second day and a cell for every occurrence. Only what can be
// seen exists: the names and cells of the lines in the list's window and the shades and cells of the days in the
// header's. They come from the app's pool and go back to it, so a row of a hundred lines costs the thirty in sight.
class ChoreChartRow : public BaseScrollItem {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QQuickItem* topPanel MEMBER TopPanel REQUIRED)
  Q_PROPERTY(QQuickItem* namesParent MEMBER NamesParent REQUIRED)
  Q_PROPERTY(QQuickItem* shadeParent MEMBER ShadeParent REQUIRED)
  Q_PROPERTY(QQuickItem* checkBoxesParent MEMBER CheckBoxesParent REQUIRED)
  Q_PROPERTY(QQmlComponent* nameTemplate MEMBER NameTemplate REQUIRED)
  Q_PROPERTY(QQmlComponent* checkBoxTemplate MEMBER CheckBoxTemplate REQUIRED)
  Q_PROPERTY(QQmlComponent* shadeTemplate MEMBER ShadeTemplate REQUIRED)
  Q_PROPERTY(double leftSideWidth READ LeftSideWidth NOTIFY frameChanged)
  Q_PROPERTY(double linesHeight READ LinesHeight NOTIFY frameChanged)
  Q_PROPERTY(double stripWidth READ StripWidth NOTIFY stripChanged)
  Q_PROPERTY(double stripOffset READ StripOffset NOTIFY stripChanged)

 public:
  // Below the last line.
  static constexpr double kLinesPadding = 20;

  explicit ChoreChartRow(QQuickItem* parent = nullptr);
  ~ChoreChartRow() override;

  double GetItemHeightForData(const RowData* data) const override;
  // The list tells the row where the window is; the lines that cross it get their names and cells.
  void OnPositionUpdated(double top, double bottom, double windowTop, double windowBottom) override;
  // The strip takes the header's width and its sideways scroll; it is drawn again when either changed.
  void SetHorizPos(double contentWidth, double viewportWidth, double horizOffset);
  void UpdateVisibleCheckBoxes();

  double LeftSideWidth() const { return m_frame.leftSideWidth; }
  double LinesHeight() const { return m_frame.rowHeight * m_lineCount + kLinesPadding; }
  double StripWidth() const { return m_contentWidth; }
  double StripOffset() const { return m_horizOffset; }
  // The lines in the window, from the first to one past the last; none before the list has placed the row.
  std::pair<int, int> LinesInSight() const { return {m_firstLine, m_endLine}; }
  // The names shown, by line.
  std::vector<ChoreChartLineName*> Names() const;
  // The cells shown, line key to day to cell.
  const std::map<int, std::map<TQDate, QPointer<ChoreChartCheckBox>>>& Cells() const { return m_cells; }
  std::vector<ChoreChartShade*> Shades() const;

  QQuickItem* TopPanel = nullptr;
  QQuickItem* NamesParent = nullptr;
  QQuickItem* ShadeParent = nullptr;
  QQuickItem* CheckBoxesParent = nullptr;
  QQmlComponent* NameTemplate = nullptr;
  QQmlComponent* CheckBoxTemplate = nullptr;
  QQmlComponent* ShadeTemplate = nullptr;

 signals:
  void frameChanged();
  void stripChanged();

 protected:
  // Of the record shown, by its place in the row; null when there is no such line.
  virtual const ChoreChartLine* LineAt(int line) const = 0;
  virtual void FillName(ChoreChartLineName& name, int line) const = 0;
  virtual int LineCountFor(const RowData* data) const = 0;
  virtual double RowHeightFor(const RowData* data) const = 0;
  virtual QString NameItemType() const = 0;

  // Takes a new record's frame and lines: those in sight are named and drawn again.
  void ShowLines(const ChoreChartFrame& frame, int lineCount);
  void ClearStrip();

 private:
  // Works out the lines in sight; when they changed, or `refill`, the names and cells follow.
  void ShowLinesInSight(bool refill);
  // Names already shown keep their lines; those of lines gone from sight go back to the pool before more are taken.
  void ShowNames(bool refill);
  void DrawShades();
  void ReturnCell(ChoreChartCheckBox* cell);

  ChoreChartFrame m_frame;
  int m_lineCount = 0;
  double m_contentWidth = 0;
  double m_viewportWidth = -1;
  double m_horizOffset = 0;
  // The part of the row in the list's window, downwards from its top edge; unknown until the list places the row.
  std::optional<std::pair<double, double>> m_sight;
  int m_firstLine = 0;
  int m_endLine = 0;
  std::vector<QPointer<ChoreChartShade>> m_shades;
  std::map<int, QPointer<ChoreChartLineName>> m_names;
  std::map<int, std::map<TQDate, QPointer<ChoreChartCheckBox>>> m_cells;
};

// The row of one chore group: its picture, name, status and schedule, a menu to edit it, and a line for each child.
// The chart makes a view for every row in sight, so the photo, the mark of a paused group and the description, which
// most rows never show, are made when first needed.
class ChoreChartChoreItem : public ChoreChartRow {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreChartChoreItemBase)
  Q_PROPERTY(kelvo::ExpanderDots* expander MEMBER Expander REQUIRED)
  Q_PROPERTY(kelvo::Picture* thumb MEMBER Thumb REQUIRED)
  // The photo, made the first time the view shows a group that has one.
  Q_PROPERTY(QQmlComponent* pictureTemplate MEMBER PictureTemplate REQUIRED)
  Q_PROPERTY(kelvo::RemotePicture* picture READ PictureItem NOTIFY pictureChanged)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  // The description shows only in an open row, so it is made when the view first opens one.
  Q_PROPERTY(QQmlComponent* descriptionTemplate MEMBER DescriptionTemplate REQUIRED)
  Q_PROPERTY(kelvo::Label* description READ DescriptionLabel NOTIFY descriptionChanged)
  Q_PROPERTY(kelvo::Label* status MEMBER Status REQUIRED)
  Q_PROPERTY(kelvo::Label* schedule MEMBER Schedule REQUIRED)
  // The icon before the status that marks the chore's kind.
  Q_PROPERTY(kelvo::ChoreKindMark* kindMark MEMBER KindMark REQUIRED)
  // The mark after a paused group's name, made the first time the view shows one.
  Q_PROPERTY(QQmlComponent* pausedTemplate MEMBER PausedTemplate REQUIRED)
  Q_PROPERTY(bool pausedShown READ PausedShown NOTIFY pausedShownChanged)
  Q_PROPERTY(kelvo::Button* editButton MEMBER EditButton REQUIRED)
  Q_PROPERTY(QQuickItem* mainFader MEMBER MainFader REQUIRED)
  // 0 closed, 1 open; the details and the picture grow with it.
  Q_PROPERTY(double expansion READ Expansion NOTIFY expansionChanged)

 public:
  using Kind = ChoreKindMark::Kind;

  static constexpr double kPictureSize = 125;

  explicit ChoreChartChoreItem(QQuickItem* parent = nullptr);

  QString ItemType() const override { return QStringLiteral("ChoreChartChoreItem"); }
  const ChoreChartChoreInfo* Info() const { return DataAs<ChoreChartChoreInfo>(); }
  Q_INVOKABLE void OnExpandClicked();
  Q_INVOKABLE void OnPictureClick();
  void OnEditClick();
  bool GotPicture() const { return Summary().GotPicture(); }
  double Expansion() const { return m_expansion; }
  ChoreSummaryView Summary() const {
    return {Expander, Thumb, Picture, Name, Description, Status, Schedule, nullptr, nullptr, nullptr};
  }
  RemotePicture* PictureItem() const { return Picture; }
  Label* DescriptionLabel() const { return Description; }
  Kind CurrentKind() const { return KindMark->CurrentKind(); }
  bool PausedShown() const { return m_pausedShown; }

  ExpanderDots* Expander = nullptr;
  ChoreKindMark* KindMark = nullptr;
  kelvo::Picture* Thumb = nullptr;
  QQmlComponent* PictureTemplate = nullptr;
  // Null until the view first shows a group with a photo.
  RemotePicture* Picture = nullptr;
  Label* Name = nullptr;
  QQmlComponent* DescriptionTemplate = nullptr;
  // Null until the view first opens a row.
  Label* Description = nullptr;
  Label* Status = nullptr;
  Label* Schedule = nullptr;
  QQmlComponent* PausedTemplate = nullptr;
  // Null until the view first shows a paused group.
  QQuickItem* Paused = nullptr;
  Button* EditButton = nullptr;
  QQuickItem* MainFader = nullptr;

 signals:
  void expansionChanged();
  void pictureChanged();
  void descriptionChanged();
  void pausedShownChanged();

 protected:
  void componentComplete() override;
  void DoSetupContent() override;
  void DoClear() override;
  const ChoreChartLine* LineAt(int line) const override;
  void FillName(ChoreChartLineName& name, int line) const override;
  int LineCountFor(const RowData* data) const override;
  double RowHeightFor(const RowData* data) const override;
  QString NameItemType() const override { return ChoreChartLineName::kChildItemType; }

 private:
  void SetExpansion(double expansion);
  // Makes the photo the first time the row shows a group that has one.
  void MakePicture(const ChoreAssignment& chore);
  // Makes the description the first time the row is open, and gives it the group's.
  void ShowDescription();
  void SetPausedShown(bool shown);

  double m_expansion = 0;
  bool m_pausedShown = false;
};

// The row of one child: the child's picture and name, and a line for each of the child's chores in the child's order.
class ChoreChartChildItem : public ChoreChartRow {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreChartChildItemBase)
  Q_PROPERTY(kelvo::ChildPicture* picture MEMBER Picture REQUIRED)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)

 public:
  using ChoreChartRow::ChoreChartRow;

  QString ItemType() const override { return QStringLiteral("ChoreChartChildItem"); }
  const ChoreChartChildInfo* Info() const { return DataAs<ChoreChartChildInfo>(); }

  ChildPicture* Picture = nullptr;
  Label* Name = nullptr;

 protected:
  void DoSetupContent() override;
  void DoClear() override;
  const ChoreChartLine* LineAt(int line) const override;
  void FillName(ChoreChartLineName& name, int line) const override;
  int LineCountFor(const RowData* data) const override;
  double RowHeightFor(const RowData* data) const override;
  QString NameItemType() const override { return ChoreChartLineName::kChoreItemType; }
};

// The chart's chore-group rows.
class ChoreChartChoresScrollList : public ScrollListAdvancedVertical {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreChartChoresScrollListBase)

 public:
  using ScrollListAdvancedVertical::ScrollListAdvancedVertical;
};

// The chart's child rows.
class ChoreChartChildScrollList : public ScrollListAdvancedVertical {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreChartChildScrollListBase)

 public:
  using ScrollListAdvancedVertical::ScrollListAdvancedVertical;
};

}  // namespace kelvo
