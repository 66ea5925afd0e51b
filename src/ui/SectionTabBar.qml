import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvento.Core

// The tab bar of a tabbed screen. The model is a list of catalogue keys, one per tab; each tab's
// objectName is <objectName>_<index>.
TabBar {
    id: bar

    property var labelKeys: []

    Material.accent: Theme.primary
    Material.background: Theme.surface

    // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
    // qmllint disable unqualified
    Repeater {
        model: bar.labelKeys
        delegate: TabButton {
            id: tab
            required property string modelData
            required property int index
            objectName: bar.objectName + "_" + index
            text: qsTrId(modelData)
            font.capitalization: Font.MixedCase
            Accessible.name: text
            Accessible.onPressAction: bar.currentIndex = index
            // Qt's own tab label reads markup; the kit's labels never do.
            contentItem: Label {
                text: tab.text
                font: tab.font
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: !tab.enabled ? tab.Material.hintTextColor
                     : tab.down || tab.checked ? tab.Material.accentColor : tab.Material.foreground
            }
        }
    }
    // qmllint enable unqualified
}
