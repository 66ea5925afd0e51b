import QtQuick
import Kalvento.Ui
import Kalvento.Automation

// The doctor campaigns: one card per campaign with its schedule and its last and next run. The form
// opens only when there is a doctor to choose.
RecordListScreen {
    id: page
    objectName: "doctorCampaignsScreen"

    controller: DoctorCampaignsController {
        id: campaigns
        objectName: "doctorCampaignsController"
        services: page.services
    }
    emptyIcon: "campaign"
    emptyTitle: qsTrId("campaignsEmpty")
    emptyHint: qsTrId("campaignsEmptyHint")
    newText: qsTrId("campaignsNew")
    editable: page.services.roles.mayAdminister
    deleteTitle: qsTrId("campaignsDeleteTitle")
    deleteBodyKey: "campaignsDeleteBody"

    onNewRequested: if (campaigns.mayOpenForm()) sheet.openFor({})
    onEditRequested: record => { if (campaigns.mayOpenForm()) sheet.openFor(record) }

    DoctorCampaignFormSheet {
        id: sheet
        objectName: "doctorCampaignFormSheet"
        services: page.services
        doctors: campaigns.doctors
        templates: campaigns.templates
        senderIds: campaigns.senderIds
        onAccepted: page.controller.reload()
    }
}
