import QtQuick
import QtQuick.Controls
import Kalvento.Core
import Kalvento.Ui

// Monthly message volume: one column per month on a common base line, a tooltip with the figure.
Item {
    id: root

    // {label, count} objects in display order.
    property var months: []
    // Shown when there is nothing to draw.
    property string emptyText

    implicitWidth: 320
    implicitHeight: 180

    MonthlyBarLayout {
        id: layout
        months: root.months
        language: Qt.uiLanguage
    }

    Label {
        objectName: "chartEmptyText"
        anchors.centerIn: parent
        width: parent.width
        visible: layout.empty
        text: root.emptyText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.textOnSurfaceVariant
    }

    Row {
        anchors.fill: parent
        visible: !layout.empty

        Repeater {
            model: layout.empty ? [] : layout.columns

            // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
            // qmllint disable unqualified
            delegate: Item {
                id: column
                required property var modelData
                required property int index
                property bool longPressed: false

                objectName: "chartColumn" + index
                width: root.width / Math.max(1, layout.columns.length)
                height: root.height

                Label {
                    id: monthLabel
                    objectName: "chartLabel"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: fontMetrics.height
                    text: column.modelData.label
                    font.pixelSize: 9
                    color: Theme.textOnSurfaceVariant
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    FontMetrics {
                        id: fontMetrics
                        font.pixelSize: 9
                    }
                }

                // Rounded on top only: the lower half of the radius is covered by a square strip.
                Rectangle {
                    id: bar
                    objectName: "chartBar"
                    anchors.bottom: monthLabel.top
                    anchors.bottomMargin: 4
                    x: 2
                    width: parent.width - 4
                    height: column.modelData.barHeight
                    radius: 2
                    color: Theme.primary
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: Math.min(parent.height, parent.radius)
                        color: parent.color
                    }
                }

                Label {
                    objectName: "chartCount"
                    anchors.bottom: bar.top
                    anchors.bottomMargin: 2
                    width: parent.width
                    visible: column.modelData.showCount
                    text: column.modelData.count
                    font.pixelSize: 10
                    color: Theme.textOnSurfaceVariant
                    horizontalAlignment: Text.AlignHCenter
                }

                HoverHandler { id: hover }
                TapHandler {
                    onLongPressed: column.longPressed = true
                    onPressedChanged: if (!pressed && column.longPressed) hideAfterLongPress.restart()
                }
                Timer {
                    id: hideAfterLongPress
                    interval: 1500
                    onTriggered: column.longPressed = false
                }

                PlainToolTip {
                    objectName: "barTooltip"
                    visible: hover.hovered || column.longPressed
                    text: column.modelData.tooltip
                    delay: hover.hovered ? 300 : 0
                }
            }
            // qmllint enable unqualified
        }
    }
}
