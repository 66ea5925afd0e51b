import QtQuick
import Kalvento.Core
import Kalvento.Ui

// Asks before a text that still holds {{variables}} goes to people, who would read them as written.
// accepted() sends it anyway; going back puts the keyboard in the text (editTarget) to fill them in.
ConfirmDialog {
    id: control
    objectName: "unfilledPlaceholdersDialog"

    // The variable names, without braces.
    property var names: []
    property Item editTarget: null
    // The field to bring into view when going back (the whole field, not only its text).
    property Item revealItem: editTarget

    title: qsTrId("placeholdersUnfilledTitle")
    body: qsTrId("placeholdersUnfilledBody").arg(Array.from(names, name => "{{" + name + "}}").join(", "))
    confirmText: qsTrId("placeholdersSendAnyway")
    cancelText: qsTrId("placeholdersEditText")
    destructive: false

    onRejected: {
        if (!editTarget)
            return
        returnFocusOnClose = false
        editTarget.forceActiveFocus()
        reveal(revealItem)
    }

    // Scrolls the page that holds `item` just far enough to show it.
    function reveal(item: Item) {
        for (let parentItem = item ? item.parent : null; parentItem; parentItem = parentItem.parent) {
            const page = parentItem as Flickable
            if (!page)
                continue
            const top = item.mapToItem(page.contentItem, 0, 0).y
            const bottom = top + item.height
            if (top < page.contentY)
                page.contentY = Math.max(0, top - 16)
            else if (bottom > page.contentY + page.height)
                page.contentY = Math.max(0, Math.min(bottom + 16 - page.height, page.contentHeight - page.height))
            return
        }
    }
}
