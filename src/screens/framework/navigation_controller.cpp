/*
 * Keeps the pushed panels as entries in m_entries and their running movements in m_slides. Push
 * and Pop send the opening notices through Tell, change the entries, then hand Slide a finish that
 * sends the closing notices and runs the caller's callbacks. Without animation that finish runs
 * before the call returns. Callbacks and listeners may push or pop in the middle of this, so
 * entries are looked up again by address and the lists are brought up to date before a finish
 * runs. Panels are held by QPointer, because their owners may destroy them during a slide.
 */
#include "screens/framework/navigation_controller.h"

#include <algorithm>

#include "controls/input_blocker.h"
#include "controls/tq_tween.h"
#include "platform/log.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/navigation_child_panel.h"

namespace kelvo {
namespace {

// Takes a point in the stack's space. A panel that was given another parent item has its position
// in that parent's space, so the point is mapped there first.
void PlaceInStack(QQuickItem* panel, const QQuickItem* stack, QPointF point) {
  QQuickItem* parent = panel->parentItem();
  panel->setPosition(parent == stack || !parent ? point : parent->mapFromItem(stack, point));
}

QPointF PositionInStack(const QQuickItem* panel, const QQuickItem* stack) {
  const QQuickItem* parent = panel->parentItem();
  return parent == stack || !parent ? panel->position() : stack->mapFromItem(parent, panel->position());
}

}  // namespace

NavigationController::NavigationController(QQuickItem* parent) : ComponentExt(parent) {}

// Deletes the tweens that are still running without calling the finishes they owe.
NavigationController::~NavigationController() {
  for (auto& [panel, running] : m_slides) delete running.tween.data();
}

void NavigationController::pushPanelFromAbove(QQuickItem* panel, double margin, bool animate, Callback<> onPushed,
                                              Callback<> onPopping, Callback<> onPopped) {
  // The panel starts wholly outside the stack: with a height of 800 and a margin of 20 it enters
  // from y = -820. Pop later slides it back to this same point.
  Push(panel, {0, -(height() + margin)}, animate, std::move(onPushed), std::move(onPopping), std::move(onPopped));
}

void NavigationController::pushPanelFromBelow(QQuickItem* panel, double margin, bool animate, Callback<> onPushed,
                                              Callback<> onPopping, Callback<> onPopped) {
  Push(panel, {0, height() + margin}, animate, std::move(onPushed), std::move(onPopping), std::move(onPopped));
}

void NavigationController::pushPanelFromLeft(QQuickItem* panel, double margin, bool animate, Callback<> onPushed,
                                             Callback<> onPopping, Callback<> onPopped) {
  Push(panel, {-(width() + margin), 0}, animate, std::move(onPushed), std::move(onPopping), std::move(onPopped));
}

void NavigationController::pushPanelFromRight(QQuickItem* panel, double margin, bool animate, Callback<> onPushed,
                                              Callback<> onPopping, Callback<> onPopped) {
  Push(panel, {width() + margin, 0}, animate, std::move(onPushed), std::move(onPopping), std::move(onPopped));
}

void NavigationController::pushPanelOver(QQuickItem* panel, bool animate, Callback<> onPushed, Callback<> onPopping,
                                         Callback<> onPopped) {
  Push(panel, {0, 0}, animate, std::move(onPushed), std::move(onPopping), std::move(onPopped));
}

void NavigationController::Push(QQuickItem* panel, QPointF entrance, bool animate, Callback<> onPushed,
                                Callback<> onPopping, Callback<> onPopped) {
  if (!panel) {
    Log::Error("Only an item can be pushed on a stack.");
    return;
  }
  // Comes before any change: if the panel is still sliding out from a pop, that pop's last notices
  // and callbacks run now and don't mix with those of the new push.
  FinishSlide(panel);
  if (!panel->parentItem()) panel->setParentItem(this);
  // A panel that nobody owns goes with the stack, if its owner hasn't destroyed it before.
  if (!panel->parent()) panel->setParent(this);
  // The list holds at least the panel itself, so last() is valid. The test is needed because
  // stackAfter takes a sibling, not the item itself.
  const QList<QQuickItem*> siblings = panel->parentItem()->childItems();
  if (siblings.last() != panel) panel->stackAfter(siblings.last());
  NavigationChildPanel* child = getNavigationChildPanel(panel);
  if (child) child->SetNavController(this);
  // UniqueConnection keeps a panel that is pushed several times from calling the handler more than
  // once.
  connect(panel, &QObject::destroyed, this, &NavigationController::OnPanelDestroyed, Qt::UniqueConnection);

  auto entry = std::make_unique<PushedPanel>();
  entry->m_panel = panel;
  entry->m_animate = animate;
  entry->m_onPushed = std::move(onPushed);
  entry->m_onPopping = std::move(onPopping);
  entry->m_onPopped = std::move(onPopped);
  entry->m_posPrevPanel = entrance;
  panel->setSize(size());
  PlaceInStack(panel, this, entrance);

  // Read before the entries change. A panel that is pushed again while on top is its own
  // predecessor here, so it hears Hiding and then Showing.
  const QPointer<QQuickItem> previous = CurrentPanel();
  const QPointer<NavigationChildPanel> previousChild = getNavigationChildPanel(previous);
  if (previous) Tell(Notice::Hiding, previous, previousChild);

  // A panel has one entry at most, which IndexOf relies on as it returns the first match. The
  // older entry's callbacks are dropped without being run.
  std::erase_if(m_entries, [panel](const auto& older) { return older->m_panel == panel; });
  // Copied because the entry can be gone when the slide ends: OnPanelDestroyed erases it before it
  // runs the finish.
  Callback<> pushed = entry->m_onPushed;
  m_entries.push_back(std::move(entry));
  Tell(Notice::Showing, panel, child);

  // The finish may run half a second later, so it holds the panels by QPointer; one destroyed
  // meanwhile is told as null.
  const QPointer<NavigationChildPanel> nextChild = child;
  const QPointer<QQuickItem> next = panel;
  Slide(panel, entrance, {0, 0}, animate, [this, previous, previousChild, next, nextChild, pushed] {
    Tell(Notice::Hidden, previous, previousChild);
    Tell(Notice::Shown, next, nextChild);
    pushed();
  });
}

void NavigationController::popPanel(QQuickItem* panel, bool animate, Callback<> onDone) {
  const int index = IndexOf(panel);
  if (index < 0) return onDone();
  // Only the last entry is active: of three panels, that is the one at index 2.
  Pop(m_entries[index].get(), index == PanelCount() - 1, animate, std::move(onDone));
}

// The panel hears that it hides while it is still on the stack; its entry then leaves, and the new top shows.
void NavigationController::Pop(PushedPanel* entry, bool active, bool animate, Callback<> onDone) {
  QQuickItem* panel = entry->m_panel;
  FinishSlide(panel);
  entry->m_onPopping();
  NavigationChildPanel* child = getNavigationChildPanel(panel);
  if (active && panel) Tell(Notice::Hiding, panel, child);
  // The callbacks and notices above can change the stack, so the entry is searched for again by
  // its address. If it has gone, the pop ends here and onDone doesn't run.
  const auto found = std::ranges::find_if(m_entries, [entry](const auto& held) { return held.get() == entry; });
  if (found == m_entries.end()) return;
  // The finish is kept in a std::function, which must be copyable, so the entry moves from a
  // unique_ptr to a shared one. That keeps its callbacks alive until the slide ends.
  const std::shared_ptr<PushedPanel> held(std::move(*found));
  m_entries.erase(found);
  // The panel has been destroyed, so there is nothing to move or tell and both callbacks run at
  // once.
  if (!panel) {
    onDone();
    held->m_onPopped();
    return;
  }
  QPointer<QQuickItem> next;
  QPointer<NavigationChildPanel> nextChild;
  if (active) {
    // The entry has left, so this is the panel beneath. After the last panel it is null, and the
    // signals then carry null.
    next = CurrentPanel();
    nextChild = getNavigationChildPanel(next);
    Tell(Notice::Showing, next, nextChild);
  }
  // Stays null for a covered panel, which therefore hears Popped itself but not Hidden.
  const QPointer<NavigationChildPanel> popped = active ? child : nullptr;
  // Starts from where the panel stands now. A covered panel is put back at its entrance at once,
  // whatever `animate` says.
  Slide(panel, PositionInStack(panel, this), held->m_posPrevPanel, active && animate,
        [this, held, popped, next, nextChild, onDone] {
          QQuickItem* panel = held->m_panel;
          Tell(Notice::Hidden, panel, popped);
          Tell(Notice::Popped, panel, getNavigationChildPanel(panel));
          Tell(Notice::Shown, next, nextChild);
          onDone();
          held->m_onPopped();
        });
}

void NavigationController::popTopPanel(bool animate, Callback<> onDone) {
  // On an empty stack the current panel is null, so popPanel finds no entry and just runs onDone.
  popPanel(CurrentPanel(), animate, std::move(onDone));
}

bool NavigationController::popAllPanels(bool animate, Callback<> onDone) {
  PopEntries(PushedPanels(), animate, std::move(onDone));
  return true;
}

bool NavigationController::popToFirstPanel(bool animate, Callback<> onDone) {
  std::vector<const PushedPanel*> chosen = PushedPanels();
  // Of A, B, C this leaves B and C to pop. The test is needed because erasing from an empty vector
  // is undefined.
  if (!chosen.empty()) chosen.erase(chosen.begin());
  PopEntries(chosen, animate, std::move(onDone));
  return true;
}

bool NavigationController::popToPanel(QQuickItem* panel, bool animate, Callback<> onDone) {
  if (!panel) {
    onDone();
    return false;
  }
  const int index = IndexOf(panel);
  if (index < 0) return false;
  const std::vector<const PushedPanel*> all = PushedPanels();
  // With A, B, C, D and B given, the index is 1 and C and D go. If the panel is already on top the
  // range is empty, and PopEntries runs onDone at once.
  PopEntries({all.begin() + index + 1, all.end()}, animate, std::move(onDone));
  return true;
}

bool NavigationController::popPanelAndAbove(QQuickItem* panel, bool animate, Callback<> onDone) {
  if (!panel) {
    onDone();
    return false;
  }
  // The base class returns a null title, so a panel that doesn't override it isn't logged.
  if (const NavigationChildPanel* child = getNavigationChildPanel(panel); child && !child->PanelTitle().isNull()) {
    Log::Info("popPanelAndAbove screen " + child->PanelTitle());
  }
  const int index = IndexOf(panel);
  if (index < 0) return false;
  const std::vector<const PushedPanel*> all = PushedPanels();
  // The range starts at the panel itself: with A, B, C, D and B given, B, C and D go.
  PopEntries({all.begin() + index, all.end()}, animate, std::move(onDone));
  return true;
}

bool NavigationController::popToAnyPanel(const std::vector<QQuickItem*>& panels, bool animate, Callback<> onDone) {
  int highest = -1;
  // A panel that is null or not on the stack counts as -1 and can't win. On a stack of A, B, C, D,
  // asking for C or A gives 2 and 0, so only D is popped.
  for (QQuickItem* panel : panels) highest = std::max(highest, IndexOf(panel));
  if (highest < 0) {
    onDone();
    return false;
  }
  const std::vector<const PushedPanel*> all = PushedPanels();
  PopEntries({all.begin() + highest + 1, all.end()}, animate, std::move(onDone));
  return true;
}

bool NavigationController::popAllExceptPanel(QQuickItem* panel, bool animate, Callback<> onDone) {
  if (!panel) {
    onDone();
    return false;
  }
  const int index = IndexOf(panel);
  if (index < 0) return false;
  std::vector<const PushedPanel*> chosen = PushedPanels();
  // If the kept panel is on top, the chosen entries are all covered ones: nothing slides and
  // onDone runs at once.
  chosen.erase(chosen.begin() + index);
  PopEntries(chosen, animate, std::move(onDone));
  return true;
}

// Expects the entries from the bottom up. When A, B, C, D is popped back to A, B and C are gone
// before D's turn, so D's pop finds A beneath it and tells A, not C, that it shows.
void NavigationController::PopEntries(const std::vector<const PushedPanel*>& chosen, bool animate, Callback<> onDone) {
  const PushedPanel* top = CurrentPushedPanel();
  bool topChosen = false;
  for (const PushedPanel* entry : chosen) {
    // An earlier pop's callbacks may have removed this entry already. The pointer is only compared
    // until the search has found it, so a stale one is skipped.
    const auto found = std::ranges::find_if(m_entries, [entry](const auto& held) { return held.get() == entry; });
    if (found == m_entries.end()) continue;
    const bool active = entry == top;
    topChosen |= active;
    Pop(found->get(), active, animate, active ? onDone : Callback<>());
  }
  // Also covers the case where nothing was chosen, or where the top had gone before its turn.
  if (!topChosen) onDone();
}

void NavigationController::SetShowing() {
  // Set before the notice, since Tell drops Showing while the stack is hidden. SetHidden clears
  // the flag after its notice for the same reason.
  m_bVisible = true;
  QQuickItem* top = CurrentPanel();
  Tell(Notice::Showing, top, getNavigationChildPanel(top));
}

void NavigationController::SetShown() {
  QQuickItem* top = CurrentPanel();
  Tell(Notice::Shown, top, getNavigationChildPanel(top));
}

void NavigationController::SetHiding() {
  QQuickItem* top = CurrentPanel();
  Tell(Notice::Hiding, top, getNavigationChildPanel(top));
}

void NavigationController::SetHidden() {
  QQuickItem* top = CurrentPanel();
  Tell(Notice::Hidden, top, getNavigationChildPanel(top));
  m_bVisible = false;
}

// The vector is a snapshot, so the multi-pops can walk it while m_entries shrinks. The entries
// still belong to m_entries, and a pointer is good only until its entry is popped or replaced.
std::vector<const NavigationController::PushedPanel*> NavigationController::PushedPanels() const {
  std::vector<const PushedPanel*> entries;
  for (const auto& entry : m_entries) entries.push_back(entry.get());
  return entries;
}

const NavigationController::PushedPanel* NavigationController::CurrentPushedPanel() const {
  return m_entries.empty() ? nullptr : m_entries.back().get();
}

QQuickItem* NavigationController::CurrentPanel() const {
  return m_entries.empty() ? nullptr : m_entries.back()->m_panel.data();
}

const NavigationController::PushedPanel* NavigationController::getPushedPanelForPanel(const QQuickItem* panel) const {
  const int index = IndexOf(panel);
  return index < 0 ? nullptr : m_entries[index].get();
}

NavigationChildPanel* NavigationController::getNavigationChildPanel(QQuickItem* panel) {
  return qobject_cast<NavigationChildPanel*>(panel);
}

QList<QQuickItem*> NavigationController::Panels() const {
  QList<QQuickItem*> panels = childItems();
  // The slide blocker is no panel. When there is none the pointer is null and nothing is removed.
  panels.removeOne(m_tapHold.data());
  return panels;
}

QList<BaseScreen*> NavigationController::Screens() const {
  QList<BaseScreen*> screens;
  for (QQuickItem* panel : childItems()) {
    // The cast passes over child items that aren't screens, the slide blocker among them.
    if (auto* screen = qobject_cast<BaseScreen*>(panel)) screens.push_back(screen);
  }
  return screens;
}

QQuickItem* NavigationController::makeOverlayCanvasForPanel(QQuickItem* panel, double zOffset) {
  if (!panel) return nullptr;
  // The panel owns the layer, so the layer is destroyed with it.
  auto* layer = new QQuickItem(panel);
  layer->setObjectName("OverlayCanvas");
  layer->setSize(panel->size());
  // An offset of 0 gives z = 1, above siblings left at the default of 0.
  layer->setZ(1 + zOffset);
  // With the layer as context object, the connection ends when the layer is destroyed, even if the
  // panel lives on.
  QObject::connect(panel, &QQuickItem::widthChanged, layer, [layer, panel] { layer->setSize(panel->size()); });
  QObject::connect(panel, &QQuickItem::heightChanged, layer, [layer, panel] { layer->setSize(panel->size()); });
  return layer;
}

void NavigationController::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  ComponentExt::geometryChange(newGeometry, oldGeometry);
  // A mere move of the stack needs nothing, as its child items move along with it.
  if (newGeometry.size() == oldGeometry.size()) return;
  // Panels fill the stack, also when the window changes size under them.
  for (const auto& entry : m_entries) {
    if (entry->m_panel) entry->m_panel->setSize(newGeometry.size());
  }
}

