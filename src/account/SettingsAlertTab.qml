import QtQuick
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// The low-balance alert: thresholds and addresses; administrators change and test it.
Item {
    id: tab
    required property SettingsController controller
    readonly property BalanceAlertForm form: controller.alert
    readonly property bool busy: form.saving || controller.alertTesting
    readonly property var values: form.values
    readonly property var fieldErrors: form.fieldErrors
    readonly property bool failed: Texts.show(controller.alertError).length > 0

    PagePlaceholder {
        objectName: "alertState"
        anchors.centerIn: parent
        // The fields show only the stored alert, never defaults that a save would write over it.
        visible: !tab.form.recordLoaded
        busy: !tab.failed
        icon: "error_outline"
        iconColor: Theme.error
        text: Texts.show(tab.controller.alertError)
        actionText: qsTrId("commonRetry")
        onAction: tab.controller.loadAlert()
    }

    FormColumn {
        anchors.fill: parent
        revealsErrorsOf: tab.form
        visible: tab.form.recordLoaded

        NoticeBox {
            objectName: "alertBalance"
            Layout.fillWidth: true
            tone: "info"
            icon: "info"
            message: qsTrId("balanceCardCurrentTitle") + ": " + tab.controller.currentBalance + " — "
                     + qsTrId("balanceCardAvailableTitle") + ": " + tab.controller.availableBalance
        }
        NoticeBox {
            objectName: "alertAdminOnly"
            Layout.fillWidth: true
            visible: !tab.controller.isAdmin
            tone: "warning"
            icon: "lock"
            message: qsTrId("settingsAlertAdminOnly")
        }
        FormErrorBox {
            objectName: "formErrorBox"
            Layout.fillWidth: true
            form: tab.form
        }
        OutlinedTextField {
            objectName: "alertThresholds"
            Layout.fillWidth: true
            label: qsTrId("settingsAlertThresholdsLabel")
            helperText: qsTrId("settingsAlertThresholdsHint")
            placeholderText: "500, 100"
            // Whole numbers and the commas between them; nothing else can be a threshold.
            validator: RegularExpressionValidator { regularExpression: /[0-9,\s]*/ }
            inputMethodHints: Qt.ImhPreferNumbers
            readOnly: !tab.controller.isAdmin
            enabled: !tab.busy
            text: tab.values.thresholds || ""
            errorText: Texts.show(tab.fieldErrors.thresholds)
            onTextEdited: tab.form.setValue("thresholds", text)
        }
        OutlinedTextField {
            objectName: "alertEmails"
            Layout.fillWidth: true
            label: qsTrId("settingsAlertEmailsLabel")
            helperText: qsTrId("settingsAlertEmailsHint")
            placeholderText: "finance@example.com, it@example.com"
            readOnly: !tab.controller.isAdmin
            enabled: !tab.busy
            text: tab.values.emails || ""
            errorText: Texts.show(tab.fieldErrors.emails)
            onTextEdited: tab.form.setValue("emails", text)
        }
        RowLayout {
            Layout.fillWidth: true
            visible: tab.controller.isAdmin
            spacing: 12
            SubmitButton {
                objectName: "alertSave"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTrId("settingsAlertSave")
                iconName: "save"
                busy: tab.form.saving
                enabled: !tab.busy && tab.form.recordLoaded
                onClicked: tab.form.submit()
            }
            IconTextButton {
                objectName: "alertTest"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                iconName: "send"
                text: qsTrId("settingsAlertTest")
                enabled: !tab.busy
                onClicked: tab.controller.testAlert()
            }
        }
    }
}
