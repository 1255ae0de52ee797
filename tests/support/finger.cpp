/*
 * Plays the user: turns taps, drags, wheel turns and keys into window events, and finds items by
 * what they show. Points are given in canvas coordinates and converted to window pixels just
 * before sending. Layouts are polished before items are looked up or pressed, and frames run after
 * each input so that the app reacts before the next step.
 */
#include "support/finger.h"

#include <gtest/gtest.h>

#include <QtTest/qtest.h>
#include <QtTest/qtest_gui.h>
#include <QQuickWindow>
#include <algorithm>

#include "controls/canvas_utility.h"
#include "controls/deferred_part.h"
#include "controls/label.h"
#include "controls/tq_2d_scroll_rect.h"
#include "controls/tq_tween.h"
#include "platform/clock.h"

namespace kelvo {
namespace {

constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
constexpr double kEdge = 6;

// Parents come before their children and siblings in paint order, so what is painted later stands
// later in the list. An opacity of 0 hides the whole branch.
void Collect(QQuickItem* item, std::vector<QQuickItem*>& items) {
  if (item->opacity() == 0) return;
  items.push_back(item);
  for (QQuickItem* child : PaintOrder(item)) Collect(child, items);
}

// Tweens take no steps while their item is hidden, so only those on shown items can still change the picture. A
// transparent item counts: it may be fading in.
bool AnyTweenShown(QQuickItem* item) {
  if (!item->isVisible()) return false;
  if (!item->findChildren<TQTween*>(Qt::FindDirectChildrenOnly).isEmpty()) return true;
  const QList<QQuickItem*> children = item->childItems();
  return std::ranges::any_of(children, [](QQuickItem* child) { return AnyTweenShown(child); });
}

void Polish(QQuickItem* item) {
  item->ensurePolished();
  // Asked for after the item's own polish, which may add or remove children. Polishing one child
  // can also delete another, hence the guarded pointers.
  const QList<QQuickItem*> children = PaintOrder(item);
  for (const auto& child : QList<QPointer<QQuickItem>>(children.begin(), children.end())) {
    if (child) Polish(child);
  }
}

}  // namespace

Finger::Finger(TestDevice& device, QQuickWindow& window) : m_device(device), m_window(window) {
  window.show();
  window.requestActivate();
  // Key events need an active window and pictures an exposed one, so nothing starts before both
  // hold.
  EXPECT_TRUE(device.WaitUntil([&window] { return window.isExposed() && window.isActive(); }));
}

void Finger::UseTouch() {
  // Made once for the process and shared by later fingers. While `m_touch` is null, input goes out
  // as mouse events.
  static QPointingDevice* const screen = QTest::createTouchDevice();
  m_touch = screen;
}

void Finger::Press(QPointF point) {
  // Without this the press could land where an item stood before its last layout.
  LayOut();
  m_position = ToWindow(point);
  if (m_touch) {
    // The touch sequence is sent when this temporary object dies, at the end of the statement.
    QTest::touchEvent(&m_window, m_touch).press(0, m_position);
  } else {
    QTest::mousePress(&m_window, Qt::LeftButton, {}, m_position);
  }
  m_device.RunFrames();
}

void Finger::MoveTo(QPointF point) {
  m_position = ToWindow(point);
  if (m_touch) {
    QTest::touchEvent(&m_window, m_touch).move(0, m_position);
  } else {
    QTest::mouseMove(&m_window, m_position);
  }
  m_device.RunFrames();
}

void Finger::Release() {
  if (m_touch) {
    // Lets go at the last position noted, so a press or move has to come first.
    QTest::touchEvent(&m_window, m_touch).release(0, m_position);
  } else {
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, m_position);
  }
  m_device.RunFrames();
}

void Finger::Tap(QPointF point) {
  Press(point);
  Release();
}

void Finger::Tap(QQuickItem* item) {
  ASSERT_NE(item, nullptr);
  ScrollTo(item);
  // Scrolling can't help an item outside any scroll view, so its middle is checked again before
  // the tap.
  ASSERT_TRUE(item->isVisible() && InSight(item)) << item->metaObject()->className() << " is out of sight";
  Tap(Middle(item));
}

void Finger::Tap(const QString& text) {
  QQuickItem* item = Find(text);
  // As a person would, scrolling down a page whose lower parts aren't made yet.
  if (!item) {
    ScrollThroughParts(m_window.contentItem());
    item = Find(text);
  }
  ASSERT_NE(item, nullptr) << "No \"" << text << "\" among: " << Texts().join(" | ");
  Tap(item);
}

void Finger::Drag(QPointF from, QPointF distance, double seconds) {
  // At least one step, so a drag of 0 seconds still reaches its end. Over 4 steps a distance of
  // 100 is covered at 25, 50, 75 and 100.
  const int steps = std::max(1, qRound(seconds / FrameLoop::kFrameSeconds));
  Press(from);
  for (int step = 1; step <= steps; ++step) MoveTo(from + distance * step / steps);
  Release();
}

