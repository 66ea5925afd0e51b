import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Contacts
import Kalvento.Messaging

// The new-campaign form. The file goes up streamed from disk with a progress bar and a Cancel, which
// gives way to a note once the whole request has gone out.
FormColumn {
    id: tab
    objectName: "bulkNewTab"

    required property AppServices services
    signal created(int id)

    property date pickedDate

    BulkCampaignForm {
        id: form
        objectName: "bulkForm"
        services: tab.services
        onCreated: id => tab.created(id)
        onPlaceholdersUnfilled: placeholdersDialog.open()
    }

    UnfilledPlaceholdersDialog {
        id: placeholdersDialog
        names: form.unfilledPlaceholders
        editTarget: bodyField.textArea
        revealItem: bodyField
        onAccepted: form.submitDespitePlaceholders()
    }

    NoticeBox {
        objectName: "roleSendNotice"
        Layout.fillWidth: true
        visible: !tab.services.roles.maySend
        tone: "info"
        icon: "lock"
        message: qsTrId("roleSendNotAllowedNotice")
    }

    OutlinedTextField {
        objectName: "bulkName"
        Layout.fillWidth: true
        label: qsTrId("bulkFormNameLabel")
        placeholderText: qsTrId("bulkFormNameHint")
        text: form.name
        errorText: Texts.show(form.nameError)
        enabled: !form.submitting
        onTextEdited: form.name = text
    }
    OutlinedTextArea {
        id: bodyField
        objectName: "bulkBody"
        Layout.fillWidth: true
        minimumLines: 3
        maximumLines: 5
        label: qsTrId("bulkFormBodyLabel")
        helperText: qsTrId("bulkFormBodyHint")
        errorText: Texts.show(form.bodyError)
        readOnly: form.submitting
        text: form.body
        onTextChanged: form.body = text
    }
    RowLayout {
        Layout.fillWidth: true
        Label {
            objectName: "bulkCount"
            Layout.fillWidth: true
            text: Texts.show(form.countLine)
            font.pixelSize: 12
            color: Theme.textOnSurfaceVariant
        }
        IconTextButton {
            objectName: "bulkLegal"
            iconName: "gavel"
            flat: true
            highlighted: true
            text: qsTrId("bulkLegalAdd")
            onClicked: form.appendLegalNotice()
        }
    }
    OutlinedTextField {
        objectName: "bulkSender"
        Layout.fillWidth: true
        label: qsTrId("bulkFormOriginatorLabel")
        helperText: qsTrId("bulkFormOriginatorHint")
        text: form.sender
        enabled: !form.submitting
        onTextEdited: {
            form.sender = text
            if (text !== form.sender)
                text = form.sender
        }
    }

    Label {
        Layout.topMargin: 8
        text: qsTrId("bulkFormSourceLabel")
        font.weight: Font.DemiBold
        color: Theme.textOnSurface
    }
    RadioButton {
        objectName: "bulkSourceManual"
        text: qsTrId("bulkFormSourceManual")
        checked: form.source === "manual"
        enabled: !form.submitting
        font.capitalization: Font.MixedCase
        onClicked: form.source = "manual"
    }
    RadioButton {
        objectName: "bulkSourceFile"
        text: qsTrId("bulkFormSourceFile") + " — " + qsTrId("bulkFormFileHint")
        checked: form.source === "file"
        enabled: !form.submitting
        font.capitalization: Font.MixedCase
        onClicked: form.source = "file"
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: form.source === "manual"
        OutlinedTextArea {
            objectName: "bulkManual"
            Layout.fillWidth: true
            minimumLines: 4
            maximumLines: 6
            font.family: "monospace"
            label: qsTrId("bulkFormManualLabel")
            placeholderText: qsTrId("bulkFormManualHint")
            errorText: Texts.show(form.manualError)
            readOnly: form.submitting
            text: form.manualText
            onTextChanged: form.manualText = text
        }
        ContactPickerButton {
            objectName: "bulkPickFromContacts"
            services: tab.services
            enabled: !form.submitting
            onPicked: numbers => form.addPickedNumbers(numbers)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        visible: form.source === "file"
        IconTextButton {
            objectName: "bulkPickFile"
            iconName: "attach_file"
            text: qsTrId("bulkFormPickFile")
            enabled: !form.submitting
            onClicked: fileDialog.open()
        }
        Label {
            objectName: "bulkFileName"
            Layout.fillWidth: true
            visible: form.hasFile
            text: qsTrId("bulkFormFilePicked").arg(form.fileName)
            elide: Text.ElideMiddle
            color: Theme.textOnSurfaceVariant
        }
    }

    // What the send will reach and cost, before it goes: the numbers kept, what the service would drop
    // and the credits; a workbook is counted by the service, so only its name and size show here.
    Rectangle {
        id: summaryBox
        objectName: "bulkSummary"
        readonly property var summary: form.summary
        readonly property bool counted: summary.kind === "counted"
        visible: summary.kind !== undefined
        Layout.fillWidth: true
        Layout.topMargin: 4
        implicitHeight: summaryColumn.implicitHeight + 24
        radius: 8
        color: Theme.surfaceContainerHigh

        component SummaryLine: Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.textOnSurfaceVariant
            Accessible.name: text
        }

        ColumnLayout {
            id: summaryColumn
            anchors.fill: parent
            anchors.margins: 12
            spacing: 4
            SummaryLine {
                objectName: "bulkSummaryFile"
                visible: summaryBox.summary.fileName !== undefined
                text: (summaryBox.summary.fileName ?? "") + " · "
                      + form.fileSizeText(summaryBox.summary.fileSize ?? 0, Qt.uiLanguage)
                elide: Text.ElideMiddle
                wrapMode: Text.NoWrap
            }
            RowLayout {
                visible: summaryBox.summary.kind === "reading"
                spacing: 8
                BusyIndicator {
                    running: parent.visible
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                }
                SummaryLine {
                    objectName: "bulkSummaryReading"
                    text: qsTrId("bulkSummaryReading")
                }
            }
            SummaryLine {
                objectName: "bulkSummaryDeferred"
                visible: summaryBox.summary.kind === "deferred"
                text: qsTrId("bulkSummaryCountAfterUpload")
            }
            SummaryLine {
                objectName: "bulkSummaryUnreadable"
                visible: summaryBox.summary.kind === "unreadable"
                text: qsTrId("bulkSummaryUnreadable").arg(summaryBox.summary.error ?? "")
                color: Theme.toneColor("warning")
            }
            SummaryLine {
                objectName: "bulkSummaryValid"
                visible: summaryBox.counted
                text: qsTrId("sendSmsRecipientsCount").arg(summaryBox.summary.valid ?? 0)
                color: Theme.primaryText
                font.weight: Font.Medium
            }
            SummaryLine {
                objectName: "bulkSummaryDuplicates"
                visible: summaryBox.counted && summaryBox.summary.duplicates > 0
                text: Texts.fill("bulkSummaryDuplicates",
                                 [summaryBox.summary.duplicates ?? 0, summaryBox.summary.duplicateNames ?? ""])
            }
            SummaryLine {
                objectName: "bulkSummaryInvalid"
                visible: summaryBox.counted && summaryBox.summary.invalid > 0
                text: Texts.fill("bulkSummaryInvalid",
                                 [summaryBox.summary.invalid ?? 0, summaryBox.summary.invalidNames ?? ""])
                color: Theme.toneColor("warning")
            }
            SummaryLine {
                objectName: "bulkSummaryCredits"
                visible: summaryBox.counted && summaryBox.summary.parts > 0
                text: Texts.fill("bulkSummaryCredits", [summaryBox.summary.parts ?? 0, summaryBox.summary.valid ?? 0,
                                                        summaryBox.summary.credits ?? 0])
                color: Theme.textOnSurface
                font.bold: true
            }
        }
    }

    Label {
        Layout.topMargin: 8
        text: qsTrId("scheduleSectionTitle")
        font.weight: Font.DemiBold
        color: Theme.textOnSurface
    }
    RowLayout {
        IconTextButton {
            objectName: "bulkSchedule"
            iconName: "schedule"
            text: form.hasScheduledAt ? form.scheduledAtText : qsTrId("scheduleModeNow")
            enabled: !form.submitting
            onClicked: {
                const start = form.schedulePickerStart()
                datePicker.minimumDate = start.minimumDate
                datePicker.maximumDate = start.maximumDate
                datePicker.openAt(start.initialDate)
            }
        }
        IconToolButton {
            objectName: "bulkScheduleClear"
            visible: form.hasScheduledAt
            iconName: "clear"
            toolTip: qsTrId("commonClear")
            onClicked: form.clearScheduledAt()
        }
    }

    // While the request goes up: how far, and a way to stop it. Once all of it has been handed to the
    // connection a stop could come too late, so the form only waits for the answer.
    RowLayout {
        objectName: "bulkUpload"
        Layout.fillWidth: true
        visible: form.submitting
        ProgressBar {
            objectName: "bulkUploadProgress"
            Layout.fillWidth: true
            visible: form.cancellable
            indeterminate: form.uploadProgress < 0
            value: Math.max(0, form.uploadProgress)
            Accessible.name: qsTrId("bulkUploadProgress").arg(Math.round(Math.max(0, form.uploadProgress) * 100))
        }
        Label {
            visible: form.cancellable
            text: qsTrId("bulkUploadProgress").arg(Math.round(Math.max(0, form.uploadProgress) * 100))
            font.pixelSize: 12
            color: Theme.textOnSurfaceVariant
        }
        TextButton {
            objectName: "bulkUploadCancel"
            visible: form.cancellable
            text: qsTrId("commonCancel")
            flat: true
            highlighted: true
            onClicked: form.cancelUpload()
            Accessible.onPressAction: clicked()
        }
        Label {
            objectName: "bulkUploadWaiting"
            Layout.fillWidth: true
            visible: !form.cancellable
            text: qsTrId("bulkUploadAwaitingAnswer")
            wrapMode: Text.Wrap
            color: Theme.textOnSurfaceVariant
        }
    }

    SubmitButton {
        objectName: "bulkSubmit"
        Layout.fillWidth: true
        visible: tab.services.roles.maySend
        Layout.topMargin: 8
        label: qsTrId("bulkSubmit")
        busyText: qsTrId("bulkSubmitting")
        iconName: "send"
        busy: form.submitting
        secondsLeft: form.secondsLeft
        onClicked: form.submit()
    }

    // Ctrl+Enter creates the campaign, as it sends in the composers.
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: tab.visible && tab.services.roles.maySend && !form.submitting
        onActivated: form.submit()
    }

    FileDialog {
        id: fileDialog
        objectName: "bulkFileDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTrId("bulkFormFileFilter") + " (*.csv *.txt *.xlsx *.xls)"]
        onAccepted: form.pickFile(selectedFile)
    }

    DatePickerDialog {
        id: datePicker
        objectName: "bulkDatePicker"
        onDatePicked: date => {
            tab.pickedDate = date
            const start = form.schedulePickerStart()
            timePicker.openAt(start.hour, start.minute)
        }
    }
    TimePickerDialog {
        id: timePicker
        objectName: "bulkTimePicker"
        onTimePicked: (hour, minute) => form.chooseScheduledAt(tab.pickedDate, hour, minute)
    }
}
