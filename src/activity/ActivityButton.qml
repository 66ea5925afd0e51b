import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Activity

// The title bar's way to the activity list: an icon with the number of running items, which opens the
// panel under it.
IconToolButton {
    id: button
    objectName: "shellActivityButton"

    required property ActivityCenter center
    readonly property int running: center.runningCount
    readonly property ActivityPanel panel: activityPanel

    iconName: "pending_actions"
    toolTip: running > 0 ? qsTrId("activityButtonRunning", running) : qsTrId("activityPanelTitle")
    onClicked: activityPanel.toggle()

    // The count, on the icon's upper right; dark on the orange bar in both themes.
    Rectangle {
        objectName: "activityBadge"
        visible: button.running > 0
        x: button.width / 2 + 2
        y: 6
        height: 16
        width: Math.max(height, badgeText.implicitWidth + 8)
        radius: height / 2
        color: Theme.textOnPrimary
        Label {
            id: badgeText
            objectName: "activityBadgeText"
            anchors.centerIn: parent
            text: button.running > 99 ? "99+" : String(button.running)
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.Bold
            color: Theme.primary
        }
        Accessible.ignored: true
    }

    ActivityPanel {
        id: activityPanel
        center: button.center
        anchorItem: button
    }
}
