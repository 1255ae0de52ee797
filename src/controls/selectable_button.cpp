#include "controls/selectable_button.h"

#include <QFontMetricsF>
#include <algorithm>

#include "controls/set_property.h"

namespace kelvo {
namespace {

constexpr int kSmallestFont = 10;
constexpr int kLargestFont = 1000;
constexpr double kUsableShare = 0.9;

}  // namespace

void SelectableButton::SetIsSelected(bool selected) {
  m_isSelected = selected;
  emit lookChanged();
  OnSelectedChanged();
}

int SelectableButton::getBestFitFontSize() const {
  // Unhinted text grows in proportion to its size, so one measurement is enough.
  QFont font{QString(Theme::BoldFont)};
  font.setPixelSize(kLargestFont);
  font.setWeight(QFont::Bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF metrics(font);
  const QSizeF room = Label->size() * kUsableShare;
  const double share = std::min(
      {1.0, room.height() / metrics.height(), room.width() / std::max(1.0, metrics.horizontalAdvance(Text()))});
  // A label that has no room yet has no size to give; one whose text doesn't fit at all gets the smallest.
  if (room.isEmpty()) return 0;
  return std::max(static_cast<int>(share * kLargestFont), kSmallestFont);
}

void SelectableButton::setTextFontSize(int size) {
  SetProperty(this, m_fontSize, size, &SelectableButton::lookChanged);
}

}  // namespace kelvo
