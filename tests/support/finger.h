#pragma once

#include <QImage>
#include <QQuickItem>
#include <QStringList>
#include <vector>

#include "controls/input_blocker.h"
#include "support/test_device.h"

class QPointingDevice;

namespace kelvo {

// Uses a window as a person would, through real input events, and reads what it shows. Points are in layout units on
// the canvas. Every action is followed by one frame.
class Finger {
 public:
  Finger(TestDevice& device, QQuickWindow& window);

  // Sends touch events from now on, instead of the mouse's.
  void UseTouch();

  void Press(QPointF point);
  void MoveTo(QPointF point);
  void Release();
  void Tap(QPointF point);
  // Taps the middle of an item, scrolling to it first. The test fails if that is hidden or outside the window.
  void Tap(QQuickItem* item);
  // Taps the topmost item that shows exactly this text, or has it as its accessible name, scrolling through the parts
  // of the pages that aren't made yet when none does.
  void Tap(const QString& text);
  // Presses, moves by `distance` over `seconds`, and lets go at once.
  void Drag(QPointF from, QPointF distance, double seconds = 0.3);
  // Turns the wheel by that many notches; positive is away from the user.
  void Wheel(QPointF point, double notches);
  // Scrolls the views around `item` until its middle can be seen.
  void ScrollTo(QQuickItem* item);
  // Scrolls to each part of a page under `root` that is made once it comes into sight, in turn, until all are made.
  void ScrollThroughParts(QQuickItem* root);
  void Type(const QString& text);
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  void Resize(QSize pixels);

  static QPointF Middle(const QQuickItem* item);
  // Whether the middle of an item lies within the window.
  static bool InSight(const QQuickItem* item);
  // The visible items of a type under `root` (by default the whole window), in the order in which they are painted.
  template <typename Item>
  std::vector<Item*> All(QQuickItem* root = nullptr) {
    std::vector<Item*> found;
    for (QQuickItem* item : VisibleItems(root)) {
      if (auto* match = qobject_cast<Item*>(item)) found.push_back(match);
    }
    return found;
  }
  // The item that Tap(text) would tap, or null.
  QQuickItem* Find(const QString& text, QQuickItem* root = nullptr);
  // The texts of the visible labels under `root`.
  QStringList Texts(QQuickItem* root = nullptr);

  // Brings every pending layout up to date, as drawing would.
  void LayOut();
  // Lays out and lets the clock run until no tween moves anything that can be seen, so that a picture taken then is
  // the same on every run. A layout can start a tween (a section opening to its new height), hence the layout between
  // steps. False if something still moves after `patience` seconds.
  bool WaitUntilStill(double patience = 5);
  QImage Picture();

 private:
  std::vector<QQuickItem*> VisibleItems(QQuickItem* root);
  static QPoint ToWindow(QPointF point);

  TestDevice& m_device;
  QQuickWindow& m_window;
  QPointingDevice* m_touch = nullptr;
  QPoint m_position;
};

}  // namespace kelvo
