import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui

// The rows of a PagedListModel with the states of loading them. While no row is held: a spinner for
// the first page, the error with Retry, or the empty text. With rows, while another page exists: at
// the end a "Load more" button (when loadMoreText is set) or, for endless lists, a progress row. A
// failed further page (or page to show in their place) keeps the rows and shows its error under
// them, with Retry while the page can still be asked for. Pulling the list down past its top
// reloads it.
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
    // Whether a failed further page is told under the rows; a screen that tells it elsewhere (a snack
    // bar, a box above the list) turns this off and keeps its Load more button.
    property bool showsMoreError: true
    // A load failed while rows are held (a further page, the list ended early, or a page that was to
    // replace them); the rows stay.
    readonly property bool moreErrorHeld: paged.hasError || Object.keys(paged.moreError).length > 0
    readonly property bool moreFailed: showsMoreError && moreErrorHeld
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
    // Endless lists ask for the next page near the end. After a failed page only the user's own
    // scroll asks again: the layout moving by itself (an error appearing above or below the rows)
    // would otherwise ask for the failing page in a loop.
    onContentYChanged: {
        if (paged.endless && paged.hasMore && !paged.loading && !paged.loadingMore
                && (!moreErrorHeld || moving)
                && contentHeight - (contentY - originY) - height < 300)
            paged.loadMore()
    }

    // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
    // qmllint disable unqualified
    footer: Item {
        id: footerItem
        readonly property bool empty: list.count === 0
        readonly property real headerHeight: list.headerItem ? list.headerItem.height : 0
        readonly property bool loadMoreButton: !empty && list.paged.hasMore && !list.paged.loadingMore
                                               && list.loadMoreText.length > 0 && !list.moreFailed
        // The progress row stays while another page exists, until a page fails.
        readonly property bool progressRow: !empty && list.paged.hasMore && !list.moreErrorHeld
                                            && !loadMoreButton
        width: list.width
        height: empty ? Math.max(placeholder.implicitHeight + 48, list.height - headerHeight)
                      : list.moreFailed ? moreError.implicitHeight + 32
                      : (list.paged.hasMore ? 72 : 24)

        PagePlaceholder {
            id: placeholder
            objectName: "listPlaceholder"
            anchors.centerIn: parent
            visible: footerItem.empty
            busy: list.paged.loading
            // An empty list that a search or filter narrowed says so, and offers the whole list.
            readonly property bool noMatch: !list.paged.hasError && list.paged.filtered
            icon: list.paged.hasError ? "error_outline" : noMatch ? "search_off" : list.emptyIcon
            iconColor: list.paged.hasError ? Theme.error : Theme.textOnSurfaceVariant
            title: list.paged.hasError ? qsTrId("commonError") : ""
            text: list.paged.hasError ? Texts.show(list.paged.error)
                  : noMatch ? qsTrId("listNothingMatched") : list.emptyText
            actionText: list.paged.hasError ? qsTrId("commonRetry") : noMatch ? qsTrId("listClearFilters") : ""
            actionIcon: noMatch ? "filter_alt_off" : "refresh"
            onAction: noMatch ? list.paged.clearFilters() : list.paged.reload()
        }
        // Within the list's window: the next page is then on its way.
        readonly property bool seen: y < list.contentY + list.height && y + height > list.contentY
        BusyIndicator {
            objectName: "listLoadingMore"
            anchors.centerIn: parent
            visible: footerItem.progressRow
            // Spinning where it is seen or while a page loads, not off-screen below a full list.
            running: visible && (list.paged.loadingMore || footerItem.seen)
        }
        IconTextButton {
            id: loadMore
            objectName: "listLoadMore"
            anchors.centerIn: parent
            visible: footerItem.loadMoreButton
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
        // The failed further page: its error, and Retry while that page can be asked for again.
        RowLayout {
            id: moreError
            objectName: "listMoreError"
            visible: list.moreFailed && !footerItem.empty
            x: list.sideMargin + 8
            width: list.rowWidth - 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            Accessible.role: Accessible.AlertMessage
            Accessible.name: moreErrorText.text
            Label {
                text: "error_outline"
                font.family: Theme.iconFontFamily
                font.pixelSize: 20
                color: Theme.error
                Accessible.ignored: true
            }
            Label {
                id: moreErrorText
                objectName: "listMoreErrorText"
                Layout.fillWidth: true
                text: Texts.show(list.paged.hasError ? list.paged.error : list.paged.moreError)
                wrapMode: Text.Wrap
                color: Theme.textOnSurface
            }
            IconTextButton {
                id: moreRetry
                objectName: "listMoreRetry"
                visible: list.paged.hasError || list.paged.hasMore
                enabled: !list.paged.loading && !list.paged.loadingMore
                iconName: "refresh"
                text: qsTrId("commonRetry")
                implicitHeight: 40
                leftPadding: 16
                rightPadding: 20
                background: Rectangle {
                    radius: height / 2
                    color: moreRetry.hovered ? Theme.surfaceContainer : "transparent"
                    border.color: moreRetry.visualFocus ? Theme.primary : Theme.outline
                }
                onClicked: list.paged.retry()
            }
        }
    }
    // qmllint enable unqualified
}
