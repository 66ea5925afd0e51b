import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// A card with a heading over its own content.
Pane {
    id: card

    property string title
    default property alias content: body.data

    padding: 16
    background: Rectangle {
        radius: 4
        color: Theme.surfaceContainerLow
        border.color: Theme.outlineVariant
        border.width: 1
    }

    contentItem: ColumnLayout {
        spacing: 12
        Label {
            Layout.fillWidth: true
            text: card.title
            font.pixelSize: 16
            font.bold: true
            color: Theme.textOnSurface
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 8
        }
        // A card stretched to its row's height keeps its content at the top.
        Item { Layout.fillHeight: true }
    }
}
