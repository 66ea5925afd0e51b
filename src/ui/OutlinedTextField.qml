import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Kalvento.App

// A one-line text field with an outlined border, a floating label, and a helper or error line.
// It is a TextField, so text, placeholderText, echoMode, validator, maximumLength ... work as usual.
T.TextField {
    id: control

    property string label
    property string helperText
    // Shown instead of the helper text, with the border and label in the error colour.
    property string errorText
    // Shows "length / maximumLength" under the field.
    property bool showCounter: false

    readonly property bool hasError: errorText.length > 0
    readonly property real boxHeight: 56
    readonly property bool labelFloating: activeFocus || length > 0 || preeditText.length > 0
                                          || label.length === 0

    implicitWidth: 280
    implicitHeight: boxHeight + decoration.helperLineHeight

    leftPadding: 16
    rightPadding: 16
    topPadding: 16
    bottomPadding: 16 + decoration.helperLineHeight

    font.pixelSize: 16
    color: enabled ? Theme.textOnSurface : Material.hintTextColor
    selectionColor: Theme.primary
    selectedTextColor: Theme.textOnPrimary
    placeholderTextColor: Theme.textOnSurfaceVariant
    verticalAlignment: TextInput.AlignVCenter

    cursorDelegate: CursorDelegate {}

    Label {
        objectName: "fieldPlaceholder"
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        visible: control.length === 0 && control.preeditText.length === 0
                 && (control.label.length === 0 || control.activeFocus)
    }

    background: OutlineDecoration {
        id: decoration
        label: control.label
        floating: control.labelFloating && control.label.length > 0
        focused: control.activeFocus
        hovered: control.hovered
        hasError: control.hasError
        enabled: control.enabled
        boxHeight: control.boxHeight
        helperText: control.helperText
        errorText: control.errorText
        counterText: control.showCounter && control.maximumLength < 32767
                     ? control.length + " / " + control.maximumLength : ""
        font: control.font
    }
}
