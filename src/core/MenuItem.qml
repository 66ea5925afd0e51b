import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Controls.Material

// Qt's MenuItem with its caption drawn as text: Qt's own reads markup (see Label.qml).
Controls.MenuItem {
    id: control

    contentItem: Text {
        readonly property real arrowPadding: control.subMenu && control.arrow ? control.arrow.width + control.spacing : 0
        readonly property real indicatorPadding: control.checkable && control.indicator ? control.indicator.width + control.spacing : 0
        leftPadding: !control.mirrored ? indicatorPadding : arrowPadding
        rightPadding: control.mirrored ? indicatorPadding : arrowPadding

        text: control.text
        textFormat: Text.PlainText
        font: control.font
        // The caption inherits the control's Material colours.
        color: control.enabled ? Material.foreground : Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
