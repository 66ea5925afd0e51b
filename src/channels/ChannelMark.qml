import QtQuick
import QtQuick.Controls
import Kalvento.Core

// The sign of a channel beside its name: a green heart for WhatsApp, a paper plane for Telegram.
Label {
    property string channel: "whatsapp"

    text: channel === "whatsapp" ? "favorite" : "send"
    font.family: Theme.iconFontFamily
    font.pixelSize: 20
    color: channel === "whatsapp" ? Theme.success : Theme.info
    Accessible.ignored: true
}
