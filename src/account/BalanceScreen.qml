import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.App
import Kalvento.Ui
import Kalvento.Account

// The account's credit in four figures and the ledger of credit movements, filtered and paged.
Page {
    id: page
    objectName: "balanceScreen"

    background: Rectangle { color: Theme.surface }

    BalanceController {
        id: controller
        services: AppServices
    }

    component FilterChip: AbstractButton {
        id: chip
        checkable: true
        font.capitalization: Font.MixedCase
        font.pixelSize: 14
        leftPadding: checked ? 8 : 16
        rightPadding: 16
        implicitHeight: 32
        implicitWidth: chipRow.implicitWidth + leftPadding + rightPadding
        background: Rectangle {
            radius: 8
            color: chip.checked ? Theme.secondaryContainer
                                : chip.hovered ? Theme.surfaceContainer : "transparent"
            border.width: chip.checked ? 0 : 1
            border.color: Theme.outline
        }
        contentItem: Row {
            id: chipRow
            spacing: 6
            Label {
                visible: chip.checked
                anchors.verticalCenter: parent.verticalCenter
                text: "check"
                font.family: Theme.iconFontFamily
                font.pixelSize: 18
                color: Theme.textOnSecondaryContainer
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.text
                font: chip.font
                color: chip.checked ? Theme.textOnSecondaryContainer : Theme.textOnSurfaceVariant
            }
        }
    }

    ColumnLayout {
        objectName: "balanceLoading"
        anchors.centerIn: parent
        visible: controller.loading
        spacing: 12
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: parent.visible
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("commonLoading")
            color: Theme.textOnSurfaceVariant
        }
    }

    ColumnLayout {
        objectName: "balanceError"
        anchors.centerIn: parent
        width: Math.min(420, page.width - 48)
        visible: !controller.loading && controller.hasError
        spacing: 12
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "error_outline"
            font.family: Theme.iconFontFamily
            font.pixelSize: 48
            color: Theme.error
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("commonError")
            font.pixelSize: 18
            color: Theme.textOnSurface
        }
        Label {
            objectName: "balanceErrorText"
            Layout.fillWidth: true
            text: controller.error.text || qsTrId(controller.error.key || "commonError")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: Theme.textOnSurfaceVariant
        }
        IconTextButton {
            objectName: "balanceRetry"
            Layout.alignment: Qt.AlignHCenter
            highlighted: true
            iconName: "refresh"
            text: qsTrId("commonRetry")
            onClicked: controller.loadAll()
        }
    }

    ListView {
        id: list
        objectName: "balanceList"
        anchors.fill: parent
        visible: !controller.loading && !controller.hasError
        model: controller.history
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        readonly property real contentSideMargin: 24
        readonly property real rowWidth: width - 2 * contentSideMargin

        // Pulling the list down past its top reloads it.
        readonly property bool pulledFar: contentY < originY - 80
        onDragEnded: if (pulledFar) controller.loadAll()

        ScrollIndicator.vertical: ScrollIndicator {}

        header: ColumnLayout {
            width: list.rowWidth
            x: list.contentSideMargin
            spacing: 16

            Item { Layout.preferredHeight: 8 }

            GridLayout {
                id: cards
                objectName: "balanceCards"
                Layout.fillWidth: true
                readonly property int columnCount: list.width > 900 ? 4 : list.width > 500 ? 2 : 1
                readonly property real ratio: columnCount === 1 ? 3.2 : 1.7
                readonly property real cardWidth: (list.rowWidth - (columnCount - 1) * columnSpacing) / columnCount
                columns: columnCount
                columnSpacing: 12
                rowSpacing: 12

                StatCard {
                    objectName: "balanceCardCurrent"
                    Layout.preferredWidth: cards.cardWidth
                    Layout.preferredHeight: Math.max(cards.cardWidth / cards.ratio, implicitHeight)
                    title: qsTrId("balanceCardCurrentTitle")
                    value: controller.currentBalance
                    unit: qsTrId("cardBalanceUnit")
                    icon: "account_balance_wallet"
                    accentColor: Theme.secondary
                }
                StatCard {
                    objectName: "balanceCardReserved"
                    Layout.preferredWidth: cards.cardWidth
                    Layout.preferredHeight: Math.max(cards.cardWidth / cards.ratio, implicitHeight)
                    title: qsTrId("balanceCardReservedTitle")
                    value: controller.reserved
                    unit: qsTrId("cardBalanceUnit")
                    icon: "pending_actions"
                    accentColor: "#EF6C00"
                    hint: qsTrId("balanceCardReservedHint")
                }
                StatCard {
                    objectName: "balanceCardAvailable"
                    Layout.preferredWidth: cards.cardWidth
                    Layout.preferredHeight: Math.max(cards.cardWidth / cards.ratio, implicitHeight)
                    title: qsTrId("balanceCardAvailableTitle")
                    value: controller.available
                    unit: qsTrId("cardBalanceUnit")
                    icon: "check_circle"
                    accentColor: Theme.success
                    hint: qsTrId("balanceCardAvailableHint")
                }
                StatCard {
                    objectName: "balanceCardLifetime"
                    Layout.preferredWidth: cards.cardWidth
                    Layout.preferredHeight: Math.max(cards.cardWidth / cards.ratio, implicitHeight)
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
            }

            Flickable {
                objectName: "balanceFilters"
                Layout.fillWidth: true
                implicitHeight: filterRow.implicitHeight
                contentWidth: filterRow.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Row {
                    id: filterRow
                    spacing: 8
                    ButtonGroup { id: filterGroup }
                    Repeater {
                        model: controller.reasonFilters
                        delegate: FilterChip {
                            required property var modelData
                            objectName: "balanceFilter_" + modelData.key
                            ButtonGroup.group: filterGroup
                            text: qsTrId(modelData.labelKey)
                            checked: controller.reasonFilter === modelData.key
                            onClicked: controller.selectReason(modelData.key)
                        }
                    }
                }
            }

            Label {
                objectName: "balanceHistoryEmpty"
                visible: list.count === 0
                Layout.fillWidth: true
                Layout.topMargin: 24
                Layout.bottomMargin: 24
                text: qsTrId("balanceHistoryEmpty")
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnSurfaceVariant
            }

            Item { Layout.preferredHeight: 0 }
        }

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
            x: list.contentSideMargin
            width: list.rowWidth
            implicitHeight: rowContent.implicitHeight + 24
            color: Theme.surfaceContainerLow
            border.color: Theme.outlineVariant
            border.width: 0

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
                    Rectangle {
                        id: badge
                        objectName: "balanceReasonBadge"
                        readonly property color tone: row.reasonTone === "success" ? Theme.success : row.reasonTone === "error" ? Theme.error : Theme.outline
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(parent.width, badgeLabel.implicitWidth + 16)
                        implicitHeight: badgeLabel.implicitHeight + 6
                        radius: 6
                        color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)
                        Label {
                            id: badgeLabel
                            objectName: "balanceReasonLabel"
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, badge.parent.width - 16)
                            text: row.reasonKey.length > 0 ? qsTrId(row.reasonKey) : row.reasonText
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: badge.tone
                            elide: Text.ElideRight
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "balanceRowDelta"
                        text: row.delta + " " + qsTrId("cardBalanceUnit")
                        font.weight: Font.DemiBold
                        color: row.credit ? Theme.success : Theme.error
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

        footer: Item {
            width: list.width
            implicitHeight: controller.history.hasMore ? 72 : 24
            BusyIndicator {
                anchors.centerIn: parent
                visible: controller.history.hasMore && controller.history.loadingMore
                running: visible
            }
            IconTextButton {
                objectName: "balanceLoadMore"
                anchors.centerIn: parent
                visible: controller.history.hasMore && !controller.history.loadingMore
                iconName: "expand_more"
                text: qsTrId("balanceHistoryLoadMore")
                implicitHeight: 40
                leftPadding: 20
                rightPadding: 24
                background: Rectangle {
                    radius: height / 2
                    color: parent.hovered ? Theme.surfaceContainer : "transparent"
                    border.color: Theme.outline
                }
                onClicked: controller.loadMoreHistory()
            }
        }
    }
}
