import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvento.Core

// Asks before a destructive action: "Cancel" and a red confirm button. accepted() means confirmed.
AppDialog {
    id: control

    property string body
    property string confirmText: qsTrId("commonDelete")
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

    footer: DialogButtonBox {
        background: null
        padding: 16
        Button {
            objectName: "confirmCancel"
            text: qsTrId("commonCancel")
            flat: true
            highlighted: true
            font.capitalization: Font.MixedCase
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            Accessible.name: text
            Accessible.onPressAction: if (enabled) clicked()
        }
        Button {
            objectName: "confirmAccept"
            text: control.confirmText
            font.capitalization: Font.MixedCase
            Material.background: control.destructive ? Theme.error : Theme.primary
            Material.foreground: Theme.textOnError
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            Accessible.name: text
            Accessible.onPressAction: if (enabled) clicked()
        }
    }
}
