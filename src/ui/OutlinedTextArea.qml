import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Kalvento.Core

// A multi-line text input with the outlined look of OutlinedTextField. It grows from minimumLines
// to maximumLines and scrolls beyond that. `limit` stops typing at that many characters but never cuts
// a text put in from outside; a longer one shows as over the limit.
Item {
    id: root

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property alias readOnly: area.readOnly
    property alias wrapMode: area.wrapMode
    property alias length: area.length
    property alias font: area.font
    // The text area itself, for anything not forwarded here.
    property alias textArea: area

    property string label
    // What assistive technology calls the field: its label, else its hint. A field whose label stands
    // outside it (a FieldLabel above) names itself here.
    property string accessibleName: label.length > 0 ? label : placeholderText
    property string helperText
    property string errorText
    property bool showCounter: false
    // -1 for no limit.
    property int limit: -1
    property int minimumLines: 3
    property int maximumLines: 6

    readonly property bool overLimit: limit >= 0 && area.length > limit
    readonly property bool hasError: errorText.length > 0 || overLimit
    readonly property string shownError: errorText.length > 0 ? errorText
                                         : overLimit ? qsTrId("commonFieldTooLong").arg(limit) : ""
    property int _lengthNow: 0
    // The height of a laid-out line, which can exceed the font's line spacing.
    readonly property real lineHeight: area.lineCount > 0 ? Math.max(metrics.height, area.contentHeight / area.lineCount)
                                                          : metrics.height
    readonly property real boxHeight: Math.max(minimumLines * lineHeight,
                                               Math.min(area.contentHeight, maximumLines * lineHeight)) + 32

    implicitWidth: 280
    implicitHeight: boxHeight + decoration.helperLineHeight
    activeFocusOnTab: false

    FontMetrics {
        id: metrics
        font: area.font
    }

    OutlineDecoration {
        id: decoration
        anchors.fill: parent
        label: root.label
        floating: root.label.length > 0 && (area.activeFocus || area.length > 0 || area.preeditText.length > 0)
        focused: area.activeFocus
        hovered: hover.hovered
        hasError: root.hasError
        readOnly: root.readOnly
        enabled: root.enabled
        boxHeight: root.boxHeight
        restingLabelY: 16
        helperText: root.helperText
        errorText: root.shownError
        counterText: root.showCounter && root.limit >= 0 ? area.length + " / " + root.limit : ""
        font: area.font
    }

    HoverHandler { id: hover }

    Flickable {
        id: flickable
        x: 16
        y: 16
        width: root.width - 32
        height: root.boxHeight - 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.TextArea.flickable: T.TextArea {
            id: area
            objectName: "textAreaInput"
            padding: 0
            wrapMode: TextEdit.Wrap
            font.pixelSize: 16
            color: root.enabled ? Theme.textOnSurface : Material.hintTextColor
            selectionColor: Theme.primary
            selectedTextColor: Theme.textOnPrimary
            placeholderTextColor: Theme.textOnSurfaceVariant
            cursorDelegate: CursorDelegate {}
            activeFocusOnTab: true
            // Tab and Shift+Tab move on, as in every other field: a typed tab character would turn
            // a message into UCS-2 without the user seeing why. Pasted tabs still arrive as text.
            Keys.onTabPressed: event => {
                area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                event.accepted = true
            }
            Keys.onBacktabPressed: event => {
                area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                event.accepted = true
            }

            Label {
                objectName: "fieldPlaceholder"
                width: area.width
                text: area.placeholderText
                font: area.font
                color: area.placeholderTextColor
                wrapMode: Text.Wrap
                visible: area.length === 0 && area.preeditText.length === 0
                         && (root.label.length === 0 || area.activeFocus)
            }

            Accessible.name: root.accessibleName
            Accessible.description: root.shownError.length > 0 ? root.shownError : root.helperText

            // The first text comes without a change signal.
            Component.onCompleted: root._lengthNow = length
            // Typing or pasting (with the focus here) past the limit keeps only what fits just
            // before the cursor; a longer text put in from outside stays whole.
            onTextChanged: {
                const before = root._lengthNow
                root._lengthNow = length
                const allowed = Math.max(root.limit, before)
                if (root.limit >= 0 && activeFocus && length > allowed && cursorPosition >= length - allowed)
                    remove(cursorPosition - (length - allowed), cursorPosition)
            }
        }

        ScrollBar.vertical: ScrollBar {}
    }
}
