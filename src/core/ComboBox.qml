import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Controls.Material as M
import QtQuick.Controls.Material.impl as MImpl
import QtQuick.Templates as T

// Qt's ComboBox whose popup rows are this module's MenuItem, so a received entry shows as text. The
// style is imported by name: its own MenuItem would hide this module's. The field that shows the
// choice is the style's, but named after the drop-down: the style leaves it nameless and the
// accessibility bus reports it as a focusable text of its own.
Controls.ComboBox {
    id: control

    // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
    // qmllint disable unqualified
    delegate: MenuItem {
        required property var model
        required property int index

        width: ListView.view.width
        text: control.textRole ? (Array.isArray(control.model) ? model.modelData[control.textRole] : model[control.textRole])
                               : model.modelData
        M.Material.foreground: control.currentIndex === index ? ListView.view.contentItem.M.Material.accent
                                                            : ListView.view.contentItem.M.Material.foreground
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
    }
    // qmllint enable unqualified

    contentItem: T.TextField {
        padding: 6
        leftPadding: control.editable ? 2 : control.mirrored ? 0 : 12
        rightPadding: control.editable ? 2 : control.mirrored ? 12 : 0

        text: control.editable ? control.editText : control.displayText

        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse

        color: control.enabled ? control.M.Material.foreground : control.M.Material.hintTextColor
        selectionColor: control.M.Material.accentColor
        selectedTextColor: control.M.Material.primaryHighlightedTextColor
        verticalAlignment: Text.AlignVCenter

        cursorDelegate: MImpl.CursorDelegate {}

        // Only a drop-down the user types into has a text field of its own to announce.
        Accessible.name: control.Accessible.name.length > 0 ? control.Accessible.name : control.displayText
        Accessible.ignored: !control.editable
    }
}
