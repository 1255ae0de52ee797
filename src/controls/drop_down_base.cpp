/*
 * Opens a list of options on the topmost canvas and takes it away again. Show creates the list and
 * its entries, measures and places them, fades the list in and puts a blocker beneath it. Hide
 * removes the blocker at once but lets the list fade before DestroyList runs. List and blocker
 * therefore have separate lifetimes: IsOpen follows the blocker, while Show refuses as long as the
 * list exists. Subclasses supply the options, the entries and the caption.
 */
#include "controls/drop_down_base.h"

#include <QQmlComponent>
#include <algorithm>

#include "controls/input_blocker.h"
#include "controls/lists/pool.h"
#include "controls/templates.h"
#include "controls/tq_2d_scroll_rect.h"
#include "controls/tq_tween.h"
#include "controls/ui_set_extensions.h"
#include "platform/log.h"

namespace kelvo {
namespace {

// Above everything else on the canvas, blockers of dialogs included; the list's own blocker lies just under it.
constexpr double kListZ = 2e6;
// Stands in when the laid-out content reports no height, so that the list doesn't open with none.
constexpr double kFallbackRowHeight = 20;

void DestroySoon(QQuickItem* item) {
  // It may be in the middle of handling the tap that ends it.
  item->setVisible(false);
  // Hidden and disabled, it takes no more input while it waits for the frame loop to destroy it.
  item->setEnabled(false);
  FrameLoop::Instance().DestroyLater(item);
}

bool IsCancel(const QKeyEvent* event) { return event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back; }

}  // namespace

// On a canvas 600 high, a control from 500 to 540 with a gap of 10 and a list 200 high would reach
// 750. Mirrored, the list runs from 290 to 490, which is again 10 away from the control. The
// result of a flip isn't tested again.
QRectF PlaceDropDownList(const QRectF& control, double height, double gap, const QSizeF& canvas) {
  QRectF list(control.left(), control.bottom() + gap, control.width(), height);
  const bool offSide = list.left() < 0 || list.right() > canvas.width();
  const bool offEnd = list.top() < 0 || list.bottom() > canvas.height();
  // Mirrored about the control's middle.
  if (offSide) list.moveLeft(control.left() + control.right() - list.right());
  if (offEnd) list.moveTop(control.top() + control.bottom() - list.bottom());
  return list;
}

void DropDownList::keyPressEvent(QKeyEvent* event) {
  // Ignored keys go on to the parent item.
  if (!IsCancel(event)) return event->ignore();
  emit Cancelled();
}

DropDownBase::DropDownBase(QQuickItem* parent) : Button(parent) {}

DropDownBase::~DropDownBase() { TearDown(); }

std::vector<QQuickItem*> DropDownBase::Items() const {
  std::vector<QQuickItem*> items;
  CollectItems(items);
  return items;
}

// Entries that have been destroyed in the meantime are skipped.
void DropDownBase::CollectItems(std::vector<QQuickItem*>& items) const {
  for (const QPointer<QQuickItem>& item : m_Items) {
    if (item) items.push_back(item);
  }
}

void DropDownBase::Set(int index, bool sendCallback) {
  if (!sendCallback) {
    // The raw index may lie outside the options; ShownIndex brings it into range only when it is
    // read.
    m_Value = index;
    RefreshShownValue();
    return;
  }
  const int count = OptionCount();
  // An index out of range is brought into range and announced, even when that is the option already chosen.
  if (index == m_Value || count == 0) return;
  m_Value = std::clamp(index, 0, count - 1);
  // The caption is up to date before any listener hears of the change.
  UpdateControls();
  emit valueChanged();
  emit onValueChanged(m_Value);
}

void DropDownBase::SetGap(double gap) {
  m_gap = gap;
  UpdateControls();
  emit settingsChanged();
}

void DropDownBase::SetVisibleRows(double rows) {
  m_visibleRows = rows;
  emit settingsChanged();
}

void DropDownBase::SetListTemplate(QQmlComponent* list) {
  m_listTemplate = list;
  UpdateControls();
  emit settingsChanged();
}

int DropDownBase::ShownIndex() const {
  const int count = OptionCount();
  return count == 0 ? -1 : std::clamp(m_Value, 0, count - 1);
}

void DropDownBase::UpdateControls() {
  // Properties set during creation arrive one by one, so checks and caption wait for
  // componentComplete, which calls this again.
  if (!isComponentComplete()) return;
  RefreshShownValue();
  SetupTemplate();
}

bool DropDownBase::SetupTemplate() {
  // The result is remembered for Show, which repeats the check only after a failure.
  validTemplate = false;
  if (!m_listTemplate) {
    Log::Error("The drop-down's list template is not assigned");
    return false;
  }
  validTemplate = CheckTemplate();
  return validTemplate;
}

void DropDownBase::componentComplete() {
  Button::componentComplete();
  UpdateControls();
}

void DropDownBase::Show() {
  if (!isVisible() || !isEnabled() || m_Dropdown) return;
  if (!validTemplate && !SetupTemplate()) return;
  QQuickItem* canvas = UISetExtensions::GetTopCanvas(this);
  if (!canvas) return;

  DropDownList* list = CreateDropdownList(canvas);
  if (!list) return;
  if (!list->ScrollView || !list->Content) {
    Log::Error(list->ScrollView ? "The drop-down's scroll view has no content"
                                : "The drop-down's list has no scroll view");
    DestroyDropdownList(list);
    return;
  }
  m_Dropdown = list;
  connect(list, &DropDownList::Cancelled, this, &DropDownBase::Hide);
  list->setObjectName(ListName());
  list->setZ(kListZ);
  // Invisible until the fade starts, so the layout passes below don't show.
  list->setOpacity(0);

  m_Items.clear();
  QQuickItem* selected = nullptr;
  const int count = OptionCount();
  for (int index = 0; index < count; ++index) {
    QQuickItem* entry = CreateItem(index, list->Content);
    m_Items.emplace_back(entry);
    // Several entries may show themselves chosen; the first one gets the focus.
    if (!selected && IsChosen(entry)) selected = SelectableOf(entry);
    // The keyboard may walk the list further than it shows.
    connect(SelectableOf(entry), &QQuickItem::activeFocusChanged, list, [list, entry](bool focused) {
      if (focused) list->ScrollView->ScrollIntoView(entry);
    });
  }
  // The width comes first because the entries' heights may depend on it, and RowHeight needs the
  // content laid out.
  list->setWidth(width());
  LayOutNow(list);

  const double rows = m_visibleRows > 0 ? m_visibleRows : kDefaultRows;
  const PooledList<QQuickItem*> entries;
  CollectItems(*entries);
  // Ten options 30 high with the default of 4 rows give 120, while two options give only 60.
  const double height = RowHeight(*entries, list->Content) * std::min<double>(rows, static_cast<double>(count));
  const QRectF control = mapRectToItem(canvas, boundingRect());
  const QRectF place = PlaceDropDownList(control, height, m_gap, canvas->size());
  list->setPosition(place.topLeft());
  list->setSize(place.size());
  // Laid out again at the final size, since ScrollToChosen reads the viewport's height.
  LayOutNow(list);

  AlphaFadeList(kFadeSeconds, 0, 1);
  // Creating the blocker is what makes IsOpen true, so openChanged is emitted after it.
  m_Blocker = CreateBlocker(canvas);
  // The stored value may be out of range, and ScrollToChosen uses it to index the entries
  // unchecked.
  if (m_Value >= 0 && m_Value < count) ScrollToChosen();
  if (selected) selected->forceActiveFocus(Qt::OtherFocusReason);
  emit openChanged();
}

// Position 1 is the top and 0 the end. With ten rows of 40 in a viewport of 120, scrolled to the
// top, option index 5 spans 200 to 240. The target is 240 - 120 + 12 = 132 out of 280, so the
// position becomes about 0.53. The margin leaves a bit of the neighbouring row in sight, and a row
// already fully shown moves nothing.
void DropDownBase::ScrollToChosen() {
  TQ2DScrollRect* view = m_Dropdown->ScrollView;
  const QQuickItem* entry = m_Items[static_cast<size_t>(m_Value)];
  if (!entry) return;
  const double content = view->ContentHeight();
  const double viewport = view->Viewport()->height();
  if (content <= viewport) return;
  const double scrolled = (1 - view->VerticalNormalizedPosition()) * (content - viewport);
  const QRectF rect = entry->mapRectToItem(view->Content(), {{}, entry->size()});
  const double margin = rect.height() * SCROLL_MARGIN;
  const bool above = rect.top() < scrolled;
  if (!above && rect.bottom() <= scrolled + viewport) return;
  const double target = above ? rect.top() - margin : rect.bottom() - viewport + margin;
  view->SetVerticalNormalizedPosition(1 - std::clamp(target / (content - viewport), 0.0, 1.0));
}

// An average over the whole content, so any spacing between the rows is included: 5 entries in 150
// make 30.
double DropDownBase::RowHeight(const std::vector<QQuickItem*>& entries, const QQuickItem* content) const {
  if (entries.empty()) return 0;
  const double height = content->height() / static_cast<double>(entries.size());
  return height > 0 ? height : kFallbackRowHeight;
}

void DropDownBase::Hide() {
  // A second call during the fade doesn't restart it. A control that is out of sight skips the
  // fade.
  if (m_Dropdown && !m_closing.IsRunning()) {
    AlphaFadeList(kFadeSeconds, 0);
    if (isVisible()) {
      m_closing = FrameLoop::Instance().After(kFadeSeconds, this, [this] { DestroyList(); });
    } else {
      DestroyList();
    }
  }
  // Read before the blocker goes, so that openChanged is emitted only when the state really
  // changes.
  const bool wasOpen = IsOpen();
  if (m_Blocker) {
    DestroyBlocker(m_Blocker);
    m_Blocker = nullptr;
  }
  if (isVisible()) forceActiveFocus(Qt::OtherFocusReason);
  if (wasOpen) emit openChanged();
}

// Entries are given to DestroyItem before the list that holds them goes. Cancelling the timer
// keeps a pending fade-out from running this again, and with nothing open it does no harm.
void DropDownBase::DestroyList() {
  m_closing.Cancel();
  const PooledList<QQuickItem*> entries;
  CollectItems(*entries);
  for (QQuickItem* entry : *entries) DestroyItem(entry);
  m_Items.clear();
  if (m_Dropdown) DestroyDropdownList(m_Dropdown);
  m_Dropdown = nullptr;
}

// Emits nothing itself, because the destructor uses it too; itemChange announces the closing on
// its own.
void DropDownBase::TearDown() {
  TQTween::RemoveAll(this);
  DestroyList();
  // Also from the destructor, where only this class's own way is left.
  if (m_Blocker) DropDownBase::DestroyBlocker(m_Blocker);
  m_Blocker = nullptr;
}

void DropDownBase::OnSelectItem(int index) {
  const PooledList<QQuickItem*> entries;
  CollectItems(*entries);
  if (index < 0 || index >= static_cast<int>(entries->size())) return;
  for (size_t i = 0; i < entries->size(); ++i) SetChosen((*entries)[i], static_cast<int>(i) == index);
  // Listeners to the new value may destroy this control, so it is checked before it is used again.
  // Picking the present option announces nothing but still closes the list.
  const QPointer<DropDownBase> self(this);
  SetValue(index);
  if (self) Hide();
}

void DropDownBase::AlphaFadeList(double duration, double start, double end) {
  if (start == end) return;
  TQTween::RemoveAll(this);
  // The tween belongs to the control, not to the list, so each step checks that the list is still
  // there.
  TQTween::Tween(this, 0, duration).EaseFunc(TQTween::Ease::InOutExpo).OnUpdate([this, start, end](double eased) {
    if (m_Dropdown) m_Dropdown->setOpacity(start + (end - start) * eased);
  });
}

void DropDownBase::SetAlpha(double alpha) {
  if (m_Dropdown) m_Dropdown->setOpacity(alpha);
}

// Starts from the present opacity, so closing a list that has only faded in to 0.4 goes on from
// 0.4 without a jump.
void DropDownBase::AlphaFadeList(double duration, double end) {
  if (m_Dropdown) AlphaFadeList(duration, m_Dropdown->opacity(), end);
}

InputBlocker* DropDownBase::CreateBlocker(QQuickItem* canvas) {
  InputBlocker* blocker = InputBlocker::Over(canvas);
  blocker->setObjectName("Blocker");
  // Just below the list, so that taps on entries reach them and taps elsewhere close it.
  blocker->setZ(kListZ - 1);
  connect(blocker, &InputBlocker::Tapped, this, &DropDownBase::Hide);
  return blocker;
}

void DropDownBase::DestroyBlocker(InputBlocker* blocker) { DestroySoon(blocker); }

DropDownList* DropDownBase::CreateDropdownList(QQuickItem* canvas) {
  return Templates::Make<DropDownList>(m_listTemplate, canvas);
}

void DropDownBase::DestroyDropdownList(DropDownList* list) { DestroySoon(list); }

void DropDownBase::keyPressEvent(QKeyEvent* event) {
  if (!IsCancel(event)) return Button::keyPressEvent(event);
  // With no list, Escape or Back is left to the items around the control.
  if (!m_Dropdown) return event->ignore();
  Hide();
}

void DropDownBase::itemChange(ItemChange change, const ItemChangeData& value) {
  Button::itemChange(change, value);
  // A scene change counts even when the control moves to another window, as the list stands on the
  // old window's canvas. During a fade-out the blocker is already gone, so openChanged isn't
  // emitted twice.
  const bool gone = (change == ItemVisibleHasChanged && !value.boolValue) || (change == ItemSceneChange);
  if (gone && (m_Dropdown || m_Blocker)) {
    const bool wasOpen = IsOpen();
    TearDown();
    if (wasOpen) emit openChanged();
  }
}

}  // namespace kelvo
