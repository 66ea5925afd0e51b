import QtQuick
import QtQuick.Controls
import Kalvento.Core

// The title bar's language action.
IconToolButton {
    id: button
    required property LocaleState localeState

    iconName: "language"
    toolTip: qsTrId("localePickerTitle")
    onClicked: dialog.open()
    LanguageDialog { id: dialog; parent: Overlay.overlay; localeState: button.localeState }
}
