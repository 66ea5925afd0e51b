import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// The account's credit in four figures and the ledger of credit movements, filtered and paged.
Page {
    id: page
    objectName: "balanceScreen"

    required property AppServices services

    background: Rectangle { color: Theme.surface }

    BalanceController {
        id: controller
        services: page.services
    }

    // Until both the figures and the first ledger page are there, or either failed, the whole page
    // is a spinner or the error with Retry.
    PagePlaceholder {
        objectName: "balanceState"
        anchors.centerIn: parent
        visible: controller.loading || controller.hasError
        busy: controller.loading
        icon: "error_outline"
        iconColor: Theme.error
        title: qsTrId("commonError")
        text: Texts.show(controller.error)
        actionText: qsTrId("commonRetry")
        onAction: controller.loadAll()
    }

    PagedListView {
        id: list
        objectName: "balanceList"
        anchors.fill: parent
        visible: !controller.loading && !controller.hasError
        paged: controller.history
        sideMargin: 24
        emptyText: qsTrId("balanceHistoryEmpty")
        emptyIcon: "receipt_long"
        loadMoreText: qsTrId("balanceHistoryLoadMore")
        // A failed further page keeps Load more and is told in a snack bar.
        showsMoreError: false
        pullReloadsList: false
        onPulledDown: controller.loadAll()

        // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
        // qmllint disable unqualified
        header: ColumnLayout {
            width: list.rowWidth
            x: list.sideMargin
            spacing: 16

            Item { Layout.preferredHeight: 8 }

            GridLayout {
                id: cards
                objectName: "balanceCards"
                Layout.fillWidth: true
                // Columns follow the width of the grid itself; cards are as tall as their content.
                readonly property int columnCount: list.rowWidth > 900 ? 4 : list.rowWidth > 500 ? 2 : 1
                readonly property real cardWidth: (list.rowWidth - (columnCount - 1) * columnSpacing) / columnCount
                columns: columnCount
                columnSpacing: 12
                rowSpacing: 12

                StatCard {
                    objectName: "balanceCardCurrent"
                    Layout.preferredWidth: cards.cardWidth
                    Layout.fillHeight: true
                    title: qsTrId("balanceCardCurrentTitle")
                    value: controller.currentBalance
                    unit: qsTrId("cardBalanceUnit")
                    icon: "account_balance_wallet"
                    accentColor: Theme.secondaryText
                }
                StatCard {
                    objectName: "balanceCardReserved"
                    Layout.preferredWidth: cards.cardWidth
                    Layout.fillHeight: true
                    title: qsTrId("balanceCardReservedTitle")
                    value: controller.reserved
                    unit: qsTrId("cardBalanceUnit")
                    icon: "pending_actions"
                    accentColor: Theme.toneColor("warning")
                    hint: qsTrId("balanceCardReservedHint")
                }
                StatCard {
                    objectName: "balanceCardAvailable"
                    Layout.preferredWidth: cards.cardWidth
                    Layout.fillHeight: true
                    title: qsTrId("balanceCardAvailableTitle")
                    value: controller.available
                    unit: qsTrId("cardBalanceUnit")
                    icon: "check_circle"
                    accentColor: Theme.toneColor("success")
                    hint: qsTrId("balanceCardAvailableHint")
                }
                StatCard {
                    objectName: "balanceCardLifetime"
                    Layout.preferredWidth: cards.cardWidth
                    Layout.fillHeight: true
                    title: qsTrId("balanceCardLifetimeTitle")
                    value: controller.lifetimeTopup
                    unit: qsTrId("cardBalanceUnit")
                    icon: "history"
                    hint: qsTrId("balanceCardLifetimeHint")
                }
            }

            Label {
                Layout.topMargin: 8
                text: qsTrId("balanceHistoryTitle")
                font.pixelSize: 18
                font.bold: true
                color: Theme.textOnSurface
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            FilterChipRow {
                objectName: "balanceFilter"
                Layout.fillWidth: true
                model: controller.reasonFilters
                current: controller.reasonFilter
                onChosen: key => controller.selectReason(key)
            }

            Item { Layout.preferredHeight: 0 }
        }
        // qmllint enable unqualified

        // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
        // qmllint disable unqualified
        delegate: Rectangle {
            id: row
            required property int index
            required property string reasonKey
            required property string reasonText
            required property string reasonTone
            required property string delta
            required property bool credit
            required property string balanceAfter
            required property string time
            required property string description

            x: list.sideMargin
            width: list.rowWidth
            implicitHeight: rowContent.implicitHeight + 24
            color: Theme.surfaceContainerLow

            Accessible.role: Accessible.ListItem
            Accessible.name: badge.shownText + ", " + (description.length > 0 ? description + ", " : "")
                             + delta + " " + qsTrId("cardBalanceUnit") + ", "
                             + qsTrId("balanceRowBalanceAfter") + ": " + balanceAfter + ", " + time

            Rectangle { width: 1; height: parent.height; color: Theme.outlineVariant }
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.outlineVariant }
            Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
            Rectangle {
                visible: row.index === list.count - 1
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.outlineVariant
            }

            RowLayout {
                id: rowContent
                anchors.fill: parent
                anchors.margins: 12
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 16

                // A column of its own, so that the changes line up under each other.
                Item {
                    Layout.preferredWidth: 120
                    implicitHeight: badge.implicitHeight
                    StatusBadge {
                        id: badge
                        objectName: "balanceReasonBadge"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(parent.width, implicitWidth)
                        labelKey: row.reasonKey
                        text: row.reasonText
                        tone: row.reasonTone
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        Label {
                            objectName: "balanceRowDelta"
                            text: row.delta + " " + qsTrId("cardBalanceUnit")
                            font.weight: Font.DemiBold
                            color: row.credit ? Theme.success : Theme.error
                        }
                        Label {
                            objectName: "balanceRowDescription"
                            Layout.fillWidth: true
                            visible: row.description.length > 0
                            text: row.description
                            elide: Text.ElideRight
                            color: Theme.textOnSurface
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("balanceRowBalanceAfter") + ": " + row.balanceAfter
                        font.pixelSize: 12
                        color: Theme.textOnSurfaceVariant
                        elide: Text.ElideRight
                    }
                }

                Label {
                    objectName: "balanceRowTime"
                    text: row.time
                    font.pixelSize: 12
                    color: Theme.textOnSurfaceVariant
                }
            }
        }
        // qmllint enable unqualified
    }
}
