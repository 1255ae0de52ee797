import QtQuick
import Kelvo.Controls

// A round chip for a day's number or short name. It stays round in a cell of any width.
Chip {
    padding: 0
    inset: (height - Math.min(width, height)) / 2 + Theme.borderWidth
    sideInset: (width - Math.min(width, height)) / 2 + Theme.borderWidth
}
