#pragma once

#include <QString>

namespace kelvo::Utility {

// Android's id of this device, or the install id where it gives none.
QString GetDeviceId();
// The screen's density in dots per inch: the mean of both directions, or 100 where the device gives none.
double GetScreenDPI();

}  // namespace kelvo::Utility
