import QtQuick
import QtQuick.Controls
import Kalvento.App

// The body of a section whose screen does not exist yet: its title only.
Item {
    property var shell

    Label {
        anchors.centerIn: parent
        text: parent.shell ? qsTrId(parent.shell.currentSection.labelKey) : ""
        font.pixelSize: 24
        color: Theme.textOnSurfaceVariant
    }
}
