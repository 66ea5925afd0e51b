import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui

// Picks a time of day on a 24-hour dial, or by typing into the hour and minute boxes.
// Open it with openAt(); timePicked() reports the choice, Cancel or Escape report nothing.
AppDialog {
    id: root

    property int hour: 0
    property int minute: 0
    // A caption at the top; none when empty.
    property string helpText
    property bool choosingMinute: false

    signal timePicked(int hour, int minute)

    function openAt(startHour, startMinute) {
        hour = Math.max(0, Math.min(23, startHour))
        minute = Math.max(0, Math.min(59, startMinute))
        choosingMinute = false
        open()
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

    // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
    // qmllint disable unqualified
    component TimeBox: Rectangle {
        id: box
        property int value
        property int maximum
        property bool current
        property alias input: field
        signal committed(int value)
        signal chosen()

        implicitWidth: 96
        implicitHeight: 72
        radius: 8
        color: current ? Theme.primaryContainer : Theme.surfaceContainerHighest

        TextInput {
            id: field
            anchors.fill: parent
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: 44
            color: box.current ? Theme.textOnPrimaryContainer : Theme.textOnSurface
            selectByMouse: true
            maximumLength: 2
            inputMethodHints: Qt.ImhDigitsOnly
            validator: IntValidator { bottom: 0; top: box.maximum }
            text: root.twoDigits(box.value)
            onActiveFocusChanged: if (activeFocus) { box.chosen(); selectAll() }
            onTextEdited: if (acceptableInput && text.length === 2) box.committed(parseInt(text, 10))
            onEditingFinished: {
                if (acceptableInput && text.length > 0)
                    box.committed(parseInt(text, 10))
                text = Qt.binding(() => root.twoDigits(box.value))
            }
        }
    }
    // qmllint enable unqualified

    contentItem: ColumnLayout {
        spacing: 24

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            TimeBox {
                objectName: "timePickerHour"
                value: root.hour
                maximum: 23
                current: !root.choosingMinute
                onChosen: root.choosingMinute = false
                onCommitted: value => root.hour = value
            }
            Label {
                text: ":"
                font.pixelSize: 44
                color: Theme.textOnSurface
            }
            TimeBox {
                objectName: "timePickerMinute"
                value: root.minute
                maximum: 59
                current: root.choosingMinute
                onChosen: root.choosingMinute = true
                onCommitted: value => root.minute = value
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
                    if (root.choosingMinute)
                        root.minute = ClockDial.minuteAt(dx, dy)
                    else
                        root.hour = ClockDial.hourAt(dx, dy, dial.labelRadius)
                }
                onPressed: mouse => choose(mouse)
                onPositionChanged: mouse => choose(mouse)
                onReleased: root.choosingMinute = true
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

    onAccepted: timePicked(hour, minute)
}
