import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// A ranked list: each entry's text with its count in a small badge, or the empty text.
ColumnLayout {
    id: root

    // {text, count}
    property var entries: []
    property string emptyText

    spacing: 6

    Label {
        objectName: "topListEmpty"
        visible: root.entries.length === 0
        Layout.fillWidth: true
        text: root.emptyText
        color: Theme.textOnSurfaceVariant
        wrapMode: Text.Wrap
    }

    Repeater {
        model: root.entries
        delegate: RowLayout {
            id: entry
            required property var modelData
            objectName: "topListRow"
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.text + ": " + modelData.count

            Label {
                objectName: "topListText"
                Layout.fillWidth: true
                text: entry.modelData.text
                color: Theme.textOnSurface
                elide: Text.ElideRight
            }
            Rectangle {
                implicitWidth: countLabel.implicitWidth + 16
                implicitHeight: countLabel.implicitHeight + 4
                radius: height / 2
                color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.1)
                Label {
                    id: countLabel
                    objectName: "topListCount"
                    anchors.centerIn: parent
                    text: entry.modelData.count
                    color: Theme.primaryText
                    font.pixelSize: 12
                    font.bold: true
                }
            }
        }
    }
}
