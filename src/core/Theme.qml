pragma Singleton
import QtQuick

// Material 3 schemes from seed #FF8800, with our primary and secondary, light and dark.
// The "on" colours are named textOn... because QML reads on<Name> as a signal handler.
// The status tones (success, warning, info) are tone 40 / 90 light and 80 / 30 dark of a green, amber
// and blue palette, made the same way; screens name a tone, never a colour (toneColor(...)).
QtObject {
    id: theme

    property bool dark: false

    readonly property color primary: "#FF8800"
    // Content on the orange fill is dark in both themes: white on #FF8800 reads at only 2.4:1.
    readonly property color textOnPrimary: "#2F1400"
    // Orange text, links and small labels: tone 40 on light surfaces, the brand orange on dark ones.
    readonly property color primaryText: dark ? "#FF8800" : "#924C00"
    readonly property color primaryContainer: dark ? "#6D3A09" : "#FFDCC4"
    readonly property color textOnPrimaryContainer: dark ? "#FFDCC4" : "#2F1400"
    readonly property color secondary: "#00BFB3"
    readonly property color textOnSecondary: "#00201D"
    readonly property color secondaryText: dark ? "#00BFB3" : "#006A63"
    readonly property color secondaryContainer: dark ? "#5B412F" : "#FFDCC4"
    readonly property color textOnSecondaryContainer: dark ? "#FFDCC4" : "#2A1707"
    readonly property color tertiary: dark ? "#C6CA95" : "#5D6136"
    readonly property color error: dark ? "#FFB4AB" : "#BA1A1A"
    readonly property color textOnError: dark ? "#690005" : "#FFFFFF"
    readonly property color errorContainer: dark ? "#93000A" : "#FFDAD6"
    readonly property color textOnErrorContainer: dark ? "#FFDAD6" : "#410002"
    readonly property color surface: dark ? "#19120D" : "#FFF8F5"
    readonly property color textOnSurface: dark ? "#F0DFD6" : "#221A14"
    readonly property color surfaceVariant: dark ? "#52443B" : "#F3DFD2"
    readonly property color textOnSurfaceVariant: dark ? "#D6C3B7" : "#52443B"
    readonly property color outline: dark ? "#9F8D82" : "#84746A"
    readonly property color outlineVariant: dark ? "#52443B" : "#D6C3B7"
    readonly property color inverseSurface: dark ? "#F0DFD6" : "#382F28"
    readonly property color inverseOnSurface: dark ? "#382F28" : "#FEEEE4"
    readonly property color surfaceContainerLowest: dark ? "#140D08" : "#FFFFFF"
    readonly property color surfaceContainerLow: dark ? "#221A14" : "#FFF1E9"
    readonly property color surfaceContainer: dark ? "#261E18" : "#FBEBE1"
    readonly property color surfaceContainerHigh: dark ? "#312822" : "#F5E5DC"
    readonly property color surfaceContainerHighest: dark ? "#3C332D" : "#F0DFD6"
    // The layer under a modal dialog: it darkens in both themes (black, stronger on the dark
    // surfaces, where a light veil would wash the window out instead).
    readonly property color scrim: dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0, 0, 0, 0.32)
    // The mark of the control that has keyboard focus: 3:1 or more against every surface.
    readonly property color focusRing: dark ? "#43DCCF" : "#005FB8"

    readonly property color success: dark ? "#88D982" : "#1B6D24"
    readonly property color textOnSuccess: dark ? "#003909" : "#FFFFFF"
    readonly property color successContainer: dark ? "#005312" : "#A3F69C"
    readonly property color textOnSuccessContainer: dark ? "#A3F69C" : "#002204"
    readonly property color warning: dark ? "#FFB865" : "#875200"
    readonly property color textOnWarning: dark ? "#482A00" : "#FFFFFF"
    readonly property color warningContainer: dark ? "#663D00" : "#FFDDBA"
    readonly property color textOnWarningContainer: dark ? "#FFDDBA" : "#2B1700"
    readonly property color info: dark ? "#A9C7FF" : "#005DB7"
    readonly property color textOnInfo: dark ? "#003063" : "#FFFFFF"
    readonly property color infoContainer: dark ? "#00468C" : "#D6E3FF"
    readonly property color textOnInfoContainer: dark ? "#D6E3FF" : "#001B3D"

    // A tone's strong colour (text, icons, bars on the surface), by name: "success", "warning",
    // "info", "error", "primary" or "neutral" (anything else).
    function toneColor(tone: string): color {
        switch (tone) {
        case "success": return success
        case "warning": return warning
        case "info": return info
        case "error": return error
        case "primary": return primaryText
        default: return textOnSurfaceVariant
        }
    }
    // The tone's container (the fill of badges and boxes) and the text drawn on it.
    function toneContainer(tone: string): color {
        switch (tone) {
        case "success": return successContainer
        case "warning": return warningContainer
        case "info": return infoContainer
        case "error": return errorContainer
        case "primary": return primaryContainer
        default: return surfaceContainerHighest
        }
    }
    function toneOnContainer(tone: string): color {
        switch (tone) {
        case "success": return textOnSuccessContainer
        case "warning": return textOnWarningContainer
        case "info": return textOnInfoContainer
        case "error": return textOnErrorContainer
        case "primary": return textOnPrimaryContainer
        default: return textOnSurfaceVariant
        }
    }

    // Named hues for charts and event labels (Material palette): the shade that reads as text on the
    // light surfaces (700 where it does, darker where it does not), shade 200 on the dark ones. Orange
    // and amber text take the orange and amber tones, which stay readable where the palette's do not.
    readonly property color hueBlue: dark ? "#90CAF9" : "#1565C0"
    readonly property color hueLightBlue: dark ? "#81D4FA" : "#01579B"
    readonly property color hueBlueGrey: dark ? "#B0BEC5" : "#455A64"
    readonly property color hueTeal: dark ? "#80CBC4" : "#00695C"
    readonly property color huePurple: dark ? "#CE93D8" : "#7B1FA2"
    readonly property color hueDeepOrange: dark ? "#FFAB91" : "#BF360C"
    readonly property color hueOrange: dark ? "#FFCC80" : "#924C00"
    readonly property color hueIndigo: dark ? "#9FA8DA" : "#303F9F"
    readonly property color hueCyan: dark ? "#80DEEA" : "#006064"
    readonly property color hueGreen: dark ? "#A5D6A7" : "#1B5E20"
    readonly property color hueBrown: dark ? "#BCAAA4" : "#5D4037"
    readonly property color hueDeepPurple: dark ? "#B39DDB" : "#512DA8"
    readonly property color hueAmber: dark ? "#FFE082" : "#875200"
    readonly property color hueRed: error
    readonly property color hueGreyDark: dark ? "#BDBDBD" : "#616161"
    readonly property color hueGrey: dark ? "#9E9E9E" : "#666666"

    // A hue by name ("blue", "lightBlue", "blueGrey", "teal", "purple", "deepOrange", "orange",
    // "indigo", "cyan", "green", "brown", "deepPurple", "amber", "red", "greyDark"); "grey" otherwise.
    function hue(name: string): color {
        switch (name) {
        case "blue": return hueBlue
        case "lightBlue": return hueLightBlue
        case "blueGrey": return hueBlueGrey
        case "teal": return hueTeal
        case "purple": return huePurple
        case "deepOrange": return hueDeepOrange
        case "orange": return hueOrange
        case "indigo": return hueIndigo
        case "cyan": return hueCyan
        case "green": return hueGreen
        case "brown": return hueBrown
        case "deepPurple": return hueDeepPurple
        case "amber": return hueAmber
        case "red": return hueRed
        case "greyDark": return hueGreyDark
        default: return hueGrey
        }
    }

    readonly property string fontFamily: "Roboto"
    readonly property string iconFontFamily: "Material Icons"

    readonly property int spacing: 16
    readonly property int smallSpacing: 8
    readonly property int cornerRadius: 12
}
