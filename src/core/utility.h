#pragma once

#include <QString>

namespace kelvo::Utility {

// Android's id of this device, or the install id where it gives none.
QString GetDeviceId();
double GetScreenDPI();

// Refills the words into lines of at most `lineLength` characters; a longer word gets a line of its own.
QString FormatTextWithLineBreaks(const QString& input, int lineLength);

}  // namespace kelvo::Utility
