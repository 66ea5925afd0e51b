import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Messaging

// Bulk campaigns: a new campaign from typed numbers, contacts or a file; the campaigns with their
// status chips; and one campaign's progress, followed every 3 seconds while it is active.
Page {
    id: page
    objectName: "bulkSmsScreen"

    required property AppServices services

    background: Rectangle { color: Theme.surface }

    BulkSmsController {
        id: controller
        services: page.services
    }

    header: SectionTabBar {
        id: tabs
        objectName: "bulkTabs"
        labelKeys: ["bulkTabNew", "bulkTabList", "bulkTabDetail"]
        currentIndex: controller.currentTab
        onCurrentIndexChanged: controller.currentTab = currentIndex
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: controller.currentTab

        BulkNewCampaignTab {
            services: page.services
            onCreated: id => controller.campaignCreated(id)
        }
        BulkCampaignListTab {
            controller: controller
        }
        BulkCampaignDetailTab {
            controller: controller
        }
    }
}
