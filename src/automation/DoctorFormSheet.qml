import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Automation

// A new or an edited doctor. accepted() only after the service saved it.
FormSheet {
    id: sheet

    required property AppServices services
    property var rules: []
    readonly property var values: doctorForm.values
    readonly property var fieldErrors: doctorForm.fieldErrors

    form: doctorForm
    title: doctorForm.editing ? qsTrId("doctorsFormEditTitle") : qsTrId("doctorsNew")
    // A plain Save; while saving, "Saving" beside the spinner.
    submitIcon: ""

    function openFor(doctor) {
        doctorForm.edit(doctor, sheet.rules)
        open()
    }

    DoctorForm {
        id: doctorForm
        objectName: "doctorForm"
        services: sheet.services
    }

    OutlinedTextField {
        objectName: "doctorName"
        Layout.fillWidth: true
        label: qsTrId("doctorsFieldName") + " *"
        text: sheet.values.name || ""
        errorText: Texts.show(sheet.fieldErrors.name)
        onTextChanged: doctorForm.setValue("name", text)
    }
    OutlinedTextField {
        objectName: "doctorBranch"
        Layout.fillWidth: true
        label: qsTrId("doctorsFieldBranch")
        text: sheet.values.branch || ""
        errorText: Texts.show(sheet.fieldErrors.branch)
        onTextChanged: doctorForm.setValue("branch", text)
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        OutlinedTextField {
            objectName: "doctorPhoneExternal"
            Layout.fillWidth: true
            label: qsTrId("doctorsFieldPhoneExternal")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: sheet.values.phone_external || ""
            errorText: Texts.show(sheet.fieldErrors.phone_external)
            onTextChanged: doctorForm.setValue("phone_external", text)
        }
        OutlinedTextField {
            objectName: "doctorPhoneInternal"
            Layout.fillWidth: true
            label: qsTrId("doctorsFieldPhoneInternal")
            text: sheet.values.phone_internal || ""
            errorText: Texts.show(sheet.fieldErrors.phone_internal)
            onTextChanged: doctorForm.setValue("phone_internal", text)
        }
    }
    ChoiceField {
        objectName: "doctorRule"
        Layout.fillWidth: true
        label: qsTrId("doctorsFieldRule")
        entries: doctorForm.ruleChoices
        value: sheet.values.sms_rule_id
        errorText: Texts.show(sheet.fieldErrors.sms_rule_id)
        onChosen: value => doctorForm.setValue("sms_rule_id", value)
    }
    OutlinedTextField {
        objectName: "doctorPriority"
        Layout.fillWidth: true
        label: qsTrId("doctorsFieldPriority")
        helperText: qsTrId("doctorsPriorityHint")
        wholeNumber: true
        text: sheet.values.priority || ""
        errorText: Texts.show(sheet.fieldErrors.priority)
        onTextChanged: doctorForm.setValue("priority", text)
    }
    OutlinedTextArea {
        objectName: "doctorNotes"
        Layout.fillWidth: true
        label: qsTrId("doctorsFieldNotes")
        minimumLines: 3
        maximumLines: 5
        limit: doctorForm.limitOf("notes")
        showCounter: true
        text: sheet.values.notes || ""
        errorText: Texts.show(sheet.fieldErrors.notes)
        onTextChanged: doctorForm.setValue("notes", text)
    }
    Switch {
        objectName: "doctorActive"
        Layout.fillWidth: true
        text: qsTrId("commonActive")
        font.capitalization: Font.MixedCase
        checked: sheet.values.is_active === true
        // A toggle breaks the binding; bind again so that the next record shows its value.
        onToggled: {
            doctorForm.setValue("is_active", checked)
            checked = Qt.binding(() => sheet.values.is_active === true)
        }
        Accessible.name: text
    }
}
