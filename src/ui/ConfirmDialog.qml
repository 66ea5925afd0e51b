import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Kalvento.Core
import Kalvento.Ui

// Asks before a destructive action: "Cancel" and a red confirm button. accepted() means confirmed.
AppDialog {
    id: control

    property string body
    property string confirmText: qsTrId("commonDelete")
    property string cancelText: qsTrId("commonCancel")
    // A confirmation that destroys something is red; others use the primary colour.
    property bool destructive: true

    implicitWidth: 400
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    contentItem: Label {
        objectName: "confirmBody"
        text: control.body
        wrapMode: Text.Wrap
        color: Theme.textOnSurfaceVariant
        font.pixelSize: 14
        lineHeight: 1.3
    }

    // The buttons at the bottom right; a click answers the dialog itself.
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        TextButton {
            objectName: "confirmCancel"
            text: control.cancelText
            flat: true
            highlighted: true
            Layout.bottomMargin: 16
            onClicked: control.reject()
        }
        TextButton {
            objectName: "confirmAccept"
            text: control.confirmText
            Material.background: control.destructive ? Theme.error : Theme.primary
            Material.foreground: control.destructive ? Theme.textOnError : Theme.textOnPrimary
            Layout.bottomMargin: 16
            Layout.rightMargin: 16
            onClicked: control.accept()
        }
    }
}
