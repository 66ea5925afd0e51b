import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Contacts

// Choosing recipients from the address book. picked(numbers) comes with the chosen numbers in the
// order chosen when the user adds them; closing any other way returns nothing. Made for one use:
// ContactPickerButton builds a new one each time.
AppDialog {
    id: sheet
    objectName: "contactPickerSheet"

    required property AppServices services
    signal picked(var numbers)

    title: qsTrId("contactPickerTitle")
    implicitWidth: 560
    height: parent ? parent.height * 0.85 : 600
    closePolicy: Popup.CloseOnEscape
    // Made for one use: it goes when it closes, and a search still on its way is dropped with it.
    onClosed: destroy()

    ContactPickerController {
        id: picker
        services: sheet.services
    }

    // Moves the keyboard to the nearest row from `index` on in `step`'s direction that can be ticked;
    // above the first such row the search field takes it.
    function focusRow(index: int, step: int) {
        for (let i = index; i >= 0 && i < picker.contacts.length; i += step) {
            if (!picker.contacts[i].selectable)
                continue
            rows.positionViewAtIndex(i, ListView.Contain)
            const row = rows.itemAtIndex(i)
            if (row)
                row.forceActiveFocus(Qt.TabFocusReason)
            return
        }
        if (step < 0)
            searchField.forceActiveFocus(Qt.TabFocusReason)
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
            objectName: "pickerClose"
            Layout.topMargin: 8
            Layout.rightMargin: 8
            iconName: "close"
            toolTip: qsTrId("commonClose")
            onClicked: sheet.reject()
        }
    }

    contentItem: ColumnLayout {
        spacing: 8

        SearchField {
            id: searchField
            objectName: "pickerSearch"
            Layout.fillWidth: true
            placeholderText: qsTrId("contactPickerSearch")
            onTextChanged: picker.search = text
            Component.onCompleted: forceActiveFocus()
            Keys.onDownPressed: sheet.focusRow(0, 1)
        }
        NoticeBox {
            objectName: "pickerMaskedNotice"
            Layout.fillWidth: true
            visible: !picker.loading && !picker.canSeeFullNumbers
            tone: "info"
            icon: "info"
            message: qsTrId("contactPickerMaskedNotice")
        }
        RowLayout {
            Layout.fillWidth: true
            IconTextButton {
                objectName: "pickerToggleAll"
                text: qsTrId("contactPickerToggleAll")
                iconName: "select_all"
                flat: true
                highlighted: true
                enabled: picker.anySelectable
                onClicked: picker.toggleAll()
            }
            Item { Layout.fillWidth: true }
            Label {
                objectName: "pickerSelectedCount"
                text: qsTrId("contactPickerSelected").arg(picker.selectedCount)
                color: Theme.textOnSurfaceVariant
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: 240

            BusyIndicator {
                anchors.centerIn: parent
                running: picker.loading
                visible: running
            }
            Label {
                objectName: "pickerEmpty"
                anchors.centerIn: parent
                visible: !picker.loading && picker.contacts.length === 0
                text: qsTrId("contactPickerEmpty")
                color: Theme.textOnSurfaceVariant
            }
            ListView {
                id: rows
                objectName: "pickerList"
                anchors.fill: parent
                clip: true
                visible: !picker.loading
                model: picker.contacts
                ScrollBar.vertical: ScrollBar {}
                // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
                // qmllint disable unqualified
                delegate: CheckDelegate {
                    id: pickRow
                    required property var modelData
                    required property int index
                    objectName: "pickerRow"
                    width: rows.width
                    // Tab and the arrows reach the rows, Space ticks one.
                    focusPolicy: Qt.StrongFocus
                    // With a text the style puts the box at the end of the row instead of its middle.
                    text: pickRow.modelData.title
                    enabled: pickRow.modelData.selectable
                    checked: picker.selection.indexOf(pickRow.modelData.number) >= 0
                    onClicked: {
                        picker.toggle(pickRow.modelData.number)
                        // The tick follows the selection, also after "Select / Deselect All".
                        checked = Qt.binding(() => picker.selection.indexOf(pickRow.modelData.number) >= 0)
                    }
                    onActiveFocusChanged: if (activeFocus) rows.positionViewAtIndex(index, ListView.Contain)
                    Keys.onDownPressed: sheet.focusRow(index + 1, 1)
                    Keys.onUpPressed: sheet.focusRow(index - 1, -1)
                    Accessible.name: pickRow.modelData.title + ", " + pickRow.modelData.subtitle
                    // Inside the row: the list clips what lies outside it.
                    FocusRing { anchors.margins: 1 }
                    contentItem: ColumnLayout {
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            text: pickRow.modelData.title
                            elide: Text.ElideRight
                            color: pickRow.enabled ? Theme.textOnSurface : Theme.textOnSurfaceVariant
                        }
                        Label {
                            Layout.fillWidth: true
                            text: pickRow.modelData.subtitle
                            font.pixelSize: 12
                            elide: Text.ElideRight
                            color: Theme.textOnSurfaceVariant
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }

    footer: RowLayout {
        spacing: 8
        TextButton {
            objectName: "pickerCancel"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.bottomMargin: 16
            text: qsTrId("commonCancel")
            flat: true
            onClicked: sheet.reject()
        }
        TextButton {
            objectName: "pickerAdd"
            Layout.fillWidth: true
            Layout.rightMargin: 24
            Layout.bottomMargin: 16
            text: qsTrId("contactPickerAdd").arg(picker.selectedCount)
            highlighted: true
            enabled: picker.selectedCount > 0
            onClicked: {
                sheet.picked(picker.selection)
                sheet.accept()
            }
        }
    }
}
