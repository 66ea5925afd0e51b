import QtQuick
import Kalvento.Core
import Kalvento.Ui

// Asks before a text that still holds {{variables}} goes to people, who would read them as written.
// accepted() sends it anyway; going back puts the keyboard in the text (editTarget) to fill them in.
ConfirmDialog {
    id: control
    objectName: "unfilledPlaceholdersDialog"

    // The variable names, without braces.
    property list<string> names
    property Item editTarget: null

    title: qsTrId("placeholdersUnfilledTitle")
    body: qsTrId("placeholdersUnfilledBody").arg(names.map(name => "{{" + name + "}}").join(", "))
    confirmText: qsTrId("placeholdersSendAnyway")
    cancelText: qsTrId("placeholdersEditText")
    destructive: false

    onRejected: {
        if (!editTarget)
            return
        returnFocusOnClose = false
        editTarget.forceActiveFocus()
    }
}
