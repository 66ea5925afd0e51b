pragma Singleton
import QtQuick

// Material 3 light scheme from seed #FF8800, with our primary and secondary.
// The "on" colours are named textOn... because QML reads on<Name> as a signal handler.
QtObject {
    readonly property color primary: "#FF8800"
    readonly property color textOnPrimary: "#FFFFFF"
    readonly property color primaryContainer: "#FFDCC4"
    readonly property color textOnPrimaryContainer: "#6D3A09"
    readonly property color secondary: "#00BFB3"
    readonly property color textOnSecondary: "#FFFFFF"
    readonly property color secondaryContainer: "#FFDCC4"
    readonly property color textOnSecondaryContainer: "#5B412F"
    readonly property color tertiary: "#5D6136"
    readonly property color error: "#BA1A1A"
    readonly property color textOnError: "#FFFFFF"
    readonly property color errorContainer: "#FFDAD6"
    readonly property color textOnErrorContainer: "#93000A"
    readonly property color surface: "#FFF8F5"
    readonly property color textOnSurface: "#221A14"
    readonly property color surfaceVariant: "#F3DFD2"
    readonly property color textOnSurfaceVariant: "#52443B"
    readonly property color outline: "#84746A"
    readonly property color outlineVariant: "#D6C3B7"
    readonly property color inverseSurface: "#382F28"
    readonly property color inverseOnSurface: "#FEEEE4"
    readonly property color surfaceContainerLow: "#FFF1E9"
    readonly property color surfaceContainer: "#FBEBE1"
    readonly property color surfaceContainerHigh: "#F5E5DC"
    readonly property color surfaceContainerHighest: "#F0DFD6"
    readonly property color success: "#2E7D32"

    readonly property string fontFamily: "Roboto"
    readonly property string iconFontFamily: "Material Icons"

    readonly property int spacing: 16
    readonly property int smallSpacing: 8
    readonly property int cornerRadius: 12
}
