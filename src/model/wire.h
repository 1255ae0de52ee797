#pragma once

#include <QString>
#include <vector>

#include "model/decimal.h"

namespace kelvo {

// How a value is written into a request's form fields: whole numbers as they are, amounts with two places and a "." in
// every culture, lists of keys joined by commas, and flags as "1" or "0". The service reads them in no other way.
QString Wire(int number);
QString Wire(const Decimal& amount);
QString Wire(const std::vector<int>& keys);
// Apart from the numbers, so that a flag is never written as a number by mistake.
QString WireFlag(bool flag);

}  // namespace kelvo
