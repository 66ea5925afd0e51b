pragma Singleton
import QtQml
import Kalvento.Ui

// Builds what the view shows from what a controller exposes: catalogue keys resolve in the current
// language, so a language switch reaches every text without a C++ listener.
QtObject {
    // A UiText map {key, args, text}: the catalogue text with its arguments, or the text as received.
    // An argument may itself be such a map, or a list of them, shown joined by ", ".
    function show(shown: var): string {
        if (!shown)
            return ""
        if (shown.key)
            return fill(shown.key, shown.args)
        return shown.text || ""
    }

    // The catalogue text of key with its arguments filled in one pass: an argument holding "%2" (a
    // name from the service) is shown as it is, where chained arg() calls would fill it again.
    function fill(key: string, args: var): string {
        const shown = []
        for (const arg of (args || []))
            shown.push(argument(arg))
        return TextFill.fill(qsTrId(key), shown)
    }

    function argument(arg: var): string {
        if (Array.isArray(arg))
            return arg.map(part => argument(part)).join(", ")
        if (arg !== null && typeof arg === "object")
            return show(arg)
        return arg
    }
}
