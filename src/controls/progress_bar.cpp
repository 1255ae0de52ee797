/*
 * Holds progress between 0 and 1; NaN fails `value > 0`, so it becomes 0.
 */
#include "controls/progress_bar.h"

#include <algorithm>

#include "controls/set_property.h"

namespace kelvo {

void ProgressBar::SetValue(double value) {
  SetProperty(this, m_value, value > 0 ? std::min(value, 1.0) : 0.0, &ProgressBar::valueChanged);
}

}  // namespace kelvo
