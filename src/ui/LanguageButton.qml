import QtQuick
import QtQuick.Controls

// The title bar's language action.
IconToolButton {
    iconName: "language"
    toolTip: qsTrId("localePickerTitle")
    onClicked: dialog.open()
    LanguageDialog { id: dialog; parent: Overlay.overlay }
}
