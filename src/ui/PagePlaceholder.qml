import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// What a page or a list area shows instead of its content: a spinner while loading, an icon with a
// title and text (empty or failed), and an optional action such as Retry.
ColumnLayout {
    id: root

    property bool busy: false
    // A Material Icons ligature name.
    property string icon
    property color iconColor: Theme.textOnSurfaceVariant
    property string title
    property string text
    property string actionText
    property string actionIcon: "refresh"

    signal action()

    spacing: 12
    width: Math.min(420, parent ? parent.width - 48 : 420)

    Accessible.role: Accessible.AlertMessage
    Accessible.name: busy ? qsTrId("commonLoading")
                         : title.length > 0 && text.length > 0 ? title + ". " + text : title + text

    BusyIndicator {
        Layout.alignment: Qt.AlignHCenter
        visible: root.busy
        running: visible
    }
    Label {
        Layout.alignment: Qt.AlignHCenter
        visible: root.busy
        text: qsTrId("commonLoading")
        color: Theme.textOnSurfaceVariant
    }
    Label {
        Layout.alignment: Qt.AlignHCenter
        visible: !root.busy && root.icon.length > 0
        text: root.icon
        font.family: Theme.iconFontFamily
        font.pixelSize: 48
        color: root.iconColor
        Accessible.ignored: true
    }
    Label {
        objectName: "placeholderTitle"
        Layout.fillWidth: true
        visible: !root.busy && root.title.length > 0
        text: root.title
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 18
        color: Theme.textOnSurface
    }
    Label {
        objectName: "placeholderText"
        Layout.fillWidth: true
        visible: !root.busy && root.text.length > 0
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: Theme.textOnSurfaceVariant
    }
    IconTextButton {
        objectName: "placeholderAction"
        Layout.alignment: Qt.AlignHCenter
        visible: !root.busy && root.actionText.length > 0
        highlighted: true
        iconName: root.actionIcon
        text: root.actionText
        onClicked: root.action()
    }
}
