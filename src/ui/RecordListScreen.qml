import QtQuick
import QtQuick.Controls
import Kalvento.Core
import Kalvento.Ui

// A whole-list screen of cards run by a RecordListController: a spinner while the first load runs, the
// error with Retry, an empty state, or one card per record with Edit and Delete; the add button at the
// bottom right; Delete asks first. The screen's own form sheet goes inside and answers
// newRequested() and editRequested(record).
Page {
    id: page

    required property AppServices services
    required property RecordListController controller
    property string emptyIcon
    property string emptyTitle
    property string emptyHint
    property string newText
    property string deleteTitle
    // The catalogue key of the delete question; %1 is the card's title.
    property string deleteBodyKey
    // Off for a role that may not change the records: no add button, Edit or Delete, and this notice
    // above the cards.
    property bool editable: true
    property string readOnlyText: qsTrId("roleAdminOnlyNotice")
    default property alias extras: extrasHolder.data

    // The record that the delete dialog asks about.
    property real deleteId: -1
    property string deleteName
    // What else goes with that record, read when the question opens.
    property var deleteNote: ({})

    signal newRequested()
    signal editRequested(var record)

    background: Rectangle { color: Theme.surface }

    PagePlaceholder {
        objectName: "recordListPlaceholder"
        anchors.centerIn: parent
        readonly property bool failed: Object.keys(page.controller.error).length > 0
        readonly property bool firstLoad: page.controller.loading && page.controller.cards.length === 0
        visible: failed || firstLoad || (!page.controller.loading && page.controller.cards.length === 0)
        busy: firstLoad && !failed
        icon: failed ? "error_outline" : page.emptyIcon
        iconColor: failed ? Theme.error : Theme.textOnSurfaceVariant
        title: failed ? qsTrId("commonError") : page.emptyTitle
        text: failed ? Texts.show(page.controller.error) : page.emptyHint
        actionText: failed ? qsTrId("commonRetry") : ""
        onAction: page.controller.reload()
    }

    ListView {
        id: list
        objectName: "recordList"
        anchors.fill: parent
        anchors.topMargin: 16
        visible: Object.keys(page.controller.error).length === 0 && page.controller.cards.length > 0
        model: page.controller.cards
        spacing: 8
        clip: true
        bottomMargin: 96
        ScrollBar.vertical: ScrollBar {}
        readonly property real rowWidth: Math.min(width - 48, 880)
        // qmllint disable unqualified
        header: Item {
            width: list.width
            height: page.editable ? 0 : readOnlyNotice.height + 8
            NoticeBox {
                id: readOnlyNotice
                objectName: "roleAdminNotice"
                visible: !page.editable
                x: (list.width - width) / 2
                width: list.rowWidth
                tone: "info"
                icon: "lock"
                message: page.readOnlyText
            }
        }
        // qmllint enable unqualified
        // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
        // qmllint disable unqualified
        delegate: RecordCard {
            required property var modelData
            objectName: "recordCard"
            x: (list.width - width) / 2
            width: list.rowWidth
            model: modelData
            deleteEnabled: !page.controller.deleting
            editable: page.editable
            onEditClicked: page.editRequested(page.controller.record(modelData.id))
            onDeleteClicked: {
                page.deleteId = modelData.id
                page.deleteName = modelData.title
                page.deleteNote = page.controller.deleteNote(modelData.id)
                deleteDialog.open()
            }
        }
    }
        // qmllint enable unqualified

    FloatingActionButton {
        objectName: "recordNew"
        visible: page.editable
        text: page.newText
        onClicked: page.newRequested()
    }

    ConfirmDialog {
        id: deleteDialog
        objectName: "recordDeleteDialog"
        title: page.deleteTitle
        body: {
            const question = qsTrId(page.deleteBodyKey).arg(page.deleteName)
            const note = Texts.show(page.deleteNote)
            return note.length > 0 ? question + "\n\n" + note : question
        }
        onAccepted: page.controller.remove(page.deleteId)
    }

    Item { id: extrasHolder }
}
