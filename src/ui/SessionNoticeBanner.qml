import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// Why the last session ended, above the login form.
Rectangle {
    id: root

    property string message

    radius: 8
    color: Theme.secondaryContainer
    implicitWidth: 360
    implicitHeight: row.implicitHeight + 24

    // Qt Quick has no live regions; an alert is what assistive technology announces on its own.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        Label {
            Layout.alignment: Qt.AlignTop
            text: "info"
            font.family: Theme.iconFontFamily
            font.pixelSize: 20
            color: Theme.textOnSecondaryContainer
            Accessible.ignored: true
        }
        Label {
            objectName: "sessionNoticeText"
            Layout.fillWidth: true
            text: root.message
            wrapMode: Text.Wrap
            lineHeight: 1.35
            color: Theme.textOnSecondaryContainer
            font.pixelSize: 14
        }
    }
}