int NavigationController::IndexOf(const QQuickItem* panel) const {
  if (!panel) return -1;
  const auto found = std::ranges::find_if(m_entries, [panel](const auto& entry) { return entry->m_panel == panel; });
  return found == m_entries.end() ? -1 : static_cast<int>(found - m_entries.begin());
}

void NavigationController::FinishSlide(const QQuickItem* panel) {
  // Once slides of destroyed panels are swept out, a null `panel` matches nothing in the search
  // below.
  std::erase_if(m_slides, [](const auto& slide) { return !slide.first; });
  const auto running = std::ranges::find_if(m_slides, [panel](const auto& slide) { return slide.first == panel; });
  if (running == m_slides.end()) return;
  // Taken out of the list before it is run, because the finish may start or end other slides and
  // so change m_slides.
  const Running earlier = std::move(running->second);
  m_slides.erase(running);
  // Without its tween the slide can't complete a second time. The finish then puts the panel at
  // its end position and runs what was owed.
  delete earlier.tween.data();
  earlier.finish();
}

void NavigationController::Slide(QQuickItem* panel, QPointF from, QPointF to, bool animate,
                                 std::function<void()> finish) {
  // Here the finish runs inside the call, so callers must have their entries in order before they
  // call Slide.
  if (!animate) {
    PlaceInStack(panel, this, to);
    return finish();
  }
  const QPointer<NavigationController> self(this);
  const QPointer<QQuickItem> target(panel);
  // Serves both as the tween's completion and as the finish that FinishSlide or OnPanelDestroyed
  // runs early. If the stack itself has gone, nothing runs.
  const auto done = [self, target, to, finish] {
    if (!self) return;
    // Must come before HoldTapsWhileSliding, which would otherwise still count this slide and keep
    // the blocker.
    std::erase_if(self->m_slides, [&target](const auto& slide) { return slide.first == target || !slide.first; });
    self->HoldTapsWhileSliding();
    // Our eases stop just short of their end, and a panel must come to rest exactly in place.
    if (target) PlaceInStack(target, self, to);
    finish();
  };
  TQTween& tween = TQTween::Tween(panel, 0, AnimateTime).OnUpdate([self, target, from, to](double progress) {
    if (!self || !target) return;
    // A panel that is being popped has left m_entries, so geometryChange no longer resizes it;
    // this keeps it as large as the stack until it is out.
    target->setSize(self->size());
    // From y = 820 to 0, a progress of 0.25 gives 820 - 205 = 615. The clamp keeps a progress
    // outside 0 to 1 from carrying the panel past either end.
    PlaceInStack(target, self, from + (to - from) * std::clamp(progress, 0.0, 1.0));
  });
  tween.OnComplete(done);
  // A panel that shows up in place moves nothing under the finger.
  m_slides.push_back({target, Running{&tween, done, from != to}});
  // Called once the slide is listed, so that it counts.
  HoldTapsWhileSliding();
}

