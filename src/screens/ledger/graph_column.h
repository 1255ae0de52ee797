#pragma once

#include "model/decimal.h"

namespace kelvo {

// One day of the balance graph: the balance carried into the day and the one it ends with. `index` counts days from
// the graph's first day; `info` marks a day with entries to show, `future` a day that is only projected.
struct GraphColumnData {
  int index = 0;
  Decimal v1;
  Decimal v2;
  bool info = false;
  bool future = false;

  double v1_float() const { return v1.ToDouble(); }
  double v2_float() const { return v2.ToDouble(); }
  bool operator==(const GraphColumnData&) const = default;
};

}  // namespace kelvo
