import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Ui

// A scrolling page body with its content in a centred column of at most maximumWidth. Put the
// form's items straight inside; they are laid out as in a ColumnLayout. Given the form it shows, a
// refused save scrolls its first error (or the form's box) into view.
ScrollView {
    id: scroll

    property real maximumWidth: 760
    property real leadingSpace: 24
    property real columnSpacing: 12
    default property alias content: column.data
    readonly property alias column: column
    property FormController revealsErrorsOf: null

    contentWidth: availableWidth

    Connections {
        target: scroll.revealsErrorsOf
        function onRefused() { revealLater.restart() }
    }
    // After the fields and the box have laid out their new lines.
    Timer {
        id: revealLater
        interval: 0
        onTriggered: FocusOrder.reveal(scroll.contentItem as Flickable, FocusOrder.firstError(column), 12)
    }

    ColumnLayout {
        id: column
        width: Math.min(scroll.maximumWidth, scroll.availableWidth - 48)
        x: (scroll.availableWidth - width) / 2
        spacing: scroll.columnSpacing

        Item { Layout.preferredHeight: scroll.leadingSpace - column.spacing }
    }
}
