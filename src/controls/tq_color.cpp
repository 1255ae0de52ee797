/*
 * Unpacks RRGGBBAA colours byte by byte, with text parsed to a number first.
 */
#include "controls/tq_color.h"

namespace kelvo::TQColor {

QColor FromHex(std::uint32_t value) {
  return QColor::fromRgb(static_cast<int>(value >> 24), static_cast<int>((value >> 16) & 0xFF),
                         static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
}

// Text that fails to parse counts as 0, transparent black.
QColor FromHex(const QString& text) { return FromHex(static_cast<std::uint32_t>(text.toUInt(nullptr, 16))); }

}  // namespace kelvo::TQColor
