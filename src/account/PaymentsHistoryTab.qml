import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// The past payment orders, newest as the service lists them, with a reload action.
Item {
    id: tab
    required property PaymentsController controller

    BusyIndicator {
        anchors.centerIn: parent
        visible: tab.controller.historyLoading && tab.controller.history.length === 0
        running: visible
    }

    // Empty now, perhaps not in a minute (a payment finished in the browser): reload stays offered.
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12
        visible: !tab.controller.historyLoading && tab.controller.history.length === 0
        Label {
            objectName: "paymentsHistoryEmpty"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("paymentsHistoryEmpty")
            color: Theme.textOnSurfaceVariant
        }
        IconTextButton {
            objectName: "paymentsHistoryEmptyReload"
            Layout.alignment: Qt.AlignHCenter
            iconName: "refresh"
            text: qsTrId("commonReload")
            onClicked: tab.controller.refreshHistory()
        }
    }

    ListView {
        id: list
        objectName: "paymentsHistoryList"
        anchors.fill: parent
        anchors.margins: 16
        visible: tab.controller.history.length > 0
        clip: true
        spacing: 8
        model: tab.controller.history
        // Header and delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
        // qmllint disable unqualified
        header: RowLayout {
            width: list.width
            Item { Layout.fillWidth: true }
            IconToolButton {
                objectName: "paymentsHistoryReload"
                iconName: "refresh"
                toolTip: qsTrId("commonReload")
                enabled: !tab.controller.historyLoading
                onClicked: tab.controller.refreshHistory()
            }
        }
        delegate: Rectangle {
            id: row
            required property var modelData
            width: list.width
            implicitHeight: rowContent.implicitHeight + 24
            radius: 12
            color: Theme.surfaceContainerLow
            Accessible.role: Accessible.ListItem
            Accessible.name: title.text + ", " + badge.shownText + ", " + detail.text

            RowLayout {
                id: rowContent
                anchors.fill: parent
                anchors.margins: 12
                spacing: 16
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        id: title
                        objectName: "paymentsHistoryTitle"
                        text: Texts.fill("paymentsHistoryItem", [row.modelData.packageName, row.modelData.amount])
                        font.weight: Font.DemiBold
                        color: Theme.textOnSurface
                    }
                    Label {
                        id: detail
                        objectName: "paymentsHistoryDetail"
                        Layout.fillWidth: true
                        text: row.modelData.orderRef + "\n" + row.modelData.providerLabel + " — " + row.modelData.createdAt
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        font.pixelSize: 12
                        color: Theme.textOnSurfaceVariant
                    }
                }
                StatusBadge {
                    id: badge
                    objectName: "paymentsHistoryStatus"
                    labelKey: row.modelData.statusKey
                    text: row.modelData.statusText
                    tone: row.modelData.statusTone
                }
            }
        }
        // qmllint enable unqualified
    }
}
