pragma Singleton
import QtQml

// Builds what the view shows from what a controller exposes: catalogue keys resolve in the current
// language, so a language switch reaches every text without a C++ listener.
QtObject {
    // A UiText map {key, args, text}: the catalogue text with its arguments, or the text as received.
    function show(shown: var): string {
        if (!shown)
            return ""
        if (shown.key) {
            let text = qsTrId(shown.key)
            for (const arg of (shown.args || []))
                text = text.arg(arg)
            return text
        }
        return shown.text || ""
    }
}
