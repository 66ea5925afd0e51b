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

    background: Rectangle { color: Theme.surface }

    SettingsController {
        id: controller
        objectName: "settingsController"
        services: page.services
    }

    PagePlaceholder {
        objectName: "settingsState"
        anchors.centerIn: parent
        visible: controller.loading || controller.hasError
        busy: controller.loading
        icon: "error_outline"
        iconColor: Theme.error
        title: controller.loading ? qsTrId("commonLoading") : qsTrId("commonError")
        text: Texts.show(controller.error)
        actionText: qsTrId("commonRetry")
        onAction: controller.load()
    }

    header: SectionTabBar {
        objectName: "settingsTabs"
        visible: !controller.loading && !controller.hasError
        labelKeys: ["settingsTabProfile", "settingsTabPassword", "settingsTabKvkk", "settingsTabBalanceAlert"]
        currentIndex: controller.currentTab
        onCurrentIndexChanged: controller.currentTab = currentIndex
    }

    StackLayout {
        anchors.fill: parent
        visible: !controller.loading && !controller.hasError
        currentIndex: controller.currentTab

        SettingsProfileTab { controller: controller }
        SettingsPasswordTab { form: controller.password }
        SettingsKvkkTab { controller: controller }
        SettingsAlertTab { controller: controller }
    }
}
