import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// The password change; the new password and its confirmation are shown or hidden together.
FormColumn {
    id: tab
    revealsErrorsOf: tab.form
    required property PasswordForm form
    readonly property var fieldErrors: form.fieldErrors
    readonly property var values: form.values
    property bool showCurrent: false
    property bool showNew: false

    // qmllint disable unqualified
    component PasswordField: OutlinedTextField {
        id: field
        property bool shown: false
        signal toggled()
        Layout.fillWidth: true
        rightPadding: 56
        echoMode: shown ? TextInput.Normal : TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
        enabled: !tab.form.saving
        IconToolButton {
            objectName: field.objectName + "Eye"
            anchors.right: parent.right
            anchors.rightMargin: 4
            y: (field.boxHeight - height) / 2
            iconName: field.shown ? "visibility_off" : "visibility"
            toolTip: field.shown ? qsTrId("settingsPasswordHide") : qsTrId("settingsPasswordShow")
            onClicked: field.toggled()
        }
    }
    // qmllint enable unqualified

    Label {
        Layout.fillWidth: true
        text: qsTrId("settingsPasswordIntro")
        wrapMode: Text.Wrap
        color: Theme.textOnSurfaceVariant
    }
    FormErrorBox {
        objectName: "formErrorBox"
        Layout.fillWidth: true
        form: tab.form
    }
    PasswordField {
        objectName: "passwordCurrent"
        label: qsTrId("settingsPasswordCurrent")
        shown: tab.showCurrent
        text: tab.values.current_password || ""
        errorText: Texts.show(tab.fieldErrors.current_password)
        onTextEdited: tab.form.setValue("current_password", text)
        onToggled: tab.showCurrent = !tab.showCurrent
    }
    PasswordField {
        objectName: "passwordNew"
        label: qsTrId("settingsPasswordNew")
        helperText: qsTrId("settingsPasswordMin12")
        shown: tab.showNew
        text: tab.values.new_password || ""
        errorText: Texts.show(tab.fieldErrors.new_password)
        onTextEdited: tab.form.setValue("new_password", text)
        onToggled: tab.showNew = !tab.showNew
    }
    OutlinedTextField {
        objectName: "passwordConfirm"
        Layout.fillWidth: true
        label: qsTrId("settingsPasswordConfirm")
        echoMode: tab.showNew ? TextInput.Normal : TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
        enabled: !tab.form.saving
        text: tab.values.new_password_confirmation || ""
        errorText: Texts.show(tab.fieldErrors.new_password_confirmation)
        onTextEdited: tab.form.setValue("new_password_confirmation", text)
    }
    SubmitButton {
        objectName: "passwordSave"
        Layout.fillWidth: true
        label: qsTrId("settingsPasswordSave")
        iconName: "lock"
        busy: tab.form.saving
        onClicked: tab.form.submit()
    }
}
