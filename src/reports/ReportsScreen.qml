import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Reports

// The account's sending statistics for an optional range of days, exportable to a CSV file.
Page {
    id: page
    objectName: "reportsScreen"

    required property AppServices services

    background: Rectangle { color: Theme.surface }

    ReportsController {
        id: controller
        objectName: "reportsController"
        services: page.services
    }

    PagePlaceholder {
        objectName: "reportsState"
        anchors.centerIn: parent
        visible: controller.loading || controller.hasError
        busy: controller.loading
        icon: "error_outline"
        iconColor: Theme.error
        title: qsTrId("commonError")
        text: Texts.show(controller.error)
        actionText: qsTrId("commonRetry")
        onAction: controller.load()
    }

    Flickable {
        id: flick
        objectName: "reportsContent"
        anchors.fill: parent
        visible: !controller.loading && !controller.hasError
        contentHeight: column.implicitHeight + 48
        clip: true
        ScrollBar.vertical: ScrollBar {}
        // Pulling the page down loads it again.
        onDragEnded: if (contentY < -72) controller.load()

        ColumnLayout {
            id: column
            x: 24
            y: 24
            width: flick.width - 48
            spacing: 16

            // The date filter, wrapped onto further lines when short, and the export.
            Flow {
                objectName: "reportsDateFilter"
                Layout.fillWidth: true
                spacing: 8
                Label {
                    height: fromButton.height
                    verticalAlignment: Text.AlignVCenter
                    text: qsTrId("reportsDateFilterLabel")
                    color: Theme.textOnSurface
                }
                IconTextButton {
                    id: fromButton
                    objectName: "reportsFromButton"
                    iconName: "calendar_today"
                    flat: true
                    text: controller.fromDate.length > 0 ? controller.fromDate : qsTrId("reportsDateFrom")
                    Accessible.name: qsTrId("reportsDateFrom") + ": " + text
                    onClicked: {
                        datePicker.pickingFrom = true
                        datePicker.openAt(controller.fromPickerStart())
                    }
                }
                Label {
                    height: fromButton.height
                    verticalAlignment: Text.AlignVCenter
                    text: "-"
                    color: Theme.textOnSurface
                }
                IconTextButton {
                    objectName: "reportsToButton"
                    iconName: "calendar_today"
                    flat: true
                    text: controller.toDate.length > 0 ? controller.toDate : qsTrId("reportsDateTo")
                    Accessible.name: qsTrId("reportsDateTo") + ": " + text
                    onClicked: {
                        datePicker.pickingFrom = false
                        datePicker.openAt(controller.toPickerStart())
                    }
                }
                IconTextButton {
                    objectName: "reportsClearDates"
                    visible: controller.hasDates
                    iconName: "clear"
                    flat: true
                    highlighted: true
                    text: qsTrId("reportsDateClear")
                    onClicked: controller.clearDates()
                }
                IconTextButton {
                    objectName: "reportsExport"
                    iconName: "download"
                    flat: true
                    highlighted: true
                    enabled: !controller.exporter.running
                    text: qsTrId("messagesExportButton")
                    onClicked: saveDialog.openFor(controller.suggestedExportFile())
                }
            }

            FigureCards {
                objectName: "reportsCards"
                Layout.fillWidth: true
                cards: controller.cards
                periodHint: Texts.show(controller.periodHint)
            }

            ReportCard {
                Layout.fillWidth: true
                title: qsTrId("sectionMonthlyChartTitle")
                MonthlyBarChart {
                    objectName: "reportsChart"
                    Layout.fillWidth: true
                    months: controller.monthlyChart
                    emptyText: qsTrId("sectionMonthlyChartEmpty")
                }
            }

            // Side by side when there is room.
            GridLayout {
                Layout.fillWidth: true
                columns: width > 900 ? 2 : 1
                columnSpacing: 16
                rowSpacing: 16

                ReportCard {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    title: qsTrId("sectionStatusBreakdownTitle")
                    StatusBreakdown {
                        objectName: "reportsStatus"
                        Layout.fillWidth: true
                        rows: controller.statusRows
                        empty: controller.statusEmpty
                    }
                }
                ReportCard {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    title: qsTrId("reportsEncodingTitle")
                    EncodingTiles {
                        objectName: "reportsEncoding"
                        Layout.fillWidth: true
                        tiles: controller.encodingTiles
                        empty: controller.encodingEmpty
                    }
                }
                ReportCard {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    title: qsTrId("reportsTopRecipientsTitle")
                    TopList {
                        objectName: "reportsTopRecipients"
                        Layout.fillWidth: true
                        entries: controller.topRecipients
                        emptyText: qsTrId("reportsTopRecipientsEmpty")
                    }
                }
                ReportCard {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    title: qsTrId("reportsTopOriginatorsTitle")
                    TopList {
                        objectName: "reportsTopOriginators"
                        Layout.fillWidth: true
                        entries: controller.topOriginators
                        emptyText: qsTrId("reportsTopOriginatorsEmpty")
                    }
                }
            }
        }
    }

    ExportProgress {
        objectName: "reportsExportProgress"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        running: controller.exporter.running
        rows: controller.exporter.rows
        onCancelClicked: controller.exporter.cancel()
        progressText: qsTrId("reportsExportRunning")
    }

    DatePickerDialog {
        id: datePicker
        objectName: "reportsDatePicker"
        property bool pickingFrom: true
        helpText: pickingFrom ? qsTrId("reportsDateFrom") : qsTrId("reportsDateTo")
        minimumDate: controller.earliestDate // qmllint disable type
        maximumDate: controller.latestDate // qmllint disable type
        onDatePicked: date => pickingFrom ? controller.setFromDate(date) : controller.setToDate(date)
    }

    CsvSaveDialog {
        id: saveDialog
        owner: page
        objectName: "reportsExportDialog"
        onAccepted: controller.exportTo(selectedFile)
    }
}
