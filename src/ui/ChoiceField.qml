import QtQuick
import QtQuick.Controls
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
