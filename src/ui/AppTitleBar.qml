import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core

// The title bar of every page, the sign-in steps and the shell alike: the brand orange with dark
// content, the title, and the page's actions at the right.
ToolBar {
    id: bar
    property string title
    // The title's object name, for tests and tools that look for it.
    property string titleName: "pageTitle"
    // Controls before the title (the shell's menu button), and the actions after it.
    property alias leading: leadingRow.data
    default property alias actions: actionRow.data

    Material.background: Theme.primary
    Material.foreground: Theme.textOnPrimary

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: leadingRow.visibleChildren.length > 0 ? 0 : 16
        spacing: 0
        RowLayout { id: leadingRow; spacing: 0 }
        Label {
            objectName: bar.titleName
            Layout.fillWidth: true
            text: bar.title
            font.pixelSize: 20
            color: Theme.textOnPrimary
            elide: Text.ElideRight
        }
        RowLayout { id: actionRow; spacing: 0 }
    }
}
