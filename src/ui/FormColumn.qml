import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A scrolling page body with its content in a centred column of at most maximumWidth. Put the
// form's items straight inside; they are laid out as in a ColumnLayout.
ScrollView {
    id: scroll

    property real maximumWidth: 760
    property real leadingSpace: 24
    property real columnSpacing: 12
    default property alias content: column.data
    readonly property alias column: column

    contentWidth: availableWidth

    ColumnLayout {
        id: column
        width: Math.min(scroll.maximumWidth, scroll.availableWidth - 48)
        x: (scroll.availableWidth - width) / 2
        spacing: scroll.columnSpacing

        Item { Layout.preferredHeight: scroll.leadingSpace - column.spacing }
    }
}
