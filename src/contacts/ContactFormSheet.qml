import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Contacts

// Creating or editing one contact. Nothing is checked here beyond the length limits: the service
// validates, and its errors show under their fields.
FormSheet {
    id: sheet

    required property ContactForm contactForm

    // The label over a drop-down.
    component FieldCaption: Label {
        Layout.bottomMargin: -8
        font.pixelSize: 12
        color: Theme.textOnSurfaceVariant
    }
    form: contactForm

    title: contactForm.editing ? qsTrId("contactsEditTitle") : qsTrId("contactsNewTitle")
    submitText: contactForm.editing ? qsTrId("commonSave") : qsTrId("contactsNewSubmit")

    readonly property var values: contactForm.values
    readonly property var errors: contactForm.fieldErrors

    OutlinedTextField {
        objectName: "contactName"
        Layout.fillWidth: true
        label: qsTrId("contactsFieldName")
        helperText: qsTrId("commonOptional")
        limit: sheet.contactForm.limitOf("name")
        text: sheet.values.name || ""
        errorText: Texts.show(sheet.errors.name)
        onTextEdited: sheet.contactForm.setValue("name", text)
    }
    OutlinedTextField {
        objectName: "contactMsisdn"
        Layout.fillWidth: true
        label: qsTrId("contactsFieldMsisdn") + " *"
        helperText: qsTrId("contactsFieldMsisdnHint")
        placeholderText: "5xxxxxxxxx"
        inputMethodHints: Qt.ImhDialableCharactersOnly
        limit: sheet.contactForm.limitOf("msisdn")
        text: sheet.values.msisdn || ""
        errorText: Texts.show(sheet.errors.msisdn)
        onTextEdited: sheet.contactForm.setValue("msisdn", text)
    }
    SectionCaption { text: qsTrId("contactsSectionAddress") }
    FieldCaption { text: qsTrId("contactsFieldCountry") }
    ComboBox {
        id: countryBox
        objectName: "contactCountry"
        Layout.fillWidth: true
        model: sheet.contactForm.countries
        textRole: "label"
        valueRole: "code"
        currentIndex: indexOfValue(sheet.values.address_country || "TR")
        // Changing the country keeps the province text.
        onActivated: sheet.contactForm.setValue("address_country", currentValue)
        Accessible.name: qsTrId("contactsFieldCountry")
    }
    FieldCaption {
        visible: provinceBox.visible
        text: qsTrId("contactsFieldProvince")
    }
    ComboBox {
        id: provinceBox
        objectName: "contactProvinceChoice"
        Layout.fillWidth: true
        visible: (sheet.values.address_country || "TR") === "TR"
        model: sheet.contactForm.provinces
        // A stored province that is not one of the list shows nothing here and is saved unchanged.
        currentIndex: sheet.contactForm.provinces.indexOf(sheet.values.address_province || "")
        displayText: currentIndex < 0 ? "" : currentText
        onActivated: sheet.contactForm.setValue("address_province", currentText)
        Accessible.name: qsTrId("contactsFieldProvince")
    }
    Label {
        objectName: "contactProvinceError"
        visible: provinceBox.visible && text.length > 0
        text: Texts.show(sheet.errors.address_province)
        color: Theme.error
        font.pixelSize: 12
    }
    OutlinedTextField {
        objectName: "contactProvince"
        Layout.fillWidth: true
        visible: !provinceBox.visible
        label: qsTrId("contactsFieldProvince")
        limit: sheet.contactForm.limitOf("address_province")
        text: sheet.values.address_province || ""
        errorText: Texts.show(sheet.errors.address_province)
        onTextEdited: sheet.contactForm.setValue("address_province", text)
    }
    OutlinedTextField {
        objectName: "contactDistrict"
        Layout.fillWidth: true
        label: qsTrId("contactsFieldDistrict")
        limit: sheet.contactForm.limitOf("address_district")
        text: sheet.values.address_district || ""
        errorText: Texts.show(sheet.errors.address_district)
        onTextEdited: sheet.contactForm.setValue("address_district", text)
    }
    SectionCaption { text: qsTrId("contactsSectionOther") }
    OutlinedTextField {
        objectName: "contactLandline"
        Layout.fillWidth: true
        label: qsTrId("contactsFieldLandline")
        helperText: qsTrId("commonOptional")
        inputMethodHints: Qt.ImhDialableCharactersOnly
        limit: sheet.contactForm.limitOf("landline")
        text: sheet.values.landline || ""
        errorText: Texts.show(sheet.errors.landline)
        onTextEdited: sheet.contactForm.setValue("landline", text)
    }
    OutlinedTextField {
        objectName: "contactSector"
        Layout.fillWidth: true
        label: qsTrId("contactsFieldSector")
        helperText: qsTrId("commonOptional")
        limit: sheet.contactForm.limitOf("sector")
        text: sheet.values.sector || ""
        errorText: Texts.show(sheet.errors.sector)
        onTextEdited: sheet.contactForm.setValue("sector", text)
    }
    FilterChipRow {
        objectName: "contactGender"
        Layout.fillWidth: true
        caption: qsTrId("contactsFieldGender")
        model: [{ key: "male", labelKey: "contactsGenderMale" },
                { key: "female", labelKey: "contactsGenderFemale" },
                { key: "unknown", labelKey: "contactsGenderUnknown" }]
        current: sheet.values.gender || "unknown"
        onChosen: key => sheet.contactForm.setValue("gender", key)
    }
    Label {
        objectName: "contactGenderError"
        visible: text.length > 0
        text: Texts.show(sheet.errors.gender)
        color: Theme.error
        font.pixelSize: 12
    }
    OutlinedTextField {
        objectName: "contactTags"
        Layout.fillWidth: true
        label: qsTrId("contactsFieldTags")
        helperText: qsTrId("contactsFieldTagsHint")
        text: sheet.values.tags || ""
        errorText: Texts.show(sheet.errors.tags)
        onTextEdited: sheet.contactForm.setValue("tags", text)
    }
}
