import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// Figures side by side in equal boxes: each label in capitals over its number, tinted with its tone.
// The model is a list of {labelKey, value, tone}.
RowLayout {
    id: root

    property var model: []

    spacing: 8

    Repeater {
        model: root.model
        delegate: Rectangle {
            id: box
            required property var modelData
            required property int index
            objectName: "counter_" + index
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: column.implicitHeight + 16
            radius: 8
            color: Theme.toneContainer(modelData.tone)
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTrId(modelData.labelKey) + ": " + modelData.value

            ColumnLayout {
                id: column
                anchors.fill: parent
                anchors.margins: 8
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: qsTrId(box.modelData.labelKey).toLocaleUpperCase(Qt.uiLanguage)
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Theme.toneOnContainer(box.modelData.tone)
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "counterValue"
                    text: String(box.modelData.value)
                    font.pixelSize: 22
                    font.bold: true
                    color: Theme.toneOnContainer(box.modelData.tone)
                }
            }
        }
    }
}
