import QtQuick
import QtQuick.Controls
import Kalvento.Core

// A sideways-scrolling row of choice chips, exactly one selected. The model is a list of
// {key, labelKey} (or {key, label} for a fixed text); choosing the selected chip again does nothing
// unless `reselectable`.
// Each chip's objectName is <objectName>_<key>.
Flickable {
    id: root

    property var model: []
    property string current
    // A caption before the chips, such as "Gender:".
    property string caption
    // Whether choosing the selected chip again reports it too (a screen that reloads on every tap).
    property bool reselectable: false

    signal chosen(string key)

    implicitHeight: row.implicitHeight
    contentWidth: row.implicitWidth
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row
        spacing: 8
        Label {
            visible: root.caption.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.caption
            font.pixelSize: 13
            color: Theme.textOnSurfaceVariant
        }
        // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
        // qmllint disable unqualified
        Repeater {
            model: root.model
            delegate: FilterChip {
                required property var modelData
                objectName: root.objectName + "_" + modelData.key
                text: modelData.labelKey ? qsTrId(modelData.labelKey) : (modelData.label || "")
                checked: root.current === modelData.key
                onClicked: if (root.reselectable || root.current !== modelData.key) root.chosen(modelData.key)
            }
        }
        // qmllint enable unqualified
    }
}
