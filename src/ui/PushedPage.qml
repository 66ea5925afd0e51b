import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui

// A screen pushed over the shell (for example the composer opened from a template), under a title bar
// with a back arrow; Alt+Left and the mouse's back button go back as well (the root window handles
// those). Escape does not leave it, so typed text is never thrown away by a key meant for a popup.
// Push it with the screen's address and properties:
//   services.navigator.push("qrc:/Kalvento/Ui/PushedPage.qml",
//                           { title: ..., screen: "qrc:/Kalvento/Messaging/SendSmsScreen.qml",
//                             screenProperties: { body: text } })
Page {
    id: page

    required property AppServices services
    required property string screen
    property var screenProperties: ({})

    // The keyboard starts in the screen, not on the back arrow.
    function focusScreen() { FocusOrder.focusScreen(screenLoader.item, Qt.OtherFocusReason) }

    Loader {
        id: screenLoader
        objectName: "pushedScreen"
        anchors.fill: parent
        Component.onCompleted: setSource(page.screen, Object.assign({ services: page.services }, page.screenProperties))
        onLoaded: {
            // Named after this page for assistive technology.
            const inner = item as Page
            if (inner && inner.title.length === 0)
                inner.title = Qt.binding(() => page.title)
            page.focusScreen()
        }
    }

    header: ToolBar {
        Material.background: Theme.primary
        Material.foreground: Theme.textOnPrimary
        RowLayout {
            anchors.fill: parent
            IconToolButton {
                objectName: "pageBack"
                iconName: "arrow_back"
                toolTip: qsTrId("commonBack")
                onClicked: page.services.navigator.back()
            }
            Label {
                objectName: "pageTitle"
                Layout.fillWidth: true
                text: page.title
                font.pixelSize: 20
                elide: Text.ElideRight
            }
        }
    }
}
