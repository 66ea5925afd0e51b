import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Automation

// The birthday greeting's setting. accepted() only after the service saved it.
FormSheet {
    id: sheet

    required property AppServices services
    property var setting: ({})
    property var templates: []
    property var senderIds: []
    // Whether the screen's load succeeded; the sheet neither opens nor saves before.
    property bool settingLoaded: false
    readonly property var values: birthdayForm.values
    readonly property var fieldErrors: birthdayForm.fieldErrors

    form: birthdayForm
    title: qsTrId("birthdaysFormTitle")
    submitIcon: "save"

    function openFor() {
        if (!sheet.settingLoaded)
            return
        birthdayForm.edit(sheet.setting, sheet.templates, sheet.senderIds)
        open()
    }

    BirthdayForm {
        id: birthdayForm
        objectName: "birthdayForm"
        services: sheet.services
        recordLoaded: sheet.settingLoaded
    }

    Switch {
        objectName: "birthdayActive"
        Layout.fillWidth: true
        text: qsTrId("birthdaysActiveSwitch")
        font.capitalization: Font.MixedCase
        checked: sheet.values.is_active === true
        // A toggle breaks the binding; bind again so that the next record shows its value.
        onToggled: {
            birthdayForm.setValue("is_active", checked)
            checked = Qt.binding(() => sheet.values.is_active === true)
        }
        Accessible.name: text
        Accessible.description: qsTrId("birthdaysActiveHelp")
    }
    Label {
        Layout.fillWidth: true
        Layout.topMargin: -12
        text: qsTrId("birthdaysActiveHelp")
        font.pixelSize: 12
        wrapMode: Text.Wrap
        color: Theme.textOnSurfaceVariant
    }
    TimeRow {
        objectName: "birthdaySendTime"
        Layout.fillWidth: true
        label: qsTrId("birthdaysSendTime")
        value: sheet.values.send_time || ""
        pickText: qsTrId("birthdaysPickTime")
        pickerHelp: qsTrId("birthdaysTimeHelp")
        onPicked: (hour, minute) => birthdayForm.pickSendTime(hour, minute)
    }
    Label {
        Layout.fillWidth: true
        Layout.topMargin: -12
        text: qsTrId("birthdaysTimeHelp")
        font.pixelSize: 12
        color: Theme.textOnSurfaceVariant
    }
    ChoiceField {
        objectName: "birthdayTemplate"
        Layout.fillWidth: true
        label: qsTrId("birthdaysTemplate")
        helperText: qsTrId("birthdaysXorHelp")
        entries: birthdayForm.templateChoices
        value: sheet.values.template_id
        errorText: Texts.show(sheet.fieldErrors.template_id)
        onChosen: value => birthdayForm.setValue("template_id", value)
    }
    OutlinedTextArea {
        objectName: "birthdayBody"
        Layout.fillWidth: true
        label: qsTrId("birthdaysCustomBody")
        placeholderText: qsTrId("birthdaysCustomBodyHint")
        minimumLines: 4
        maximumLines: 6
        limit: birthdayForm.limitOf("custom_body")
        showCounter: true
        text: sheet.values.custom_body || ""
        errorText: Texts.show(sheet.fieldErrors.custom_body)
        onTextChanged: birthdayForm.setValue("custom_body", text)
    }
    ChoiceField {
        objectName: "birthdaySender"
        Layout.fillWidth: true
        label: qsTrId("birthdaysSender")
        entries: birthdayForm.senderChoices
        value: sheet.values.sender_id_id
        errorText: Texts.show(sheet.fieldErrors.sender_id_id)
        onChosen: value => birthdayForm.setValue("sender_id_id", value)
    }
    GenderFilterRadios {
        Layout.fillWidth: true
        value: sheet.values.gender_filter || "all"
        onChosen: value => birthdayForm.setValue("gender_filter", value)
    }
}
