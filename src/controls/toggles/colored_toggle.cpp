/*
 * Shows or hides the fill and recolours the label, skipping whichever is null.
 */
#include "controls/toggles/colored_toggle.h"

namespace kelvo {

void ColoredToggle::UpdateToggleState(bool on) {
  if (GraphicOn) GraphicOn->setVisible(on);
  if (Label) Label->SetColor(on ? LabelOnColor : LabelOffColor);
}

}  // namespace kelvo
