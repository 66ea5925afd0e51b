import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// A radio choice with an optional sign before its text and an optional line under it.
RadioButton {
    id: choice

    property string subtitle
    property string channelMark

    Layout.fillWidth: true
    font.capitalization: Font.MixedCase
    Accessible.name: subtitle.length > 0 ? text + ". " + subtitle : text

    contentItem: RowLayout {
        spacing: 6
        ChannelMark {
            visible: choice.channelMark.length > 0
            channel: choice.channelMark
            Layout.leftMargin: choice.indicator.width + choice.spacing
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: choice.channelMark.length > 0 ? 0 : choice.indicator.width + choice.spacing
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: choice.text
                font.pixelSize: 15
                color: choice.enabled ? Theme.textOnSurface : Theme.textOnSurfaceVariant
                wrapMode: Text.Wrap
            }
            Label {
                visible: choice.subtitle.length > 0
                Layout.fillWidth: true
                text: choice.subtitle
                font.pixelSize: 12
                color: Theme.textOnSurfaceVariant
                wrapMode: Text.Wrap
            }
        }
    }
}
