import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Messaging

// The campaigns, newest first, filtered by status and paged by "Load more"; a card opens its detail.
PagedListView {
    id: list
    objectName: "bulkListTab"

    required property BulkSmsController controller

    paged: controller.campaigns
    sideMargin: 24
    emptyText: qsTrId("bulkListEmpty") + "\n" + qsTrId("bulkListEmptyHint")
    emptyIcon: "groups"
    loadMoreText: qsTrId("bulkListLoadMore")

    // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
    // qmllint disable unqualified
    header: Item {
        width: list.rowWidth
        x: list.sideMargin
        implicitHeight: chips.implicitHeight + 24
        FilterChipRow {
            id: chips
            objectName: "bulkFilter"
            y: 12
            width: parent.width
            model: list.controller.filters
            current: list.controller.filter
            onChosen: key => list.controller.selectFilter(key)
        }
    }

    delegate: Rectangle {
        id: card
        required property int index
        required property var campaignId
        required property string name
        required property string statusKey
        required property string statusText
        required property string statusTone
        required property var total
        required property var sent
        required property int percent
        required property string scheduledAt
        required property string createdAt

        objectName: "bulkCampaignCard"
        x: list.sideMargin
        width: list.rowWidth
        implicitHeight: cardContent.implicitHeight + 24
        radius: 12
        color: cardArea.containsMouse ? Theme.surfaceContainer : Theme.surfaceContainerLow
        border.color: cardArea.activeFocus ? Theme.focusRing : Theme.outlineVariant
        border.width: cardArea.activeFocus ? 2 : 1
        Accessible.role: Accessible.Button
        Accessible.name: name + ", " + badge.shownText
        Accessible.onPressAction: list.controller.openDetail(campaignId)

        MouseArea {
            id: cardArea
            anchors.fill: parent
            hoverEnabled: true
            activeFocusOnTab: true
            cursorShape: Qt.PointingHandCursor
            onClicked: list.controller.openDetail(card.campaignId)
            Keys.onReturnPressed: list.controller.openDetail(card.campaignId)
            Keys.onSpacePressed: list.controller.openDetail(card.campaignId)
        }

        ColumnLayout {
            id: cardContent
            anchors.fill: parent
            anchors.margins: 12
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: card.name
                    font.weight: Font.DemiBold
                    font.pixelSize: 15
                    elide: Text.ElideRight
                    color: Theme.textOnSurface
                }
                StatusBadge {
                    id: badge
                    objectName: "bulkCampaignStatus"
                    labelKey: card.statusKey
                    text: card.statusText
                    tone: card.statusTone
                }
            }
            Label {
                text: qsTrId("bulkRowRecipients").arg(card.total)
                color: Theme.textOnSurfaceVariant
            }
            Label {
                objectName: "bulkCampaignProgress"
                text: Texts.fill("bulkRowProgress", [card.sent, card.percent])
                color: Theme.textOnSurfaceVariant
            }
            Label {
                visible: card.scheduledAt.length > 0
                text: qsTrId("bulkRowScheduledAt").arg(card.scheduledAt)
                color: Theme.textOnSurfaceVariant
            }
            Label {
                text: qsTrId("bulkRowCreatedAt").arg(card.createdAt)
                font.pixelSize: 12
                color: Theme.textOnSurfaceVariant
            }
        }
    }
    // qmllint enable unqualified
}