void Finger::Wheel(QPointF point, double notches) {
  LayOut();
  const QPoint position = ToWindow(point);
  // Qt counts 120 units to a notch, so half a notch sends 60.
  QWheelEvent event(position, m_window.mapToGlobal(position), {}, {0, qRound(notches * kNotch)}, Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&m_window, &event);
  m_device.RunFrames();
}

void Finger::ScrollTo(QQuickItem* item) {
  LayOut();
  // Goes from the innermost view outwards and maps the item anew for each, as scrolling an inner
  // view moves it within the outer ones. Views whose content doesn't hold the item are passed
  // over.
  for (QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
    auto* view = qobject_cast<TQ2DScrollRect*>(outer);
    if (!view || !view->IsActive() || !view->Content()->isAncestorOf(item)) continue;
    const QPointF middle = item->mapToItem(view->Viewport(), item->boundingRect().center());
    // The very edge of a viewport can round to a pixel outside it.
    if (view->Viewport()->boundingRect().adjusted(kEdge, kEdge, -kEdge, -kEdge).contains(middle)) continue;
    view->ScrollIntoView(item);
    m_device.RunFrames();
  }
}

void Finger::ScrollThroughParts(QQuickItem* root) {
  ASSERT_NE(root, nullptr);
  for (DeferredPart* part : root->findChildren<DeferredPart*>()) {
    // A page out of sight, under another screen, is left as it is.
    if (part->Item() || !part->isVisible()) continue;
    ScrollTo(part);
    // Bringing a part into sight isn't enough by itself: the layout pass comes before the check
    // that its item exists.
    LayOut();
    ASSERT_NE(part->Item(), nullptr) << "a part in sight wasn't made";
  }
}

void Finger::Type(const QString& text) {
  for (const QChar character : text) {
    // Qt's key codes for letters are those of the capitals, while the event's text keeps the case:
    // "a" is sent as Key_A with the text "a".
    const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, &m_window, key, QString(character), {});
  }
  m_device.RunFrames();
}

void Finger::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(&m_window, key, modifiers);
  m_device.RunFrames();
}

void Finger::Resize(QSize pixels) {
  m_window.resize(pixels);
  // The window system may apply a new size later, so this waits for the content to take it.
  EXPECT_TRUE(m_device.WaitUntil([&] { return m_window.contentItem()->size() == pixels; }));
  m_device.RunFrames();
}

bool Finger::InSight(const QQuickItem* item) { return CanvasUtility::Instance().contains(Middle(item)); }

QPointF Finger::Middle(const QQuickItem* item) {
  return item->mapToItem(&CanvasUtility::Instance(), item->boundingRect().center());
}

QQuickItem* Finger::Find(const QString& text, QQuickItem* root) {
  LayOut();
  const std::vector<CaptionedItem*> items = All<CaptionedItem>(root);
  // Searched from the end, so of two items with the same text the one painted last is found, such
  // as a button of an alert above a screen's own. The whole text has to match.
  const auto found = std::find_if(items.rbegin(), items.rend(), [&text](auto* item) { return item->Text() == text; });
  return found == items.rend() ? nullptr : *found;
}

QStringList Finger::Texts(QQuickItem* root) {
  QStringList texts;
  for (const Label* label : All<Label>(root)) {
    if (!label->Text().isEmpty()) texts << label->Text();
  }
  return texts;
}

void Finger::LayOut() {
  // A layout's new size can change how a text in it wraps, and so the layout around it.
  for (int pass = 0; pass < 3; ++pass) {
    Polish(m_window.contentItem());
  }
}

bool Finger::WaitUntilStill(double patience) {
  // Whole seconds, longer than the app's tweens, so that what blinks on the half second (an open lock) is in the same
  // phase however many steps were needed.
  constexpr double kStep = 1;
  // Patience is checked between whole steps and may be overrun by less than one: with 1.5 seconds
  // it looks at 0, 1 and 2 and then gives up. A window that is still at once costs no time.
  const double end = Clock::Instance().Now() + patience;
  for (;;) {
    LayOut();
    if (!AnyTweenShown(m_window.contentItem())) return true;
    if (Clock::Instance().Now() >= end) return false;
    m_device.Advance(kStep);
  }
}

QImage Finger::Picture() { return m_window.grabWindow(); }

std::vector<QQuickItem*> Finger::VisibleItems(QQuickItem* root) {
  std::vector<QQuickItem*> items;
  Collect(root ? root : m_window.contentItem(), items);
  return items;
}

// Rounds to whole pixels, so a point on the very edge of an item can fall just outside it.
QPoint Finger::ToWindow(QPointF point) { return CanvasUtility::Instance().mapToScene(point).toPoint(); }

}  // namespace kelvo
