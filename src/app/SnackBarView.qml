import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Kalvento.Core
import Kalvento.Ui

// Shows the snack bar that SnackBarHost holds, at the bottom of the window. A popup of its own above
// every other one, so a dialog's dimming never covers it and its action stays clickable; it never
// takes the keyboard and lets every click beside it through.
Popup {
    id: root
    required property SnackBarHost host

    parent: Overlay.overlay
    z: 1000
    visible: host.visible
    modal: false
    dim: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: Math.min(parent ? parent.width - 32 : 600, 640)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - 16 : 0
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }

    background: Rectangle {
        objectName: "snackBar"
        radius: 4
        color: root.host.isError ? Theme.error : Theme.inverseSurface
    }

    contentItem: RowLayout {
        spacing: 8
        Label {
            objectName: "snackBarText"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            text: root.host.text
            wrapMode: Text.Wrap
            color: root.host.isError ? Theme.textOnError : Theme.inverseOnSurface
        }
        TextButton {
            objectName: "snackBarAction"
            Layout.rightMargin: 8
            visible: root.host.actionLabel.length > 0
            text: root.host.actionLabel
            flat: true
            // A click leaves the keyboard where it was (in a dialog, say), not on a bar that goes.
            focusPolicy: Qt.TabFocus
            Material.foreground: root.host.isError ? Theme.textOnError : Theme.primaryContainer
            onClicked: root.host.triggerAction()
        }
    }
}
