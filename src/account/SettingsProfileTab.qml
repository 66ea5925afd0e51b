import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// The user's name; for administrators also the organisation's name, sender ID and webhook.
FormColumn {
    id: tab
    revealsErrorsOf: tab.form
    required property SettingsController controller
    readonly property ProfileForm form: controller.profile
    readonly property var fieldErrors: form.fieldErrors
    readonly property var values: form.values

    RowLayout {
        spacing: 8
        Label {
            text: "mail"
            font.family: Theme.iconFontFamily
            font.pixelSize: 20
            color: Theme.textOnSurfaceVariant
        }
        Label {
            objectName: "settingsEmail"
            text: qsTrId("settingsProfileEmail") + ": " + tab.controller.email
            color: Theme.textOnSurface
        }
    }
    FormErrorBox {
        objectName: "formErrorBox"
        Layout.fillWidth: true
        form: tab.form
    }
    OutlinedTextField {
        objectName: "profileName"
        Layout.fillWidth: true
        label: qsTrId("settingsProfileName")
        enabled: !tab.form.saving
        text: tab.values.name || ""
        errorText: Texts.show(tab.fieldErrors.name)
        onTextEdited: tab.form.setValue("name", text)
    }
    ColumnLayout {
        objectName: "profileTenantSection"
        Layout.fillWidth: true
        visible: tab.controller.isAdmin
        spacing: 12
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
        Label {
            text: qsTrId("settingsProfileTenantSection")
            font.bold: true
            color: Theme.textOnSurface
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        OutlinedTextField {
            objectName: "profileTenantName"
            Layout.fillWidth: true
            label: qsTrId("settingsProfileTenantName")
            enabled: !tab.form.saving
            text: tab.values.tenant_name || ""
            errorText: Texts.show(tab.fieldErrors.tenant_name)
            onTextEdited: tab.form.setValue("tenant_name", text)
        }
        OutlinedTextField {
            objectName: "profileOriginator"
            Layout.fillWidth: true
            label: qsTrId("settingsProfileDefaultOriginator")
            helperText: qsTrId("settingsProfileDefaultOriginatorHint")
            limit: tab.form.limitOf("default_originator")
            enabled: !tab.form.saving
            text: tab.values.default_originator || ""
            errorText: Texts.show(tab.fieldErrors.default_originator)
            onTextEdited: tab.form.setValue("default_originator", text)
        }
        OutlinedTextField {
            objectName: "profileWebhook"
            Layout.fillWidth: true
            label: qsTrId("settingsProfileWebhookUrl")
            placeholderText: "https://example.com/webhook"
            inputMethodHints: Qt.ImhUrlCharactersOnly
            enabled: !tab.form.saving
            text: tab.values.webhook_url || ""
            errorText: Texts.show(tab.fieldErrors.webhook_url)
            onTextEdited: tab.form.setValue("webhook_url", text)
        }
    }
    SubmitButton {
        objectName: "profileSave"
        Layout.fillWidth: true
        label: qsTrId("settingsProfileSave")
        iconName: "save"
        busy: tab.form.saving
        enabled: !busy && tab.form.recordLoaded
        onClicked: tab.form.submit()
    }
}
