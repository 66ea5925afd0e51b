import QtQuick
import QtQuick.Controls
import Kalvento.Core

// A search field: a search icon, a clear button while it holds text, and Enter to search. Typing
// alone does not search; searched(text) comes on Enter and, with "", on clearing.
OutlinedTextField {
    id: field

    signal searched(string text)
    // The search the screen runs now. The field follows it when the screen changes it by itself (the
    // empty list's "clear search and filters").
    property string appliedText
    onAppliedTextChanged: {
        if (text !== appliedText)
            text = appliedText
    }

    leftPadding: 44
    rightPadding: clearButton.visible ? 44 : 16
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText
    Accessible.searchEdit: true

    onAccepted: searched(text)

    Label {
        x: 14
        y: (field.boxHeight - height) / 2
        text: "search"
        font.family: Theme.iconFontFamily
        font.pixelSize: 22
        color: Theme.textOnSurfaceVariant
        Accessible.ignored: true
    }
    IconToolButton {
        id: clearButton
        objectName: "searchClear"
        x: field.width - width - 4
        y: (field.boxHeight - height) / 2
        visible: field.length > 0
        iconName: "close"
        toolTip: qsTrId("commonClear")
        onClicked: {
            field.clear()
            field.searched("")
        }
    }
}
