import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// GSM 7-bit and UCS-2 side by side with their counts and shares, or "No data".
RowLayout {
    id: root

    // {key, labelKey, hue, count, percent}
    property var tiles: []
    property bool empty: false

    spacing: 12

    Label {
        objectName: "encodingNoData"
        visible: root.empty
        text: qsTrId("commonNoData")
        color: Theme.textOnSurfaceVariant
    }

    Repeater {
        model: root.empty ? [] : root.tiles
        delegate: Rectangle {
            id: tile
            required property var modelData
            readonly property color hue: Theme.hue(modelData.hue)
            objectName: "encodingTile_" + modelData.key
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: tileColumn.implicitHeight + 24
            radius: 8
            color: Qt.rgba(hue.r, hue.g, hue.b, 0.08)
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTrId(modelData.labelKey) + ": " + modelData.count + ", " + modelData.percent

            ColumnLayout {
                id: tileColumn
                anchors.fill: parent
                anchors.margins: 12
                spacing: 4
                Label {
                    Layout.fillWidth: true
                    text: qsTrId(tile.modelData.labelKey)
                    color: tile.hue
                    font.weight: Font.Medium
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "encodingCount"
                    text: tile.modelData.count
                    color: tile.hue
                    font.pixelSize: 26
                    font.bold: true
                }
                Label {
                    objectName: "encodingPercent"
                    text: tile.modelData.percent
                    color: tile.hue
                }
            }
        }
    }
}
