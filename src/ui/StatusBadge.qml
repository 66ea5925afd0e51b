import QtQuick
import QtQuick.Controls
import Kalvento.Core

// A small rounded label in a tone: a status or a reason. The text is the catalogue label when a key is
// given, else the value as received (an unknown status shows itself).
Rectangle {
    id: badge

    property string labelKey
    property string text
    // "success", "warning", "info", "error", "primary" or "neutral"
    property string tone: "neutral"
    readonly property string shownText: labelKey.length > 0 ? qsTrId(labelKey) : text

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: 6
    color: Theme.toneContainer(tone)

    Accessible.role: Accessible.StaticText
    Accessible.name: shownText

    Label {
        id: label
        objectName: "badgeLabel"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, badge.width - 16)
        text: badge.shownText
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: Theme.toneOnContainer(badge.tone)
        elide: Text.ElideRight
    }
}
