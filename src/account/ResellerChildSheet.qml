import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// A new sub-customer and its first administrator in one form.
FormSheet {
    id: sheet
    objectName: "resellerChildSheet"
    required property ResellerChildForm childForm
    form: childForm
    title: qsTrId("resellerNewSheetTitle")
    submitText: qsTrId("resellerActionCreate")
    submitBusyText: qsTrId("resellerActionSaving")
    submitIcon: "add_business"

    readonly property var fieldErrors: childForm.fieldErrors
    readonly property var values: childForm.values

    Label {
        Layout.fillWidth: true
        text: qsTrId("resellerNewSheetSubtitle")
        wrapMode: Text.Wrap
        color: Theme.textOnSurfaceVariant
    }
    Label {
        text: qsTrId("resellerSectionTenantInfo")
        font.bold: true
        color: Theme.textOnSurface
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    OutlinedTextField {
        objectName: "childName"
        Layout.fillWidth: true
        label: qsTrId("resellerFieldName")
        placeholderText: qsTrId("resellerPlaceholderName")
        limit: sheet.childForm.limitOf("name")
        text: sheet.values.name || ""
        errorText: Texts.show(sheet.fieldErrors.name)
        onTextEdited: sheet.childForm.setValue("name", text)
    }
    OutlinedTextField {
        objectName: "childSlug"
        Layout.fillWidth: true
        label: qsTrId("resellerFieldSlug")
        placeholderText: qsTrId("resellerPlaceholderSlug")
        helperText: qsTrId("resellerHintSlug")
        limit: sheet.childForm.limitOf("slug")
        text: sheet.values.slug || ""
        errorText: Texts.show(sheet.fieldErrors.slug)
        onTextEdited: {
            // Typed or pasted, only the characters a URL key may hold stay. The filtered text goes
            // through the form's value and the field stays bound to it, so a reset reaches it.
            const kept = sheet.childForm.slugOnly(text)
            sheet.childForm.setValue("slug", kept)
            if (kept !== text) {
                const cursor = Math.max(0, cursorPosition - (text.length - kept.length))
                text = Qt.binding(() => sheet.values.slug || "")
                cursorPosition = Math.min(cursor, length)
            }
        }
    }
    Label {
        Layout.topMargin: 8
        text: qsTrId("resellerSectionAdminUser")
        font.bold: true
        color: Theme.textOnSurface
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    OutlinedTextField {
        objectName: "childAdminName"
        Layout.fillWidth: true
        label: qsTrId("resellerFieldAdminName")
        limit: sheet.childForm.limitOf("admin_name")
        text: sheet.values.admin_name || ""
        errorText: Texts.show(sheet.fieldErrors.admin_name)
        onTextEdited: sheet.childForm.setValue("admin_name", text)
    }
    OutlinedTextField {
        objectName: "childAdminEmail"
        Layout.fillWidth: true
        label: qsTrId("resellerFieldAdminEmail")
        inputMethodHints: Qt.ImhEmailCharactersOnly
        limit: sheet.childForm.limitOf("admin_email")
        text: sheet.values.admin_email || ""
        errorText: Texts.show(sheet.fieldErrors.admin_email)
        onTextEdited: sheet.childForm.setValue("admin_email", text)
    }
    OutlinedTextField {
        objectName: "childAdminPassword"
        Layout.fillWidth: true
        label: qsTrId("resellerFieldAdminPassword")
        helperText: qsTrId("resellerHintAdminPassword")
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        limit: sheet.childForm.limitOf("admin_password")
        text: sheet.values.admin_password || ""
        errorText: Texts.show(sheet.fieldErrors.admin_password)
        onTextEdited: sheet.childForm.setValue("admin_password", text)
    }
}
