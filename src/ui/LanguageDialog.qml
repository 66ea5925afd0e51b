import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvento.Core

// Picks the interface language; closing it otherwise changes nothing. It opens with the focus on the
// language in use.
AppDialog {
    id: dialog
    objectName: "languageDialog"

    required property LocaleState localeState

    title: qsTrId("localePickerTitle")
    implicitWidth: 360
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    standardButtons: Dialog.NoButton

    function preferredFocus(): Item {
        for (let i = 0; i < choices.count; ++i) {
            const entry = choices.itemAt(i) as RadioDelegate
            if (entry && entry.checked)
                return entry
        }
        return null
    }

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
            id: choices
            model: dialog.languages
            RadioDelegate {
                id: choice
                required property var modelData
                objectName: "language_" + modelData.code
                width: dialog.availableWidth
                focusPolicy: Qt.StrongFocus
                FocusRing { control: choice; anchors.margins: 2 }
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
