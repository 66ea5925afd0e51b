import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Activity

// The activity list under the title bar's button: what runs, then what ended lately, each with its
// progress, state, time and the Cancel and Open it allows. Opened from the button or with Ctrl+J;
// Esc or a click outside closes it and the focus goes back.
AppDialog {
    id: panel
    objectName: "activityPanel"

    required property ActivityCenter center
    // The panel hangs under this item (the title bar's button), kept inside the window.
    property Item anchorItem: null

    title: qsTrId("activityPanelTitle")
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    dim: false
    anchors.centerIn: undefined
    implicitWidth: 480
    padding: 0
    topPadding: 8
    bottomPadding: 0
    height: Math.min(implicitHeight, room)

    // Placed when it opens and when the window changes size, once the title bar has been laid out:
    // right-aligned under the button, inside the window, as tall as the room below allows.
    property real room: 400
    function place() {
        if (!parent)
            return
        const corner = anchorItem ? anchorItem.mapToItem(parent, anchorItem.width, anchorItem.height)
                                  : Qt.point(parent.width - 8, 64)
        // A popup reads back its old place until it has moved, so the new one is kept here.
        const top = corner.y + 4
        x = Math.max(8, Math.min(corner.x - width, parent.width - width - 8))
        y = top
        room = Math.max(160, parent.height - top - 8)
    }
    onAboutToShow: place()
    Connections {
        target: panel.parent
        enabled: panel.visible
        function onWidthChanged() { placeAgain.restart() }
        function onHeightChanged() { placeAgain.restart() }
    }
    Timer {
        id: placeAgain
        interval: 0
        onTriggered: panel.place()
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        TextButton {
            objectName: "activityPanelClose"
            text: qsTrId("commonClose")
            flat: true
            highlighted: true
            Layout.bottomMargin: 8
            Layout.rightMargin: 16
            onClicked: panel.close()
        }
    }

    // The first row's first button, not the Close at the bottom.
    function preferredFocus(): Item { return FocusOrder.firstFocusable(contentItem, false) }

    function toggle() {
        if (visible)
            close()
        else
            open()
    }

    // HH:mm today; with the date on any other day.
    function timeText(when: date): string {
        if (!when || isNaN(when.getTime()))
            return ""
        const today = new Date()
        const sameDay = when.getFullYear() === today.getFullYear() && when.getMonth() === today.getMonth()
                        && when.getDate() === today.getDate()
        return Qt.formatDateTime(when, sameDay ? "HH:mm" : "dd.MM.yyyy HH:mm")
    }

    // An item's Cancel asks first when it cannot be taken back (a campaign's).
    property ActivityItem cancelling: null
    function askCancel(item: ActivityItem) {
        if (!item.cancelNeedsConfirm) {
            item.cancel()
            return
        }
        cancelling = item
        cancelDialog.open()
    }
    // Open hands the keyboard to what it opens, so the panel does not take it back.
    function openItem(item: ActivityItem) {
        returnFocusOnClose = false
        close()
        item.open()
    }

    // The non-empty parts, one after another, as one name for assistive technology.
    function joined(parts: var): string {
        let all = ""
        for (let i = 0; i < parts.length; ++i) {
            if (parts[i].length > 0)
                all += (all.length > 0 ? ", " : "") + parts[i]
        }
        return all
    }

    function iconOf(kind: string): string {
        switch (kind) {
        case "campaign": return "campaign"
        case "payment": return "credit_card"
        case "export": return "file_download"
        case "upload": return "upload_file"
        default: return "pending_actions"
        }
    }

    contentItem: Flickable {
        id: list
        objectName: "activityList"
        implicitHeight: Math.max(rows.implicitHeight, 1)
        contentHeight: rows.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

        // The shell's Ctrl+J does not reach past an open modal panel: this one closes it.
        Shortcut {
            sequence: "Ctrl+J"
            enabled: panel.opened
            onActivated: panel.close()
        }

        Column {
            id: rows
            width: list.width

            Label {
                objectName: "activityPanelEmpty"
                visible: panel.center.items.count === 0
                width: parent.width
                padding: 24
                text: qsTrId("activityPanelEmpty")
                wrapMode: Text.Wrap
                color: Theme.textOnSurfaceVariant
            }

            // The rows use this file's ids; this Qt's qmllint cannot tell that a delegate shares its scope.
            // qmllint disable unqualified
            Repeater {
                model: panel.center.items
                delegate: Item {
                    id: row
                    required property ActivityItem item
                    required property int index
                    readonly property string titleText: Texts.show(item.title)
                    readonly property string stateShown: Texts.show(item.stateText)
                    readonly property string timeShown: item.running
                                                        ? Texts.fill("activityStartedAt", [panel.timeText(item.startedAt)])
                                                        : Texts.fill("activityFinishedAt", [panel.timeText(item.finishedAt)])
                    objectName: "activityRow_" + item.key.replace(/:/g, "_")
                    width: rows.width
                    implicitHeight: rowContent.implicitHeight + 24

                    Accessible.role: Accessible.ListItem
                    Accessible.name: panel.joined([titleText, Texts.show(item.detail), stateShown, timeShown])

                    Rectangle {
                        visible: row.index > 0
                        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 24; rightMargin: 24 }
                        height: 1
                        color: Theme.outlineVariant
                    }

                    RowLayout {
                        id: rowContent
                        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12; leftMargin: 24; rightMargin: 24 }
                        spacing: 16

                        Label {
                            Layout.alignment: Qt.AlignTop
                            text: panel.iconOf(row.item.kind)
                            font.family: Theme.iconFontFamily
                            font.pixelSize: 24
                            color: row.item.running ? Theme.primaryText : Theme.toneColor(row.item.tone)
                            Accessible.ignored: true
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Label {
                                objectName: "activityTitle"
                                Layout.fillWidth: true
                                text: row.titleText
                                elide: Text.ElideRight
                                font.pixelSize: 15
                                font.weight: Font.Medium
                                color: Theme.textOnSurface
                            }
                            Label {
                                objectName: "activityDetail"
                                Layout.fillWidth: true
                                visible: text.length > 0
                                text: Texts.show(row.item.detail)
                                elide: Text.ElideRight
                                font.pixelSize: 13
                                color: Theme.textOnSurfaceVariant
                            }
                            ProgressBar {
                                objectName: "activityProgress"
                                Layout.fillWidth: true
                                Layout.topMargin: 4
                                Layout.bottomMargin: 4
                                visible: row.item.running
                                indeterminate: row.item.progress < 0
                                value: Math.max(0, row.item.progress)
                                Accessible.name: row.titleText
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 12
                                Label {
                                    objectName: "activityState"
                                    Layout.fillWidth: true
                                    text: row.stateShown
                                    elide: Text.ElideRight
                                    font.pixelSize: 13
                                    color: Theme.toneColor(row.item.tone)
                                }
                                Label {
                                    objectName: "activityTime"
                                    text: row.timeShown
                                    font.pixelSize: 13
                                    color: Theme.textOnSurfaceVariant
                                }
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                visible: row.item.canCancel || row.item.canOpen
                                Item { Layout.fillWidth: true }
                                TextButton {
                                    objectName: "activityCancel"
                                    visible: row.item.canCancel
                                    flat: true
                                    text: qsTrId("activityCancel")
                                    Accessible.name: text + ": " + row.titleText
                                    onActiveFocusChanged: if (activeFocus) FocusOrder.reveal(list, row, 0)
                                    onClicked: panel.askCancel(row.item)
                                }
                                TextButton {
                                    objectName: "activityOpen"
                                    visible: row.item.canOpen
                                    flat: true
                                    highlighted: true
                                    text: Texts.show(row.item.openText)
                                    Accessible.name: text + ": " + row.titleText
                                    onActiveFocusChanged: if (activeFocus) FocusOrder.reveal(list, row, 0)
                                    onClicked: panel.openItem(row.item)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // qmllint enable unqualified

    ConfirmDialog {
        id: cancelDialog
        objectName: "activityCancelDialog"
        title: qsTrId("bulkCancelConfirmTitle")
        body: qsTrId("bulkCancelConfirmBody")
        confirmText: qsTrId("bulkCancelConfirmYes")
        onAccepted: {
            if (panel.cancelling)
                panel.cancelling.cancel()
            panel.cancelling = null
        }
        onRejected: panel.cancelling = null
    }
}
