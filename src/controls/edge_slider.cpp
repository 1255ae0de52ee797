#include "controls/edge_slider.h"

#include <algorithm>
#include <cmath>

#include "controls/tq_tween.h"

namespace kelvo {

void EdgeSlider::SetShowing(double showing) {
  m_showing = showing;
  UpdateLayout();
}

void EdgeSlider::SetOffsetHide(double offset) {
  m_offset_hide = offset;
  UpdateLayout();
}

void EdgeSlider::SetOffsetShow(double offset) {
  m_offset_show = offset;
  UpdateLayout();
}

void EdgeSlider::componentComplete() {
  ComponentExt::componentComplete();
  connect(Slider, &QQuickItem::widthChanged, this, &EdgeSlider::UpdateLayout);
  connect(Slider, &QQuickItem::heightChanged, this, &EdgeSlider::UpdateLayout);
  UpdateLayout();
}

void EdgeSlider::OnRectDimensionsChange() {
  ComponentExt::OnRectDimensionsChange();
  UpdateLayout();
}

void EdgeSlider::SlideTo(double target, double animateTime) {
  TQTween::RemoveAll(this);
  if (animateTime <= 0 || std::abs(m_showing - target) < TQTween::TOLERANCE) return SetShowing(target);
  TQTween::Tween(this, 0, animateTime)
      .OnUpdate([this, from = m_showing, target](double p) { SetShowing(std::lerp(from, target, p)); })
      .OnComplete([this, target] { SetShowing(target); });
}

void EdgeSlider::UpdateLayout() {
  if (!isComponentComplete() || !Slider || Edge == EdgeType::Invalid) return;
  const double pushed = m_offset_hide * (1 - std::clamp(m_showing, 0.0, 1.0));
  // What stands out of the bar, as a badge does, would still show at the edge once the bar has gone. The bar stays
  // visible, so that what it will show can be set while it is away.
  Slider->setOpacity(m_showing > 0 ? 1 : 0);
  if (Edge == EdgeType::Left || Edge == EdgeType::Right) {
    Slider->setHeight(height());
    setImplicitWidth(m_showing * (Slider->width() + m_offset_show));
    Slider->setPosition({Edge == EdgeType::Left ? width() - Slider->width() - pushed : pushed, 0});
  } else {
    Slider->setWidth(width());
    setImplicitHeight(m_showing * (Slider->height() + m_offset_show));
    Slider->setPosition({0, Edge == EdgeType::Top ? height() - Slider->height() - pushed : pushed});
  }
}

}  // namespace kelvo
