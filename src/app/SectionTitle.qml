import QtQuick
import QtQuick.Controls
import Kalvento.Core
import Kalvento.App

// The body of a section whose screen does not exist yet: its title only.
Item {
    id: root
    required property AppServices services
    property ShellController shell

    Label {
        anchors.centerIn: parent
        text: root.shell ? qsTrId(root.shell.currentLabelKey) : ""
        font.pixelSize: 24
        color: Theme.textOnSurfaceVariant
    }
}
