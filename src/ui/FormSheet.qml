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
// Every open starts fresh: the last attempt's field errors and box are gone.
AppDialog {
    id: sheet

    required property FormController form
    property string submitText: qsTrId("commonSave")
    // The submit button's icon ("" for none) and what it reads while saving.
    property string submitIcon: "check"
    property string submitBusyText: qsTrId("commonSaving")
    default property alias fields: fieldColumn.data

    implicitWidth: 560
    height: Math.min(implicitHeight, parent ? parent.height * 0.85 : implicitHeight)
    closePolicy: form.saving ? Popup.NoAutoClose : Popup.CloseOnEscape

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: sheet.opened && !sheet.form.saving && sheet.form.recordLoaded
        onActivated: sheet.form.submit()
    }

    Connections {
        target: sheet.form
        function onSaved() { sheet.accept() }
    }
    onAboutToShow: {
        form.clearErrors()
        scroll.ScrollBar.vertical.position = 0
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
        // Room for the floating label of a text field that comes first.
        topPadding: 8
        contentWidth: availableWidth
        implicitHeight: body.implicitHeight + topPadding
        ColumnLayout {
            id: body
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
