import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvento.Core

// The look every dialog shares: centred over the window, modal, rounded, titled in a large type.
Dialog {
    id: control

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Math.min(implicitWidth, parent ? parent.width - 48 : implicitWidth)
    padding: 24
    topPadding: 16

    background: Rectangle {
        radius: 28
        color: Theme.surfaceContainerHigh
    }

    header: Label {
        objectName: "dialogTitle"
        text: control.title
        visible: control.title.length > 0
        elide: Label.ElideRight
        padding: 24
        bottomPadding: 0
        font.pixelSize: 22
        color: Theme.textOnSurface
    }
}
