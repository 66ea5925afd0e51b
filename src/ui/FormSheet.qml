import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui

// A form in a modal sheet over the window, run by a FormController. Its fields go inside; each binds
// its errorText to Texts.show(form.fieldErrors.<field>). While saving, every field and button is
// disabled and the sheet cannot be closed; the form's error shows in a box at the top. The sheet
// closes with accepted() only after a successful save; Cancel, the close button and Escape reject.
// Every open starts fresh: the last attempt's field errors and box are gone, scrolled to the top with
// the first field taking the keyboard. A refused save brings its first error (or the box) into sight,
// and the field the keyboard moves to is scrolled into view. The sheet is as tall as its fields need,
// up to the window's height less a margin, and at most a readable width.
AppDialog {
    id: sheet

    required property FormController form
    property string submitText: qsTrId("commonSave")
    // The submit button's icon ("" for none) and what it reads while saving.
    property string submitIcon: "check"
    property string submitBusyText: qsTrId("commonSaving")
    default property alias fields: fieldColumn.data

    // Room kept around the sheet inside the window.
    readonly property real windowMargin: 24

    implicitWidth: 560
    height: Math.min(implicitHeight, parent ? parent.height - 2 * windowMargin : implicitHeight)
    closePolicy: form.saving ? Popup.NoAutoClose : Popup.CloseOnEscape

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: sheet.opened && !sheet.form.saving && sheet.form.recordLoaded
        onActivated: sheet.form.submit()
    }

    Connections {
        target: sheet.form
        function onSaved() { sheet.accept() }
        function onRefused() { revealLater.restart() }
    }
    // After the fields and the box have laid out their new lines.
    Timer {
        id: revealLater
        interval: 0
        onTriggered: sheet.revealFirstError()
    }
    onAboutToShow: {
        form.clearErrors()
        scroll.flickable.contentY = 0
    }
    Connections {
        target: scroll.Window.window
        enabled: sheet.opened
        function onActiveFocusItemChanged() {
            const focused = scroll.Window.activeFocusItem
            if (!sheet.holds(focused))
                return
            // The whole row of the field (its box, helper line and counter, or the fields beside it),
            // unless that row is taller than the sheet shows.
            let row = focused
            while (row.parent && row.parent !== fieldColumn && row.parent !== body)
                row = row.parent
            sheet.reveal(row.height <= scroll.flickable.height ? row : focused)
        }
    }

    function holds(item: Item): bool {
        for (let up = item; up; up = up.parent) {
            if (up === body)
                return true
        }
        return false
    }
    function reveal(item: Item) {
        if (holds(item))
            FocusOrder.reveal(scroll.flickable, item, scroll.labelRoom)
    }
    // The first field that shows an error, or the form's box when it comes first.
    function revealFirstError() {
        if (sheet.opened)
            reveal(FocusOrder.firstError(body))
    }

    header: RowLayout {
        spacing: 8
        Label {
            objectName: "dialogTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.topMargin: 16
            text: sheet.title
            elide: Label.ElideRight
            font.pixelSize: 22
            color: Theme.textOnSurface
        }
        IconToolButton {
            objectName: "sheetClose"
            Layout.topMargin: 8
            Layout.rightMargin: 8
            iconName: "close"
            toolTip: qsTrId("commonClose")
            enabled: !sheet.form.saving
            onClicked: sheet.reject()
        }
    }

    contentItem: ScrollView {
        id: scroll
        objectName: "sheetScroll"
        readonly property Flickable flickable: contentItem as Flickable
        // Room inside the scrolled area for the floating label of a field that comes first: padding
        // outside it would clip the label.
        readonly property real labelRoom: 12
        contentWidth: availableWidth
        contentHeight: body.implicitHeight + labelRoom
        implicitHeight: contentHeight
        // The scroll bar stands beside the fields, not over their right edge.
        rightPadding: contentHeight > availableHeight ? ScrollBar.vertical.width + 4 : 0
        ColumnLayout {
            id: body
            y: scroll.labelRoom
            width: scroll.availableWidth
            spacing: 12
            FormErrorBox {
                objectName: "sheetError"
                Layout.fillWidth: true
                form: sheet.form
            }
            ColumnLayout {
                id: fieldColumn
                Layout.fillWidth: true
                spacing: 12
                enabled: !sheet.form.saving
            }
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        TextButton {
            objectName: "sheetCancel"
            Layout.bottomMargin: 16
            text: qsTrId("commonCancel")
            flat: true
            highlighted: true
            enabled: !sheet.form.saving
            onClicked: sheet.reject()
        }
        // Saving answers the sheet only once the save succeeded (see onSaved).
        SubmitButton {
            objectName: "sheetSubmit"
            Layout.bottomMargin: 16
            Layout.rightMargin: 16
            label: sheet.submitText
            iconName: sheet.submitIcon
            busyText: sheet.submitBusyText
            busy: sheet.form.saving
            // A record that has not loaded would be saved as defaults.
            enabled: !busy && secondsLeft <= 0 && sheet.form.recordLoaded
            implicitHeight: 40
            onClicked: sheet.form.submit()
        }
    }
}