// One blocker serves all slides and goes when the last one that really moves has ended. Deleting
// it clears the QPointer, so the next slide lays a new one.
void NavigationController::HoldTapsWhileSliding() {
  if (std::ranges::none_of(m_slides, [](const auto& slide) { return slide.second.holdsTaps; })) {
    delete m_tapHold.data();
  } else if (!m_tapHold) {
    m_tapHold = InputBlocker::Over(this);
    m_tapHold->setObjectName("SlideBlocker");
  }
}

// Qt clears every QPointer to an object before it emits destroyed, so the lost panel is recognised
// by its null pointer.
void NavigationController::OnPanelDestroyed() {
  std::vector<std::function<void()>> owed;
  for (auto& [panel, running] : m_slides) {
    if (!panel) owed.push_back(std::move(running.finish));
  }
  std::erase_if(m_slides, [](const auto& slide) { return !slide.first; });
  std::erase_if(m_entries, [](const auto& entry) { return !entry->m_panel; });
  // Run last, from a list of their own, because a finish may push or pop and so change both lists.
  for (const auto& finish : owed) finish();
}

void NavigationController::Tell(Notice notice, QQuickItem* panel, NavigationChildPanel* child) {
  if (notice != Notice::Popped && !m_bVisible) return;
  switch (notice) {
    case Notice::Showing:
      if (child) {
        // Lifted before the panel hears that it shows. The panel itself is told first and the
        // signal's listeners after it, as with the other notices.
        child->removeBlocker();
        child->onPanelShowing();
      }
      emit onPanelShowing(panel);
      break;
    case Notice::Shown:
      if (child) child->onPanelShown();
      emit onPanelShown(panel);
      break;
    case Notice::Hiding:
      if (child) {
        // Lies over the panel from here until Hidden, or until Showing if the panel comes back
        // first.
        child->createBlocker();
        child->onPanelHiding();
      }
      emit onPanelHiding(panel);
      break;
    case Notice::Hidden:
      if (child) {
        child->onPanelHidden();
        child->removeBlocker();
      }
      emit onPanelHidden(panel);
      break;
    case Notice::Popped:
      if (child) child->onPanelPopped();
      emit onPanelPopped(panel);
      break;
  }
}

}  // namespace kelvo
