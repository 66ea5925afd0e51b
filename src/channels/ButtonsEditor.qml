import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Channels

// The reply buttons of an interactive message: one to three rows of ID and title.
ColumnLayout {
    id: editor

    required property ChannelsSendController controller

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
    Repeater {
        model: editor.controller.buttons
        delegate: RowLayout {
            id: buttonRow
            required property var modelData
            required property int index
            Layout.fillWidth: true
            spacing: 8
            OutlinedTextField {
                objectName: "buttonId"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTrId("channelsInteractiveButtonId")
                limit: editor.controller.limits.buttonId
                errorText: Texts.show(editor.controller.fieldErrors["buttons." + buttonRow.index + ".id"])
                text: buttonRow.modelData.id
                onTextEdited: editor.controller.setButtonField(buttonRow.index, "id", text)
            }
            OutlinedTextField {
                objectName: "buttonTitle"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTrId("channelsInteractiveButtonTitle")
                limit: editor.controller.limits.buttonTitle
                errorText: Texts.show(editor.controller.fieldErrors["buttons." + buttonRow.index + ".title"])
                text: buttonRow.modelData.title
                onTextEdited: editor.controller.setButtonField(buttonRow.index, "title", text)
            }
            RemoveButton {
                objectName: "removeButton"
                enabled: editor.controller.canRemoveButton
                onClicked: editor.controller.removeButton(buttonRow.index)
            }
        }
    }
    IconTextButton {
        objectName: "addButton"
        iconName: "add"
        flat: true
        highlighted: true
        enabled: editor.controller.canAddButton
        text: qsTrId("channelsInteractiveButtonAdd")
        onClicked: editor.controller.addButton()
    }
}
