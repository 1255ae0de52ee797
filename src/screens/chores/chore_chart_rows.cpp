/*
 * Draws the chart's rows: day shades, line names and check boxes, with pooled views for the part
 * in sight. A row's setup hands its frame and line count to ShowLines; OnPositionUpdated supplies
 * the vertical window and SetHorizPos the sideways one, and both lead to UpdateVisibleCheckBoxes,
 * which matches boxes to cells. Chore rows and child rows share this and differ in their top panel
 * and in how they look up, name, count and size their lines. The boxes work on occurrences shared
 * with the record, and clearing a row gives its views back through ClearStrip.
 */
#include "screens/chores/chore_chart_rows.h"

#include <algorithm>
#include <cmath>

#include "controls/lists/pool.h"
#include "controls/set_property.h"
#include "controls/templates.h"
#include "controls/tq_tween.h"
#include "controls/ui_set_extensions.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/model_delegate.h"
#include "robot/chore_themes.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {
namespace {

// The tick's inset in its day.
constexpr double kTickInset = 6;

bool Near(double a, double b) { return std::abs(a - b) < 0.01; }

}  // namespace

// Odd distances get no colour, so DrawShades spends no view on them: with today at column 7,
// columns 5 and 9 are shaded while 6 and 8 stay bare.
std::optional<QColor> ChoreChartColors::ColumnShade(int distance) {
  if (distance == 0) return ShadeToday;
  if (distance % 2 == 0) return ShadeAlt1;
  return std::nullopt;
}

ChoreChartCheckBox::ChoreChartCheckBox(QQuickItem* parent) : ComponentExt(parent) {}

void ChoreChartCheckBox::componentComplete() {
  ComponentExt::componentComplete();
  connect(CheckBox, &Toggle::isOnChanged, this, &ChoreChartCheckBox::MakeMark);
  // The toggle may already be on before the connection exists, so the mark is checked for once by
  // hand.
  MakeMark();
}

// The mark is built the first time the toggle is on and then kept, so a box that was never ticked
// does without one.
void ChoreChartCheckBox::MakeMark() {
  if (!Mark && CheckBox->IsOn()) Mark = Templates::Make<QQuickItem>(MarkTemplate, Background);
}

void ChoreChartCheckBox::setData(const ChoreEventInfoPtr& data, const TQDate& start, double columnWidth) {
  // The listener is cut before the box is filled and joined again at the end, so that setting the
  // toggle from data does not reach OnDone as if the user had ticked it.
  if (m_listener) disconnect(m_listener);
  m_data = data;
  Fader->setOpacity(1);
  SetChecked(data && data->Done);
  // The tick stands on its own day within a box of several days: checked two days after the start
  // with columns 60 wide, it sits at 2 * 60 + 6 = 126. A missing date, or one before the start,
  // puts it in the first day.
  const int day = data && data->CheckedDate ? *data->CheckedDate - start : 0;
  m_tickX = day <= 0 ? kTickInset : day * columnWidth + kTickInset;
  m_dayWidth = columnWidth;
  emit tickChanged();
  m_checkOff.ApplyCamera();
  // An up-for-grabs chore done by another child stays visible here, but fainter and without its
  // background.
  const bool takenByOther =
      data && data->ChoreType == ChoreTypes::UpForGrabs && data->DoneByPk > 0 && data->DoneByPk != data->AllowancePk;
  Fader->setOpacity(takenByOther ? 0.75 : 1);
  BackgroundFader->setOpacity(takenByOther ? 0 : 1);
  m_listener = connect(CheckBox, &Toggle::onValueChanged, this, &ChoreChartCheckBox::OnDone);
}

void ChoreChartCheckBox::Clear() {
  // Disconnecting comes first, as in setData, so that unticking a box on its way to the pool does
  // not mark the chore as undone.
  if (m_listener) disconnect(m_listener);
  m_data.reset();
  SetChecked(false);
  SetCameraShown(false);
}

void ChoreChartCheckBox::SetChecked(bool done) { UISetExtensions::Set(CheckBox, done); }

