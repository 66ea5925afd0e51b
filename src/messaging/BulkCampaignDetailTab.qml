import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Messaging

// One campaign: its counters, progress and times, refreshed every 3 seconds while it is active, with
// a Cancel for an active campaign.
Item {
    id: tab
    objectName: "bulkDetailTab"

    required property BulkSmsController controller
    readonly property var detail: controller.detail

    // One label and value line of the detail; labels in a column 140 wide.
    component Key: Label {
        Layout.preferredWidth: 140
        color: Theme.textOnSurfaceVariant
        wrapMode: Text.Wrap
    }
    component Value: Label {
        Layout.fillWidth: true
        color: Theme.textOnSurface
        wrapMode: Text.Wrap
    }

    Label {
        objectName: "bulkDetailEmpty"
        anchors.centerIn: parent
        visible: !tab.controller.hasSelection
        text: qsTrId("bulkDetailEmpty")
        color: Theme.textOnSurfaceVariant
    }

    FormColumn {
        anchors.fill: parent
        visible: tab.controller.hasSelection

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "bulkDetailName"
                Layout.fillWidth: true
                text: tab.detail.name
                font.pixelSize: 22
                wrapMode: Text.Wrap
                color: Theme.textOnSurface
            }
            IconToolButton {
                objectName: "bulkDetailRefresh"
                iconName: "refresh"
                toolTip: qsTrId("commonRetry")
                onClicked: tab.controller.refreshDetail()
            }
        }

        GridLayout {
            columns: 2
            columnSpacing: 16
            rowSpacing: 6
            Key { text: qsTrId("bulkDetailStatusLabel") }
            Value { objectName: "bulkDetailStatus"; text: Texts.show(tab.detail.statusLabel) }
            Key { text: qsTrId("bulkDetailRecipientsLabel") }
            Value { objectName: "bulkDetailTotal"; text: tab.detail.total }
            Key { text: qsTrId("bulkDetailSentLabel") }
            Value { objectName: "bulkDetailSent"; text: tab.detail.sent }
            Key { text: qsTrId("bulkDetailFailedLabel") }
            Value { objectName: "bulkDetailFailed"; text: tab.detail.failed }
        }

        Label {
            Layout.topMargin: 8
            text: qsTrId("bulkDetailProgressLabel")
            color: Theme.textOnSurfaceVariant
        }
        ProgressBar {
            objectName: "bulkDetailProgress"
            Layout.fillWidth: true
            value: (tab.detail.percent || 0) / 100
            Accessible.name: qsTrId("bulkDetailProgressLabel") + " %" + (tab.detail.percent || 0)
        }
        Label {
            objectName: "bulkDetailPercent"
            text: "%" + (tab.detail.percent || 0)
            color: Theme.textOnSurface
        }
        Label {
            objectName: "bulkDetailPolling"
            visible: tab.detail.isActive === true
            text: qsTrId("bulkDetailPollingHint")
            font.pixelSize: 12
            color: Theme.textOnSurfaceVariant
        }

        GridLayout {
            columns: 2
            columnSpacing: 16
            rowSpacing: 6
            Key { visible: (tab.detail.scheduledAt || "").length > 0; text: qsTrId("bulkDetailScheduledAt") }
            Value { visible: (tab.detail.scheduledAt || "").length > 0; text: tab.detail.scheduledAt || "" }
            Key { text: qsTrId("bulkDetailStartedAt") }
            Value { objectName: "bulkDetailStarted"; text: tab.detail.startedAt || "-" }
            Key { text: qsTrId("bulkDetailFinishedAt") }
            Value { objectName: "bulkDetailFinished"; text: tab.detail.finishedAt || "-" }
            Key { text: qsTrId("bulkDetailOriginatorLabel") }
            Value { text: tab.detail.originator || "-" }
        }

        Label {
            Layout.topMargin: 8
            text: qsTrId("bulkDetailBodyLabel")
            color: Theme.textOnSurfaceVariant
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: bodyText.implicitHeight + 24
            radius: 8
            color: Theme.surfaceContainer
            Label {
                id: bodyText
                anchors.fill: parent
                anchors.margins: 12
                text: tab.detail.body || ""
                wrapMode: Text.Wrap
                color: Theme.textOnSurface
            }
        }

        NoticeBox {
            objectName: "bulkDetailError"
            Layout.fillWidth: true
            visible: (tab.detail.errorText || "").length > 0
            tone: "error"
            icon: "error_outline"
            message: qsTrId("bulkDetailErrorLabel") + ": " + (tab.detail.errorText || "")
        }

        // Red like the confirmation it opens.
        TextButton {
            objectName: "bulkDetailCancel"
            Layout.topMargin: 8
            visible: tab.detail.isActive === true && tab.controller.services.roles.maySend
            enabled: !tab.controller.cancelling
            text: tab.controller.cancelling ? qsTrId("commonLoading") : "\u25A0  " + qsTrId("bulkCancelButton")
            Material.background: Theme.error
            Material.foreground: Theme.textOnError
            onClicked: cancelDialog.open()
            Accessible.name: tab.controller.cancelling ? qsTrId("commonLoading") : qsTrId("bulkCancelButton")
        }
    }

    ConfirmDialog {
        id: cancelDialog
        objectName: "bulkCancelDialog"
        title: qsTrId("bulkCancelConfirmTitle")
        body: qsTrId("bulkCancelConfirmBody")
        confirmText: qsTrId("bulkCancelConfirmYes")
        onAccepted: tab.controller.cancelSelected()
    }
}
