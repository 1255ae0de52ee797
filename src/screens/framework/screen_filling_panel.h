#pragma once

#include "controls/component_ext.h"

namespace kelvo {

// Keeps itself the size of the whole canvas wherever it stands in a template, so that a part of a screen inside the
// safe area can still cover the notch and the system bars. It fits itself again whenever the canvas changes.
class ScreenFillingPanel : public ComponentExt {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ComponentExt::ComponentExt;

  void ApplySize();

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
};

}  // namespace kelvo
