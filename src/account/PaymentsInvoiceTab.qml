import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// The invoice details a purchase needs; checked on saving.
FormColumn {
    id: tab
    revealsErrorsOf: tab.form
    required property InvoiceForm form

    readonly property var fieldErrors: form.fieldErrors
    readonly property var values: form.values
    // Invoice details are an administrator's to change; others read them.
    readonly property bool editable: form.services.roles.mayAdminister

    Label {
        text: qsTrId("paymentsInvoiceFormTitle")
        font.pixelSize: 18
        font.bold: true
        color: Theme.textOnSurface
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    NoticeBox {
        objectName: "roleAdminNotice"
        Layout.fillWidth: true
        visible: !tab.form.services.roles.mayAdminister
        tone: "info"
        icon: "lock"
        message: qsTrId("roleAdminOnlyNotice")
    }
    FormErrorBox {
        objectName: "formErrorBox"
        Layout.fillWidth: true
        form: tab.form
    }

    OutlinedTextField {
        objectName: "invoiceVkn"
        Layout.fillWidth: true
        label: qsTrId("paymentsFieldVkn")
        helperText: qsTrId("paymentsFieldVknHelp")
        inputMethodHints: Qt.ImhDigitsOnly
        enabled: !tab.form.saving
        readOnly: !tab.editable
        text: tab.values.vkn_tckn || ""
        errorText: Texts.show(tab.fieldErrors.vkn_tckn)
        onTextEdited: tab.form.setValue("vkn_tckn", text)
    }
    OutlinedTextField {
        objectName: "invoiceUnvan"
        Layout.fillWidth: true
        label: qsTrId("paymentsFieldUnvan")
        enabled: !tab.form.saving
        readOnly: !tab.editable
        text: tab.values.unvan || ""
        errorText: Texts.show(tab.fieldErrors.unvan)
        onTextEdited: tab.form.setValue("unvan", text)
    }
    OutlinedTextArea {
        objectName: "invoiceAdres"
        Layout.fillWidth: true
        label: qsTrId("paymentsFieldAdres")
        minimumLines: 3
        maximumLines: 3
        enabled: !tab.form.saving
        readOnly: !tab.editable
        text: tab.values.adres || ""
        errorText: Texts.show(tab.fieldErrors.adres)
        onTextChanged: tab.form.setValue("adres", text)
    }
    OutlinedTextField {
        objectName: "invoiceVergiDairesi"
        Layout.fillWidth: true
        label: qsTrId("paymentsFieldVergiDairesi")
        enabled: !tab.form.saving
        readOnly: !tab.editable
        text: tab.values.vergi_dairesi || ""
        errorText: Texts.show(tab.fieldErrors.vergi_dairesi)
        onTextEdited: tab.form.setValue("vergi_dairesi", text)
    }
    OutlinedTextField {
        objectName: "invoiceEposta"
        Layout.fillWidth: true
        label: qsTrId("paymentsFieldEposta")
        inputMethodHints: Qt.ImhEmailCharactersOnly
        enabled: !tab.form.saving
        readOnly: !tab.editable
        text: tab.values.eposta || ""
        errorText: Texts.show(tab.fieldErrors.eposta)
        onTextEdited: tab.form.setValue("eposta", text)
    }
    SubmitButton {
        objectName: "invoiceSave"
        Layout.fillWidth: true
        visible: tab.editable
        label: qsTrId("commonSave")
        iconName: "save"
        busy: tab.form.saving
        enabled: !busy && tab.form.recordLoaded
        onClicked: tab.form.submit()
    }
}
