import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// A light box in a tone with a bar of the tone at its left edge, an optional icon and a message; for
// warnings and errors inside a screen or a form. Announced to assistive technology when shown.
Rectangle {
    id: box

    // "success", "warning", "info", "error" ...
    property string tone: "error"
    property string icon
    property string message

    implicitWidth: 320
    implicitHeight: row.implicitHeight + 24
    radius: 8
    color: Theme.toneContainer(tone)
    clip: true

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    Rectangle {
        width: 4
        height: parent.height
        color: Theme.toneColor(box.tone)
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 10
        Label {
            visible: box.icon.length > 0
            Layout.alignment: Qt.AlignTop
            text: box.icon
            font.family: Theme.iconFontFamily
            font.pixelSize: 20
            color: Theme.toneOnContainer(box.tone)
            Accessible.ignored: true
        }
        Label {
            objectName: "noticeText"
            Layout.fillWidth: true
            text: box.message
            // The service's words are shown as written, never as markup; lines break at "\n".
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.toneOnContainer(box.tone)
        }
    }
}
