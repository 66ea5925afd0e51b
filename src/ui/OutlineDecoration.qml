import QtQuick
import QtQuick.Controls
import Kalvento.Core

// The outlined box of a text input: a border with a gap where the floating label sits, the label,
// and the helper or error line with an optional counter under the box.
Item {
    id: root

    property string label
    property bool floating: false
    property bool focused: false
    property bool hovered: false
    property bool hasError: false
    // A field that cannot be changed: a tinted box with a faint border that neither hover nor focus lights.
    property bool readOnly: false
    property real boxHeight: 56
    // Where the resting label sits, from the top of the box; centred when negative.
    property real restingLabelY: -1
    property string helperText
    property string errorText
    property string counterText
    property font font

    readonly property bool helperLineShown: helperText.length > 0 || errorText.length > 0 || counterText.length > 0
    readonly property real helperLineHeight: helperLineShown ? 20 : 0
    readonly property color accent: !enabled ? Theme.textOnSurface
                                    : hasError ? Theme.error : focused && !readOnly ? Theme.primaryText
                                    : Theme.textOnSurfaceVariant
    readonly property real floatingScale: 0.75

    opacity: enabled ? 1 : 0.38

    Rectangle {
        objectName: "fieldReadOnlyFill"
        visible: root.readOnly
        width: parent.width
        height: root.boxHeight
        radius: 4
        color: Theme.surfaceContainerHighest
    }

    Canvas {
        id: outline
        width: parent.width
        height: root.boxHeight
        readonly property color strokeColor: root.hasError ? Theme.error
                                             : root.readOnly ? Theme.outlineVariant
                                             : root.focused ? Theme.primaryText
                                             : root.hovered ? Theme.textOnSurface : Theme.outline
        readonly property real strokeWidth: root.focused && !root.readOnly ? 2 : 1
        readonly property real gapStart: floatingLabel.x - 4
        readonly property real gapEnd: floatingLabel.x + floatingLabel.width * root.floatingScale + 4
        readonly property bool gapShown: root.floating && root.label.length > 0

        onStrokeColorChanged: requestPaint()
        onStrokeWidthChanged: requestPaint()
        onGapShownChanged: requestPaint()
        onGapEndChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const inset = strokeWidth / 2
            const left = inset, top = inset, right = width - inset, bottom = height - inset
            const r = 4
            ctx.strokeStyle = strokeColor
            ctx.lineWidth = strokeWidth
            ctx.beginPath()
            ctx.moveTo(gapShown ? gapEnd : left + r, top)
            ctx.lineTo(right - r, top)
            ctx.arcTo(right, top, right, top + r, r)
            ctx.lineTo(right, bottom - r)
            ctx.arcTo(right, bottom, right - r, bottom, r)
            ctx.lineTo(left + r, bottom)
            ctx.arcTo(left, bottom, left, bottom - r, r)
            ctx.lineTo(left, top + r)
            ctx.arcTo(left, top, left + r, top, r)
            if (gapShown)
                ctx.lineTo(gapStart, top)
            ctx.stroke()
        }
    }

    Label {
        id: floatingLabel
        objectName: "fieldLabel"
        x: 16
        y: root.floating ? -height / 2
                         : (root.restingLabelY >= 0 ? root.restingLabelY : (root.boxHeight - height) / 2)
        transformOrigin: Item.Left
        scale: root.floating ? root.floatingScale : 1
        text: root.label
        visible: text.length > 0
        font.family: root.font.family
        font.pixelSize: 16
        color: root.floating ? root.accent : Theme.textOnSurfaceVariant
        Behavior on y { NumberAnimation { duration: 120 } }
        Behavior on scale { NumberAnimation { duration: 120 } }
    }

    Label {
        objectName: "fieldSupportingText"
        x: 16
        y: root.boxHeight + 4
        width: parent.width - 32 - counter.width
        visible: text.length > 0
        text: root.errorText.length > 0 ? root.errorText : root.helperText
        color: root.errorText.length > 0 ? Theme.error : Theme.textOnSurfaceVariant
        font.pixelSize: 12
        elide: Text.ElideRight
    }

    Label {
        id: counter
        objectName: "fieldCounter"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: root.boxHeight + 4
        visible: text.length > 0
        text: root.counterText
        color: root.hasError ? Theme.error : Theme.textOnSurfaceVariant
        font.pixelSize: 12
    }
}
