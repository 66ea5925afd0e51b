import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core

// A small caption over a group of form fields.
Label {
    Layout.topMargin: 8
    font.pixelSize: 14
    font.weight: Font.DemiBold
    color: Theme.primaryText
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
