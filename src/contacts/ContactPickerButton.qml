import QtQuick
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Contacts

// "Add from Contacts": opens a new contact picker and reports the chosen numbers with picked(numbers);
// nothing when the picker is closed without a choice.
IconTextButton {
    id: button
    objectName: "pickFromContacts"

    required property AppServices services
    signal picked(var numbers)

    text: qsTrId("sendSmsPickFromContacts")
    iconName: "contacts"
    flat: true
    highlighted: true

    // A Component shares this file's ids; this Qt's qmllint cannot tell.
    // qmllint disable unqualified
    Component {
        id: sheetComponent
        ContactPickerSheet {
            services: button.services
        }
    }
    // qmllint enable unqualified

    onClicked: {
        const sheet = sheetComponent.createObject(button)
        sheet.picked.connect(numbers => {
            if (numbers.length > 0)
                button.picked(numbers)
        })
        sheet.open()
    }
}
