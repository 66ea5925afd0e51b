import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Activity
import Kalvento.App

// The signed-in main window: title bar, drawer of sections, and the current section's screen.
Page {
    id: shell
    objectName: "appShell"
    required property AppServices services
    property var user: ({})

    signal focusCurrentEntryRequested(int reason)

    ShellController {
        id: controller
        services: shell.services
        user: shell.user
    }

    // Long work of the session, which outlives the screens that started it.
    readonly property ActivityCenter activities: Activities.of(services)
    // An item's Open (in the panel, a snack bar or a desktop notification) shows its section; the
    // screen takes what to show in it from the center.
    Connections {
        target: shell.activities
        function onOpenRequested(section: string) { shell.openSection(section) }
    }

    function openSection(name) {
        controller.open(name)
        drawer.close()
    }

    // A section's screen takes the keyboard when it is built; while the drawer closes, only once it
    // has closed (a closing popup hands the focus back to the window).
    property bool screenWantsFocus: false
    function focusScreen() {
        if (drawer.visible) {
            screenWantsFocus = true
            return
        }
        screenWantsFocus = false
        FocusOrder.focusScreen(sectionLoader.item, Qt.OtherFocusReason)
    }

    Timer {
        interval: 0
        running: true
        onTriggered: controller.warnIfSessionExpiresSoon()
    }
    Timer {
        interval: 2000
        running: true
        onTriggered: shell.services.updatePrompt.showIfAvailable(shell)
    }

    // One entry of the appearance menu; it shows the mode in force and keeps showing it after a click.
    component AppearanceItem: MenuItem {
        required property AppearanceSettings appearance
        required property string mode
        objectName: "appearance_" + mode
        checkable: true
        checked: appearance.mode === mode
        onTriggered: {
            appearance.mode = mode
            checked = Qt.binding(() => appearance.mode === mode)
        }
    }

    // Names the page after the open section, for assistive technology too.
    title: qsTrId(controller.currentLabelKey)

    header: AppTitleBar {
        title: shell.title
        titleName: "shellTitle"
        leading: IconToolButton {
            id: drawerButton
            objectName: "drawerButton"
            visible: !shell.wide
            iconName: "menu"
            toolTip: qsTrId("commonMenu")
            onClicked: drawer.open()
        }
        ActivityButton {
            id: activityButton
            center: shell.activities
        }
        IconToolButton {
            objectName: "shellReloadButton"
            iconName: "refresh"
            toolTip: qsTrId("commonReload")
            onClicked: shell.reloadSection()
        }
        IconToolButton {
            id: appearanceButton
            objectName: "shellAppearanceButton"
            iconName: "brightness_6"
            toolTip: qsTrId("appearanceMenu")
            onClicked: appearanceMenu.open()
            Menu {
                id: appearanceMenu
                objectName: "appearanceMenu"
                y: appearanceButton.height
                AppearanceItem { appearance: shell.services.appearance; mode: "system"; text: qsTrId("appearanceSystem") }
                AppearanceItem { appearance: shell.services.appearance; mode: "light"; text: qsTrId("appearanceLight") }
                AppearanceItem { appearance: shell.services.appearance; mode: "dark"; text: qsTrId("appearanceDark") }
            }
        }
        LanguageButton {
            objectName: "shellLanguageButton"
            localeState: shell.services.localeState
        }
        IconToolButton {
            objectName: "shellLogoutButton"
            iconName: "logout"
            toolTip: qsTrId("navLogout")
            onClicked: logoutDialog.open()
        }
    }

    // The section list with the user and the log-out entry: in the drawer on narrow windows, as a
    // permanent side bar on wide ones.
    readonly property bool wide: width >= 1000

    // The panel uses this file's ids; this Qt's qmllint cannot tell that a Component shares its scope.
    // qmllint disable unqualified
    Component {
        id: sectionPanel
        ColumnLayout {
            spacing: 0

            // Only one panel exists at a time (drawer or side bar), so only it answers.
            Connections {
                target: shell
                function onFocusCurrentEntryRequested(reason: int) {
                    const entry = sectionEntries.itemAt(controller.currentIndex)
                    if (entry)
                        entry["button"].forceActiveFocus(reason)
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 16
                spacing: 12
                Rectangle {
                    width: 48
                    height: 48
                    radius: 24
                    color: Theme.primary
                    Label {
                        anchors.centerIn: parent
                        text: "message"
                        font.family: Theme.iconFontFamily
                        font.pixelSize: 24
                        color: Theme.textOnPrimary
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "drawerUserName"
                        Layout.fillWidth: true
                        text: shell.user.name || ""
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: shell.user.email || ""
                        font.pixelSize: 12
                        color: Theme.textOnSurfaceVariant
                        elide: Text.ElideRight
                    }
                }
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }

            // A plain column of entries (twenty, all built) so that Tab walks them in order; the
            // focused entry is scrolled into view.
            Flickable {
                id: sectionList
                objectName: "sectionList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentHeight: sectionColumn.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator {}

                function reveal(item: Item) {
                    const top = item.mapToItem(sectionColumn, 0, 0).y
                    if (top < contentY)
                        contentY = top
                    else if (top + item.height > contentY + height)
                        contentY = top + item.height - height
                }

                Column {
                    id: sectionColumn
                    width: sectionList.width
                    Repeater {
                        id: sectionEntries
                        model: controller.sections
                        delegate: Column {
                            id: entry
                            required property var modelData
                            required property int index
                            readonly property Item button: sectionEntry
                            width: sectionColumn.width
                            Rectangle {
                                visible: entry.modelData.dividerBefore
                                width: parent.width
                                height: visible ? 9 : 0
                                color: "transparent"
                                Rectangle { anchors.centerIn: parent; width: parent.width; height: 1; color: Theme.outlineVariant }
                            }
                            ItemDelegate {
                                id: sectionEntry
                                objectName: "section_" + entry.modelData.name
                                width: parent.width
                                highlighted: entry.index === controller.currentIndex
                                focusPolicy: Qt.StrongFocus
                                font.capitalization: Font.MixedCase
                                onActiveFocusChanged: if (activeFocus) sectionList.reveal(sectionEntry)
                                background: Rectangle {
                                    color: sectionEntry.highlighted ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.10)
                                                                    : sectionEntry.hovered ? Theme.surfaceContainer : "transparent"
                                    FocusRing { control: sectionEntry; anchors.margins: 2 }
                                }
                                contentItem: RowLayout {
                                    spacing: 16
                                    Label {
                                        text: entry.modelData.icon
                                        font.family: Theme.iconFontFamily
                                        font.pixelSize: 22
                                        color: entry.index === controller.currentIndex ? Theme.primaryText : Theme.textOnSurfaceVariant
                                    }
                                    Label {
                                        Layout.fillWidth: true
                                        text: qsTrId(entry.modelData.labelKey)
                                        elide: Text.ElideRight
                                        color: entry.index === controller.currentIndex ? Theme.primaryText : Theme.textOnSurface
                                    }
                                }
                                Accessible.name: qsTrId(entry.modelData.labelKey)
                                Accessible.onPressAction: clicked()
                                onClicked: shell.openSection(entry.modelData.name)
                            }
                        }
                    }
                }
            }

            Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
            ItemDelegate {
                id: logoutEntry
                objectName: "drawerLogout"
                Layout.fillWidth: true
                focusPolicy: Qt.StrongFocus
                font.capitalization: Font.MixedCase
                background: Rectangle {
                    color: logoutEntry.hovered ? Theme.surfaceContainer : "transparent"
                    FocusRing { control: logoutEntry; anchors.margins: 2 }
                }
                Accessible.name: qsTrId("navLogout")
                Accessible.onPressAction: clicked()
                contentItem: RowLayout {
                    spacing: 16
                    Label { text: "logout"; font.family: Theme.iconFontFamily; font.pixelSize: 22; color: Theme.textOnSurfaceVariant }
                    Label { Layout.fillWidth: true; text: qsTrId("navLogout") }
                }
                onClicked: {
                    drawer.close()
                    logoutDialog.open()
                }
            }
        }
    }

    // qmllint enable unqualified

    Drawer {
        id: drawer
        objectName: "drawer"
        width: Math.min(320, shell.width * 0.8)
        // The whole window height, from the very top (the drawer sits over the title bar).
        height: shell.Window.height
        edge: Qt.LeftEdge
        interactive: !shell.wide
        Overlay.modal: Rectangle { color: Theme.scrim }
        // Opened from the keyboard, the focus lands on the current section's entry.
        onClosed: if (shell.screenWantsFocus) shell.focusScreen()
        onOpened: shell.focusCurrentEntryRequested(drawerButton.visualFocus ? Qt.TabFocusReason : Qt.OtherFocusReason)

        Loader {
            anchors.fill: parent
            active: !shell.wide
            sourceComponent: sectionPanel
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Pane {
            objectName: "sideBar"
            visible: shell.wide
            Layout.preferredWidth: 280
            Layout.fillHeight: true
            padding: 0
            background: Rectangle { color: Theme.surfaceContainerLow }
            Loader {
                anchors.fill: parent
                active: shell.wide
                sourceComponent: sectionPanel
            }
        }
        Rectangle {
            visible: shell.wide
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: Theme.outlineVariant
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // Advice only: requests still go out, since the system's report can be wrong.
            NoticeBox {
                objectName: "offlineBanner"
                Layout.fillWidth: true
                visible: shell.services.networkStatus.offline
                radius: 0
                tone: "warning"
                icon: "cloud_off"
                message: qsTrId("networkOfflineBanner")
            }

            // Two-factor set-up notice: at most half the body, scrolling inside that space.
            Rectangle {
                id: setupNotice
                objectName: "twoFactorSetupNotice"
                Layout.fillWidth: true
                // The on-screen keyboard's state (Qt.inputMethod is untyped for this Qt's qmllint).
                visible: controller.setupNoticeWanted && !Qt.inputMethod.visible // qmllint disable type
                Layout.preferredHeight: Math.min(noticeContent.implicitHeight + 24, shell.height / 2)
                color: Theme.secondaryContainer
                Accessible.role: Accessible.AlertMessage
                Accessible.name: qsTrId("twoFactorSetupNotice")

                Flickable {
                    anchors.fill: parent
                    anchors.margins: 12
                    contentHeight: noticeContent.implicitHeight
                    clip: true
                    RowLayout {
                        id: noticeContent
                        width: parent.width
                        spacing: 12
                        Label {
                            Layout.alignment: Qt.AlignTop
                            text: "shield"
                            font.family: Theme.iconFontFamily
                            font.pixelSize: 24
                            color: Theme.textOnSecondaryContainer
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Label {
                                Layout.fillWidth: true
                                text: qsTrId("twoFactorSetupNotice")
                                wrapMode: Text.Wrap
                                color: Theme.textOnSecondaryContainer
                            }
                            IconTextButton {
                                objectName: "twoFactorSetupOpenWeb"
                                flat: true
                                highlighted: true
                                iconName: "open_in_new"
                                text: qsTrId("twoFactorSetupOpenWeb")
                                onClicked: shell.services.openPanelPage("/ayarlar/iki-adimli-dogrulama")
                            }
                        }
                        IconToolButton {
                            objectName: "twoFactorSetupClose"
                            Layout.alignment: Qt.AlignTop
                            iconName: "close"
                            toolTip: qsTrId("commonClose")
                            onClicked: controller.dismissSetupNotice()
                        }
                    }
                }
            }

            // A section's screen is built only when the section is opened, so start-up does not grow
            // with the number of sections. A new section is built fresh; the same one keeps its screen.
            Loader {
                id: sectionLoader
                objectName: "sectionBody"
                Layout.fillWidth: true
                Layout.fillHeight: true
                readonly property string screen: controller.currentScreen.length > 0 ? controller.currentScreen
                                                                                     : "qrc:/Kalvento/App/SectionTitle.qml"
                function build() { setSource(screen, { services: shell.services }) }
                onScreenChanged: build()
                Component.onCompleted: build()
                onLoaded: {
                    if (item instanceof SectionTitle)
                        item.shell = controller
                    // A section's page is named after its section for assistive technology.
                    const page = item as Page
                    if (page && page.title.length === 0)
                        page.title = Qt.binding(() => shell.title)
                    // Screens that greet the user or open other sections (the dashboard) say so.
                    if ("user" in item)
                        item["user"] = shell.user
                    if ("sectionRequested" in item)
                        item["sectionRequested"].connect(name => shell.openSection(name))
                    // A profile rename reaches the drawer's name without signing in again.
                    if ("userUpdated" in item)
                        item["userUpdated"].connect(changes => shell.user = Object.assign({}, shell.user, changes))
                    shell.focusScreen()
                }
            }
        }
    }

    // Keyboard: every section a shortcut away, the current one reloaded, the shortcuts shown.
    Shortcut {
        sequence: "Ctrl+K"
        onActivated: switcher.open()
    }
    Shortcut {
        sequence: "F5"
        onActivated: shell.reloadSection()
    }
    Shortcut {
        sequence: "Ctrl+F"
        // A screen with a search field offers focusSearch().
        onActivated: {
            const screen = sectionLoader.item
            if (screen && typeof screen["focusSearch"] === "function")
                screen["focusSearch"]()
        }
    }
    Shortcut {
        sequence: "F1"
        onActivated: shortcutsDialog.open()
    }
    Shortcut {
        sequence: "Ctrl+J"
        onActivated: activityButton.panel.toggle()
    }

    // Loads the current section's data again. A screen with filters, a search or tabs keeps them;
    // any other is built again.
    function reloadSection() {
        if (!controller.reloadData(sectionLoader.item))
            sectionLoader.build()
    }

    // When the network comes back the current screen loads again by itself, but not under an open
    // dialog, whose typed text would go with it: then once the last dialog has closed.
    property bool reloadWhenDialogsClose: false
    function dialogOpen(): bool {
        // An open dialog, menu or drawer holds the keyboard (a tool tip does not).
        const overlay = Overlay.overlay
        for (let item = Window.activeFocusItem; item; item = item.parent) {
            if (item === overlay)
                return true
        }
        return false
    }
    // Whether the screen holds text the user typed, which a rebuilt screen would lose.
    function holdsTypedText(item: Item): bool {
        if (!item || !item.visible)
            return false
        if ((item instanceof TextInput || item instanceof TextEdit) && !item.readOnly && item.text.length > 0)
            return true
        for (let i = 0; i < item.children.length; ++i) {
            if (holdsTypedText(item.children[i]))
                return true
        }
        return false
    }
    function reloadAfterReconnect() {
        // A half-typed form stays as it is; F5 loads it again when the user wants.
        if (holdsTypedText(sectionLoader.item))
            return
        reloadWhenDialogsClose = dialogOpen()
        if (!reloadWhenDialogsClose)
            reloadSection()
    }
    Connections {
        target: shell.services.networkStatus
        function onBackOnline() { shell.reloadAfterReconnect() }
    }
    Timer {
        interval: 300
        repeat: true
        running: shell.reloadWhenDialogsClose
        onTriggered: {
            if (!shell.dialogOpen()) {
                shell.reloadWhenDialogsClose = false
                shell.reloadSection()
            }
        }
    }

    AppDialog {
        id: switcher
        objectName: "sectionSwitcher"
        title: qsTrId("sectionSwitcherTitle")
        implicitWidth: 420
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        // The whole name first, then a name or word that begins with what was typed, so that
        // "Settings" opens Settings rather than Channel Settings.
        readonly property var matches: {
            const labels = controller.sections.map(section => qsTrId(section.labelKey))
            return controller.rankSections(switcherFilter.text, labels).map(index => controller.sections[index])
        }
        // The section opens once the switcher has gone, so that its screen keeps the keyboard.
        property string chosenSection: ""
        function openMatch(index: int) {
            if (index < 0 || index >= matches.length)
                return
            chosenSection = matches[index].name
            returnFocusOnClose = false
            close()
        }
        onAboutToShow: {
            chosenSection = ""
            switcherFilter.text = ""
            switcherList.currentIndex = 0
        }
        onClosed: {
            if (chosenSection.length > 0)
                shell.openSection(chosenSection)
            chosenSection = ""
        }

        contentItem: ColumnLayout {
            spacing: 8
            OutlinedTextField {
                id: switcherFilter
                objectName: "sectionSwitcherFilter"
                Layout.fillWidth: true
                label: qsTrId("sectionSwitcherPlaceholder")
                onTextChanged: switcherList.currentIndex = 0
                Keys.onDownPressed: switcherList.currentIndex = Math.min(switcherList.currentIndex + 1,
                                                                         switcher.matches.length - 1)
                Keys.onUpPressed: switcherList.currentIndex = Math.max(switcherList.currentIndex - 1, 0)
                onAccepted: switcher.openMatch(switcherList.currentIndex)
            }
            ListView {
                id: switcherList
                objectName: "sectionSwitcherList"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 360)
                clip: true
                model: switcher.matches
                // qmllint disable unqualified
                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    objectName: "switch_" + modelData.name
                    width: switcherList.width
                    highlighted: ListView.isCurrentItem
                    font.capitalization: Font.MixedCase
                    text: qsTrId(modelData.labelKey)
                    onClicked: switcher.openMatch(index)
                }
                // qmllint enable unqualified
            }
        }
    }

    AppDialog {
        id: shortcutsDialog
        objectName: "shortcutsDialog"
        title: qsTrId("shortcutsTitle")
        implicitWidth: 520
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        standardButtons: Dialog.Close
        contentItem: GridLayout {
            columns: 2
            columnSpacing: 24
            rowSpacing: 8
            Repeater {
                model: [["Ctrl+K", "shortcutSwitchSection"], ["Ctrl+Enter", "shortcutSend"],
                        ["Ctrl+F", "shortcutSearch"], ["Ctrl+J", "shortcutActivities"], ["F5", "shortcutReload"], ["Esc", "shortcutClose"],
                        ["Alt+←", "shortcutBack"], ["Tab / Shift+Tab", "shortcutNextField"], ["F1", "shortcutHelp"]]
                delegate: RowLayout {
                    id: shortcutRow
                    required property var modelData
                    Layout.columnSpan: 2
                    spacing: 24
                    Label {
                        Layout.preferredWidth: 140
                        text: shortcutRow.modelData[0]
                        font.bold: true
                        color: Theme.textOnSurface
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTrId(shortcutRow.modelData[1])
                        wrapMode: Text.Wrap
                        color: Theme.textOnSurfaceVariant
                    }
                }
            }
        }
    }

    ConfirmDialog {
        id: logoutDialog
        objectName: "logoutDialog"
        title: qsTrId("logoutConfirmTitle")
        // Campaigns and payments go on at the service; only their following ends here.
        body: shell.activities.runningCount > 0
              ? qsTrId("logoutConfirmBody") + "\n\n" + qsTrId("activitiesStillRunning", shell.activities.runningCount)
              : qsTrId("logoutConfirmBody")
        confirmText: qsTrId("navLogout")
        destructive: false
        onAccepted: controller.logOut()
    }
}
