import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Controls.Material

// Qt's ItemDelegate with its caption drawn as text: Qt's own reads markup (see Label.qml). Rows that
// need an icon give their own contentItem.
Controls.ItemDelegate {
    id: control

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        // The caption inherits the control's Material colours.
        color: control.enabled ? Material.foreground : Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
