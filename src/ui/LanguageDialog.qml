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
        // Each language also by its own name, so it can be found whatever the current language.
        { code: "tr", key: "localeTurkish", own: "Türkçe" },
        { code: "en", key: "localeEnglish", own: "English" },
        { code: "de", key: "localeGerman", own: "Deutsch" },
        { code: "fr", key: "localeFrench", own: "Français" },
        { code: "ru", key: "localeRussian", own: "Русский" }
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
                text: qsTrId(modelData.key) === modelData.own ? modelData.own
                                                             : qsTrId(modelData.key) + " — " + modelData.own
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
