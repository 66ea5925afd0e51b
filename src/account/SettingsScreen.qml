import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// The user's settings: profile, password, privacy consent and the low-balance alert.
Page {
    id: page
    objectName: "settingsScreen"

    required property AppServices services
    // The signed-in user's details changed (a profile rename); the shell takes them in.
    signal userUpdated(var changes)

    background: Rectangle { color: Theme.surface }

    SettingsController {
        id: controller
        objectName: "settingsController"
        services: page.services
        onUserRenamed: name => page.userUpdated({ name: name })
    }

    PagePlaceholder {
        objectName: "settingsState"
        anchors.centerIn: parent
        // The tabs show only once the settings are in: the profile would otherwise save defaults.
        visible: !controller.profile.recordLoaded
        busy: !controller.hasError
        icon: "error_outline"
        iconColor: Theme.error
        title: busy ? qsTrId("commonLoading") : qsTrId("commonError")
        text: Texts.show(controller.error)
        actionText: qsTrId("commonRetry")
        onAction: controller.load()
    }

    header: SectionTabBar {
        objectName: "settingsTabs"
        visible: controller.profile.recordLoaded
        labelKeys: ["settingsTabProfile", "settingsTabPassword", "settingsTabKvkk", "settingsTabBalanceAlert"]
        currentIndex: controller.currentTab
        onCurrentIndexChanged: controller.currentTab = currentIndex
    }

    StackLayout {
        anchors.fill: parent
        visible: controller.profile.recordLoaded
        currentIndex: controller.currentTab

        SettingsProfileTab { controller: controller }
        SettingsPasswordTab { form: controller.password }
        SettingsKvkkTab { controller: controller }
        SettingsAlertTab { controller: controller }
    }
}
