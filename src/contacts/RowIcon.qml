import QtQuick
import QtQuick.Controls
import Kalvento.Core

// A small Material Icons glyph before a value in a list row.
Label {
    property string glyph
    text: glyph
    font.family: Theme.iconFontFamily
    font.pixelSize: 16
    color: Theme.textOnSurfaceVariant
    Accessible.ignored: true
}
