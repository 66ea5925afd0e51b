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
        limit: editor.composer.limitOf("listButtonText")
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
                // The delegates reach the editor through these (qmllint cannot see their file's ids).
                readonly property ChannelsSendController composer: editor.composer // qmllint disable unqualified
                width: sectionList.width // qmllint disable unqualified
                function errorOf(name: string): string {
                    return Texts.show(composer.fieldErrors[name])
                }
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
                            limit: sectionBox.composer.limitOf("sectionTitle")
                            errorText: sectionBox.errorOf("sections." + sectionBox.index + ".title")
                            text: sectionBox.modelData.title
                            onTextEdited: sectionBox.composer.setSectionTitle(sectionBox.index, text)
                        }
                        RemoveButton {
                            objectName: "removeSection"
                            iconName: "delete"
                            enabled: sectionBox.composer.canRemoveSection && !sectionBox.composer.sending
                            onClicked: sectionBox.composer.removeSection(sectionBox.index)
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
                                readonly property string prefix: "sections." + optionRow.section + ".rows." + index + "."
                                readonly property ChannelsSendController composer: sectionBox.composer // qmllint disable unqualified
                                readonly property int section: sectionBox.index // qmllint disable unqualified
                                readonly property bool canRemove: sectionBox.modelData.canRemoveRow // qmllint disable unqualified
                                width: optionList.width // qmllint disable unqualified
                                function errorOf(name: string): string {
                                    return Texts.show(composer.fieldErrors[name])
                                }
                                spacing: 8
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 4
                                    RowLayout {
                                        Layout.fillWidth: true
                                        spacing: 8
                                        OutlinedTextField {
                                            objectName: "rowId"
                                            Layout.fillWidth: true
                                            Layout.preferredWidth: 1
                                            label: qsTrId("channelsInteractiveRowId")
                                            limit: optionRow.composer.limitOf("rowId")
                                            errorText: optionRow.errorOf(optionRow.prefix + "id")
                                            text: optionRow.modelData.id
                                            onTextEdited: optionRow.composer.setRowField(optionRow.section, optionRow.index, "id", text)
                                        }
                                        OutlinedTextField {
                                            objectName: "rowTitle"
                                            Layout.fillWidth: true
                                            Layout.preferredWidth: 1
                                            label: qsTrId("channelsInteractiveRowTitle")
                                            limit: optionRow.composer.limitOf("rowTitle")
                                            errorText: optionRow.errorOf(optionRow.prefix + "title")
                                            text: optionRow.modelData.title
                                            onTextEdited: optionRow.composer.setRowField(optionRow.section, optionRow.index, "title",
                                                                                         text)
                                        }
                                    }
                                    OutlinedTextField {
                                        objectName: "rowDescription"
                                        Layout.fillWidth: true
                                        label: qsTrId("channelsInteractiveRowDescription")
                                        limit: optionRow.composer.limitOf("rowDescription")
                                        errorText: optionRow.errorOf(optionRow.prefix + "description")
                                        text: optionRow.modelData.description
                                        onTextEdited: optionRow.composer.setRowField(optionRow.section, optionRow.index,
                                                                                     "description", text)
                                    }
                                }
                                RemoveButton {
                                    objectName: "removeRow"
                                    enabled: optionRow.canRemove && !optionRow.composer.sending
                                    onClicked: optionRow.composer.removeRow(optionRow.section, optionRow.index)
                                }
                            }
                        }
                    }
                    IconTextButton {
                        objectName: "addRow"
                        iconName: "add"
                        flat: true
                        highlighted: true
                        enabled: sectionBox.modelData.canAddRow && !sectionBox.composer.sending
                        text: qsTrId("channelsInteractiveRowAdd")
                        onClicked: sectionBox.composer.addRow(sectionBox.index)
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
