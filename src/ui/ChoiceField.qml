import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core

// A labelled drop-down over entries {value, key, args, text} (see ChoiceOptions). `value` is the chosen
// entry's value; chosen(value) reports a pick by the user. A value that no entry has shows nothing.
ColumnLayout {
    id: root

    property string label
    property string helperText
    property string errorText
    property var entries: []
    property var value: null

    signal chosen(var value)

    spacing: 4

    function indexOfValue(value) {
        for (let i = 0; i < entries.length; ++i) {
            const entryValue = entries[i].value
            if (entryValue === value || (entryValue !== null && value !== null && value !== undefined
                                         && Number(entryValue) === Number(value)))
                return i
        }
        return (value === null || value === undefined) && entries.length > 0 && entries[0].value === null ? 0 : -1
    }

    Label {
        text: root.label
        font.pixelSize: 12
        color: root.errorText.length > 0 ? Theme.error : Theme.textOnSurfaceVariant
    }
    ComboBox {
        id: box
        objectName: root.objectName + "Box"
        Layout.fillWidth: true
        model: root.entries.map(entry => Texts.show(entry))
        currentIndex: root.indexOfValue(root.value)
        displayText: currentIndex < 0 ? "" : currentText
        onActivated: index => {
            root.chosen(root.entries[index].value)
            currentIndex = Qt.binding(() => root.indexOfValue(root.value))
        }
        Accessible.name: root.label
        // The entries are often received names (templates, senders, doctors): the popup's rows show
        // them as text, where Qt's own rows would read markup.
        // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
        // qmllint disable unqualified
        delegate: MenuItem {
            id: entry
            required property int index
            required property string modelData
            width: ListView.view.width
            highlighted: box.highlightedIndex === index
            hoverEnabled: box.hoverEnabled
            text: modelData
            contentItem: Label {
                text: entry.modelData
                font: entry.font
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                color: box.currentIndex === entry.index ? Theme.primaryText : Theme.textOnSurface
            }
        }
        // qmllint enable unqualified
    }
    Label {
        Layout.fillWidth: true
        visible: text.length > 0
        text: root.errorText.length > 0 ? root.errorText : root.helperText
        font.pixelSize: 12
        wrapMode: Text.Wrap
        color: root.errorText.length > 0 ? Theme.error : Theme.textOnSurfaceVariant
    }
}
