import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import Kalvento.Core

// A figure card: the icon and title, the value with its unit, and an optional hint. It ripples
// under the pointer but has no action.
Pane {
    id: root

    property string title
    property string value
    property string unit
    // A Material Icons ligature name.
    property string icon
    // The accent colour of the icon and the figure; unset means the theme's orange for text.
    property var accentColor
    property string hint

    readonly property color accent: accentColor === undefined || accentColor === null ? Theme.primaryText : accentColor

    implicitWidth: 220
    padding: 16

    background: Rectangle {
        radius: 4
        color: Theme.surfaceContainerLow
        border.color: Theme.outlineVariant
        border.width: 1

        Ripple {
            anchors.fill: parent
            clipRadius: 4
            pressed: tap.pressed
            anchor: root
            active: tap.pressed || hover.hovered
            color: root.Material.rippleColor
        }
    }

    TapHandler { id: tap }
    HoverHandler { id: hover }

    contentItem: ColumnLayout {
        spacing: 8

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Rectangle {
                implicitWidth: 36
                implicitHeight: 36
                radius: 8
                color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.12)
                Label {
                    objectName: "statCardIcon"
                    anchors.centerIn: parent
                    text: root.icon
                    font.family: Theme.iconFontFamily
                    font.pixelSize: 20
                    color: root.accent
                }
            }
            Label {
                objectName: "statCardTitle"
                Layout.fillWidth: true
                text: root.title
                color: Theme.textOnSurfaceVariant
                font.pixelSize: 14
                font.weight: Font.Medium
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        RowLayout {
            spacing: 4
            Layout.fillWidth: true
            Label {
                objectName: "statCardValue"
                Layout.alignment: Qt.AlignBaseline
                Layout.maximumWidth: root.availableWidth - unitLabel.implicitWidth - 4
                text: root.value
                color: root.accent
                font.pixelSize: 28
                font.bold: true
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Label {
                id: unitLabel
                objectName: "statCardUnit"
                Layout.alignment: Qt.AlignBaseline
                text: root.unit
                color: Theme.textOnSurfaceVariant
                font.pixelSize: 12
            }
            Item { Layout.fillWidth: true }
        }

        Label {
            objectName: "statCardHint"
            Layout.fillWidth: true
            visible: root.hint.length > 0
            text: root.hint
            color: Theme.outline
            font.pixelSize: 12
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        // Extra height goes below the content, so cards with and without a hint line up.
        Item { Layout.fillHeight: true }
    }
}
