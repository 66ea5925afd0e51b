import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// The message states with "n (x.x%)" and a bar filled to each state's share, or "No data".
ColumnLayout {
    id: root

    // {key, labelKey, hue, count, share, text}
    property var rows: []
    property bool empty: false

    spacing: 10

    Label {
        objectName: "statusNoData"
        visible: root.empty
        text: qsTrId("commonNoData")
        color: Theme.textOnSurfaceVariant
    }

    Repeater {
        model: root.empty ? [] : root.rows
        delegate: ColumnLayout {
            id: row
            required property var modelData
            objectName: "statusRow_" + modelData.key
            Layout.fillWidth: true
            spacing: 4
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTrId(modelData.labelKey) + ": " + modelData.text

            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: qsTrId(row.modelData.labelKey)
                    color: Theme.textOnSurface
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "statusRowText"
                    text: row.modelData.text
                    color: Theme.textOnSurfaceVariant
                    font.pixelSize: 13
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 6
                radius: 3
                readonly property color hue: Theme.hue(row.modelData.hue)
                color: Qt.rgba(hue.r, hue.g, hue.b, 0.1)
                Rectangle {
                    width: parent.width * row.modelData.share
                    height: parent.height
                    radius: 3
                    color: parent.hue
                }
            }
        }
    }
}
