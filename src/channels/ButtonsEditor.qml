import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Channels

// The reply buttons of an interactive message: one to three rows of ID and title.
ColumnLayout {
    id: editor

    required property ChannelsSendController composer

    spacing: 8

    Label {
        text: qsTrId("channelsInteractiveButtonsTitle")
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.textOnSurface
    }
    Label {
        Layout.fillWidth: true
        text: qsTrId("channelsInteractiveButtonsHelp")
        font.pixelSize: 12
        color: Theme.textOnSurfaceVariant
        wrapMode: Text.Wrap
    }
    // A positioner, not a layout, holds the rows: Qt 6.4's layouts can crash when a repeater
    // replaces the items inside them.
    Column {
        id: rows
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: editor.composer.buttons
            delegate: RowLayout {
                id: buttonRow
                required property var modelData
                required property int index
                // The delegate reaches the editor through these (qmllint cannot see its file's ids).
                readonly property ChannelsSendController composer: editor.composer // qmllint disable unqualified
                width: rows.width // qmllint disable unqualified
                spacing: 8
                OutlinedTextField {
                    objectName: "buttonId"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTrId("channelsInteractiveButtonId")
                    limit: buttonRow.composer.limitOf("buttonId")
                    errorText: Texts.show(buttonRow.composer.fieldErrors["buttons." + buttonRow.index + ".id"])
                    text: buttonRow.modelData.id
                    onTextEdited: buttonRow.composer.setButtonField(buttonRow.index, "id", text)
                }
                OutlinedTextField {
                    objectName: "buttonTitle"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTrId("channelsInteractiveButtonTitle")
                    limit: buttonRow.composer.limitOf("buttonTitle")
                    errorText: Texts.show(buttonRow.composer.fieldErrors["buttons." + buttonRow.index + ".title"])
                    text: buttonRow.modelData.title
                    onTextEdited: buttonRow.composer.setButtonField(buttonRow.index, "title", text)
                }
                RemoveButton {
                    objectName: "removeButton"
                    enabled: buttonRow.composer.canRemoveButton && !buttonRow.composer.sending
                    onClicked: buttonRow.composer.removeButton(buttonRow.index)
                }
            }
        }
    }
    IconTextButton {
        objectName: "addButton"
        iconName: "add"
        flat: true
        highlighted: true
        enabled: editor.composer.canAddButton && !editor.composer.sending
        text: qsTrId("channelsInteractiveButtonAdd")
        onClicked: editor.composer.addButton()
    }
}
