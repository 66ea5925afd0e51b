import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Kalvento.Core
import Kalvento.Ui

// Shows the snack bar that SnackBarHost holds, at the bottom of the window.
Rectangle {
    id: root
    required property SnackBarHost host

    objectName: "snackBar"
    visible: host.visible
    radius: 4
    color: host.isError ? Theme.error : Theme.inverseSurface
    implicitHeight: row.implicitHeight + 16
    width: Math.min(parent ? parent.width - 32 : 600, 640)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 8
        Label {
            objectName: "snackBarText"
            Layout.fillWidth: true
            text: root.host.text
            wrapMode: Text.Wrap
            color: root.host.isError ? Theme.textOnError : Theme.inverseOnSurface
        }
        TextButton {
            objectName: "snackBarAction"
            visible: root.host.actionLabel.length > 0
            text: root.host.actionLabel
            flat: true
            Material.foreground: root.host.isError ? Theme.textOnError : Theme.primaryContainer
            onClicked: root.host.triggerAction()
        }
    }
}
