import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// The screen's main action at its bottom right: an icon and a text on an orange fill.
RoundButton {
    id: control

    // The icon's ligature name, for example "add".
    property string iconName: "add"

    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.margins: 24
    highlighted: true
    radius: 16
    implicitHeight: 56
    leftPadding: 16
    rightPadding: 20
    font.capitalization: Font.MixedCase
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
    contentItem: RowLayout {
        spacing: 8
        Label {
            text: control.iconName
            font.family: Theme.iconFontFamily
            font.pixelSize: 20
            color: Theme.textOnPrimary
        }
        Label {
            text: control.text
            font: control.font
            color: Theme.textOnPrimary
        }
    }
    FocusRing {}
}
