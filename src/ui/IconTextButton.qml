import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvento.Core

// A button with a Material Icons glyph before its text. Filled: highlighted; text button: flat and
// highlighted.
Button {
    id: control

    // The icon's ligature name, for example "download".
    property string iconName

    font.capitalization: Font.MixedCase
    spacing: 8
    Accessible.name: text
    // A hidden button is no control at all to assistive technology.
    Accessible.ignored: !visible
    // Assistive technology's "Press" does what a click does.
    Accessible.onPressAction: if (enabled) clicked()

    contentItem: Row {
        spacing: control.spacing
        readonly property color textColor: !control.enabled ? control.Material.hintTextColor
                                           : control.flat && control.highlighted ? Theme.primaryText
                                           : control.highlighted ? Theme.textOnPrimary
                                           : control.Material.foreground
        Label {
            visible: control.iconName.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: control.iconName
            font.family: Theme.iconFontFamily
            font.pixelSize: 18
            color: parent.textColor
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: parent.textColor
        }
    }

    FocusRing {}
}
