import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui

// (Lines marked "qmllint disable type" read the calendar's dates, a type this Qt's qmllint does not know.)
// Picks a day within [minimumDate, maximumDate] from a month grid whose weeks start on Monday.
// Open it with openAt(); datePicked() reports the choice, Cancel or Escape report nothing.
AppDialog {
    id: root

    property date minimumDate
    property date maximumDate
    // A caption above the chosen date; none when empty.
    property string helpText
    readonly property date selectedDate: calendar.selectedDate // qmllint disable type

    signal datePicked(date date)

    function openAt(initialDate) {
        calendar.selectedDate = calendar.clamp(initialDate) // qmllint disable type
        calendar.showMonthOf(calendar.selectedDate) // qmllint disable type
        open()
    }

    implicitWidth: 360
    padding: 12
    topPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // The keyboard starts on the chosen day; arrows and Tab go on from there.
    function preferredFocus(): Item {
        for (let i = 0; i < dayCells.count; ++i) {
            const cell = dayCells.itemAt(i)
            if (cell && cell["modelData"].selected)
                return cell
        }
        return null
    }

    CalendarMonth {
        id: calendar
        minimumDate: root.minimumDate // qmllint disable type
        maximumDate: root.maximumDate // qmllint disable type
    }

    header: ColumnLayout {
        spacing: 4
        Label {
            objectName: "datePickerHelp"
            Layout.topMargin: 20
            Layout.leftMargin: 24
            visible: root.helpText.length > 0
            text: root.helpText
            font.pixelSize: 12
            font.weight: Font.Medium
            color: Theme.textOnSurfaceVariant
        }
        Label {
            objectName: "datePickerSelected"
            Layout.topMargin: root.helpText.length > 0 ? 8 : 20
            Layout.leftMargin: 24
            Layout.bottomMargin: 12
            text: { calendar.selectedDate; return calendar.selectedDateText(Qt.uiLanguage) } // qmllint disable type
            font.pixelSize: 28
            color: Theme.textOnSurface
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.outlineVariant
        }
    }

    contentItem: ColumnLayout {
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Label {
                objectName: "datePickerMonth"
                Layout.fillWidth: true
                text: { calendar.month; calendar.year; return calendar.monthTitle(Qt.uiLanguage) }
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Theme.textOnSurfaceVariant
            }
            ToolButton {
                objectName: "datePickerPrevious"
                text: "chevron_left"
                font.family: Theme.iconFontFamily
                font.pixelSize: 24
                font.capitalization: Font.MixedCase
                enabled: calendar.canShowPrevious
                onClicked: calendar.showPrevious()
            }
            ToolButton {
                objectName: "datePickerNext"
                text: "chevron_right"
                font.family: Theme.iconFontFamily
                font.pixelSize: 24
                font.capitalization: Font.MixedCase
                enabled: calendar.canShowNext
                onClicked: calendar.showNext()
            }
        }

        Grid {
            columns: 7
            Layout.alignment: Qt.AlignHCenter
            Repeater {
                model: ["weekdayMon", "weekdayTue", "weekdayWed", "weekdayThu", "weekdayFri", "weekdaySat",
                        "weekdaySun"]
                delegate: Label {
                    required property string modelData
                    width: 40
                    height: 32
                    text: qsTrId(modelData)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 12
                    color: Theme.textOnSurface
                }
            }
            Repeater {
                id: dayCells
                objectName: "datePickerDays"
                model: calendar.cells
                // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
                // qmllint disable unqualified
                delegate: AbstractButton {
                    id: cell
                    required property var modelData
                    required property int index
                    objectName: modelData.day > 0 ? "day" + modelData.day : "blank" + index
                    width: 40
                    height: 40
                    enabled: modelData.day > 0 && modelData.selectable
                    // Blank cells keep their place in the grid (a Grid skips invisible items).
                    opacity: modelData.day > 0 ? 1 : 0
                    focusPolicy: Qt.StrongFocus
                    onClicked: calendar.selectDay(modelData.day)
                    Accessible.name: modelData.day > 0 ? new Date(calendar.year, calendar.month - 1, modelData.day)
                                                         .toLocaleDateString(Qt.locale(), Locale.LongFormat) : ""
                    background: Rectangle {
                        anchors.centerIn: parent
                        width: 36
                        height: 36
                        radius: 18
                        color: cell.modelData.selected ? Theme.primary
                             : cell.enabled && (cell.hovered || cell.visualFocus) ? Qt.rgba(0, 0, 0, 0.06) : "transparent"
                        border.width: cell.visualFocus ? 2 : cell.modelData.today && !cell.modelData.selected ? 1 : 0
                        border.color: cell.visualFocus ? Theme.focusRing : Theme.primaryText
                    }
                    contentItem: Label {
                        text: cell.modelData.day
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 14
                        color: cell.modelData.selected ? Theme.textOnPrimary
                             : !cell.enabled ? Qt.rgba(Theme.textOnSurface.r, Theme.textOnSurface.g, Theme.textOnSurface.b, 0.38)
                             : cell.modelData.today ? Theme.primaryText : Theme.textOnSurface
                    }
                }
                // qmllint enable unqualified
            }
        }
    }

    // The buttons at the bottom right; a click answers the dialog itself.
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        TextButton {
            objectName: "pickerCancel"
            text: qsTrId("commonCancel")
            flat: true
            highlighted: true
            Layout.bottomMargin: 12
            onClicked: root.reject()
        }
        TextButton {
            objectName: "pickerOk"
            text: qsTrId("commonOk")
            flat: true
            highlighted: true
            enabled: calendar.isSelectable(calendar.selectedDate) // qmllint disable type
            Layout.bottomMargin: 12
            Layout.rightMargin: 12
            onClicked: root.accept()
        }
    }

    onAccepted: datePicked(calendar.selectedDate) // qmllint disable type
}
