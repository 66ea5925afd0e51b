import QtQuick
import QtQuick.Templates as T
import Kalvento.Core

// The mark of the control that has keyboard focus: put one inside a control, and it outlines the
// control whenever the focus came by keyboard.
Rectangle {
    property T.Control control: parent as T.Control

    anchors.fill: parent
    anchors.margins: -2
    z: 100
    radius: 6
    color: "transparent"
    border.color: Theme.focusRing
    border.width: 2
    visible: control !== null && control.visualFocus
}
