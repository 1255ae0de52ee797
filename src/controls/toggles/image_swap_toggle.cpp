/*
 * Picks the image, its colour and the colour of icon and label from the state, skipping null
 * parts.
 */
#include "controls/toggles/image_swap_toggle.h"

namespace kelvo {

void ImageSwapToggle::UpdateToggleState(bool on) {
  if (SwapImage) {
    SwapImage->SetText(on ? SpriteOn : SpriteOff);
    SwapImage->SetColor(on ? SpriteOnColor : SpriteOffColor);
  }
  if (Icon) Icon->SetColor(on ? OnColor : OffColor);
  if (Label) Label->SetColor(on ? OnColor : OffColor);
}

}  // namespace kelvo
