import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import KitTest

// The screen kit's QML pieces as a screen would place them, for the view tests.
Item {
    id: scene

    required property AppServices services
    required property PagedListModel rows

    property string chosenKey: "all"
    property int chosenCount: 0
    property var searches: []
    property string sheetResult: ""

    function openSheet() { sheet.open() }
    function openConfirmOverSheet() { confirm.open() }
    function openTallSheet() { tallSheet.open() }

    RowLayout {
        anchors.fill: parent
        spacing: 16

        ColumnLayout {
            Layout.preferredWidth: 420
            Layout.maximumWidth: 420
            Layout.fillHeight: true
            Layout.margins: 16
            spacing: 12

            FilterChipRow {
                objectName: "chips"
                Layout.fillWidth: true
                model: [{ key: "all", labelKey: "messagesStatusAll" }, { key: "failed", labelKey: "messagesStatusFailed" },
                        { key: "x", label: "Fixed" }]
                current: scene.chosenKey
                onChosen: key => { scene.chosenKey = key; scene.chosenCount++ }
            }
            SearchField {
                objectName: "search"
                Layout.fillWidth: true
                placeholderText: qsTrId("contactsSearchHint")
                onSearched: text => scene.searches = scene.searches.concat([text])
            }
            CounterChipRow {
                objectName: "counters"
                Layout.fillWidth: true
                model: [{ labelKey: "contactsStatTotal", value: 12, tone: "neutral" },
                        { labelKey: "contactsStatActive", value: 10, tone: "success" },
                        { labelKey: "contactsStatOptedOut", value: 2, tone: "error" }]
            }
            Row {
                spacing: 8
                StatusBadge { objectName: "badgeSuccess"; labelKey: "messagesStatusDelivered"; tone: "success" }
                StatusBadge { objectName: "badgeUnknown"; text: "weird"; tone: "neutral" }
            }
            ResultCard { objectName: "resultOk"; Layout.fillWidth: true; success: true; title: "OK" }
            NoticeBox { objectName: "notice"; Layout.fillWidth: true; tone: "warning"; message: "Careful" }
            SectionTabBar { objectName: "tabs"; Layout.fillWidth: true; labelKeys: ["paymentsTabBuy", "paymentsTabHistory"] }
            OutlinedTextField {
                objectName: "limited"
                Layout.fillWidth: true
                label: qsTrId("contactsFieldName")
                limit: 5
                showCounter: true
                text: "Ayşe Yılmaz"
            }
            RowLayout {
                Layout.fillWidth: true
                OutlinedTextField {
                    objectName: "digitsOnly"
                    Layout.fillWidth: true
                    label: qsTrId("doctorsFieldPriority")
                    wholeNumber: true
                }
                OutlinedTextField {
                    objectName: "signedDigits"
                    Layout.fillWidth: true
                    label: qsTrId("doctorsFieldPriority")
                    wholeNumber: true
                    negativeAllowed: true
                }
            }
            // A form outside a sheet, in a column shorter than its fields.
            FormColumn {
                objectName: "shortColumn"
                Layout.fillWidth: true
                Layout.preferredHeight: 160
                revealsErrorsOf: columnForm
                clip: true
                FormErrorBox {
                    objectName: "columnBox"
                    Layout.fillWidth: true
                    form: columnForm
                }
                Repeater {
                    model: 6
                    OutlinedTextField {
                        required property int index
                        Layout.fillWidth: true
                        label: qsTrId("contactsFieldName") + " " + index
                    }
                }
                OutlinedTextField {
                    objectName: "columnName"
                    Layout.fillWidth: true
                    label: qsTrId("contactsFieldName")
                    limit: columnForm.limitOf("name")
                    text: columnForm.values.name || ""
                    errorText: Texts.show(columnForm.fieldErrors.name)
                    onTextEdited: columnForm.setValue("name", text)
                }
            }
        }

        PagedListView {
            objectName: "list"
            Layout.fillWidth: true
            Layout.minimumWidth: 400
            Layout.fillHeight: true
            paged: scene.rows
            emptyText: qsTrId("messagesEmpty")
            loadMoreText: qsTrId("balanceHistoryLoadMore")
            delegate: Label {
                required property string name
                objectName: "row"
                text: name
                height: 32
            }
        }
    }

    ProbeForm {
        id: form
        services: scene.services
    }

    FormSheet {
        id: sheet
        objectName: "sheet"
        title: "Probe"
        form: form
        OutlinedTextField {
            objectName: "sheetName"
            Layout.fillWidth: true
            label: qsTrId("contactsFieldName")
            limit: form.limitOf("name")
            text: form.values.name || ""
            errorText: Texts.show(form.fieldErrors.name)
            onTextEdited: form.setValue("name", text)
        }
        onAccepted: scene.sheetResult = "saved"
        onRejected: scene.sheetResult = "cancelled"
    }

    ProbeForm {
        id: columnForm
        objectName: "columnForm"
        services: scene.services
    }

    ProbeForm {
        id: tallForm
        services: scene.services
    }

    // Taller than the window: the field that a save refuses comes last.
    FormSheet {
        id: tallSheet
        objectName: "tallSheet"
        title: "Tall probe"
        form: tallForm
        OutlinedTextField {
            objectName: "tallFirst"
            Layout.fillWidth: true
            label: qsTrId("contactsFieldName")
        }
        Repeater {
            model: 12
            OutlinedTextField {
                required property int index
                Layout.fillWidth: true
                label: qsTrId("contactsFieldName") + " " + index
            }
        }
        OutlinedTextField {
            objectName: "tallName"
            Layout.fillWidth: true
            label: qsTrId("contactsFieldName")
            limit: tallForm.limitOf("name")
            text: tallForm.values.name || ""
            errorText: Texts.show(tallForm.fieldErrors.name)
            onTextEdited: tallForm.setValue("name", text)
        }
    }

    ConfirmDialog {
        id: confirm
        objectName: "confirm"
        title: "Sure?"
        body: "Really"
    }
}
