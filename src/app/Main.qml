import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvento.App
import Kalvento.Ui

// The root window: theme, the page stack driven by the Navigator, and the snack-bar host.
ApplicationWindow {
    id: window
    objectName: "rootWindow"
    title: "Kalvento"
    width: 1200
    height: 800
    minimumWidth: 720
    minimumHeight: 560
    visible: true

    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surface
    font.family: Theme.fontFamily

    StackView {
        id: pages
        objectName: "pages"
        anchors.fill: parent
    }

    Connections {
        target: AppServices.navigator
        function onReplaceTopRequested(page, properties) {
            if (pages.depth === 0)
                pages.push(page, properties, StackView.Immediate)
            else
                pages.replace(page, properties)
        }
        function onReplaceAllRequested(page, properties) {
            pages.clear(StackView.Immediate)
            pages.push(page, properties, StackView.Immediate)
        }
    }

    Connections {
        target: window
        enabled: AppServices.navigator.waitingForFrame
        // afterAnimating comes on this thread once per frame; frameSwapped may come from the render thread.
        function onAfterAnimating() { Qt.callLater(AppServices.navigator.frameDrawn) }
    }

    SnackBarView {
        host: AppServices.snackBarHost
        z: 100
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
    }

    UpdateDialog {
        anchors.fill: parent
        prompt: AppServices.updatePrompt
    }

    Connections {
        target: AppServices.localeState
        function onChooseFailed(message) { AppServices.snackBarHost.showError(message) }
    }

    Component.onCompleted: AppServices.start()
}
