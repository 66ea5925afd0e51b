import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvento.Core
import Kalvento.Ui

// A plain text button (dialog answers, links, page actions) that shows the keyboard focus and answers
// assistive technology's "Press" as a click.
Button {
    id: button

    font.capitalization: Font.MixedCase
    Accessible.name: text
    // A hidden button is no control at all to assistive technology.
    Accessible.ignored: !visible
    Accessible.onPressAction: if (enabled) clicked()

    // Qt's own button label reads markup; a caption can hold a received name.
    contentItem: Label {
        text: button.text
        font: button.font
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: !button.enabled ? button.Material.hintTextColor
             : button.flat && button.highlighted ? button.Material.accentColor
             : button.highlighted ? button.Material.primaryHighlightedTextColor : button.Material.foreground
    }

    FocusRing { control: button }
}
