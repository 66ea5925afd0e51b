import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// Says that IP addresses and sensitive fields are partly masked for this user.
Rectangle {
    id: root
    // Small, without the band's fill (inside the detail sheet).
    property bool compact: false

    implicitHeight: noticeRow.implicitHeight + (compact ? 0 : 20)
    radius: 8
    color: compact ? "transparent" : Theme.warningContainer
    Accessible.role: Accessible.StaticText
    Accessible.name: notice.text

    RowLayout {
        id: noticeRow
        anchors.fill: parent
        anchors.margins: root.compact ? 0 : 10
        spacing: 8
        Label {
            visible: !root.compact
            text: "shield"
            font.family: Theme.iconFontFamily
            font.pixelSize: 20
            color: Theme.textOnWarningContainer
            Accessible.ignored: true
        }
        Label {
            id: notice
            objectName: "maskedNoticeText"
            Layout.fillWidth: true
            text: qsTrId("auditKvkkBanner")
            wrapMode: Text.Wrap
            font.pixelSize: root.compact ? 12 : 14
            color: root.compact ? Theme.hueAmber : Theme.textOnWarningContainer
        }
    }
}
