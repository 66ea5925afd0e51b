import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Activity

// The root window: theme, the page stack driven by the Navigator, and the snack-bar host. Every page
// it shows gets the services as its required property.
ApplicationWindow {
    id: window
    objectName: "rootWindow"
    title: "Kalvento"
    width: 1200
    height: 800
    minimumWidth: 720
    minimumHeight: 560
    visible: true

    required property AppServices services

    // Light or dark as the user chose, or as the desktop prefers.
    Binding {
        target: Theme
        property: "dark"
        value: window.services.appearance.dark
    }
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surface
    font.family: Theme.fontFamily

    // Closing the window while long work runs asks first; campaigns and payments go on at the service,
    // exports and uploads stop. A termination signal ends the program without asking.
    readonly property ActivityCenter activities: Activities.of(services)
    property bool quitConfirmed: false
    onClosing: close => {
        if (quitConfirmed || activities.runningCount === 0 || !pages.find(page => page.objectName === "appShell"))
            return
        close.accepted = false
        quitDialog.open()
    }
    ConfirmDialog {
        id: quitDialog
        objectName: "quitDialog"
        title: qsTrId("quitConfirmTitle")
        body: qsTrId("activitiesStillRunning", window.activities.runningCount)
        confirmText: qsTrId("quitConfirmYes")
        destructive: false
        onAccepted: {
            window.quitConfirmed = true
            window.activities.stopAll()
            window.close()
        }
    }

    function withServices(properties: var): var {
        const all = Object.assign({}, properties)
        all.services = window.services
        return all
    }

    StackView {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        // A new page takes the keyboard where it says (the shell: its section's screen), once it is in
        // place, so that the focus is never left on the page itself.
        onCurrentItemChanged: focusNewPage.restart()
    }
    Timer {
        id: focusNewPage
        interval: 0
        onTriggered: FocusOrder.focusScreen(pages.currentItem, Qt.OtherFocusReason)
    }

    Connections {
        target: window.services.navigator
        function onReplaceTopRequested(page: string, properties: var) {
            if (pages.depth === 0)
                pages.push(page, window.withServices(properties), StackView.Immediate)
            else
                pages.replace(page, window.withServices(properties))
        }
        function onReplaceAllRequested(page: string, properties: var) {
            pages.clear(StackView.Immediate)
            pages.push(page, window.withServices(properties), StackView.Immediate)
        }
        function onPushRequested(page: string, properties: var) {
            pages.push(page, window.withServices(properties))
        }
        function onBackRequested() { pages.pop() }
    }

    // Back from a pushed page: Alt+Left, the Back key and the mouse's back button. Escape is left to
    // the topmost popup, so it never throws a pushed page and its typed text away.
    Shortcut {
        sequences: ["Alt+Left", "Back"]
        enabled: window.services.navigator.canGoBack
        onActivated: window.services.navigator.back()
    }
    // Above the pages, so the back button is seen whatever lies under the pointer; other buttons pass.
    Item {
        anchors.fill: parent
        z: 1
        TapHandler {
            acceptedButtons: Qt.BackButton
            enabled: window.services.navigator.canGoBack
            onTapped: window.services.navigator.back()
        }
    }

    Connections {
        target: window
        enabled: window.services.navigator.waitingForFrame
        // afterAnimating comes on this thread once per frame; frameSwapped may come from the render thread.
        function onAfterAnimating() { frameDrawn.restart() }
    }
    // Tells the navigator once the frame is out, outside the frame's own processing.
    Timer {
        id: frameDrawn
        interval: 0
        onTriggered: window.services.navigator.frameDrawn()
    }

    SnackBarView {
        host: window.services.snackBarHost
    }

    // Built only once there is an update to offer, so start-up does not pay for it. (Its component uses
    // this file's ids; this Qt's qmllint cannot tell that it shares its scope.)
    // qmllint disable unqualified
    Loader {
        anchors.fill: parent
        active: window.services.updatePrompt.offerVisible || window.services.updatePrompt.openFailedVisible
        sourceComponent: UpdateDialog { prompt: window.services.updatePrompt }
    }
    // qmllint enable unqualified

    Connections {
        target: window.services.localeState
        function onChooseFailed(message: string) { window.services.snackBarHost.showError(message) }
    }

    Component.onCompleted: {
        // Takes the keyboard at start even where no window manager hands it over.
        requestActivate()
        services.start()
    }
}
