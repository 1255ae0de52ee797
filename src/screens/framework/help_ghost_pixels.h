#pragma once

#include <QImage>
#include <QRgb>

namespace kelvo {

struct HelpInfo;

// How far the help overlay lightens a colour of an explained control, keeping its hue and saturation.
enum class HelpTone {
  AsIs,
  // Brightness b becomes 1 - 0.25 (1 - b): the app's teal text #005B5B turns #00D6D6.
  Lighter,
  // Brightness 0.95, whatever it was: #005B5B turns #00F2F2.
  Bright,
};

QRgb Toned(QRgb pixel, HelpTone tone);

// The window's pixels over a control, as it shows, once more without its texts and once more without its images
// (icons and drawings). Where a layer differs from the control as it shows, that is where its texts or its images lie.
struct HelpGhostLayers {
  QImage shown;
  QImage withoutTexts;
  QImage withoutImages;
};

// The picture that the help overlay lays over a control. An entry that whitens nothing shows the control as it is.
// One that whitens its texts or its images lifts only those off the screen, lightened by its flags, so that they read
// on the overlay's dark ground; everything else of the copy is left clear, and the dimming shows through.
QImage GhostPixels(const HelpGhostLayers& layers, const HelpInfo& info);

}  // namespace kelvo
