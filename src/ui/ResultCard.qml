import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// The outcome of an action in a card: green with a check mark when it worked, red when it did not,
// with a title and a text (for example the channel composer's send result).
Rectangle {
    id: card

    property bool success: true
    property string title
    property string text

    readonly property string tone: success ? "success" : "error"

    implicitWidth: 360
    implicitHeight: row.implicitHeight + 32
    radius: 12
    color: Theme.toneContainer(tone)
    border.color: Theme.toneColor(tone)

    Accessible.role: Accessible.AlertMessage
    Accessible.name: title.length > 0 && text.length > 0 ? title + ". " + text : title + text

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        Label {
            Layout.alignment: Qt.AlignTop
            text: card.success ? "check_circle" : "error"
            font.family: Theme.iconFontFamily
            font.pixelSize: 28
            color: Theme.toneColor(card.tone)
            Accessible.ignored: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "resultTitle"
                Layout.fillWidth: true
                visible: card.title.length > 0
                text: card.title
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                color: Theme.toneOnContainer(card.tone)
            }
            Label {
                objectName: "resultText"
                Layout.fillWidth: true
                visible: card.text.length > 0
                text: card.text
                wrapMode: Text.Wrap
                color: Theme.toneOnContainer(card.tone)
            }
        }
    }
}
