/*
 * Drives a single number, the offset, between 0 and the displacement; a listener to offsetChanged
 * sees it move.
 */
#include "controls/expander_dots.h"

#include <cmath>

#include "controls/set_property.h"
#include "controls/tq_tween.h"

namespace kelvo {

void ExpanderDots::SetExpanded(bool expanded) {
  if (expanded != m_expanded) Move(expanded, true);
}

void ExpanderDots::Move(bool expanded, bool animate) {
  m_expanded = expanded;
  // A tween left running would go on writing its own offsets over the new move, even after a jump
  // without animation.
  TQTween::RemoveAll(this);
  const double target = expanded ? m_displacement : 0;
  if (!animate) return SetOffset(target);
  TQTween::Tween(this, 0, m_period)
      .EaseFunc(expanded ? TQTween::Ease::OutBack3 : TQTween::Ease::OutExpo)
      .OnUpdate([this, from = m_offset, target](double p) { SetOffset(std::lerp(from, target, p)); });
}

void ExpanderDots::SetOffset(double offset) { SetProperty(this, m_offset, offset, &ExpanderDots::offsetChanged); }

}  // namespace kelvo
