import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import Kalvento.Core
import Kalvento.Ui

// Picks a time of day on a 24-hour dial, or by keyboard: digits fill the hours, then the minutes;
// Tab goes to the minutes, the arrows step the value that has the focus, Enter takes the time.
// Open it with openAt(); timePicked() reports the choice, Cancel or Escape report nothing.
AppDialog {
    id: root

    readonly property alias hour: entry.hour
    readonly property alias minute: entry.minute
    // A caption at the top; none when empty.
    property string helpText
    property alias choosingMinute: entry.choosingMinute

    signal timePicked(int hour, int minute)

    function openAt(startHour, startMinute) {
        entry.start(startHour, startMinute)
        open()
    }

    function preferredFocus(): Item {
        return hourBox
    }

    TimeEntry {
        id: entry
        // Typing on from the hours moves the keyboard to the minutes (and the dial back again).
        onChoosingMinuteChanged: {
            const from = choosingMinute ? hourBox : minuteBox
            const to = choosingMinute ? minuteBox : hourBox
            if (from.activeFocus)
                to.forceActiveFocus(from.visualFocus ? Qt.TabFocusReason : Qt.OtherFocusReason)
        }
    }

    function twoDigits(value) {
        return (value < 10 ? "0" : "") + value
    }

    implicitWidth: 340
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    header: Label {
        objectName: "timePickerHelp"
        visible: root.helpText.length > 0
        text: root.helpText
        padding: 24
        bottomPadding: 0
        font.pixelSize: 12
        font.weight: Font.Medium
        color: Theme.textOnSurfaceVariant
    }

    // A spin box to assistive technology, which reads its value and range and can step it.
    // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
    // qmllint disable unqualified
    component TimeBox: T.SpinBox {
        id: box
        property bool current
        property bool minuteBox
        // The names assistive technology reads the range by.
        readonly property int minimumValue: from
        readonly property int maximumValue: to

        from: 0
        wrap: true
        editable: false
        wheelEnabled: false
        // A value set from outside (assistive technology steps it) goes to the entry, and the box
        // follows the entry again.
        onValueChanged: {
            if (value === (minuteBox ? entry.minute : entry.hour))
                return
            if (minuteBox)
                entry.minute = value
            else
                entry.hour = value
            value = Qt.binding(() => minuteBox ? entry.minute : entry.hour)
        }

        implicitWidth: 96
        implicitHeight: 72
        focusPolicy: Qt.StrongFocus
        onActiveFocusChanged: if (activeFocus) entry.choosingMinute = minuteBox
        Keys.onPressed: event => {
            if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9)
                entry.typeDigit(event.key - Qt.Key_0)
            else if (event.key === Qt.Key_Up)
                entry.step(1)
            else if (event.key === Qt.Key_Down)
                entry.step(-1)
            else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                root.accept()
            else
                return
            event.accepted = true
        }

        background: Rectangle {
            radius: 8
            color: box.current ? Theme.primaryContainer : Theme.surfaceContainerHighest
            FocusRing { control: box; radius: 10 }
        }
        contentItem: Label {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 44
            color: box.current ? Theme.textOnPrimaryContainer : Theme.textOnSurface
            // A digit being typed shows alone until its second one comes.
            text: box.current && entry.pending.length > 0 ? entry.pending : root.twoDigits(box.value)
            // The spin box makes its content a Tab stop (for its text field); this one shows text only.
            Component.onCompleted: activeFocusOnTab = false
        }
    }
    // qmllint enable unqualified

    contentItem: ColumnLayout {
        spacing: 24

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            TimeBox {
                id: hourBox
                objectName: "timePickerHour"
                value: entry.hour
                to: 23
                current: !entry.choosingMinute
                minuteBox: false
                Accessible.name: qsTrId("timePickerHour")
            }
            Label {
                text: ":"
                font.pixelSize: 44
                color: Theme.textOnSurface
                Accessible.ignored: true
            }
            TimeBox {
                id: minuteBox
                objectName: "timePickerMinute"
                value: entry.minute
                to: 59
                current: entry.choosingMinute
                minuteBox: true
                Accessible.name: qsTrId("timePickerMinute")
            }
        }

        Rectangle {
            id: dial
            objectName: "timePickerDial"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 256
            implicitHeight: 256
            radius: width / 2
            color: Theme.surfaceContainerHighest
            // The boxes above say the same to assistive technology.
            Accessible.ignored: true

            readonly property real labelRadius: width / 2 - 24
            readonly property point hand: root.choosingMinute ? ClockDial.minutePosition(root.minute, labelRadius)
                                                              : ClockDial.hourPosition(root.hour, labelRadius)

            // The hand, from the centre to the chosen value.
            Rectangle {
                x: dial.width / 2
                y: dial.height / 2 - 1
                width: Math.hypot(dial.hand.x, dial.hand.y)
                height: 2
                color: Theme.primary
                transformOrigin: Item.Left
                rotation: Math.atan2(dial.hand.y, dial.hand.x) * 180 / Math.PI
            }
            Rectangle {
                x: dial.width / 2 - 4
                y: dial.height / 2 - 4
                width: 8
                height: 8
                radius: 4
                color: Theme.primary
            }
            Rectangle {
                x: dial.width / 2 + dial.hand.x - 20
                y: dial.height / 2 + dial.hand.y - 20
                width: 40
                height: 40
                radius: 20
                color: Theme.primary
            }

            Repeater {
                model: root.choosingMinute ? 12 : 24
                // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
                // qmllint disable unqualified
                delegate: Label {
                    required property int index
                    readonly property int value: root.choosingMinute ? index * 5 : index
                    readonly property point spot: root.choosingMinute ? ClockDial.minutePosition(value, dial.labelRadius)
                                                                      : ClockDial.hourPosition(value, dial.labelRadius)
                    readonly property bool chosen: value === (root.choosingMinute ? root.minute : root.hour)
                    x: dial.width / 2 + spot.x - width / 2
                    y: dial.height / 2 + spot.y - height / 2
                    text: root.twoDigits(value)
                    font.pixelSize: !root.choosingMinute && value >= 12 ? 12 : 14
                    color: chosen ? Theme.textOnPrimary : Theme.textOnSurface
                }
                // qmllint enable unqualified
            }

            MouseArea {
                anchors.fill: parent
                function choose(mouse) {
                    const dx = mouse.x - width / 2
                    const dy = mouse.y - height / 2
                    if (entry.choosingMinute)
                        entry.minute = ClockDial.minuteAt(dx, dy)
                    else
                        entry.hour = ClockDial.hourAt(dx, dy, dial.labelRadius)
                }
                onPressed: mouse => choose(mouse)
                onPositionChanged: mouse => choose(mouse)
                onReleased: entry.choosingMinute = true
            }
        }
    }

    // The buttons at the bottom right; a click answers the dialog itself.
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        TextButton {
            objectName: "pickerCancel"
            text: qsTrId("commonCancel")
            flat: true
            highlighted: true
            Layout.bottomMargin: 12
            onClicked: root.reject()
        }
        TextButton {
            objectName: "pickerOk"
            text: qsTrId("commonOk")
            flat: true
            highlighted: true
            Layout.bottomMargin: 12
            Layout.rightMargin: 12
            onClicked: root.accept()
        }
    }

    onAccepted: timePicked(entry.hour, entry.minute)
}
