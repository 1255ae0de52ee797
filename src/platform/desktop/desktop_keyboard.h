#pragma once

#include "platform/on_screen_keyboard.h"

namespace kelvo {

// Whatever keyboard the system's input method puts on the screen.
class DesktopKeyboard : public OnScreenKeyboard {
  Q_OBJECT

 public:
  DesktopKeyboard();

  bool IsVisible() const override;
};

}  // namespace kelvo
