import QtQuick
import QtQuick.Controls
import Kalvento.Core

// A list row that opens something: Tab reaches it (an ItemDelegate alone takes no keyboard focus), it
// is outlined while it has the keyboard, and the list scrolls to show it when the keyboard arrives.
ItemDelegate {
    id: row

    focusPolicy: Qt.StrongFocus

    onActiveFocusChanged: {
        const view = row.ListView.view
        if (!activeFocus || !view)
            return
        if (row.y < view.contentY)
            view.contentY = row.y
        else if (row.y + row.height > view.contentY + view.height)
            view.contentY = row.y + row.height - view.height
    }

    FocusRing {}
}
