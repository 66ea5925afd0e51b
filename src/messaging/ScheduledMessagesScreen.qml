import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Messaging

// Messages queued for a later time: counters by state, state chips starting on "pending", and for a
// pending message its edit and cancel actions.
Page {
    id: page
    objectName: "scheduledMessagesScreen"

    required property AppServices services

    background: Rectangle { color: Theme.surface }

    ScheduledMessagesController {
        id: controller
        objectName: "scheduledController"
        services: page.services
    }

    // The message that the cancel dialog asks about.
    property int cancelId: -1

    PagedListView {
        id: list
        objectName: "scheduledList"
        anchors.fill: parent
        paged: controller.messages
        sideMargin: 24
        emptyText: qsTrId("scheduledEmptyTitle") + "\n" + qsTrId("scheduledEmptyHint")
        emptyIcon: "schedule"
        // A failed page is told in the box above the list.
        showsMoreError: false

        // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
        // qmllint disable unqualified
        header: ColumnLayout {
            width: list.rowWidth
            x: list.sideMargin
            spacing: 12
            Item { Layout.preferredHeight: 4 }
            CounterChipRow {
                objectName: "scheduledCounters"
                Layout.fillWidth: true
                model: controller.counters
            }
            FilterChipRow {
                objectName: "scheduledFilter"
                Layout.fillWidth: true
                model: controller.filters
                current: controller.filter
                reselectable: true
                onChosen: key => controller.selectFilter(key)
            }
            NoticeBox {
                objectName: "scheduledError"
                Layout.fillWidth: true
                visible: message.length > 0 && list.count > 0
                tone: "error"
                icon: "error_outline"
                message: Texts.show(controller.error)
            }
            Item { Layout.preferredHeight: 0 }
        }
        // qmllint enable unqualified

        // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
        // qmllint disable unqualified
        delegate: Rectangle {
            id: row
            objectName: "scheduledRow"
            required property int index
            required property int messageId
            required property string statusKey
            required property string statusText
            required property string statusTone
            required property bool pending
            required property string runAt
            required property string body
            required property string originator
            required property int recipients
            required property int parts
            required property string sample

            x: list.sideMargin
            width: list.rowWidth
            implicitHeight: rowContent.implicitHeight + 20
            color: "transparent"
            Accessible.role: Accessible.ListItem
            Accessible.name: runAt + ", " + badge.shownText + ", " + body

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.outlineVariant
            }

            RowLayout {
                id: rowContent
                anchors.fill: parent
                anchors.margins: 10
                spacing: 12
                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    width: 40
                    height: 40
                    radius: 20
                    color: Theme.toneContainer(row.statusTone)
                    Label {
                        anchors.centerIn: parent
                        text: row.statusText === "pending" ? "schedule"
                              : row.statusText === "fired" ? "check_circle" : "cancel"
                        font.family: Theme.iconFontFamily
                        font.pixelSize: 22
                        color: Theme.toneOnContainer(row.statusTone)
                        Accessible.ignored: true
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    RowLayout {
                        spacing: 6
                        Label {
                            text: "event"
                            font.family: Theme.iconFontFamily
                            font.pixelSize: 16
                            color: Theme.textOnSurfaceVariant
                            Accessible.ignored: true
                        }
                        Label {
                            objectName: "scheduledRunAt"
                            text: row.runAt
                            font.bold: true
                            color: Theme.textOnSurface
                        }
                        StatusBadge {
                            id: badge
                            objectName: "scheduledStatus"
                            labelKey: row.statusKey
                            text: row.statusText
                            tone: row.statusTone
                        }
                    }
                    Label {
                        objectName: "scheduledBody"
                        Layout.fillWidth: true
                        text: row.body
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        color: Theme.textOnSurface
                    }
                    Label {
                        objectName: "scheduledFacts"
                        Layout.fillWidth: true
                        text: row.originator + " · " + qsTrId("scheduledRecipientsLabel").arg(row.recipients)
                              + " · " + qsTrId("scheduledPartsLabel").arg(row.parts)
                              + (row.sample.length > 0 ? " · " + row.sample : "")
                        font.pixelSize: 12
                        color: Theme.textOnSurfaceVariant
                        elide: Text.ElideRight
                    }
                }
                IconToolButton {
                    objectName: "scheduledEdit"
                    visible: row.pending && page.services.roles.maySend
                    iconName: "edit"
                    Material.foreground: Theme.primaryText
                    toolTip: qsTrId("commonEdit")
                    onClicked: editDialog.openFor(controller.messages.get(row.index))
                }
                IconToolButton {
                    objectName: "scheduledCancel"
                    visible: row.pending && page.services.roles.maySend
                    iconName: "cancel"
                    Material.foreground: Theme.error
                    toolTip: qsTrId("scheduledCancelTooltip")
                    enabled: !controller.cancelling
                    onClicked: {
                        page.cancelId = row.messageId
                        cancelDialog.open()
                    }
                }
            }
        }
        // qmllint enable unqualified
    }

    ConfirmDialog {
        id: cancelDialog
        objectName: "scheduledCancelDialog"
        title: qsTrId("scheduledCancelConfirmTitle")
        body: qsTrId("scheduledCancelConfirmBody")
        confirmText: qsTrId("scheduledCancelConfirmYes")
        onAccepted: controller.cancelMessage(page.cancelId)
    }

    ScheduledEditDialog {
        id: editDialog
        objectName: "scheduledEditDialog"
        services: page.services
        onChanged: controller.reload()
    }
}
