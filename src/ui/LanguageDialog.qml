import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvento.Core

// Picks the interface language; closing it otherwise changes nothing.
Dialog {
    id: dialog
    objectName: "languageDialog"

    required property LocaleState localeState

    title: qsTrId("localePickerTitle")
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(360, parent ? parent.width - 32 : 360)
    standardButtons: Dialog.NoButton

    readonly property var languages: [
        { code: "tr", key: "localeTurkish" },
        { code: "en", key: "localeEnglish" },
        { code: "de", key: "localeGerman" },
        { code: "fr", key: "localeFrench" },
        { code: "ru", key: "localeRussian" }
    ]

    contentItem: Column {
        // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
        // qmllint disable unqualified
        Repeater {
            model: dialog.languages
            RadioDelegate {
                required property var modelData
                objectName: "language_" + modelData.code
                width: dialog.availableWidth
                text: qsTrId(modelData.key)
                checked: dialog.localeState.locale === modelData.code
                onClicked: {
                    dialog.close()
                    dialog.localeState.choose(modelData.code)
                }
            }
        }
        // qmllint enable unqualified
    }
}
