import QtQuick
import Kalvento.Ui

// The error box of a form: the form's own error, then each refused field that has no error line of
// its own, one per line, named by its label. Hidden while there is nothing to show.
NoticeBox {
    required property FormController form

    // Found by a view that brings a refusal into sight.
    readonly property bool hasError: visible
    visible: message.length > 0
    tone: "error"
    icon: "error_outline"
    message: {
        const shown = []
        for (const line of form.boxLines)
            shown.push(Texts.show(line))
        return shown.join("\n")
    }
}