void ChoreChartCheckBox::SetCameraShown(bool shown) {
  // Hiding a camera that was never made must not build one; once made, it is only faded in and
  // out.
  if (!Camera && !shown) return;
  if (!Camera) Camera = Templates::Make<QQuickItem>(CameraTemplate, CheckBox);
  Camera->setOpacity(shown ? 1 : 0);
}

void ChoreChartShade::SetColor(const QColor& color) {
  if (std::exchange(m_color, color) != color) emit colorChanged();
}

void ChoreChartLineName::setAllowance(const Allowance* child, double height) {
  Fader->setOpacity(1);
  NameText->SetText(child ? child->name : QStringLiteral("---"));
  m_allowancePk = child ? child->allowancepk : 0;
  SetLineHeight(height);
}

void ChoreChartLineName::setAssignment(const ChoreAssignment* assignment, double height) {
  Fader->setOpacity(assignment && assignment->IsPaused() ? 0.6 : 1);
  NameText->SetText(assignment ? assignment->chorename : QStringLiteral("---"));
  SetLineHeight(height);
}

void ChoreChartLineName::SetLineHeight(double height) {
  if (std::exchange(m_lineHeight, height) != height) emit lineChanged();
}

ChoreChartRow::ChoreChartRow(QQuickItem* parent) : BaseScrollItem(parent) {}

ChoreChartRow::~ChoreChartRow() = default;

// Works from the record alone, not from the lines on show: three lines of 60 under a panel of 80
// give 260 plus the padding. A record of another type counts no lines.
double ChoreChartRow::GetItemHeightForData(const RowData* data) const {
  const double top = TopPanel ? TopPanel->height() : 0;
  return top + LineCountFor(data) * RowHeightFor(data) + kLinesPadding;
}

void ChoreChartRow::ShowLines(const ChoreChartFrame& frame, int lineCount) {
  m_frame = frame;
  m_lineCount = lineCount;
  emit frameChanged();
  // A new record may cover the same range of lines as the old one, so the names are refilled even
  // when the range is unchanged.
  ShowLinesInSight(true);
}

void ChoreChartRow::OnPositionUpdated(double top, double, double windowTop, double windowBottom) {
  // Both values are distances down from the row's top to the window's edges, as the arguments grow
  // upwards: a top of -100 and a window from -300 to -900 give 200 and 800.
  m_sight = {top - windowTop, top - windowBottom};
  ShowLinesInSight(false);
}

void ChoreChartRow::ShowLinesInSight(bool refill) {
  int first = 0;
  int end = 0;
  const double h = m_frame.rowHeight;
  // Until a position is known the range stays empty, so no views are taken; the height check also
  // keeps the divisions below from dividing by zero.
  if (m_sight && h > 0) {
    // The lines begin under the top panel; a line that the window's edge cuts through is in sight.
    const double linesTop = TopPanel ? TopPanel->height() : 0;
    first = std::clamp(static_cast<int>(std::floor((m_sight->first - linesTop) / h)), 0, m_lineCount);
    end = std::clamp(static_cast<int>(std::ceil((m_sight->second - linesTop) / h)), first, m_lineCount);
  }
  if (!refill && first == m_firstLine && end == m_endLine) return;
  m_firstLine = first;
  m_endLine = end;
  ShowNames(refill);
  UpdateVisibleCheckBoxes();
}

// Names that left the range go back to the pool before new ones are taken, so that they can be
// used again at once. Entries whose view was destroyed are dropped in the same walk.
void ChoreChartRow::ShowNames(bool refill) {
  for (auto it = m_names.begin(); it != m_names.end();) {
    if (it->second && it->first >= m_firstLine && it->first < m_endLine) {
      ++it;
      continue;
    }
    if (it->second) SceneObjectPool::Return(it->second);
    it = m_names.erase(it);
  }
  for (int line = m_firstLine; line < m_endLine; ++line) {
    QPointer<ChoreChartLineName>& name = m_names[line];
    const bool fresh = !name;
    if (fresh) name = SceneObjectPool::Get<ChoreChartLineName>(NameTemplate, NameItemType(), NamesParent);
    if (!name) {
      // The lookup above added an empty entry, which must not stay. The erase also ends the life
      // of `name`, so the reference cannot be used after it.
      m_names.erase(line);
      return;
    }
    if (!fresh && !refill) continue;
    name->setY(line * m_frame.rowHeight);
    FillName(*name, line);
  }
}

