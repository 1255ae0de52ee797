#pragma once

#include "controls/component_ext.h"

namespace kelvo {

// The base of the bars that stand beside the stacks: the top bars and the tab bar. The screen manager sets each up
// once, when it starts, and slides them in and out.
class BasePanel : public ComponentExt {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A panel is a top bar or the tab bar.")

 public:
  using ComponentExt::ComponentExt;

  void Setup() { DoSetup(); }

  virtual void Show(double animateTime) { Q_UNUSED(animateTime) }
  virtual void Hide(double animateTime) { Q_UNUSED(animateTime) }

 protected:
  virtual void DoSetup() {}
};

}  // namespace kelvo
