import QtQuick
import QtQuick.Controls
import Kalvento.Core

// A choice chip: outlined, filled with a check mark when checked. A click does not toggle it: the
// owner decides what is selected and binds `checked`.
AbstractButton {
    id: chip

    checkable: false
    font.capitalization: Font.MixedCase
    font.pixelSize: 14
    leftPadding: checked ? 8 : 16
    rightPadding: 16
    implicitHeight: 32
    implicitWidth: chipRow.implicitWidth + leftPadding + rightPadding

    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    // Assistive technology's "Press" does what a click does.
    Accessible.onPressAction: if (enabled) clicked()

    background: Rectangle {
        radius: 8
        color: chip.checked ? Theme.secondaryContainer
                            : chip.hovered ? Theme.surfaceContainer : "transparent"
        border.width: chip.checked ? 0 : 1
        border.color: chip.visualFocus ? Theme.focusRing : Theme.outline
    }
    contentItem: Row {
        id: chipRow
        spacing: 6
        Label {
            visible: chip.checked
            anchors.verticalCenter: parent.verticalCenter
            text: "check"
            font.family: Theme.iconFontFamily
            font.pixelSize: 18
            color: Theme.textOnSecondaryContainer
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            font: chip.font
            color: chip.checked ? Theme.textOnSecondaryContainer : Theme.textOnSurfaceVariant
        }
    }
}
