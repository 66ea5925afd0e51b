import QtQuick
import QtQuick.Controls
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

    FocusRing { control: button }
}
