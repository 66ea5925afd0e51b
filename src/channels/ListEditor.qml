import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Channels

// The list of an interactive message: its open button's caption and 1 to 10 sections of 1 to 10 options.
ColumnLayout {
    id: editor

    required property ChannelsSendController composer

    spacing: 8

    function errorOf(name: string): string {
        return Texts.show(composer.fieldErrors[name])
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
        limit: editor.composer.limits.listButtonText
        errorText: editor.errorOf("listButtonText")
        text: editor.composer.listButtonText
        onTextEdited: editor.composer.listButtonText = text
    }
    // Positioners, not layouts, hold the repeated sections and rows: Qt 6.4's layouts can crash when
    // a repeater replaces the items inside them.
    Column {
        id: sectionList
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: editor.composer.sections
            delegate: Rectangle {
                id: sectionBox
                objectName: "sectionBox"
                required property var modelData
                required property int index
                width: sectionList.width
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
                            limit: editor.composer.limits.sectionTitle
                            errorText: editor.errorOf("sections." + sectionBox.index + ".title")
                            text: sectionBox.modelData.title
                            onTextEdited: editor.composer.setSectionTitle(sectionBox.index, text)
                        }
                        RemoveButton {
                            objectName: "removeSection"
                            iconName: "delete"
                            enabled: editor.composer.canRemoveSection && !editor.composer.sending
                            onClicked: editor.composer.removeSection(sectionBox.index)
                        }
                    }
                    Label {
                        text: qsTrId("channelsInteractiveRowsTitle")
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        color: Theme.textOnSurfaceVariant
                    }
                    Column {
                        id: optionList
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: sectionBox.modelData.rows
                            delegate: RowLayout {
                                id: optionRow
                                required property var modelData
                                required property int index
                                readonly property string prefix: "sections." + sectionBox.index + ".rows." + index + "."
                                width: optionList.width
                                spacing: 8
                                OutlinedTextField {
                                    objectName: "rowId"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 2
                                    label: qsTrId("channelsInteractiveRowId")
                                    limit: editor.composer.limits.rowId
                                    errorText: editor.errorOf(optionRow.prefix + "id")
                                    text: optionRow.modelData.id
                                    onTextEdited: editor.composer.setRowField(sectionBox.index, optionRow.index, "id", text)
                                }
                                OutlinedTextField {
                                    objectName: "rowTitle"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 2
                                    label: qsTrId("channelsInteractiveRowTitle")
                                    limit: editor.composer.limits.rowTitle
                                    errorText: editor.errorOf(optionRow.prefix + "title")
                                    text: optionRow.modelData.title
                                    onTextEdited: editor.composer.setRowField(sectionBox.index, optionRow.index, "title",
                                                                                text)
                                }
                                OutlinedTextField {
                                    objectName: "rowDescription"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 3
                                    label: qsTrId("channelsInteractiveRowDescription")
                                    limit: editor.composer.limits.rowDescription
                                    errorText: editor.errorOf(optionRow.prefix + "description")
                                    text: optionRow.modelData.description
                                    onTextEdited: editor.composer.setRowField(sectionBox.index, optionRow.index,
                                                                                "description", text)
                                }
                                RemoveButton {
                                    objectName: "removeRow"
                                    enabled: sectionBox.modelData.canRemoveRow && !editor.composer.sending
                                    onClicked: editor.composer.removeRow(sectionBox.index, optionRow.index)
                                }
                            }
                        }
                    }
                    IconTextButton {
                        objectName: "addRow"
                        iconName: "add"
                        flat: true
                        highlighted: true
                        enabled: sectionBox.modelData.canAddRow && !editor.composer.sending
                        text: qsTrId("channelsInteractiveRowAdd")
                        onClicked: editor.composer.addRow(sectionBox.index)
                    }
                }
            }
        }
    }
    IconTextButton {
        objectName: "addSection"
        iconName: "playlist_add"
        flat: true
        highlighted: true
        enabled: editor.composer.canAddSection && !editor.composer.sending
        text: qsTrId("channelsInteractiveSectionAdd")
        onClicked: editor.composer.addSection()
    }
}
