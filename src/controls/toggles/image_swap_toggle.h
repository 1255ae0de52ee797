#pragma once

#include "controls/label.h"
#include "controls/toggles/abstract_toggle.h"

namespace kelvo {

// Shows that it is on by swapping one icon for another, and by the colour of its own icon and label.
class ImageSwapToggle : public AbstractToggle {
  Q_OBJECT
  QML_NAMED_ELEMENT(ImageSwapToggleBase)
  Q_PROPERTY(kelvo::Label* swapImage MEMBER SwapImage)
  Q_PROPERTY(QString spriteOn MEMBER SpriteOn)
  Q_PROPERTY(QString spriteOff MEMBER SpriteOff)
  Q_PROPERTY(kelvo::Label* icon MEMBER Icon)
  Q_PROPERTY(kelvo::Label* label MEMBER Label)

 public:
  using AbstractToggle::AbstractToggle;

  void SetLabelText(const QString& text) { SetText(text); }

  kelvo::Label* SwapImage = nullptr;
  QString SpriteOn;
  QColor SpriteOnColor = Theme::Button_Normal;
  QString SpriteOff;
  QColor SpriteOffColor = Theme::Button_Normal;
  kelvo::Label* Icon = nullptr;
  kelvo::Label* Label = nullptr;
  QColor OnColor = Theme::Text_Normal;
  QColor OffColor = Theme::Text_Muted;

 protected:
  void UpdateToggleState(bool on) override;
};

// A group of ImageSwapToggles.
class ImageSwapToggleGroup : public AbstractToggleGroup {
  Q_OBJECT
  QML_ELEMENT
};

}  // namespace kelvo
