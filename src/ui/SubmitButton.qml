import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core

// A full-width filled submit button: its icon and label, or while busy a spinner beside the action's own
// busy text, and the wait after a 429.
Button {
    id: button
    property bool busy: false
    property int secondsLeft: 0
    property string label: ""
    // What the button reads while busy: the action's own word ("Saving", "Creating..."). A send keeps
    // its caption beside the spinner; only the sign-in steps read "Loading...".
    property string busyText: qsTrId("commonSaving")
    // The icon's ligature name shown before the label when not busy, for example "save"; none if empty.
    property string iconName: ""
    // The label's colour on the fill; a red (destructive) button uses Theme.textOnError.
    property color contentColor: Theme.textOnPrimary

    enabled: !busy && secondsLeft <= 0
    Accessible.name: text
    // A hidden button is no control at all to assistive technology.
    Accessible.ignored: !visible
    // Assistive technology's "Press" does what a click does.
    Accessible.onPressAction: if (enabled) clicked()
    highlighted: true
    font.capitalization: Font.MixedCase
    implicitHeight: 48
    text: busy ? busyText
               : secondsLeft > 0 ? qsTrId("authWaitSeconds").arg(secondsLeft) : label

    contentItem: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        BusyIndicator {
            visible: button.busy
            running: visible
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Material.accent: button.contentColor
        }
        Label {
            objectName: "submitIcon"
            visible: !button.busy && button.iconName.length > 0
            text: button.iconName
            font.family: Theme.iconFontFamily
            font.pixelSize: 18
            color: button.enabled ? button.contentColor : Theme.textOnSurfaceVariant
            Accessible.ignored: true
        }
        Label {
            text: button.text
            font: button.font
            color: button.enabled ? button.contentColor : Theme.textOnSurfaceVariant
            elide: Text.ElideRight
        }
        Item { Layout.fillWidth: true }
    }

    FocusRing {}
}
