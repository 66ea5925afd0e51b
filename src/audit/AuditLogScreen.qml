import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Audit

// The account's recorded events, filtered by type and days, endless; a row opens the event's detail.
// Every matching event can be exported to a CSV file.
Page {
    id: page
    objectName: "auditLogScreen"

    required property AppServices services

    background: Rectangle { color: Theme.surface }

    AuditLogController {
        id: controller
        objectName: "auditLogController"
        services: page.services
    }

    function choiceLabel(choice) {
        return choice.labelKey.length > 0 ? qsTrId(choice.labelKey) : choice.text
    }

    function openDetail(row) {
        detailSheet.event = controller.detail(row)
        detailSheet.open()
    }

    // A small icon with a value, in the hint colour.
    component Fact: RowLayout {
        id: fact
        property string icon
        property string value
        spacing: 4
        Label {
            text: fact.icon
            font.family: Theme.iconFontFamily
            font.pixelSize: 14
            color: Theme.textOnSurfaceVariant
            Accessible.ignored: true
        }
        Label {
            text: fact.value
            font.pixelSize: 12
            color: Theme.textOnSurfaceVariant
            elide: Text.ElideRight
            Layout.maximumWidth: 260
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 16
            Layout.topMargin: 12
            spacing: 8
            Label {
                text: "history"
                font.family: Theme.iconFontFamily
                font.pixelSize: 20
                color: Theme.textOnSurfaceVariant
                Accessible.ignored: true
            }
            Label {
                objectName: "auditTotal"
                Layout.fillWidth: true
                text: qsTrId("auditTotalEvents").arg(controller.total)
                color: Theme.textOnSurface
                font.weight: Font.Medium
            }
            IconTextButton {
                objectName: "auditExport"
                iconName: "download"
                flat: true
                highlighted: true
                enabled: !controller.exporter.running
                text: qsTrId("messagesExportButton")
                onClicked: saveDialog.openFor(controller.suggestedExportFile())
            }
        }

        // The filters, scrolling sideways when the window is narrow.
        Flickable {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            implicitHeight: filterRow.implicitHeight
            contentWidth: filterRow.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            RowLayout {
                id: filterRow
                spacing: 8
                ComboBox {
                    id: actionBox
                    objectName: "auditActionFilter"
                    Layout.preferredWidth: Math.max(200, Math.min(280, implicitWidth))
                    model: controller.actionChoices
                    currentIndex: controller.actionIndex
                    displayText: currentIndex >= 0 && currentIndex < controller.actionChoices.length
                                 ? page.choiceLabel(controller.actionChoices[currentIndex])
                                 : qsTrId("auditFilterAction")
                    Accessible.name: qsTrId("auditFilterAction")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTrId("auditFilterAction")
                    delegate: ItemDelegate {
                        required property var modelData
                        required property int index
                        width: ListView.view ? ListView.view.width : implicitWidth
                        text: page.choiceLabel(modelData) // qmllint disable unqualified
                        highlighted: index === actionBox.currentIndex // qmllint disable unqualified
                    }
                    onActivated: index => controller.selectAction(controller.actionChoices[index].key)
                }
                FilterChip {
                    objectName: "auditFromChip"
                    text: qsTrId("auditFilterFrom") + ": "
                          + (controller.fromDate.length > 0 ? controller.fromDate : qsTrId("auditFilterAnyDate"))
                    checked: controller.fromDate.length > 0
                    onClicked: {
                        datePicker.pickingFrom = true
                        datePicker.openAt(controller.fromPickerStart())
                    }
                }
                FilterChip {
                    objectName: "auditToChip"
                    text: qsTrId("auditFilterTo") + ": "
                          + (controller.toDate.length > 0 ? controller.toDate : qsTrId("auditFilterAnyDate"))
                    checked: controller.toDate.length > 0
                    onClicked: {
                        datePicker.pickingFrom = false
                        datePicker.openAt(controller.toPickerStart())
                    }
                }
                IconTextButton {
                    objectName: "auditClearFilters"
                    visible: controller.hasFilters
                    iconName: "clear"
                    flat: true
                    highlighted: true
                    text: qsTrId("auditFilterClear")
                    onClicked: controller.clearFilters()
                }
            }
        }

        MaskedNotice {
            objectName: "auditMaskedNotice"
            visible: controller.showsMaskedNotice
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
        }

        ExportProgress {
            objectName: "auditExportProgress"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            running: controller.exporter.running
            rows: controller.exporter.rows
            onCancelClicked: controller.exporter.cancel()
            total: controller.total
            progressText: Texts.fill("auditExportProgress", [controller.exporter.rows, controller.total])
        }

        PagedListView {
            id: list
            objectName: "auditList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            paged: controller.events
            sideMargin: 24
            emptyText: qsTrId("auditEmpty")
            emptyIcon: "history"

            // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
            // qmllint disable unqualified
            delegate: ListRow {
                id: row
                objectName: "auditRow"
                required property int index
                required property string labelKey
                required property string labelText
                required property string hue
                required property string user
                required property string time
                required property string entityShort
                required property string ip

                readonly property string label: labelKey.length > 0 ? qsTrId(labelKey) : labelText
                readonly property string userShown: user.length > 0 ? user : qsTrId("auditUserSystem")

                x: list.sideMargin
                width: list.rowWidth
                padding: 12
                leftPadding: 16
                rightPadding: 8
                Accessible.name: label + ", " + userShown + ", " + time
                onClicked: page.openDetail(index)

                background: Rectangle {
                    color: row.hovered ? Theme.surfaceContainer : "transparent"
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.outlineVariant
                        opacity: 0.5
                    }
                }

                contentItem: RowLayout {
                    spacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        RowLayout {
                            Layout.fillWidth: true
                            Label {
                                objectName: "auditRowLabel"
                                Layout.fillWidth: true
                                text: row.label
                                color: Theme.hue(row.hue)
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "auditRowTime"
                                text: row.time
                                font.pixelSize: 12
                                color: Theme.textOnSurfaceVariant
                            }
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 16
                            Fact { objectName: "auditRowUser"; icon: "person"; value: row.userShown }
                            Fact {
                                objectName: "auditRowEntity"
                                visible: row.entityShort.length > 0
                                icon: "label"
                                value: row.entityShort
                            }
                            Fact { objectName: "auditRowIp"; icon: "public"; value: row.ip }
                        }
                    }
                    Label {
                        text: "chevron_right"
                        font.family: Theme.iconFontFamily
                        font.pixelSize: 22
                        color: Theme.textOnSurfaceVariant
                        Accessible.ignored: true
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    AuditDetailSheet {
        id: detailSheet
        objectName: "auditDetailSheet"
        masked: !controller.canSeeFull
    }

    DatePickerDialog {
        id: datePicker
        objectName: "auditDatePicker"
        property bool pickingFrom: true
        helpText: pickingFrom ? qsTrId("auditFilterFrom") : qsTrId("auditFilterTo")
        minimumDate: controller.earliestDate // qmllint disable type
        maximumDate: controller.latestDate // qmllint disable type
        onDatePicked: date => pickingFrom ? controller.setFromDate(date) : controller.setToDate(date)
    }

    CsvSaveDialog {
        id: saveDialog
        owner: page
        objectName: "auditExportDialog"
        onAccepted: controller.exportTo(selectedFile)
    }
}
