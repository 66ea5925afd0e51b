import QtQuick
import QtQuick.Controls
import Kalvento.Core
import Kalvento.Ui

// The rows of a PagedListModel with the states of loading them. While no row is held: a spinner for
// the first page, the error with Retry, or the empty text. With rows: at the end a "Load more" button
// (when loadMoreText is set) or, for endless lists, a spinner while the next page loads. A failed
// further page keeps the rows. Pulling the list down past its top reloads it.
ListView {
    id: list

    required property PagedListModel paged
    property string emptyText
    property string emptyIcon: "inbox"
    // The label of the button that loads the next page; endless lists leave it empty.
    property string loadMoreText
    // Whether pulling the list down reloads it; a screen that reloads more than the list turns this
    // off and reacts to pulledDown().
    property bool pullReloadsList: true
    // Rows sit this far from the sides, so headers and rows line up.
    property real sideMargin: 0
    readonly property real rowWidth: width - 2 * sideMargin

    model: paged
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    signal pulledDown()

    onDragEnded: {
        if (contentY >= originY - 80)
            return
        if (pullReloadsList)
            paged.reload()
        pulledDown()
    }
    // Endless lists ask for the next page near the end; after a failed page, the next scroll asks again.
    onContentYChanged: {
        if (paged.endless && paged.hasMore && !paged.loading && !paged.loadingMore
                && contentHeight - (contentY - originY) - height < 300)
            paged.loadMore()
    }

    // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
    // qmllint disable unqualified
    footer: Item {
        id: footerItem
        readonly property bool empty: list.count === 0
        readonly property real headerHeight: list.headerItem ? list.headerItem.height : 0
        width: list.width
        height: empty ? Math.max(placeholder.implicitHeight + 48, list.height - headerHeight)
                      : (list.paged.hasMore ? 72 : 24)

        PagePlaceholder {
            id: placeholder
            objectName: "listPlaceholder"
            anchors.centerIn: parent
            visible: footerItem.empty
            busy: list.paged.loading
            icon: list.paged.hasError ? "error_outline" : list.emptyIcon
            iconColor: list.paged.hasError ? Theme.error : Theme.textOnSurfaceVariant
            title: list.paged.hasError ? qsTrId("commonError") : ""
            text: list.paged.hasError ? Texts.show(list.paged.error) : list.emptyText
            actionText: list.paged.hasError ? qsTrId("commonRetry") : ""
            onAction: list.paged.reload()
        }
        BusyIndicator {
            objectName: "listLoadingMore"
            anchors.centerIn: parent
            visible: !footerItem.empty && list.paged.hasMore && list.paged.loadingMore
            running: visible
        }
        IconTextButton {
            id: loadMore
            objectName: "listLoadMore"
            anchors.centerIn: parent
            visible: !footerItem.empty && list.paged.hasMore && !list.paged.loadingMore
                     && list.loadMoreText.length > 0
            iconName: "expand_more"
            text: list.loadMoreText
            implicitHeight: 40
            leftPadding: 20
            rightPadding: 24
            background: Rectangle {
                radius: height / 2
                color: loadMore.hovered ? Theme.surfaceContainer : "transparent"
                border.color: loadMore.visualFocus ? Theme.primary : Theme.outline
            }
            onClicked: list.paged.loadMore()
        }
    }
    // qmllint enable unqualified
}
