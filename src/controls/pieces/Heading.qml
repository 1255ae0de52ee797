import QtQuick

Paragraph {
    size: Theme.headingSize
    bold: true
    Accessible.role: Accessible.Heading
}
