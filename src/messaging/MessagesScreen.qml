import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Messaging

// The message history: status chips over an endless list of the sent messages; a row opens the
// message's detail. The filtered list can be exported to a CSV file.
Page {
    id: page
    objectName: "messagesScreen"

    required property AppServices services

    background: Rectangle { color: Theme.surface }

    MessagesController {
        id: controller
        objectName: "messagesController"
        services: page.services
    }

    // A small icon with a value, in the hint colour.
    component Fact: RowLayout {
        id: fact
        property string icon
        property string value
        spacing: 4
        Label {
            text: fact.icon
            font.family: Theme.iconFontFamily
            font.pixelSize: 14
            color: Theme.textOnSurfaceVariant
            Accessible.ignored: true
        }
        Label {
            text: fact.value
            font.pixelSize: 12
            color: Theme.textOnSurfaceVariant
        }
    }

    function openDetail(id) {
        detailSheet.messageId = id
        detailSheet.open()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 16
            Layout.topMargin: 12
            spacing: 8
            FilterChipRow {
                objectName: "messagesFilter"
                Layout.fillWidth: true
                model: controller.statusFilters
                current: controller.statusFilter
                onChosen: key => controller.selectStatus(key)
            }
            IconTextButton {
                objectName: "messagesExport"
                iconName: "download"
                flat: true
                highlighted: true
                enabled: !controller.exporter.running
                text: qsTrId("messagesExportButton")
                onClicked: saveDialog.openFor(controller.suggestedExportFile())
            }
        }

        // While an export runs: how far it got, and Cancel.
        ExportProgress {
            objectName: "messagesExportProgress"
            running: controller.exporter.running
            rows: controller.exporter.rows
            onCancelClicked: controller.exporter.cancel()
            progressText: qsTrId("messagesExportProgress").arg(controller.exporter.rows)
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 8
        }

        PagedListView {
            id: list
            objectName: "messagesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            paged: controller.messages
            sideMargin: 24
            emptyText: qsTrId("messagesEmpty")
            emptyIcon: "inbox"

            // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
            // qmllint disable unqualified
            delegate: ListRow {
                id: row
                objectName: "messageRow"
                required property int index
                required property int messageId
                required property bool canOpen
                required property string originator
                required property string body
                required property string statusKey
                required property string statusText
                required property string statusTone
                required property string created
                required property int recipients
                required property int parts
                required property string encoding

                x: list.sideMargin
                width: list.rowWidth
                enabled: canOpen
                padding: 12
                leftPadding: 16
                rightPadding: 8
                Accessible.name: originator + ", " + badge.shownText + ", " + body
                onClicked: page.openDetail(messageId)

                background: Rectangle {
                    color: row.hovered ? Theme.surfaceContainer : "transparent"
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.outlineVariant
                        opacity: 0.5
                    }
                }

                contentItem: RowLayout {
                    spacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        RowLayout {
                            Layout.fillWidth: true
                            Label {
                                objectName: "messageOriginator"
                                Layout.fillWidth: true
                                text: row.originator
                                font.bold: true
                                color: Theme.textOnSurface
                                elide: Text.ElideRight
                            }
                            StatusBadge {
                                id: badge
                                objectName: "messageStatus"
                                labelKey: row.statusKey
                                text: row.statusText
                                tone: row.statusTone
                            }
                        }
                        Label {
                            objectName: "messageBody"
                            Layout.fillWidth: true
                            text: row.body
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            color: Theme.textOnSurfaceVariant
                        }
                        RowLayout {
                            spacing: 16
                            Fact { objectName: "messageCreated"; icon: "schedule"; value: row.created }
                            Fact { objectName: "messageRecipients"; icon: "group"; value: String(row.recipients) }
                            Fact {
                                objectName: "messageParts"
                                icon: "notes"
                                value: row.parts + " · " + row.encoding
                            }
                        }
                    }
                    Label {
                        visible: row.canOpen
                        text: "chevron_right"
                        font.family: Theme.iconFontFamily
                        font.pixelSize: 22
                        color: Theme.textOnSurfaceVariant
                        Accessible.ignored: true
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    SmsDetailSheet {
        id: detailSheet
        objectName: "smsDetailSheet"
        services: page.services
    }

    CsvSaveDialog {
        id: saveDialog
        owner: page
        objectName: "messagesExportDialog"
        onAccepted: controller.exportTo(selectedFile)
    }
}
