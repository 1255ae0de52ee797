#include "screens/framework/help_ghost_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "screens/framework/help_info.h"

namespace kelvo {

// In HSV the brightness is the largest channel, and every channel is in proportion to it, so scaling all three
// keeps hue and saturation.
QRgb Toned(QRgb pixel, HelpTone tone) {
  if (tone == HelpTone::AsIs) return pixel;
  const int r = qRed(pixel);
  const int g = qGreen(pixel);
  const int b = qBlue(pixel);
  const double brightness = std::max({r, g, b}) / 255.0;
  const double toned = tone == HelpTone::Bright ? 0.95 : 1 - 0.25 * (1 - brightness);
  if (brightness == 0) {
    const int grey = static_cast<int>(std::lround(toned * 255));
    return qRgba(grey, grey, grey, qAlpha(pixel));
  }
  const double k = toned / brightness;
  const auto scaled = [k](int channel) { return std::clamp(static_cast<int>(std::lround(channel * k)), 0, 255); };
  return qRgba(scaled(r), scaled(g), scaled(b), qAlpha(pixel));
}

namespace {

// How far a layer's pixel moved from the one under it: 0 where the layer leaves it alone.
int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// For each pixel, the largest or the smallest of `distance` within two pixels of it.
template <typename Pick>
std::vector<int> Around(const std::vector<int>& distance, int width, int height, Pick pick) {
  constexpr int kReach = 2;
  std::vector<int> across(distance.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int picked = distance[y * width + x];
      for (int i = std::max(0, x - kReach); i <= std::min(width - 1, x + kReach); ++i) {
        picked = pick(picked, distance[y * width + i]);
      }
      across[y * width + x] = picked;
    }
  }
  std::vector<int> around(distance.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int picked = across[y * width + x];
      for (int j = std::max(0, y - kReach); j <= std::min(height - 1, y + kReach); ++j) {
        picked = pick(picked, across[j * width + x]);
      }
      around[y * width + x] = picked;
    }
  }
  return around;
}

// Lifts what `layer` adds to `under` off it, toned. The soft edge of a stroke, beside the ground it was blended with,
// keeps the stroke's own colour and is as clear as it was blended, so no fringe of the old ground is lightened; the
// full strength of the stroke is the strongest pixel near it. Away from the ground everything is lifted whole.
void Lift(const QImage& shown, const QImage& under, HelpTone tone, QImage& ghost, std::vector<bool>& taken) {
  const int width = shown.width();
  const int height = shown.height();
  std::vector<int> distance(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    const auto* out = reinterpret_cast<const QRgb*>(under.constScanLine(y));
    for (int x = 0; x < width; ++x) distance[y * width + x] = Distance(in[x], out[x]);
  }
  const std::vector<int> strongest = Around(distance, width, height, [](int a, int b) { return std::max(a, b); });
  const std::vector<int> weakest = Around(distance, width, height, [](int a, int b) { return std::min(a, b); });
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    const auto* out = reinterpret_cast<const QRgb*>(under.constScanLine(y));
    auto* lifted = reinterpret_cast<QRgb*>(ghost.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * width + x;
      if (distance[i] == 0 || taken[i]) continue;
      taken[i] = true;
      const double alpha = weakest[i] > 0 ? 1 : static_cast<double>(distance[i]) / strongest[i];
      const auto own = [alpha](int shownChannel, int underChannel) {
        return std::clamp(static_cast<int>(std::lround(underChannel + (shownChannel - underChannel) / alpha)), 0, 255);
      };
      const QRgb colour =
          qRgb(own(qRed(in[x]), qRed(out[x])), own(qGreen(in[x]), qGreen(out[x])), own(qBlue(in[x]), qBlue(out[x])));
      const QRgb toned = Toned(colour, tone);
      lifted[x] = qRgba(qRed(toned), qGreen(toned), qBlue(toned), static_cast<int>(std::lround(alpha * 255)));
    }
  }
}

}  // namespace

QImage GhostPixels(const HelpGhostLayers& layers, const HelpInfo& info) {
  if (!info.whiten_text && !info.extra_whiten_text && !info.whiten_images) {
    return layers.shown.convertToFormat(QImage::Format_ARGB32);
  }
  const QImage shown = layers.shown.convertToFormat(QImage::Format_ARGB32);
  // Whitening and then setting the brightness leaves the brightness set.
  const HelpTone textTone = info.extra_whiten_text ? HelpTone::Bright
                            : info.whiten_text     ? HelpTone::Lighter
                                                   : HelpTone::AsIs;
  const HelpTone imageTone = info.whiten_images ? HelpTone::Lighter : HelpTone::AsIs;

  QImage ghost(shown.size(), QImage::Format_ARGB32);
  ghost.fill(Qt::transparent);
  const QImage noTexts = layers.withoutTexts.convertToFormat(QImage::Format_ARGB32);
  const QImage noImages = layers.withoutImages.convertToFormat(QImage::Format_ARGB32);
  if (noTexts.size() != shown.size() || noImages.size() != shown.size()) return ghost;
  // Texts are drawn over the icons beside them, so a pixel of both is a text's.
  std::vector<bool> taken(static_cast<size_t>(shown.width()) * shown.height());
  Lift(shown, noTexts, textTone, ghost, taken);
  Lift(shown, noImages, imageTone, ghost, taken);
  return ghost;
}

}  // namespace kelvo
