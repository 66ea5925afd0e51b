import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Automation

// A new or an edited SMS rule. accepted() only after the service saved it.
FormSheet {
    id: sheet

    required property AppServices services
    readonly property var values: ruleForm.values
    readonly property var fieldErrors: ruleForm.fieldErrors

    form: ruleForm
    title: ruleForm.editing ? qsTrId("smsRulesFormEditTitle") : qsTrId("smsRulesFormNewTitle")
    // A plain Save; while saving, "Saving" beside the spinner.
    submitIcon: ""

    function openFor(rule) {
        if (rule.id === undefined)
            ruleForm.createNew()
        else
            ruleForm.edit(rule)
        open()
    }

    SmsRuleForm {
        id: ruleForm
        objectName: "smsRuleForm"
        services: sheet.services
    }

    // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
    // qmllint disable unqualified
    component RuleTimeRow: TimeRow {
        id: row
        property string field
        Layout.fillWidth: true
        objectName: "rule_" + field
        value: sheet.values[field] || ""
        onPicked: (hour, minute) => ruleForm.pickTime(row.field, hour, minute)
        onCleared: ruleForm.clearTime(row.field)
    }
    // qmllint enable unqualified

    OutlinedTextField {
        objectName: "ruleName"
        Layout.fillWidth: true
        label: qsTrId("smsRulesFieldName") + " *"
        text: sheet.values.name || ""
        errorText: Texts.show(sheet.fieldErrors.name)
        onTextChanged: ruleForm.setValue("name", text)
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        OutlinedTextField {
            objectName: "ruleOuterLines"
            Layout.fillWidth: true
            label: qsTrId("smsRulesFieldOuterLines")
            wholeNumber: true
            text: sheet.values.outer_lines_count || ""
            errorText: Texts.show(sheet.fieldErrors.outer_lines_count)
            onTextChanged: ruleForm.setValue("outer_lines_count", text)
        }
        OutlinedTextField {
            objectName: "ruleInnerLines"
            Layout.fillWidth: true
            label: qsTrId("smsRulesFieldInnerLines")
            wholeNumber: true
            text: sheet.values.inner_lines_count || ""
            errorText: Texts.show(sheet.fieldErrors.inner_lines_count)
            onTextChanged: ruleForm.setValue("inner_lines_count", text)
        }
    }
    SectionCaption { text: qsTrId("smsRulesSectionWeekday") }
    RuleTimeRow { field: "weekday_start"; label: qsTrId("smsRulesFieldStart") }
    RuleTimeRow { field: "weekday_end"; label: qsTrId("smsRulesFieldEnd") }
    SectionCaption { text: qsTrId("smsRulesSectionSaturday") }
    RuleTimeRow { field: "saturday_start"; label: qsTrId("smsRulesFieldStart"); clearable: true }
    RuleTimeRow { field: "saturday_end"; label: qsTrId("smsRulesFieldEnd"); clearable: true }
    SectionCaption { text: qsTrId("smsRulesSectionSunday") }
    RuleTimeRow { field: "sunday_start"; label: qsTrId("smsRulesFieldStart"); clearable: true }
    RuleTimeRow { field: "sunday_end"; label: qsTrId("smsRulesFieldEnd"); clearable: true }
    Switch {
        objectName: "ruleLunchActive"
        Layout.fillWidth: true
        text: qsTrId("smsRulesFieldLunchActive")
        font.capitalization: Font.MixedCase
        checked: sheet.values.lunch_break_active === true
        // A toggle breaks the binding; bind again so that the next record shows its value.
        onToggled: {
            ruleForm.setValue("lunch_break_active", checked)
            checked = Qt.binding(() => sheet.values.lunch_break_active === true)
        }
        Accessible.name: text
    }
    RuleTimeRow {
        visible: sheet.values.lunch_break_active === true
        field: "lunch_break_start"
        label: qsTrId("smsRulesFieldStart")
        clearable: true
    }
    RuleTimeRow {
        visible: sheet.values.lunch_break_active === true
        field: "lunch_break_end"
        label: qsTrId("smsRulesFieldEnd")
        clearable: true
    }
    Switch {
        objectName: "ruleActive"
        Layout.fillWidth: true
        text: qsTrId("commonActive")
        font.capitalization: Font.MixedCase
        checked: sheet.values.is_active === true
        // A toggle breaks the binding; bind again so that the next record shows its value.
        onToggled: {
            ruleForm.setValue("is_active", checked)
            checked = Qt.binding(() => sheet.values.is_active === true)
        }
        Accessible.name: text
    }
    GenderFilterRadios {
        Layout.fillWidth: true
        value: sheet.values.gender_filter || "all"
        onChosen: value => ruleForm.setValue("gender_filter", value)
    }
}
