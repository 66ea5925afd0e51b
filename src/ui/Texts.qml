pragma Singleton
import QtQml

// Builds what the view shows from what a controller exposes: catalogue keys resolve in the current
// language, so a language switch reaches every text without a C++ listener.
QtObject {
    // A UiText map {key, args, text}: the catalogue text with its arguments, or the text as received.
    // An argument may itself be such a map, or a list of them, shown joined by ", ".
    function show(shown: var): string {
        if (!shown)
            return ""
        if (shown.key) {
            let text = qsTrId(shown.key)
            for (const arg of (shown.args || []))
                text = text.arg(argument(arg))
            return text
        }
        return shown.text || ""
    }

    function argument(arg: var): string {
        if (Array.isArray(arg))
            return arg.map(part => argument(part)).join(", ")
        if (arg !== null && typeof arg === "object")
            return show(arg)
        return arg
    }
}
