#pragma once

#include "controls/component_ext.h"

namespace kelvo {

// Three dots that stand in a line while their row is collapsed, and zig-zag while it is expanded.
class ExpanderDots : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(ExpanderDotsBase)
  Q_PROPERTY(double offset READ Offset NOTIFY offsetChanged)

 public:
  using ComponentExt::ComponentExt;

  bool Expanded() const { return m_expanded; }
  // Animates a change.
  void SetExpanded(bool expanded);
  double Period() const { return m_period; }
  void SetPeriod(double period) { m_period = period; }
  // How far the middle dot stands above the line, and the other two below it.
  double Offset() const { return m_offset; }

  void UpdateDots() { Move(m_expanded, true); }
  void Expand(bool animate) { Move(true, animate); }
  void Collapse(bool animate) { Move(false, animate); }

 signals:
  void offsetChanged();

 private:
  void Move(bool expanded, bool animate);
  void SetOffset(double offset);

  bool m_expanded = false;
  double m_period = 0.3;
  double m_displacement = 12;
  double m_offset = 0;
};

}  // namespace kelvo
