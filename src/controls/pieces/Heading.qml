import QtQuick
import Kelvo.Controls

Paragraph {
    size: Theme.headingSize
    bold: true
    Accessible.role: Accessible.Heading
}