std::vector<ChoreChartLineName*> ChoreChartRow::Names() const {
  std::vector<ChoreChartLineName*> names;
  for (const auto& [line, name] : m_names) {
    if (name) names.push_back(name);
  }
  return names;
}

void ChoreChartRow::SetHorizPos(double contentWidth, double viewportWidth, double horizOffset) {
  if (Near(viewportWidth, m_viewportWidth) && Near(horizOffset, m_horizOffset) && Near(contentWidth, m_contentWidth))
    return;
  m_contentWidth = contentWidth;
  m_viewportWidth = viewportWidth;
  m_horizOffset = horizOffset;
  emit stripChanged();
  UpdateVisibleCheckBoxes();
}

void ChoreChartRow::DrawShades() {
  const double w = m_frame.columnWidth;
  const double o = m_horizOffset;
  const double v = m_viewportWidth;
  // `columns` is the index of the last column, one less than Columns(), which is why the loop
  // below includes `to`.
  const int columns = m_frame.lastDate - m_frame.firstDate;
  const int today = m_frame.todayDate - m_frame.firstDate;
  size_t used = 0;
  // Only the columns in sight are looked at.
  const int from = w > 0 ? std::max(0, static_cast<int>(std::floor(-o / w)) - 1) : 0;
  // The offset is negative once scrolled. With columns 60 wide, an offset of -150 and a viewport
  // of 300, the strip shows 150 to 450; from is 1 and to is at most 9, and the test in the loop
  // keeps 2 to 7. A zero width leaves the range empty.
  const int to = w > 0 ? std::min(columns, static_cast<int>(std::ceil((v - o) / w)) + 1) : -1;
  for (int column = from; column <= to; ++column) {
    const double x = w * column;
    if (x + w < -o || x > v - o) continue;
    const std::optional<QColor> color = ChoreChartColors::ColumnShade(std::abs(column - today));
    if (!color) continue;
    ChoreChartShade* shade = nullptr;
    // Shades are reused by their place in the list, not by column, so one may move to another day
    // and needs its colour set again. A slot whose view was destroyed is filled anew.
    if (used < m_shades.size() && m_shades[used]) {
      shade = m_shades[used];
    } else {
      shade = SceneObjectPool::Get<ChoreChartShade>(ShadeTemplate, ChoreChartShade::kItemType, ShadeParent);
      if (!shade) return;
      if (used < m_shades.size()) {
        m_shades[used] = shade;
      } else {
        m_shades.emplace_back(shade);
      }
    }
    ++used;
    shade->SetColor(*color);
    if (!Near(shade->x(), x) || !Near(shade->width(), w)) {
      shade->setX(x);
      shade->setWidth(w);
    }
    shade->setY(0);
    shade->setHeight(ShadeParent->height());
  }
  while (m_shades.size() > used) {
    if (m_shades.back()) SceneObjectPool::Return(m_shades.back());
    m_shades.pop_back();
  }
}

