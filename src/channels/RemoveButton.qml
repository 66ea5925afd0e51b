import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui

// The remove icon of a row or a section in the interactive editors.
ToolButton {
    id: button
    property string iconName: "remove_circle_outline"

    Layout.alignment: Qt.AlignTop
    Layout.topMargin: 4
    text: iconName
    font.family: Theme.iconFontFamily
    font.pixelSize: 22
    ToolTip.visible: hovered
    ToolTip.text: qsTrId("channelsInteractiveRemove")
    Accessible.name: qsTrId("channelsInteractiveRemove")
    Accessible.onPressAction: if (enabled) clicked()

    FocusRing {}
}
