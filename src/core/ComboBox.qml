import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Controls.Material as M

// Qt's ComboBox whose popup rows are this module's MenuItem, so a received entry shows as text. The
// style is imported by name: its own MenuItem would hide this module's.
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
}
