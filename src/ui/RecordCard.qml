import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core

// One card of a whole-list screen: the title in bold, badges beside it, lines of small text under it
// (each a catalogue key with arguments in a tone), and Edit and Delete at the end.
Rectangle {
    id: card

    // {id, title, badges: [{key, text, tone}], lines: [{key, args, text, tone, maxLines}]}
    property var model: ({})
    property bool deleteEnabled: true
    // Off for a role that may not change the records: no Edit or Delete.
    property bool editable: true

    signal editClicked()
    signal deleteClicked()

    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Theme.surfaceContainerLow
    border.color: Theme.outlineVariant
    Accessible.role: Accessible.ListItem
    Accessible.name: card.model.title || ""

    function lineColor(tone) {
        return tone ? Theme.toneColor(tone) : Theme.textOnSurfaceVariant
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        anchors.leftMargin: 16
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Label {
                objectName: "recordCardTitle"
                Layout.fillWidth: true
                text: card.model.title || ""
                font.bold: true
                font.pixelSize: 15
                color: Theme.textOnSurface
                elide: Text.ElideRight
            }
            Repeater {
                model: card.model.badges || []
                delegate: StatusBadge {
                    required property var modelData
                    objectName: "recordCardBadge"
                    labelKey: modelData.key || ""
                    text: modelData.text || ""
                    tone: modelData.tone
                }
            }
        }
        Repeater {
            model: card.model.lines || []
            // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
            // qmllint disable unqualified
            delegate: Label {
                required property var modelData
                objectName: "recordCardLine"
                Layout.fillWidth: true
                text: Texts.show(modelData)
                font.pixelSize: 13
                color: card.lineColor(modelData.tone)
                wrapMode: Text.Wrap
                maximumLineCount: modelData.maxLines || 1
                elide: Text.ElideRight
            }
            // qmllint enable unqualified
        }
        RowLayout {
            Layout.fillWidth: true
            visible: card.editable
            Item { Layout.fillWidth: true }
            IconTextButton {
                objectName: "recordEdit"
                iconName: "edit"
                flat: true
                highlighted: true
                text: qsTrId("commonEdit")
                Accessible.name: qsTrId("commonEdit") + " " + (card.model.title || "")
                onClicked: card.editClicked()
            }
            IconTextButton {
                objectName: "recordDelete"
                iconName: "delete"
                flat: true
                Material.foreground: Theme.error
                text: qsTrId("commonDelete")
                Accessible.name: qsTrId("commonDelete") + " " + (card.model.title || "")
                enabled: card.deleteEnabled
                onClicked: card.deleteClicked()
            }
        }
    }
}
