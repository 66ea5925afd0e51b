import QtQuick
import Kalvento.Ui
import Kalvento.Automation

// The doctors: one card per doctor with the linked SMS rule's name.
RecordListScreen {
    id: page
    objectName: "doctorsScreen"

    controller: DoctorsController {
        id: doctors
        objectName: "doctorsController"
        services: page.services
    }
    emptyIcon: "medical_services"
    emptyTitle: qsTrId("doctorsEmpty")
    emptyHint: qsTrId("doctorsEmptyHint")
    newText: qsTrId("doctorsNew")
    editable: page.services.roles.mayAdminister
    deleteTitle: qsTrId("doctorsDeleteTitle")
    deleteBodyKey: "doctorsDeleteBody"

    onNewRequested: sheet.openFor({})
    onEditRequested: record => sheet.openFor(record)

    DoctorFormSheet {
        id: sheet
        objectName: "doctorFormSheet"
        services: page.services
        rules: doctors.rules
        onAccepted: page.controller.reload()
    }
}
