/*
 * Moves and fades panels by running a step function from 0 to 1 on a tween. Slide works out both
 * ends from the current sizes in each frame, and Fade blends from the opacity found at the call;
 * both go through Animate, which names the tween by its kind. A slide and a fade can therefore run
 * side by side, while a second one of the same kind replaces the first. FadeOut stands apart: it
 * clears the panel's tweens and reports when it is done.
 */
#include "controls/animation_helper.h"

#include <QPointer>
#include <QQuickItem>
#include <cmath>

#include "controls/tq_tween.h"

namespace kelvo::AnimationHelper {
namespace {

// Places are worked out afresh in every frame, because a text often settles the size of a panel while it moves.
QPointF AtTop(const QQuickItem& panel, QSizeF) { return {panel.x(), 0}; }
QPointF Above(const QQuickItem& panel, QSizeF) { return {panel.x(), -panel.height()}; }
QPointF AtBottom(const QQuickItem& panel, QSizeF parent) { return {panel.x(), parent.height() - panel.height()}; }
QPointF Below(const QQuickItem& panel, QSizeF parent) { return {panel.x(), parent.height()}; }
QPointF AtRight(const QQuickItem& panel, QSizeF parent) { return {parent.width() - panel.width(), panel.y()}; }
// This place lies half a panel's width beyond the edge. With a parent 400 wide and a panel 200
// wide, the panel travels between x = 500 here and x = 200 in AtRight.
QPointF PastRight(const QQuickItem& panel, QSizeF parent) { return {parent.width() + panel.width() / 2, panel.y()}; }

void Animate(QQuickItem* panel, const QString& kind, TQTween::Ease ease, double time,
             const std::function<void(double)>& step) {
  for (TQTween* running : panel->findChildren<TQTween*>(kind, Qt::FindDirectChildrenOnly)) running->Remove();
  // The first step is applied at once, so no frame shows the panel at its old place. With a time
  // of 0 or less it goes straight to the end and no tween is made.
  step(time > 0 ? 0 : 1);
  if (time <= 0) return;
  TQTween::Tween(panel, 0, time).EaseFunc(ease).OnUpdate(step).OnComplete([step] { step(1); }).setObjectName(kind);
}

template <typename From, typename To>
void Slide(QQuickItem* panel, From from, To to, double time) {
  Animate(panel, "slide", TQTween::Ease::InOutExpo, time, [=](double p) {
    // A panel taken out of its parent in mid-slide has nothing to be measured against, so it stays
    // where it is.
    if (!panel->parentItem()) return;
    const QSizeF parent = panel->parentItem()->size();
    const QPointF start = from(*panel, parent);
    const QPointF end = to(*panel, parent);
    panel->setPosition({std::lerp(start.x(), end.x(), p), std::lerp(start.y(), end.y(), p)});
  });
}

void Fade(QQuickItem* panel, double to, double time) {
  // The opacity is read before Animate ends the running fade, so a reversed fade continues from
  // the present value: from 0.4 to 1, half-way is 0.7.
  Animate(panel, "fade", TQTween::Ease::linear, time,
          [panel, from = panel->opacity(), to](double p) { panel->setOpacity(std::lerp(from, to, p)); });
}

}  // namespace

void MoveInPointFromDown(QQuickItem* panel, QPointF point, double time) {
  const auto to = [point](const QQuickItem& item, QSizeF parent) {
    return QPointF((parent.width() - item.width()) / 2 + point.x(), (parent.height() - item.height()) / 2 - point.y());
  };
  // It rises from where it stands across, and drifts over to the point on the way.
  const auto from = [startX = panel->x()](const QQuickItem& item, QSizeF parent) {
    // startX is captured once because the slide itself changes x. With a parent 600 high, a panel
    // 200 high and point.y of 50, y runs from 800 to 150.
    return QPointF(startX, (parent.height() - item.height()) / 2 + parent.height());
  };
  Slide(panel, from, to, time);
}

void MoveInUpFromUp(QQuickItem* panel, double time) { Slide(panel, Above, AtTop, time); }
void MoveOutUpToUp(QQuickItem* panel, double time) { Slide(panel, AtTop, Above, time); }
void MoveInDownFromDown(QQuickItem* panel, double time) { Slide(panel, Below, AtBottom, time); }
void MoveOutDownToDown(QQuickItem* panel, double time) { Slide(panel, AtBottom, Below, time); }
void MoveInFromRight(QQuickItem* panel, double time) { Slide(panel, PastRight, AtRight, time); }
void MoveOutToRight(QQuickItem* panel, double time) { Slide(panel, AtRight, PastRight, time); }
void MoveInFromDown(QQuickItem* panel, double time) { Slide(panel, Below, AtTop, time); }
void MoveOutToDown(QQuickItem* panel, double time) { Slide(panel, AtTop, Below, time); }

void TransparentHide(QQuickItem* panel, double time) { Fade(panel, 0, time); }
void TransparentShow(QQuickItem* panel, double time) { Fade(panel, 1, time); }

void FadeOut(QQuickItem* panel, double time, std::function<void()> done) {
  TQTween::RemoveAll(panel);
  const QPointer<QQuickItem> item(panel);
  const double from = panel->opacity();
  TQTween::Tween(panel, 0, time)
      .OnUpdate([item, from](double p) {
        if (item) item->setOpacity(from * (1 - p));
      })
      .OnComplete([item, done] {
        // The panel may be destroyed during the fade, hence the QPointer. Opacity reaches 0 before
        // `done` runs, so the callback finds the panel already clear.
        if (!item) return;
        item->setOpacity(0);
        if (done) done();
      });
}

}  // namespace kelvo::AnimationHelper
