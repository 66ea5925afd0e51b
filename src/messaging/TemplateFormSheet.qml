import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Messaging

// A new or an edited template: name, body with its live count, encoding, parts and variables, and
// the active switch. accepted() only after the service saved it.
FormSheet {
    id: sheet

    required property AppServices services
    // The form's values and field errors, read by name.
    readonly property var values: templateForm.values
    readonly property var fieldErrors: templateForm.fieldErrors

    form: templateForm
    title: templateForm.isEdit ? qsTrId("templatesEditTitle") : qsTrId("templatesNewTitle")
    submitText: templateForm.isEdit ? qsTrId("commonSave") : qsTrId("templatesCreateButton")

    // Opens the sheet for a template's record, or for a new one with an empty map.
    function openFor(record) {
        templateForm.edit(record)
        open()
        nameField.forceActiveFocus()
    }

    TemplateForm {
        id: templateForm
        objectName: "templateForm"
        services: sheet.services
    }

    component VariableChip: Rectangle {
        id: chip
        property string name
        implicitWidth: chipLabel.implicitWidth + 12
        implicitHeight: chipLabel.implicitHeight + 4
        radius: 6
        color: Theme.toneContainer("warning")
        Label {
            id: chipLabel
            anchors.centerIn: parent
            text: "{{" + chip.name + "}}"
            font.family: "monospace"
            font.pixelSize: 12
            color: Theme.toneOnContainer("warning")
        }
    }

    OutlinedTextField {
        id: nameField
        objectName: "templateName"
        Layout.fillWidth: true
        label: qsTrId("templatesFieldName") + " *"
        limit: templateForm.limitOf("name")
        showCounter: true
        // Bound to the form's value, so every open shows the record it was opened for.
        text: sheet.values.name || ""
        errorText: Texts.show(sheet.fieldErrors.name)
        onTextChanged: templateForm.setValue("name", text)
    }

    OutlinedTextArea {
        id: bodyField
        objectName: "templateBody"
        Layout.fillWidth: true
        label: qsTrId("templatesFieldBody") + " *"
        placeholderText: qsTrId("templatesFieldBodyHint")
        font.family: "monospace"
        minimumLines: 3
        maximumLines: 6
        limit: templateForm.limitOf("body")
        showCounter: true
        text: sheet.values.body || ""
        errorText: Texts.show(sheet.fieldErrors.body)
        onTextChanged: templateForm.setValue("body", text)
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 16
        Label {
            objectName: "templateCharCount"
            text: Texts.fill("templatesCharCount", [templateForm.characters, templateForm.charLimit])
            font.pixelSize: 12
            color: Theme.textOnSurfaceVariant
        }
        Label {
            objectName: "templateEncoding"
            text: qsTrId("templatesEncodingLabel") + " " + templateForm.encoding
            font.pixelSize: 12
            color: Theme.textOnSurfaceVariant
        }
        Label {
            objectName: "templateParts"
            text: qsTrId("templatesPartsCount").arg(templateForm.parts)
            font.pixelSize: 12
            color: Theme.textOnSurfaceVariant
        }
    }

    CostSaverBox {
        Layout.fillWidth: true
        text: sheet.values.body || ""
        onReplaceRequested: replaced => templateForm.setValue("body", replaced)
    }

    Flow {
        objectName: "templateVariables"
        visible: templateForm.variables.length > 0
        Layout.fillWidth: true
        spacing: 6
        Label {
            text: qsTrId("templatesDetectedVars")
            font.pixelSize: 12
            color: Theme.textOnSurfaceVariant
        }
        Repeater {
            model: templateForm.variables
            delegate: VariableChip {
                required property string modelData
                name: modelData
            }
        }
    }

    Switch {
        id: activeSwitch
        objectName: "templateActive"
        Layout.fillWidth: true
        text: qsTrId("templatesFieldIsActive")
        font.capitalization: Font.MixedCase
        checked: sheet.values.isActive !== false
        onToggled: templateForm.setValue("isActive", checked)
        Accessible.name: text
    }
    Label {
        Layout.fillWidth: true
        Layout.topMargin: -12
        Layout.leftMargin: activeSwitch.indicator ? activeSwitch.indicator.width + 8 : 48
        text: qsTrId("templatesFieldIsActiveHint")
        font.pixelSize: 12
        color: Theme.textOnSurfaceVariant
        wrapMode: Text.Wrap
    }
}