// Works in three passes: it collects the cells in sight and moves their present boxes into `next`,
// returns the boxes left over in `m_cells`, then takes missing boxes from the pool and places all
// of them. Nothing shows while the viewport width is negative, and without a current user only the
// shades are drawn.
void ChoreChartRow::UpdateVisibleCheckBoxes() {
  if (m_viewportWidth < 0) return;
  DrawShades();
  if (!ProfileManager::Instance().CurrentUser()) return;
  const TQDate today = FamilyToday();
  const double w = m_frame.columnWidth;
  const double h = m_frame.rowHeight;
  const double m = m_frame.checkBoxMargin;
  const double o = m_horizOffset;
  const double v = m_viewportWidth;

  // A cell in sight keeps the box it had; the boxes of cells gone from sight go back to the pool before any is taken
  // for a cell that came into sight, so that a long jump takes no more boxes than are in sight.
  struct Wanted {
    int line;
    const ChoreChartCell* placed;
    // Points into `next`; a std::map does not move its elements when others are added, so the
    // pointer holds until the last pass is done.
    QPointer<ChoreChartCheckBox>* box;
  };
  std::vector<Wanted> wanted;
  std::map<int, std::map<TQDate, QPointer<ChoreChartCheckBox>>> next;
  for (int line = m_firstLine; line < m_endLine; ++line) {
    const ChoreChartLine* placedLine = LineAt(line);
    if (!placedLine) continue;
    const ChoreChartLine& prepared = *placedLine;
    // Boxes are kept by child or group and then by day, not by line number, so a box stays with
    // its occurrence when its line moves.
    std::map<TQDate, QPointer<ChoreChartCheckBox>>& old = m_cells[prepared.key];
    std::map<TQDate, QPointer<ChoreChartCheckBox>>& shown = next[prepared.key];
    // The cells before the first that reaches into the strip end left of it, so a step costs the cells in sight.
    const auto inSight = std::ranges::partition_point(
        prepared.cells, [&](const ChoreChartCell& placed) { return w * (placed.reach + 1) - m < -o; });
    // The search needs a value that never falls along the line, which `reach` is and `end` is not:
    // a cell over columns 0 to 6 followed by one on column 1 has ends 6 and 1 but reaches 6 and 6.
    for (const ChoreChartCell& placed : std::ranges::subrange(inSight, prepared.cells.cend())) {
      // The cells of a line come by their first day: past the strip's right edge, none is in sight.
      if (w * placed.start + m > v - o) break;
      // `reach` may come from an earlier, longer cell, so each cell's own end is tested too: with
      // the strip starting in column 3, the one on column 1 is skipped here.
      if (w * (placed.end + 1) - m < -o) continue;
      QPointer<ChoreChartCheckBox>& box = shown[placed.day];
      if (const auto found = old.find(placed.day); found != old.end()) {
        box = found->second;
        // Erasing the entry marks the box as kept, since whatever remains in `m_cells` goes back
        // to the pool next.
        old.erase(found);
      }
      wanted.push_back({line, &placed, &box});
    }
  }
  for (auto& [key, cells] : m_cells) {
    for (auto& [day, cell] : cells) {
      if (cell) ReturnCell(cell);
    }
  }
  for (const Wanted& cell : wanted) {
    if (!*cell.box) {
      *cell.box =
          SceneObjectPool::Get<ChoreChartCheckBox>(CheckBoxTemplate, ChoreChartCheckBox::kItemType, CheckBoxesParent);
    }
    ChoreChartCheckBox* box = *cell.box;
    if (!box) continue;
    const ChoreChartCell& placed = *cell.placed;
    // A cell over columns 2 to 4, with columns 60 wide and a margin of 5, runs from 125 to 295.
    const double right = w * (placed.end + 1) - m;
    const double left = w * placed.start + m;
    if (!Near(box->x(), left) || !Near(box->width(), right - left)) {
      box->setX(left);
      box->setWidth(right - left);
    }
    box->setY(h * cell.line + m);
    box->setHeight(h - 2 * m);
    ChoreEventInfo& occurrence = *placed.occurrence;
    // This writes to the shared occurrence, not to a copy, and must come before setData, which
    // places the tick by that date. A date already set is kept.
    if (!occurrence.CheckedDate) occurrence.CheckedDate = ChoreChartCheckedDate(occurrence, today);
    // A box that already holds this occurrence is moved but not filled again.
    if (box->Data() != placed.occurrence) box->setData(placed.occurrence, placed.startDate, w);
  }
  m_cells = std::move(next);
}

void ChoreChartRow::ReturnCell(ChoreChartCheckBox* cell) {
  cell->Clear();
  SceneObjectPool::Return(cell);
}

