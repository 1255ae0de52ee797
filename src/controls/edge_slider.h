#pragma once

#include "controls/component_ext.h"

namespace kelvo {

// Slides a bar in and out at an edge of the screen. Its implicit size is the share of the bar that shows, so the layout
// around it grows and shrinks along. It places `slider`, its child, which needs only its own thickness.
class EdgeSlider : public ComponentExt {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(EdgeType edge MEMBER Edge)
  Q_PROPERTY(QQuickItem* slider MEMBER Slider REQUIRED)

 public:
  enum class EdgeType { Invalid, Left, Right, Top, Bottom };
  Q_ENUM(EdgeType)

  using ComponentExt::ComponentExt;

  // 0 is hidden and 1 is shown.
  double Showing() const { return m_showing; }
  void SetShowing(double showing);
  // How much further than the edge the hidden bar is pushed.
  double OffsetHide() const { return m_offset_hide; }
  void SetOffsetHide(double offset);
  // Room that is kept free between the edge and the shown bar.
  double OffsetShow() const { return m_offset_show; }
  void SetOffsetShow(double offset);

  // Each takes over from a slide that is still running.
  void Show(double animateTime) { SlideTo(1, animateTime); }
  void Hide(double animateTime) { SlideTo(0, animateTime); }

  EdgeType Edge = EdgeType::Invalid;
  QQuickItem* Slider = nullptr;

 protected:
  void componentComplete() override;
  void OnRectDimensionsChange() override;

 private:
  void SlideTo(double target, double animateTime);
  void UpdateLayout();

  double m_showing = 1;
  double m_offset_hide = 0;
  double m_offset_show = 0;
};

}  // namespace kelvo
