import QtQuick
import Kalvento.Ui
import Kalvento.Automation

// The SMS rules: working hours, lunch break and line counts of the doctors, one card per rule.
RecordListScreen {
    id: page
    objectName: "smsRulesScreen"

    controller: SmsRulesController {
        objectName: "smsRulesController"
        services: page.services
    }
    emptyIcon: "folder_open"
    emptyTitle: qsTrId("smsRulesEmpty")
    emptyHint: qsTrId("smsRulesEmptyHint")
    newText: qsTrId("smsRulesNew")
    editable: page.services.roles.mayAdminister
    deleteTitle: qsTrId("smsRulesDeleteTitle")
    deleteBodyKey: "smsRulesDeleteBody"

    onNewRequested: sheet.openFor({})
    onEditRequested: record => sheet.openFor(record)

    SmsRuleFormSheet {
        id: sheet
        objectName: "smsRuleFormSheet"
        services: page.services
        onAccepted: page.controller.reload()
    }
}
