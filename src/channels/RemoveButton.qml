import QtQuick
import QtQuick.Layouts
import Kalvento.Ui

// The remove icon of a row or a section in the interactive editors.
IconToolButton {
    iconName: "remove_circle_outline"
    toolTip: qsTrId("channelsInteractiveRemove")
    font.pixelSize: 22
    Layout.alignment: Qt.AlignTop
    Layout.topMargin: 4
}
