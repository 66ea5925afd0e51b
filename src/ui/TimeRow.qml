import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// A time of day in a form: the label, and at the end the time (HH:MM) as a button that opens the time
// picker. A clearable row shows "—" while it has no time and a clear button while it has one.
// picked(hour, minute) and cleared() report the user's changes; the owner stores them.
RowLayout {
    id: root

    property string label
    // "HH:MM", or empty for none.
    property string value
    property bool clearable: false
    // Where the picker opens while the row has no time.
    property string fallback: "09:00"
    property string pickerHelp
    // Shown beside the time button when given (for example "Pick").
    property string pickText

    signal picked(int hour, int minute)
    signal cleared()

    spacing: 8

    function openPicker() {
        const pieces = (root.value.length > 0 ? root.value : root.fallback).split(":")
        const hour = parseInt(pieces[0])
        const minute = parseInt(pieces[1])
        picker.openAt(isNaN(hour) ? 9 : hour, isNaN(minute) ? 0 : minute)
    }

    Label {
        text: "schedule"
        font.family: Theme.iconFontFamily
        font.pixelSize: 20
        color: Theme.textOnSurfaceVariant
        Accessible.ignored: true
    }
    Label {
        Layout.fillWidth: true
        text: root.label
        color: Theme.textOnSurface
        elide: Text.ElideRight
    }
    TextButton {
        id: timeButton
        objectName: root.objectName + "Time"
        flat: true
        highlighted: true
        text: root.value.length > 0 ? root.value : "—"
        font.pixelSize: 16
        Accessible.name: root.label + " " + (root.value.length > 0 ? root.value : qsTrId("commonNotSet"))
        onClicked: root.openPicker()
    }
    TextButton {
        objectName: root.objectName + "Pick"
        visible: root.pickText.length > 0
        flat: true
        highlighted: true
        text: root.pickText
        Accessible.name: root.label + " " + root.pickText
        onClicked: root.openPicker()
    }
    IconToolButton {
        objectName: root.objectName + "Clear"
        visible: root.clearable && root.value.length > 0
        iconName: "close"
        toolTip: qsTrId("commonClear") + " " + root.label
        onClicked: root.cleared()
    }

    TimePickerDialog {
        id: picker
        helpText: root.pickerHelp
        onTimePicked: (hour, minute) => root.picked(hour, minute)
    }
}
