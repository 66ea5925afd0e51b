import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvento.Core

// A tool tip whose text is shown as text. Qt's attached ToolTip reads markup, so a tool tip that can
// carry a received value is one of these.
ToolTip {
    id: tip

    contentItem: Label {
        text: tip.text
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.Material.foreground
    }
}
