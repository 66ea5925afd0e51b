import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui

// Shared components as a screen would place them, for the view tests.
ApplicationWindow {
    id: window
    width: 900
    height: 700
    visible: true
    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surface
    font.family: Theme.fontFamily

    property var pickedDate: null
    property var pickedTime: null
    property int confirmations: 0
    property var prompt: null

    Column {
        x: 16
        y: 16
        spacing: 16
        width: 400

        SessionNoticeBanner {
            objectName: "banner"
            width: parent.width
            message: "Your session has expired. For your security, please sign in again."
        }
        Row {
            spacing: 12
            StatCard {
                objectName: "plainCard"
                width: 190
                title: "Sent this month"
                value: "1250"
                unit: "SMS"
                icon: "send"
                hint: "Since the 1st"
            }
            StatCard {
                objectName: "tealCard"
                width: 190
                title: "Delivery rate"
                value: "98.5"
                unit: "%"
                icon: "check_circle"
                accentColor: Theme.secondary
            }
        }
        OutlinedTextField {
            objectName: "senderField"
            width: parent.width
            label: "Sender"
            limit: 11
            showCounter: true
            helperText: "Up to 11 characters"
        }
        MonthlyBarChart {
            objectName: "chart"
            width: parent.width
            emptyText: "No data"
            months: [{ "label": "Oca", "count": 5 }, { "label": "Şub", "count": 0 }, { "count": 0 }]
        }
        MonthlyBarChart {
            objectName: "emptyChart"
            width: parent.width
            emptyText: "No data"
            months: [{ "label": "Oca", "count": 0 }]
        }
    }

    DatePickerDialog {
        id: datePicker
        objectName: "datePicker"
        helpText: "Delivery Date"
        minimumDate: new Date(2024, 1, 5)
        maximumDate: new Date(2024, 2, 20)
        onDatePicked: date => window.pickedDate = date
    }

    TimePickerDialog {
        id: timePicker
        objectName: "timePicker"
        onTimePicked: (hour, minute) => window.pickedTime = [hour, minute]
    }

    ConfirmDialog {
        id: confirm
        objectName: "confirmDialog"
        title: "Delete template?"
        body: "This cannot be undone."
        onAccepted: window.confirmations++
    }

    // A dialog whose button chains the two pickers, as the scheduled message editor does.
    AppDialog {
        id: hostDialog
        objectName: "hostDialog"
        title: "Edit"
        implicitWidth: 320
        contentItem: ColumnLayout {
            TextButton {
                objectName: "hostPick"
                text: "Pick"
                onClicked: chainedDate.openAt(new Date(2024, 1, 10))
            }
        }
        DatePickerDialog {
            id: chainedDate
            objectName: "chainedDate"
            onDatePicked: chainedTime.openAt(9, 30)
        }
        TimePickerDialog {
            id: chainedTime
            objectName: "chainedTime"
            onTimePicked: (hour, minute) => window.pickedTime = [hour, minute]
        }
    }

    function openHostDialog() {
        hostDialog.open()
    }

    function openTimePicker() {
        timePicker.openAt(9, 30)
    }

    function openConfirm() {
        confirm.open()
    }

    function openDatePicker() {
        datePicker.openAt(new Date(2024, 1, 10))
    }

    Loader {
        objectName: "updateDialogLoader"
        active: window.prompt !== null
        sourceComponent: UpdateDialog { prompt: window.prompt }
    }
}
