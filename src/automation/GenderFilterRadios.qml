import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// The gender filter of a birthday greeting or an SMS rule: "all", "male" or "female" as radios, with
// the note that "only" leaves out contacts of unknown gender. chosen(value) reports a pick.
ColumnLayout {
    id: root

    property string value: "all"

    signal chosen(string value)

    spacing: 0

    Label {
        text: qsTrId("smsRulesFieldGenderFilter")
        font.pixelSize: 12
        color: Theme.textOnSurfaceVariant
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: [
                { value: "all", key: "messagesStatusAll" },
                { value: "male", key: "smsRulesGenderMale" },
                { value: "female", key: "smsRulesGenderFemale" }
            ]
            // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
            // qmllint disable unqualified
            delegate: RadioButton {
                required property var modelData
                objectName: "gender_" + modelData.value
                text: qsTrId(modelData.key)
                font.capitalization: Font.MixedCase
                autoExclusive: false
                checked: root.value === modelData.value
                // A click breaks the binding; the owner stores the choice and the binding shows it.
                onClicked: {
                    root.chosen(modelData.value)
                    checked = Qt.binding(() => root.value === modelData.value)
                }
                Accessible.name: qsTrId("smsRulesFieldGenderFilter") + ": " + text
            }
            // qmllint enable unqualified
        }
    }
    Label {
        Layout.fillWidth: true
        text: qsTrId("smsRulesGenderHint")
        font.pixelSize: 12
        wrapMode: Text.Wrap
        color: Theme.textOnSurfaceVariant
    }
}
