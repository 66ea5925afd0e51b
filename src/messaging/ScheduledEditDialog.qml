import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Messaging

// Changes the run time and the text of a pending scheduled message; sends only what changed.
AppDialog {
    id: dialog

    required property AppServices services
    // Emitted after a successful change: the list reloads.
    signal changed()

    title: qsTrId("scheduledEditTitle")
    implicitWidth: 520
    closePolicy: edit.saving ? Popup.NoAutoClose : Popup.CloseOnEscape

    property var pickerStart: ({})
    property date pickedDate

    // Starts editing the record of a list row.
    function openFor(record) {
        edit.open(record)
        bodyField.text = edit.body
        open()
        bodyField.textArea.forceActiveFocus()
        // The text is carried on, not typed over.
        bodyField.textArea.cursorPosition = bodyField.textArea.length
    }

    ScheduledEdit {
        id: edit
        objectName: "scheduledEdit"
        services: dialog.services
        onSaved: {
            dialog.close()
            dialog.changed()
        }
        onNothingChanged: dialog.close()
    }

    contentItem: ColumnLayout {
        spacing: 8
        enabled: !edit.saving
        Label {
            text: qsTrId("scheduledEditRunAtLabel")
            font.pixelSize: 12
            color: Theme.textOnSurfaceVariant
        }
        IconTextButton {
            objectName: "scheduledEditRunAt"
            iconName: "schedule"
            flat: true
            highlighted: true
            text: edit.runAtText
            onClicked: {
                dialog.pickerStart = edit.pickerStart()
                datePicker.minimumDate = dialog.pickerStart.minimumDate
                datePicker.maximumDate = dialog.pickerStart.maximumDate
                datePicker.openAt(dialog.pickerStart.initialDate)
            }
        }
        OutlinedTextArea {
            id: bodyField
            objectName: "scheduledEditBody"
            Layout.fillWidth: true
            Layout.topMargin: 8
            label: qsTrId("scheduledEditBodyLabel")
            minimumLines: 3
            maximumLines: 4
            limit: edit.bodyLimit
            showCounter: true
            errorText: Texts.show(edit.bodyError)
            onTextChanged: edit.body = text
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        TextButton {
            objectName: "scheduledEditCancel"
            Layout.bottomMargin: 16
            text: qsTrId("commonCancel")
            flat: true
            highlighted: true
            enabled: !edit.saving
            onClicked: dialog.close()
        }
        SubmitButton {
            objectName: "scheduledEditSave"
            Layout.bottomMargin: 16
            Layout.rightMargin: 16
            implicitHeight: 40
            label: qsTrId("commonSave")
            busy: edit.saving
            onClicked: {
                if (edit.unfilledPlaceholders.length > 0)
                    placeholdersDialog.open()
                else
                    edit.save()
            }
        }
    }

    UnfilledPlaceholdersDialog {
        id: placeholdersDialog
        objectName: "scheduledEditPlaceholders"
        names: edit.unfilledPlaceholders
        editTarget: bodyField.textArea
        revealItem: bodyField
        onAccepted: edit.save()
    }

    DatePickerDialog {
        id: datePicker
        objectName: "scheduledEditDatePicker"
        onDatePicked: date => {
            dialog.pickedDate = date
            timePicker.openAt(dialog.pickerStart.hour, dialog.pickerStart.minute)
        }
    }

    TimePickerDialog {
        id: timePicker
        objectName: "scheduledEditTimePicker"
        onTimePicked: (hour, minute) => edit.chooseRunAt(dialog.pickedDate, hour, minute)
    }
}
