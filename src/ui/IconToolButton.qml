import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvento.Core

// A title-bar action drawn with a Material icon and a tooltip.
ToolButton {
    id: button
    property string iconName
    property string toolTip

    text: iconName
    font.family: Theme.iconFontFamily
    font.pixelSize: 24
    // Upper-casing would break the icon font's ligatures.
    font.capitalization: Font.MixedCase
    // Qt's own button label reads markup: the kit's labels never do.
    contentItem: Label {
        text: button.text
        font: button.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: !button.enabled ? button.Material.hintTextColor
             : button.checked || button.highlighted ? button.Material.accent : button.Material.foreground
    }
    ToolTip.visible: hovered && toolTip.length > 0
    ToolTip.text: toolTip
    Accessible.name: toolTip
    // A hidden button is no control at all to assistive technology.
    Accessible.ignored: !visible
    // Assistive technology's "Press" does what a click does.
    Accessible.onPressAction: if (enabled) clicked()

    FocusRing {}
}
