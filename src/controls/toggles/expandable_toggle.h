#pragma once

#include "controls/expander_dots.h"
#include "controls/toggles/abstract_toggle.h"

namespace kelvo {

// A section of an accordion: a header that is tapped, over content that unfolds while the toggle is on.
class ExpandableToggle : public AbstractToggle {
  Q_OBJECT
  QML_NAMED_ELEMENT(ExpandableToggleBase)
  Q_PROPERTY(kelvo::ExpanderDots* expander MEMBER Expander)
  Q_PROPERTY(QQuickItem* contentPanel MEMBER CententPanel REQUIRED)
  // Clips the content. Everything above it is the header.
  Q_PROPERTY(QQuickItem* contentMask MEMBER ContentResizableMask REQUIRED)

 public:
  explicit ExpandableToggle(QQuickItem* parent = nullptr);

  double Period() const { return m_period; }
  void SetPeriod(double period) { m_period = period; }

  ExpanderDots* Expander = nullptr;
  QQuickItem* CententPanel = nullptr;
  QQuickItem* ContentResizableMask = nullptr;

 protected:
  void UpdateToggleState(bool on) override;
  void componentComplete() override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool IsOnScreen() const;
  void ResizeMask(bool overshoot);

  double m_period = 0.3;
  Routine m_firstFrame;
};

// A group of ExpandableToggles: an accordion whose first section starts open.
class ExpandableToggleGroup : public AbstractToggleGroup {
  Q_OBJECT
  QML_ELEMENT
};

}  // namespace kelvo
