import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// Credit handed to one sub-customer: the kind, the amount (up to the available credit) and a note.
FormSheet {
    id: sheet
    objectName: "resellerTransferSheet"
    required property ResellerTransferForm transferForm
    form: transferForm
    title: qsTrId("resellerTransferSheetTitle").arg(transferForm.childName)
    submitText: qsTrId("resellerActionTransfer")
    submitBusyText: qsTrId("resellerActionSaving")
    submitIcon: "send"

    readonly property var fieldErrors: transferForm.fieldErrors
    readonly property var values: transferForm.values
    readonly property var kinds: [{ value: "sms", label: "SMS" }, { value: "whatsapp", label: "WhatsApp" },
                                  { value: "telegram", label: "Telegram" }]

    Label {
        objectName: "transferAvailable"
        text: qsTrId("resellerTransferAvailableHint").arg(sheet.transferForm.available)
        color: Theme.textOnSurfaceVariant
    }
    Label {
        text: qsTrId("resellerTransferKind")
        font.pixelSize: 12
        color: Theme.textOnSurfaceVariant
    }
    ComboBox {
        objectName: "transferKind"
        Layout.fillWidth: true
        model: sheet.kinds
        textRole: "label"
        valueRole: "value"
        enabled: !sheet.transferForm.saving
        currentIndex: Math.max(0, indexOfValue(sheet.values.kind || "sms"))
        Accessible.name: qsTrId("resellerTransferKind") + ": " + displayText
        onActivated: sheet.transferForm.setValue("kind", currentValue)
    }
    OutlinedTextField {
        objectName: "transferAmount"
        Layout.fillWidth: true
        label: qsTrId("resellerTransferAmount")
        wholeNumber: true
        text: sheet.values.amount || ""
        errorText: Texts.show(sheet.fieldErrors.amount)
        onTextEdited: sheet.transferForm.setValue("amount", text)
    }
    OutlinedTextField {
        objectName: "transferNote"
        Layout.fillWidth: true
        label: qsTrId("resellerTransferNote")
        placeholderText: qsTrId("resellerTransferNoteHint")
        limit: sheet.transferForm.limitOf("note")
        text: sheet.values.note || ""
        errorText: Texts.show(sheet.fieldErrors.note)
        onTextEdited: sheet.transferForm.setValue("note", text)
    }
}
