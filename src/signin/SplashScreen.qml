import QtQuick
import QtQuick.Controls
import Kalvento.App

Page {
    objectName: "splashScreen"
    Label {
        anchors.centerIn: parent
        text: "Kalvento"
        font.pixelSize: 40
        color: Theme.primary
    }
}
