import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Messaging

// Shown while a text is UCS-2: which characters force it, and one action that puts typographic
// look-alikes into their GSM forms, with the parts before and after. Letters such as ş or ğ stay.
Rectangle {
    id: box
    objectName: "costSaver"

    property string text
    // The text with the look-alikes replaced; the owner puts it into its field.
    signal replaceRequested(string replaced)

    visible: saver.unicode
    implicitHeight: visible ? column.implicitHeight + 20 : 0
    radius: 8
    color: Theme.toneContainer("info")

    CostSaver {
        id: saver
        text: box.text
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 6
        Label {
            objectName: "costSaverCharacters"
            Layout.fillWidth: true
            text: qsTrId("costSaverUnicodeBecause") + " " + saver.shownCharacters
            wrapMode: Text.Wrap
            color: Theme.toneOnContainer("info")
            font.pixelSize: 13
        }
        IconTextButton {
            objectName: "costSaverReplace"
            visible: saver.canReplace
            enabled: box.enabled
            iconName: "auto_fix_high"
            flat: true
            highlighted: true
            text: Texts.fill("costSaverReplace", [saver.partsNow, saver.partsAfter])
            onClicked: box.replaceRequested(saver.replaced)
        }
    }
}
