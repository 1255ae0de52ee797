/*
 * Folds and unfolds the content by changing the height of the mask that clips it. Turning on first
 * makes the mask visible and the content laid out, then moves the mask to the content's height;
 * turning off moves it to zero. The mask jumps while the toggle is hidden or its first frame has
 * not passed, and glides otherwise.
 */
#include "controls/toggles/expandable_toggle.h"

#include <cmath>

#include "controls/tq_tween.h"

namespace kelvo {

ExpandableToggle::ExpandableToggle(QQuickItem* parent)
    : AbstractToggle(parent), m_firstFrame(FrameLoop::Instance().NextFrame(this, [] {})) {}

void ExpandableToggle::UpdateToggleState(bool on) {
  if (Expander) {
    Expander->SetPeriod(m_period);
    on ? Expander->Expand(IsOnScreen()) : Expander->Collapse(IsOnScreen());
  }
  if (on) {
    ContentResizableMask->setVisible(true);
    // ResizeMask reads the panel's height, so pending layout is done first.
    CententPanel->ensurePolished();
  }
  ResizeMask(on);
}

void ExpandableToggle::componentComplete() {
  AbstractToggle::componentComplete();
  connect(CententPanel, &QQuickItem::heightChanged, this, [this] {
    if (IsOn()) ResizeMask(false);
  });
}

void ExpandableToggle::mousePressEvent(QMouseEvent* event) {
  // A press at or below the top of the mask belongs to the content and must not toggle the
  // section.
  if (event->position().y() >= ContentResizableMask->y()) return event->ignore();
  AbstractToggle::mousePressEvent(event);
}

// Until the section has been seen there is nothing to animate from.
bool ExpandableToggle::IsOnScreen() const { return isVisible() && !m_firstFrame.IsRunning(); }

void ExpandableToggle::ResizeMask(bool overshoot) {
  // A tween left running would settle at its outdated target.
  TQTween::RemoveAll(this);
  const double target = IsOn() ? CententPanel->height() : 0;
  const auto settle = [this, target] {
    ContentResizableMask->setHeight(target);
    // Folded content is hidden, which keeps the keyboard out of it.
    ContentResizableMask->setVisible(IsOn());
  };
  if (!IsOnScreen()) return settle();
  TQTween::Tween(this, 0, m_period)
      .EaseFunc(overshoot ? TQTween::Ease::OutBack3 : TQTween::Ease::OutExpo)
      .OnUpdate([this, from = ContentResizableMask->height(), target](double p) {
        ContentResizableMask->setHeight(std::lerp(from, target, p));
      })
      .OnComplete(settle);
}

}  // namespace kelvo
