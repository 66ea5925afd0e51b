import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// When the user gave the personal-data consent, and the request to withdraw it.
FormColumn {
    id: tab
    required property SettingsController controller

    Connections {
        target: tab.controller
        function onRevokeRequested() { reason.text = "" }
    }

    NoticeBox {
        objectName: "kvkkConsent"
        Layout.fillWidth: true
        tone: "success"
        icon: "check_circle"
        message: qsTrId("settingsKvkkConsentTitle") + "\n"
                 + (tab.controller.consentAt.length > 0
                    ? qsTrId("settingsKvkkConsentAt") + ": " + tab.controller.consentAt
                    : qsTrId("settingsKvkkConsentNone"))
    }
    Label {
        Layout.topMargin: 8
        text: qsTrId("settingsKvkkRevokeTitle")
        font.bold: true
        font.pixelSize: 16
        color: Theme.textOnSurface
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Label {
        Layout.fillWidth: true
        text: qsTrId("settingsKvkkRevokeBody")
        wrapMode: Text.Wrap
        color: Theme.textOnSurfaceVariant
    }
    OutlinedTextArea {
        id: reason
        objectName: "kvkkReason"
        Layout.fillWidth: true
        label: qsTrId("settingsKvkkReasonLabel")
        placeholderText: qsTrId("settingsKvkkReasonHint")
        minimumLines: 3
        maximumLines: 3
        limit: 500
        showCounter: true
        enabled: !tab.controller.revoking
    }
    SubmitButton {
        objectName: "kvkkSubmit"
        Layout.fillWidth: true
        label: qsTrId("settingsKvkkSubmit")
        // A request that is sent, not saved: its caption stays beside the spinner.
        busyText: label
        iconName: "shield"
        busy: tab.controller.revoking
        enabled: !busy && !reason.overLimit
        Material.background: Theme.error
        contentColor: Theme.textOnError
        onClicked: confirm.open()
    }
    ConfirmDialog {
        id: confirm
        objectName: "kvkkConfirm"
        title: qsTrId("settingsKvkkConfirmTitle")
        body: qsTrId("settingsKvkkConfirmBody")
        confirmText: qsTrId("settingsKvkkConfirmYes")
        onAccepted: tab.controller.requestRevoke(reason.text)
    }
}
