import QtQuick
import QtQuick.Controls as Controls

// Every file imports Kalvento.Core after QtQuick.Controls, so this Label stands in for Qt's: what it
// shows is text, never markup (a received "<img src=...>" would otherwise be fetched and drawn).
// The few labels the program formats itself set textFormat and are listed in richTextItems()
// (src/ui/RichTextItems.h).
Controls.Label {
    textFormat: Text.PlainText
}
