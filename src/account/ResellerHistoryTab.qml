import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// The transfers page by page, newest first; a transfer that is not itself a reversal can be reversed.
Item {
    id: tab
    required property ResellersController controller

    ConfirmDialog {
        id: confirmReverse
        objectName: "resellerConfirmReverse"
        property double transferId: -1
        title: qsTrId("resellerConfirmReverseTitle")
        body: qsTrId("resellerConfirmReverseBody")
        confirmText: qsTrId("resellerActionReverse")
        destructive: false
        onAccepted: tab.controller.reverse(transferId)
    }

    PagedListView {
        id: list
        objectName: "resellerHistoryList"
        anchors.fill: parent
        paged: tab.controller.transfers
        sideMargin: 24
        emptyText: qsTrId("resellerHistoryEmpty")
        emptyIcon: "swap_horiz"
        pullReloadsList: false
        onPulledDown: tab.controller.pager.goTo(tab.controller.pager.page)

        // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
        // qmllint disable unqualified
        header: RowLayout {
            objectName: "resellerPagination"
            x: list.sideMargin
            width: list.rowWidth
            visible: tab.controller.pager.lastPage > 1
            height: visible ? implicitHeight + 16 : 0
            Item { Layout.fillWidth: true }
            IconToolButton {
                objectName: "resellerPagePrevious"
                iconName: "chevron_left"
                toolTip: qsTrId("commonBack")
                enabled: tab.controller.pager.hasPrevious && !tab.controller.transfers.loading
                onClicked: tab.controller.pager.previous()
            }
            Label {
                objectName: "resellerPageInfo"
                text: Texts.fill("resellerHistoryPageInfo", [tab.controller.pager.page, tab.controller.pager.lastPage])
                color: Theme.textOnSurface
            }
            IconToolButton {
                objectName: "resellerPageNext"
                iconName: "chevron_right"
                toolTip: Texts.fill("resellerHistoryPageInfo", [tab.controller.pager.page + 1, tab.controller.pager.lastPage])
                enabled: tab.controller.pager.hasNext && !tab.controller.transfers.loading
                onClicked: tab.controller.pager.next()
            }
            Item { Layout.fillWidth: true }
        }

        delegate: Rectangle {
            id: row
            required property double id
            required property bool reverse
            required property bool reversed
            required property string amount
            required property string childName
            required property string note
            required property string userName
            required property string time
            objectName: "resellerTransferRow"
            x: list.sideMargin
            width: list.rowWidth
            implicitHeight: rowContent.implicitHeight + 24
            color: Theme.surfaceContainerLow
            border.color: Theme.outlineVariant
            Accessible.role: Accessible.ListItem
            Accessible.name: title.text + (reversedBadge.visible ? ", " + reversedBadge.shownText : "") + ", "
                             + meta.text

            RowLayout {
                id: rowContent
                anchors.fill: parent
                anchors.margins: 12
                spacing: 12
                Rectangle {
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: 18
                    color: row.reverse ? Theme.errorContainer : Theme.successContainer
                    Label {
                        anchors.centerIn: parent
                        text: row.reverse ? "undo" : "arrow_forward"
                        font.family: Theme.iconFontFamily
                        font.pixelSize: 20
                        color: row.reverse ? Theme.textOnErrorContainer : Theme.textOnSuccessContainer
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        id: title
                        objectName: "resellerTransferTitle"
                        Layout.fillWidth: true
                        text: (row.reverse ? "\u2212" : "+") + row.amount + "  ·  " + row.childName
                        font.weight: Font.DemiBold
                        color: row.reverse ? Theme.error : Theme.success
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: row.note.length > 0
                        text: row.note
                        wrapMode: Text.Wrap
                        color: Theme.textOnSurface
                    }
                    Label {
                        id: meta
                        text: row.userName + " · " + row.time
                        font.pixelSize: 12
                        color: Theme.textOnSurfaceVariant
                    }
                }
                // Where Reverse would be: this transfer was taken back already.
                StatusBadge {
                    id: reversedBadge
                    objectName: "resellerTransferReversed"
                    visible: row.reversed && !row.reverse
                    labelKey: "resellerTransferReversed"
                    tone: "neutral"
                }
                IconToolButton {
                    objectName: "resellerReverse"
                    visible: !row.reverse && !row.reversed && tab.controller.services.roles.mayAdminister
                    iconName: "undo"
                    toolTip: qsTrId("resellerActionReverse")
                    enabled: !tab.controller.reversing
                    onClicked: {
                        confirmReverse.transferId = row.id
                        confirmReverse.open()
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}
