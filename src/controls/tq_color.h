#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

namespace kelvo {

// The text colours of the money pages, and colours written as RRGGBBAA in hexadecimal.
namespace TQColor {

inline constexpr QColor TextDark{0x00, 0x5F, 0x60, 0xFF};
inline constexpr QColor TextLight{0xF2, 0xEE, 0xE1, 0xFF};
inline constexpr QColor TextButton{0x94, 0xFF, 0xFF, 0xFF};

// Red in the highest byte, alpha in the lowest.
QColor FromHex(std::uint32_t value);
// The same written out, such as 005F60FF for the dark text. The caller passes a valid number.
QColor FromHex(const QString& text);

}  // namespace TQColor
}  // namespace kelvo
