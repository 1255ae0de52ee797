#pragma once

#include "controls/label.h"
#include "controls/toggles/abstract_toggle.h"

namespace kelvo {

// Shows that it is on by a fill and the colour of its label.
class ColoredToggle : public AbstractToggle {
  Q_OBJECT
  QML_NAMED_ELEMENT(ColoredToggleBase)
  Q_PROPERTY(QQuickItem* graphicOn MEMBER GraphicOn)
  Q_PROPERTY(kelvo::Label* label MEMBER Label)

 public:
  using AbstractToggle::AbstractToggle;

  void SetLabelText(const QString& text) { SetText(text); }

  QQuickItem* GraphicOn = nullptr;
  kelvo::Label* Label = nullptr;
  QColor LabelOnColor = Theme::Text_On_Dark;
  QColor LabelOffColor = Theme::Text_Normal;

 protected:
  void UpdateToggleState(bool on) override;
};

// A group of ColoredToggles.
class ColoredToggleGroup : public AbstractToggleGroup {
  Q_OBJECT
  QML_ELEMENT
};

}  // namespace kelvo
