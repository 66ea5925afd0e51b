import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// A bordered card of the channel screens with an optional heading; its items are laid out in a column.
Rectangle {
    id: card

    property string title
    default property alias content: column.data
    readonly property alias column: column

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 32
    radius: Theme.cornerRadius
    color: Theme.surfaceContainerLow
    border.color: Theme.outlineVariant

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Label {
            visible: card.title.length > 0
            Layout.fillWidth: true
            text: card.title
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Theme.textOnSurface
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }
    }
}
