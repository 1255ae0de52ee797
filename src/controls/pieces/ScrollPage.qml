import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// The body of a page: a column that keeps the page's margins, stays readable on a wide screen and scrolls when it must.
ScrollView {
    id: page

    default property alias items: column.data
    property alias spacing: column.spacing
    property real margin: Theme.margin
    property real topMargin: margin
    property real bottomMargin: margin
    property real maximumWidth: Theme.pageWidth
    // Stretches the column over a page that it doesn't fill, for children that set Layout.fillHeight.
    property bool fill: false
    // For a form: the field being typed in is kept clear of the on-screen keyboard, and Tab and Shift+Tab go from field
    // to field by rows.
    property bool movesFields: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    contentHeight: column.height + topMargin + bottomMargin

    // What slides up while a field low on a form is being typed in.
    InputFieldMover {
        id: body

        width: page.width
        height: page.contentHeight
        moveableContent: page.movesFields ? body : null

        ColumnLayout {
            id: column

            x: (page.width - width) / 2
            y: page.topMargin
            width: Math.min(page.width - 2 * page.margin, page.maximumWidth)
            height: Math.max(implicitHeight, page.fill ? page.height - page.topMargin - page.bottomMargin : 0)
            spacing: Theme.spaceLarge
        }
    }
}
