import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Automation

// A new or an edited doctor campaign. accepted() only after the service saved it.
FormSheet {
    id: sheet

    required property AppServices services
    property var doctors: []
    property var templates: []
    property var senderIds: []
    readonly property var values: campaignForm.values
    readonly property var fieldErrors: campaignForm.fieldErrors
    readonly property string scheduleType: values.schedule_type || "daily"

    form: campaignForm
    title: campaignForm.editing ? qsTrId("campaignsFormEditTitle") : qsTrId("campaignsNew")
    // A plain Save; while saving, "Saving" beside the spinner.
    submitIcon: ""

    function openFor(campaign) {
        campaignForm.edit(campaign, sheet.doctors, sheet.templates, sheet.senderIds)
        open()
    }

    DoctorCampaignForm {
        id: campaignForm
        objectName: "doctorCampaignForm"
        services: sheet.services
    }

    OutlinedTextField {
        objectName: "campaignName"
        Layout.fillWidth: true
        label: qsTrId("campaignsFieldName") + " *"
        text: sheet.values.name || ""
        errorText: Texts.show(sheet.fieldErrors.name)
        onTextChanged: campaignForm.setValue("name", text)
    }
    ChoiceField {
        objectName: "campaignDoctor"
        Layout.fillWidth: true
        label: qsTrId("campaignsFieldDoctor") + " *"
        entries: campaignForm.doctorChoices
        value: sheet.values.doctor_id
        errorText: Texts.show(sheet.fieldErrors.doctor_id)
        onChosen: value => campaignForm.setValue("doctor_id", value)
    }

    SectionCaption { text: qsTrId("campaignsSectionContent") }
    RowLayout {
        objectName: "campaignContentMode"
        spacing: 8
        FilterChip {
            objectName: "campaignModeTemplate"
            text: qsTrId("birthdaysTemplate")
            checked: sheet.values.templateMode === true
            onClicked: campaignForm.setValue("templateMode", true)
        }
        FilterChip {
            objectName: "campaignModeCustom"
            text: qsTrId("campaignsContentCustom")
            checked: sheet.values.templateMode !== true
            onClicked: campaignForm.setValue("templateMode", false)
        }
    }
    ChoiceField {
        objectName: "campaignTemplate"
        Layout.fillWidth: true
        visible: sheet.values.templateMode === true
        label: qsTrId("birthdaysTemplate")
        entries: campaignForm.templateChoices
        value: sheet.values.template_id
        errorText: Texts.show(sheet.fieldErrors.template_id)
        onChosen: value => campaignForm.setValue("template_id", value)
    }
    OutlinedTextArea {
        objectName: "campaignBody"
        Layout.fillWidth: true
        visible: sheet.values.templateMode !== true
        label: qsTrId("sendSmsMessageLabel")
        minimumLines: 4
        maximumLines: 6
        limit: campaignForm.limitOf("custom_body")
        showCounter: true
        text: sheet.values.custom_body || ""
        errorText: Texts.show(sheet.fieldErrors.custom_body)
        onTextChanged: campaignForm.setValue("custom_body", text)
    }
    ChoiceField {
        objectName: "campaignSender"
        Layout.fillWidth: true
        visible: campaignForm.offersSender
        label: qsTrId("campaignsFieldSenderId")
        helperText: qsTrId("campaignsSenderIdHint")
        entries: campaignForm.senderChoices
        value: sheet.values.sender_id_id
        errorText: Texts.show(sheet.fieldErrors.sender_id_id)
        onChosen: value => campaignForm.setValue("sender_id_id", value)
    }
    ChoiceField {
        objectName: "campaignChannel"
        Layout.fillWidth: true
        label: qsTrId("campaignsFieldChannel")
        helperText: sheet.values.channel !== "sms" ? qsTrId("campaignsChannelHelp") : ""
        entries: [
            { value: "sms", text: "SMS" },
            { value: "whatsapp", text: "WhatsApp" },
            { value: "telegram", text: "Telegram" }
        ]
        value: sheet.values.channel || "sms"
        errorText: Texts.show(sheet.fieldErrors.channel)
        onChosen: value => campaignForm.setValue("channel", value)
    }

    SectionCaption { text: qsTrId("campaignsSectionSchedule") }
    ChoiceField {
        objectName: "campaignScheduleType"
        Layout.fillWidth: true
        label: qsTrId("campaignsFieldScheduleType")
        entries: [
            { value: "daily", key: "campaignsScheduleTypeDaily" },
            { value: "weekly", key: "campaignsScheduleTypeWeekly" },
            { value: "monthly", key: "campaignsScheduleTypeMonthly" },
            { value: "once", key: "campaignsScheduleTypeOnce" }
        ]
        value: sheet.scheduleType
        errorText: Texts.show(sheet.fieldErrors.schedule_type)
        onChosen: value => campaignForm.setValue("schedule_type", value)
    }
    Flow {
        objectName: "campaignWeekdays"
        Layout.fillWidth: true
        visible: sheet.scheduleType === "weekly"
        spacing: 6
        Repeater {
            model: ["weekdayMon", "weekdayTue", "weekdayWed", "weekdayThu", "weekdayFri", "weekdaySat",
                    "weekdaySun"]
            // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
            // qmllint disable unqualified
            delegate: FilterChip {
                required property string modelData
                required property int index
                objectName: "campaignWeekday" + (index + 1)
                text: qsTrId(modelData)
                checked: campaignForm.weekdays.indexOf(index + 1) >= 0
                onClicked: campaignForm.toggleWeekday(index + 1)
            }
            // qmllint enable unqualified
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: sheet.scheduleType === "monthly"
        spacing: 0
        RowLayout {
            Label {
                text: qsTrId("campaignsFieldDayOfMonth")
                color: Theme.textOnSurface
            }
            Label {
                objectName: "campaignDayOfMonthValue"
                text: sheet.values.schedule_day_of_month || 1
                font.bold: true
                color: Theme.textOnSurface
            }
        }
        Slider {
            objectName: "campaignDayOfMonth"
            Layout.fillWidth: true
            from: 1
            to: 28
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: sheet.values.schedule_day_of_month || 1
            onMoved: {
                campaignForm.setValue("schedule_day_of_month", Math.round(value))
                value = Qt.binding(() => sheet.values.schedule_day_of_month || 1)
            }
            Accessible.name: qsTrId("campaignsFieldDayOfMonth")
        }
    }
    TimeRow {
        objectName: "campaignTime"
        Layout.fillWidth: true
        label: qsTrId("campaignsFieldScheduleTime")
        value: sheet.values.schedule_time || "09:00"
        onPicked: (hour, minute) => campaignForm.pickTime(hour, minute)
    }
    Switch {
        objectName: "campaignActive"
        Layout.fillWidth: true
        text: qsTrId("commonActive")
        font.capitalization: Font.MixedCase
        checked: sheet.values.is_active === true
        // A toggle breaks the binding; bind again so that the next record shows its value.
        onToggled: {
            campaignForm.setValue("is_active", checked)
            checked = Qt.binding(() => sheet.values.is_active === true)
        }
        Accessible.name: text
    }
}
