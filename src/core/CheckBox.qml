import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Controls.Material

// Qt's CheckBox with its caption drawn as text: Qt's own reads markup (see Label.qml).
Controls.CheckBox {
    id: control

    contentItem: Text {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0

        text: control.text
        textFormat: Text.PlainText
        font: control.font
        // The caption inherits the control's Material colours.
        color: control.enabled ? Material.foreground : Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
