import QtQuick
import QtQuick.Controls
import Kalvento.Core

// The title bar's language action. Its dialog is built when first asked for, not with the page.
IconToolButton {
    id: button
    required property LocaleState localeState

    iconName: "language"
    toolTip: qsTrId("localePickerTitle")
    onClicked: {
        dialogLoader.active = true
        const dialog = dialogLoader.item as LanguageDialog
        dialog.open()
    }

    // The dialog's component uses this file's ids; this Qt's qmllint cannot tell that it shares its scope.
    // qmllint disable unqualified
    Loader {
        id: dialogLoader
        active: false
        sourceComponent: LanguageDialog {
            parent: Overlay.overlay
            localeState: button.localeState
        }
    }
    // qmllint enable unqualified
}
