import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.App

// The signed-in main window: title bar, drawer of sections, and the current section's screen.
Page {
    id: shell
    objectName: "appShell"
    required property AppServices services
    property var user: ({})

    ShellController {
        id: controller
        services: shell.services
        user: shell.user
    }

    function openSection(name) {
        controller.open(name)
        drawer.close()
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

    header: ToolBar {
        Material.background: Theme.primary
        Material.foreground: Theme.textOnPrimary
        RowLayout {
            anchors.fill: parent
            IconToolButton {
                objectName: "drawerButton"
                iconName: "menu"
                toolTip: qsTrId("commonMenu")
                onClicked: drawer.open()
            }
            Label {
                objectName: "shellTitle"
                Layout.fillWidth: true
                text: qsTrId(controller.currentLabelKey)
                font.pixelSize: 20
                elide: Text.ElideRight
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
    }

    Drawer {
        id: drawer
        objectName: "drawer"
        width: Math.min(320, shell.width * 0.8)
        // The whole window height, from the very top (the drawer sits over the title bar).
        height: shell.Window.height
        edge: Qt.LeftEdge

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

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

            ListView {
                id: sectionList
                objectName: "sectionList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: controller.sections
                // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
                // qmllint disable unqualified
                delegate: Column {
                    id: entry
                    required property var modelData
                    required property int index
                    width: sectionList.width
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
                        font.capitalization: Font.MixedCase
                        background: Rectangle {
                            color: sectionEntry.highlighted ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.10)
                                                            : sectionEntry.hovered ? Theme.surfaceContainer : "transparent"
                        }
                        contentItem: RowLayout {
                            spacing: 16
                            Label {
                                text: entry.modelData.icon
                                font.family: Theme.iconFontFamily
                                font.pixelSize: 22
                                color: entry.index === controller.currentIndex ? Theme.primary : Theme.textOnSurfaceVariant
                            }
                            Label {
                                Layout.fillWidth: true
                                text: qsTrId(entry.modelData.labelKey)
                                elide: Text.ElideRight
                                color: entry.index === controller.currentIndex ? Theme.primary : Theme.textOnSurface
                            }
                        }
                        onClicked: shell.openSection(entry.modelData.name)
                    }
                }
                // qmllint enable unqualified
                ScrollIndicator.vertical: ScrollIndicator {}
            }

            Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
            ItemDelegate {
                objectName: "drawerLogout"
                Layout.fillWidth: true
                font.capitalization: Font.MixedCase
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

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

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
            onLoaded: if (item instanceof SectionTitle) item.shell = controller
        }
    }

    ConfirmDialog {
        id: logoutDialog
        objectName: "logoutDialog"
        title: qsTrId("logoutConfirmTitle")
        body: qsTrId("logoutConfirmBody")
        confirmText: qsTrId("navLogout")
        destructive: false
        onAccepted: controller.logOut()
    }
}
