import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Contacts
import Kalvento.Messaging

// Sends one text to up to 1000 numbers, now or at a chosen time, with the live part and credit check.
Page {
    id: page
    objectName: "sendSmsScreen"
    // Typing starts in the message body.
    readonly property Item initialFocus: bodyField.textArea

    required property AppServices services
    // A text to start with, for example a template's.
    property string body: ""

    background: Rectangle { color: Theme.surface }

    SendSmsController {
        id: controller
        objectName: "sendSmsController"
        services: page.services
    }

    Component.onCompleted: {
        if (page.body.length === 0)
            return
        controller.body = page.body
        // A text to start with is carried on, not typed over.
        bodyField.textArea.cursorPosition = bodyField.textArea.length
    }

    // The pickers' starting points, taken when "Pick Date" is pressed.
    property var pickerStart: ({})
    property date pickedDate

    function pickScheduledAt() {
        pickerStart = controller.schedulePickerStart()
        datePicker.minimumDate = pickerStart.minimumDate
        datePicker.maximumDate = pickerStart.maximumDate
        datePicker.openAt(pickerStart.initialDate)
    }

    component FieldLabel: Label {
        property bool required: false
        font.pixelSize: 14
        font.weight: Font.Medium
        color: Theme.textOnSurface
    }

    component HintLine: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        color: Theme.textOnSurfaceVariant
        wrapMode: Text.Wrap
    }

    component ModeChoice: RadioButton {
        id: choice
        property string hint
        Layout.fillWidth: true
        font.capitalization: Font.MixedCase
        contentItem: Column {
            leftPadding: choice.indicator.width + choice.spacing
            spacing: 2
            Label {
                width: parent.width - parent.leftPadding
                text: choice.text
                font.pixelSize: 15
                color: Theme.textOnSurface
                wrapMode: Text.Wrap
            }
            Label {
                width: parent.width - parent.leftPadding
                text: choice.hint
                font.pixelSize: 12
                color: Theme.textOnSurfaceVariant
                wrapMode: Text.Wrap
            }
        }
    }

    FormColumn {
        id: scroll
        anchors.fill: parent
        leadingSpace: 12

        Label {
            text: qsTrId("navSendSms")
            font.pixelSize: 24
            color: Theme.textOnSurface
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Label {
                objectName: "sendSmsSubtitle"
                Layout.fillWidth: true
                text: Texts.show(controller.subtitle)
                color: controller.balanceFailed ? Theme.error : Theme.textOnSurfaceVariant
                wrapMode: Text.Wrap
            }
            IconTextButton {
                objectName: "sendSmsBalanceRetry"
                visible: controller.balanceFailed
                iconName: "refresh"
                flat: true
                highlighted: true
                text: qsTrId("commonRetry")
                onClicked: controller.reloadBalance()
            }
        }

        NoticeBox {
            objectName: "roleSendNotice"
            Layout.fillWidth: true
            visible: !page.services.roles.maySend
            tone: "info"
            icon: "lock"
            message: qsTrId("roleSendNotAllowedNotice")
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            FieldLabel {
                Layout.fillWidth: true
                text: qsTrId("sendSmsMessageLabel") + " *"
            }
            IconTextButton {
                objectName: "sendSmsLegalNotice"
                iconName: "shield"
                flat: true
                highlighted: true
                enabled: !controller.legalNoticeAdded
                text: controller.legalNoticeAdded ? qsTrId("sendSmsLegalNoticeAdded")
                                                  : qsTrId("sendSmsLegalNoticeAdd")
                onClicked: controller.appendLegalNotice()
            }
        }

        OutlinedTextArea {
            id: bodyField
            objectName: "sendSmsBody"
            accessibleName: qsTrId("sendSmsMessageLabel")
            Layout.fillWidth: true
            minimumLines: 4
            maximumLines: 5
            font.family: "monospace"
            font.pixelSize: 15
            placeholderText: qsTrId("sendSmsMessagePlaceholder")
            errorText: Texts.show(controller.bodyError)
            // Nothing typed while a send runs could survive the success clear.
            readOnly: controller.sending
            text: controller.body
            onTextChanged: controller.body = text
            Component.onCompleted: textArea.focus = true
        }

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "sendSmsCounter"
                Layout.fillWidth: true
                text: controller.characters + " " + qsTrId("sendSmsCharUnit") + " · " + controller.parts
                      + " " + qsTrId("sendSmsPartsUnit") + " · " + controller.encoding
                font.pixelSize: 12
                font.bold: controller.tooLong
                color: controller.tooLong ? Theme.error : Theme.textOnSurfaceVariant
                elide: Text.ElideRight
            }
            Label {
                objectName: "sendSmsCharLimit"
                text: qsTrId("sendSmsCharLimit").arg(controller.charLimit)
                font.pixelSize: 12
                color: Theme.textOnSurfaceVariant
            }
        }

        CostSaverBox {
            Layout.fillWidth: true
            text: controller.body
            enabled: !controller.sending
            onReplaceRequested: replaced => controller.body = replaced
        }

        RowLayout {
            Layout.topMargin: 8
            Layout.fillWidth: true
            FieldLabel {
                Layout.fillWidth: true
                text: qsTrId("sendSmsRecipientsLabel") + " *"
            }
            ContactPickerButton {
                objectName: "sendSmsPickFromContacts"
                services: page.services
                enabled: !controller.sending
                onPicked: numbers => controller.addPickedNumbers(numbers)
            }
        }

        OutlinedTextArea {
            id: recipientsField
            objectName: "sendSmsRecipients"
            accessibleName: qsTrId("sendSmsRecipientsLabel")
            Layout.fillWidth: true
            minimumLines: 4
            maximumLines: 6
            font.family: "monospace"
            font.pixelSize: 15
            textArea.inputMethodHints: Qt.ImhMultiLine | Qt.ImhNoPredictiveText
            placeholderText: qsTrId("sendSmsRecipientsPlaceholder")
            helperText: qsTrId("sendSmsRecipientsHint")
            errorText: Texts.show(controller.recipientsError)
            readOnly: controller.sending
            // Refused characters are taken out again at once; the cursor keeps its place among the rest.
            onTextChanged: {
                if (text === controller.recipientsText)
                    return
                const typed = text
                const cursor = controller.filteredCursorPosition(typed, textArea.cursorPosition)
                controller.recipientsText = typed
                if (typed !== controller.recipientsText) {
                    if (text !== controller.recipientsText)
                        text = controller.recipientsText
                    textArea.cursorPosition = cursor
                }
            }
            Connections {
                target: controller
                function onRecipientsTextChanged() {
                    if (recipientsField.text !== controller.recipientsText)
                        recipientsField.text = controller.recipientsText
                }
            }
        }
        // The count and the warning keep their lines while empty, so the fields below never move
        // under the pointer while numbers are typed.
        Label {
            objectName: "sendSmsRecipientCount"
            opacity: controller.recipientCount > 0 ? 1 : 0
            Accessible.ignored: opacity === 0
            text: qsTrId("sendSmsRecipientsCount").arg(controller.recipientCount)
            color: Theme.primaryText
            font.pixelSize: 13
            font.weight: Font.Medium
        }
        Label {
            objectName: "sendSmsInvalidRecipients"
            Layout.fillWidth: true
            opacity: text.length > 0 ? 1 : 0
            Accessible.ignored: opacity === 0
            Accessible.name: text
            text: Texts.show(controller.invalidRecipientsWarning)
            color: Theme.toneColor("warning")
            font.pixelSize: 13
            elide: Text.ElideRight
        }

        FieldLabel {
            Layout.topMargin: 8
            text: qsTrId("sendSmsSenderLabel")
        }
        OutlinedTextField {
            id: senderField
            objectName: "sendSmsSender"
            accessibleName: qsTrId("sendSmsSenderLabel")
            Layout.fillWidth: true
            placeholderText: qsTrId("sendSmsSenderPlaceholder")
            limit: controller.maxSenderLength
            readOnly: controller.sending
            text: controller.sender
            onTextChanged: controller.sender = text
        }
        HintLine { text: qsTrId("sendSmsSenderHint") }
        HintLine { text: qsTrId("sendSmsSenderDefaultHint") }

        FieldLabel {
            Layout.topMargin: 8
            text: qsTrId("scheduleSectionTitle")
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: scheduleColumn.implicitHeight + 16
            radius: 8
            color: "transparent"
            border.color: Theme.outlineVariant

            ColumnLayout {
                id: scheduleColumn
                anchors.fill: parent
                anchors.margins: 8
                spacing: 0
                enabled: !controller.sending
                ButtonGroup { id: modeGroup }
                ModeChoice {
                    objectName: "scheduleModeNow"
                    ButtonGroup.group: modeGroup
                    text: qsTrId("scheduleModeNow")
                    hint: qsTrId("scheduleModeNowHint")
                    checked: !controller.sendLater
                    onToggled: if (checked) controller.sendLater = false
                }
                ModeChoice {
                    objectName: "scheduleModeLater"
                    ButtonGroup.group: modeGroup
                    text: qsTrId("scheduleModeLater")
                    hint: qsTrId("scheduleModeLaterHint")
                    checked: controller.sendLater
                    onToggled: if (checked) controller.sendLater = true
                }
                Rectangle {
                    visible: controller.sendLater
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    implicitHeight: 1
                    color: Theme.outlineVariant
                }
                RowLayout {
                    visible: controller.sendLater
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 4
                    spacing: 12
                    Label {
                        text: "event"
                        font.family: Theme.iconFontFamily
                        font.pixelSize: 22
                        color: Theme.textOnSurfaceVariant
                    }
                    Label {
                        objectName: "scheduledAtText"
                        Layout.fillWidth: true
                        text: controller.hasScheduledAt ? controller.scheduledAtText : qsTrId("scheduleNotSelected")
                        color: controller.hasScheduledAt ? Theme.primaryText : Theme.error
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                    }
                    TextButton {
                        objectName: "schedulePick"
                        flat: true
                        highlighted: true
                        text: controller.hasScheduledAt ? qsTrId("scheduleChangeButton")
                                                        : qsTrId("scheduleSelectButton")
                        onClicked: page.pickScheduledAt()
                    }
                }
            }
        }

        Rectangle {
            objectName: "sendSmsSummary"
            visible: controller.neededCredit > 0
            Layout.fillWidth: true
            Layout.topMargin: 4
            implicitHeight: summaryGrid.implicitHeight + 24
            radius: 8
            color: Theme.surfaceContainerHigh
            GridLayout {
                id: summaryGrid
                anchors.fill: parent
                anchors.margins: 12
                columns: 2
                rowSpacing: 6
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("sendSmsSummaryTotal")
                    color: Theme.textOnSurfaceVariant
                }
                Label {
                    objectName: "sendSmsSummaryNeeded"
                    text: qsTrId("sendSmsSummaryParts").arg(controller.neededCredit)
                    font.bold: true
                    color: Theme.textOnSurface
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("sendSmsSummaryBalance")
                    color: Theme.textOnSurfaceVariant
                }
                Label {
                    objectName: "sendSmsSummaryBalance"
                    text: qsTrId("sendSmsSummaryParts").arg(controller.availableBalance)
                    font.bold: true
                    color: controller.insufficientBalance ? Theme.error : Theme.success
                }
            }
        }

        NoticeBox {
            objectName: "sendSmsBalanceWarning"
            Layout.fillWidth: true
            visible: controller.insufficientBalance
            tone: "error"
            icon: "warning"
            message: Texts.show(controller.balanceWarning)
        }

        NoticeBox {
            objectName: "sendSmsLastError"
            Layout.fillWidth: true
            visible: controller.showLastError
            tone: "warning"
            icon: "error_outline"
            message: Texts.show(controller.lastError)
        }

        TextButton {
            id: submitButton
            objectName: "sendSmsSubmit"
            Layout.fillWidth: true
            visible: page.services.roles.maySend
            Layout.topMargin: 4
            implicitHeight: 52
            highlighted: true
            enabled: controller.canSubmit
            text: Texts.show(controller.submitLabel)
            onClicked: page.requestSend()

            contentItem: RowLayout {
                spacing: 8
                readonly property color textColor: submitButton.enabled ? Theme.textOnPrimary
                                                                        : submitButton.Material.hintTextColor
                Item { Layout.fillWidth: true }
                BusyIndicator {
                    visible: controller.sending
                    running: visible
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    Material.accent: Theme.textOnPrimary
                }
                Label {
                    visible: !controller.sending
                    text: controller.sendLater ? "schedule_send" : "send"
                    font.family: Theme.iconFontFamily
                    font.pixelSize: 18
                    color: parent.textColor
                }
                Label {
                    objectName: "sendSmsSubmitLabel"
                    text: submitButton.text
                    font: submitButton.font
                    color: parent.textColor
                    elide: Text.ElideRight
                }
                Item { Layout.fillWidth: true }
            }
        }

        Item { Layout.preferredHeight: 24 }
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: page.visible
        onActivated: page.requestSend()
    }

    // Every way of sending comes here: a text with unfilled placeholders asks first, then a large send.
    function requestSend() {
        if (!controller.canSubmit || !page.services.roles.maySend)
            return
        if (controller.unfilledPlaceholders.length > 0)
            placeholdersDialog.open()
        else
            confirmLargeSend()
    }

    function confirmLargeSend() {
        if (controller.needsConfirmation)
            largeSendDialog.open()
        else
            controller.submit()
    }

    UnfilledPlaceholdersDialog {
        id: placeholdersDialog
        names: controller.unfilledPlaceholders
        editTarget: bodyField.textArea
        revealItem: bodyField
        onAccepted: page.confirmLargeSend()
    }

    ConfirmDialog {
        id: largeSendDialog
        objectName: "sendSmsConfirmLarge"
        title: qsTrId("sendSmsConfirmLargeTitle")
        body: Texts.fill("sendSmsConfirmLargeBody",
                          [controller.recipientCount, controller.parts, controller.neededCredit])
        confirmText: qsTrId("sendSmsConfirmLargeAccept")
        destructive: false
        onAccepted: controller.submit()
    }

    DatePickerDialog {
        id: datePicker
        objectName: "scheduleDatePicker"
        helpText: qsTrId("scheduleDatePickerHelp")
        onDatePicked: date => {
            page.pickedDate = date
            timePicker.openAt(page.pickerStart.hour, page.pickerStart.minute)
        }
    }

    TimePickerDialog {
        id: timePicker
        objectName: "scheduleTimePicker"
        helpText: qsTrId("scheduleTimePickerHelp")
        onTimePicked: (hour, minute) => controller.chooseScheduledAt(page.pickedDate, hour, minute)
    }
}