// Gives back every view the row took and forgets its position, so a later ShowLines shows no lines
// until OnPositionUpdated has run again.
void ChoreChartRow::ClearStrip() {
  for (auto& [key, cells] : m_cells) {
    for (auto& [day, cell] : cells) {
      if (cell) ReturnCell(cell);
    }
  }
  m_cells.clear();
  for (const QPointer<ChoreChartShade>& shade : m_shades) {
    if (shade) SceneObjectPool::Return(shade);
  }
  m_shades.clear();
  for (const auto& [line, name] : m_names) {
    if (name) SceneObjectPool::Return(name);
  }
  m_names.clear();
  m_lineCount = 0;
  // A view that goes back to the pool may next be placed anywhere.
  m_sight.reset();
  m_firstLine = m_endLine = 0;
}

std::vector<ChoreChartShade*> ChoreChartRow::Shades() const {
  std::vector<ChoreChartShade*> shades;
  for (const QPointer<ChoreChartShade>& shade : m_shades) {
    if (shade) shades.push_back(shade);
  }
  return shades;
}

ChoreChartChoreItem::ChoreChartChoreItem(QQuickItem* parent) : ChoreChartRow(parent) {}

void ChoreChartChoreItem::componentComplete() {
  ChoreChartRow::componentComplete();
  connect(EditButton, &Button::Clicked, this, &ChoreChartChoreItem::OnEditClick);
}

void ChoreChartChoreItem::DoSetupContent() {
  const ChoreChartChoreInfo* info = Info();
  if (!info) return;
  const ChoreAssignment* first = info->FirstAssignment();
  // The marks and the openness first: they set the room of the words, which then take their texts once.
  KindMark->SetKind(ChoreKindMark::Of(first));
  SetPausedShown(info->isPaused());
  // A recycled row takes its openness straight from the record, without an animation.
  SetExpansion(info->IsExpanded() ? 1 : 0);
  if (first) {
    MakePicture(*first);
    if (info->IsExpanded()) ShowDescription();
    Summary().Show(*first, info->Status(), info->Schedule(), info->IsExpanded());
  } else {
    Summary().Clear();
  }

  ShowLines(info->Frame(), static_cast<int>(info->ChoreAssignments().size()));

  EditButton->setEnabled(true);
  MainFader->setOpacity(info->isPaused() ? 0.65 : 1);
}

void ChoreChartChoreItem::DoClear() {
  // Running tweens end first, so that none of them changes the expansion after it is reset below.
  TQTween::RemoveAll(this);
  Summary().Clear();
  SetExpansion(0);
  MainFader->setOpacity(1);
  KindMark->SetKind(Kind::None);
  SetPausedShown(false);
  ClearStrip();
}

const ChoreChartLine* ChoreChartChoreItem::LineAt(int line) const {
  const ChoreChartChoreInfo* info = Info();
  if (!info || line < 0 || line >= static_cast<int>(info->ChoreAssignments().size())) return nullptr;
  // The pointer leads into the record, so it must not be kept past the row's present data.
  return &info->Line(line);
}

void ChoreChartChoreItem::FillName(ChoreChartLineName& name, int line) const {
  const ChoreChartChoreInfo* info = Info();
  if (!info || line >= static_cast<int>(info->ChoreAssignments().size())) return;
  // Names come from the manager at fill time, since the record holds just the key; a null child
  // shows as "---".
  const AllowancePtr child = AllowancesManager::Instance().GetAllowance(info->ChoreAssignments()[line].allowancepk);
  name.setAllowance(child.get(), info->Frame().rowHeight);
}

int ChoreChartChoreItem::LineCountFor(const RowData* data) const {
  // The height is asked for by record, so this reads `data` and not Info(); null or another type
  // gives 0.
  const auto* info = dynamic_cast<const ChoreChartChoreInfo*>(data);
  return info ? static_cast<int>(info->ChoreAssignments().size()) : 0;
}

double ChoreChartChoreItem::RowHeightFor(const RowData* data) const {
  const auto* info = dynamic_cast<const ChoreChartChoreInfo*>(data);
  return info ? info->Frame().rowHeight : 0;
}

