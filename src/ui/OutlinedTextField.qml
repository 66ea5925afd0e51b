import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Kalvento.Core

// A one-line text field with an outlined border, a floating label, and a helper or error line.
// It is a TextField, so text, placeholderText, echoMode, validator ... work as usual. For a length
// limit use `limit`, not maximumLength: maximumLength cuts a text put in from outside (a stored value
// would be saved back cut), while `limit` only stops typing and shows a longer text as over the limit.
T.TextField {
    id: control

    property string label
    // What assistive technology calls the field: its label, else its hint. A field whose label stands
    // outside it (a FieldLabel above) names itself here.
    property string accessibleName: label.length > 0 ? label : placeholderText
    property string helperText
    // Shown instead of the helper text, with the border and label in the error colour.
    property string errorText
    // Shows "length / limit" under the field.
    property bool showCounter: false
    // The most characters typing may bring; -1 for none.
    property int limit: -1
    // Only digits go in (and a leading minus where negatives are allowed); pair it with the form's
    // setWholeNumber so that a text put in from outside is checked too.
    property bool wholeNumber: false
    property bool negativeAllowed: false

    readonly property bool overLimit: limit >= 0 && length > limit
    readonly property bool hasError: errorText.length > 0 || overLimit
    readonly property string shownError: errorText.length > 0 ? errorText
                                         : overLimit ? qsTrId("commonFieldTooLong").arg(limit) : ""
    property int _lengthNow: 0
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
    validator: wholeNumber ? (negativeAllowed ? signedDigits : digits) : null
    inputMethodHints: !wholeNumber ? Qt.ImhNone : negativeAllowed ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly

    RegularExpressionValidator {
        id: digits
        regularExpression: /[0-9]*/
    }
    RegularExpressionValidator {
        id: signedDigits
        regularExpression: /-?[0-9]*/
    }

    Accessible.name: accessibleName
    Accessible.description: shownError.length > 0 ? shownError : helperText

    // The first text comes without a change signal.
    Component.onCompleted: _lengthNow = length
    onTextChanged: _lengthNow = length
    // Typing or pasting past the limit keeps only what fits; a longer text that was already there stays.
    onTextEdited: {
        // Qt signals the edit before the change, so _lengthNow still holds the length before it.
        const allowed = Math.max(limit, _lengthNow)
        if (limit >= 0 && length > allowed)
            remove(cursorPosition - (length - allowed), cursorPosition)
    }

    Label {
        objectName: "fieldPlaceholder"
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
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
        readOnly: control.readOnly
        enabled: control.enabled
        boxHeight: control.boxHeight
        helperText: control.helperText
        errorText: control.shownError
        counterText: control.showCounter && control.limit >= 0 ? control.length + " / " + control.limit : ""
        font: control.font
    }
}
