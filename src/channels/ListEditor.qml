import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Channels

// The list of an interactive message: its open button's caption and 1 to 10 sections of 1 to 10 options.
ColumnLayout {
    id: editor

    required property ChannelsSendController controller

    spacing: 8

    function errorOf(name: string): string {
        return Texts.show(controller.fieldErrors[name])
    }

    Label {
        text: qsTrId("channelsInteractiveListTitle")
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.textOnSurface
    }
    Label {
        Layout.fillWidth: true
        text: qsTrId("channelsInteractiveListHelp")
        font.pixelSize: 12
        color: Theme.textOnSurfaceVariant
        wrapMode: Text.Wrap
    }
    OutlinedTextField {
        objectName: "listButtonText"
        Layout.fillWidth: true
        label: qsTrId("channelsInteractiveListButtonText")
        limit: editor.controller.limits.listButtonText
        errorText: editor.errorOf("listButtonText")
        text: editor.controller.listButtonText
        onTextEdited: editor.controller.listButtonText = text
    }
    Repeater {
        model: editor.controller.sections
        delegate: Rectangle {
            id: sectionBox
            objectName: "sectionBox"
            required property var modelData
            required property int index
            Layout.fillWidth: true
            implicitHeight: sectionColumn.implicitHeight + 24
            radius: 8
            color: "transparent"
            border.color: Theme.outlineVariant

            ColumnLayout {
                id: sectionColumn
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    OutlinedTextField {
                        objectName: "sectionTitle"
                        Layout.fillWidth: true
                        label: qsTrId("channelsInteractiveSectionTitle")
                        limit: editor.controller.limits.sectionTitle
                        errorText: editor.errorOf("sections." + sectionBox.index + ".title")
                        text: sectionBox.modelData.title
                        onTextEdited: editor.controller.setSectionTitle(sectionBox.index, text)
                    }
                    RemoveButton {
                        objectName: "removeSection"
                        iconName: "delete"
                        enabled: editor.controller.canRemoveSection
                        onClicked: editor.controller.removeSection(sectionBox.index)
                    }
                }
                Label {
                    text: qsTrId("channelsInteractiveRowsTitle")
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: Theme.textOnSurfaceVariant
                }
                Repeater {
                    model: sectionBox.modelData.rows
                    delegate: RowLayout {
                        id: optionRow
                        required property var modelData
                        required property int index
                        readonly property string prefix: "sections." + sectionBox.index + ".rows." + index + "."
                        Layout.fillWidth: true
                        spacing: 8
                        OutlinedTextField {
                            objectName: "rowId"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 2
                            label: qsTrId("channelsInteractiveRowId")
                            limit: editor.controller.limits.rowId
                            errorText: editor.errorOf(optionRow.prefix + "id")
                            text: optionRow.modelData.id
                            onTextEdited: editor.controller.setRowField(sectionBox.index, optionRow.index, "id", text)
                        }
                        OutlinedTextField {
                            objectName: "rowTitle"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 2
                            label: qsTrId("channelsInteractiveRowTitle")
                            limit: editor.controller.limits.rowTitle
                            errorText: editor.errorOf(optionRow.prefix + "title")
                            text: optionRow.modelData.title
                            onTextEdited: editor.controller.setRowField(sectionBox.index, optionRow.index, "title",
                                                                        text)
                        }
                        OutlinedTextField {
                            objectName: "rowDescription"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 3
                            label: qsTrId("channelsInteractiveRowDescription")
                            limit: editor.controller.limits.rowDescription
                            errorText: editor.errorOf(optionRow.prefix + "description")
                            text: optionRow.modelData.description
                            onTextEdited: editor.controller.setRowField(sectionBox.index, optionRow.index,
                                                                        "description", text)
                        }
                        RemoveButton {
                            objectName: "removeRow"
                            enabled: sectionBox.modelData.canRemoveRow
                            onClicked: editor.controller.removeRow(sectionBox.index, optionRow.index)
                        }
                    }
                }
                IconTextButton {
                    objectName: "addRow"
                    iconName: "add"
                    flat: true
                    highlighted: true
                    enabled: sectionBox.modelData.canAddRow
                    text: qsTrId("channelsInteractiveRowAdd")
                    onClicked: editor.controller.addRow(sectionBox.index)
                }
            }
        }
    }
    IconTextButton {
        objectName: "addSection"
        iconName: "playlist_add"
        flat: true
        highlighted: true
        enabled: editor.controller.canAddSection
        text: qsTrId("channelsInteractiveSectionAdd")
        onClicked: editor.controller.addSection()
    }
}