void ChoreChartChoreItem::OnEditClick() {
  if (const ChoreChartChoreInfo* info = Info())
    info->editAssignment(EditButton->mapRectToScene(EditButton->boundingRect()));
}

void ChoreChartChoreItem::OnExpandClicked() {
  const ChoreChartChoreInfo* info = Info();
  if (!info) return;
  const bool open = !info->IsExpanded();
  // Kept in the record before the unfolding starts, so the choice outlives this view if it is
  // recycled midway. The animation sets out from the present expansion, so a tap while it is at
  // 0.4 turns back from there.
  info->SetIsExpanded(open);
  if (open) ShowDescription();
  Summary().Unfold(this, open, m_expansion, open ? 1 : 0, [this](double expansion) { SetExpansion(expansion); });
}

void ChoreChartChoreItem::OnPictureClick() {
  if (const ChoreChartChoreInfo* info = Info()) Summary().OpenPhoto(info->Image());
}

void ChoreChartChoreItem::SetExpansion(double expansion) {
  if (std::exchange(m_expansion, expansion) != expansion) emit expansionChanged();
}

void ChoreChartChoreItem::MakePicture(const ChoreAssignment& chore) {
  // Made for the first chore that has an image and kept for later ones, so rows without pictures
  // never build one.
  if (Picture || chore.image.isEmpty()) return;
  Picture = Templates::Make<RemotePicture>(PictureTemplate, TopPanel);
  emit pictureChanged();
}

void ChoreChartChoreItem::ShowDescription() {
  const ChoreChartChoreInfo* info = Info();
  const ChoreAssignment* first = info ? info->FirstAssignment() : nullptr;
  if (!first) return;
  if (!Description) {
    Description = Templates::Make<Label>(DescriptionTemplate, Name->parentItem());
    emit descriptionChanged();
  }
  // Set on each call, as the label outlives the record it was made for.
  Description->SetText(first->choredesc);
}

void ChoreChartChoreItem::SetPausedShown(bool shown) {
  // It goes after the name, in the column of the words.
  if (shown && !Paused) Paused = Templates::Make<QQuickItem>(PausedTemplate, Name->parentItem());
  SetProperty(this, m_pausedShown, shown, &ChoreChartChoreItem::pausedShownChanged);
}

void ChoreChartChildItem::DoSetupContent() {
  const ChoreChartChildInfo* info = Info();
  // Without a child the row is left as it is, with no lines shown for this record.
  if (!info || !info->allowance()) return;
  const Allowance& child = *info->allowance();
  Name->SetText(child.name);
  Picture->Show(Allowance::BasicDisplayInfo(child));
  ShowLines(info->Frame(), static_cast<int>(info->ChoreAssignments().size()));
}

void ChoreChartChildItem::DoClear() {
  Name->SetText({});
  Picture->Clear();
  ClearStrip();
}

const ChoreChartLine* ChoreChartChildItem::LineAt(int line) const {
  const ChoreChartChildInfo* info = Info();
  if (!info || line < 0 || line >= static_cast<int>(info->ChoreAssignments().size())) return nullptr;
  return &info->Line(line);
}

void ChoreChartChildItem::FillName(ChoreChartLineName& name, int line) const {
  const ChoreChartChildInfo* info = Info();
  if (!info || line >= static_cast<int>(info->ChoreAssignments().size())) return;
  // LineAt uses the same index into the same order, which keeps each name beside its own boxes.
  name.setAssignment(info->ChoreAssignments()[line].get(), info->Frame().rowHeight);
}

int ChoreChartChildItem::LineCountFor(const RowData* data) const {
  const auto* info = dynamic_cast<const ChoreChartChildInfo*>(data);
  return info ? static_cast<int>(info->ChoreAssignments().size()) : 0;
}

double ChoreChartChildItem::RowHeightFor(const RowData* data) const {
  const auto* info = dynamic_cast<const ChoreChartChildInfo*>(data);
  return info ? info->Frame().rowHeight : 0;
}

}  // namespace kelvo
