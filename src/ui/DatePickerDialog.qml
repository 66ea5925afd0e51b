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

    // The keyboard starts on the day grid, whose keys move the chosen day.
    function preferredFocus(): Item {
        return dayGrid
    }

    CalendarMonth {
        id: calendar
        minimumDate: root.minimumDate // qmllint disable type
        maximumDate: root.maximumDate // qmllint disable type
        localeName: Qt.uiLanguage
    }

    function acceptIfAllowed() {
        if (calendar.isSelectable(calendar.selectedDate)) // qmllint disable type
            accept()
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
            text: calendar.selectedText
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
        // Enter anywhere above the buttons takes the chosen day (Escape closes the dialog unanswered).
        Keys.onReturnPressed: root.acceptIfAllowed()
        Keys.onEnterPressed: root.acceptIfAllowed()

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Label {
                objectName: "datePickerMonth"
                Layout.fillWidth: true
                text: calendar.title
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Theme.textOnSurfaceVariant
            }
            ToolButton {
                objectName: "datePickerPrevious"
                // A click leaves the keyboard on the day grid.
                focusPolicy: Qt.TabFocus
                text: "chevron_left"
                font.family: Theme.iconFontFamily
                font.pixelSize: 24
                font.capitalization: Font.MixedCase
                enabled: calendar.canShowPrevious
                onClicked: calendar.showPrevious()
            }
            ToolButton {
                objectName: "datePickerNext"
                focusPolicy: Qt.TabFocus
                text: "chevron_right"
                font.family: Theme.iconFontFamily
                font.pixelSize: 24
                font.capitalization: Font.MixedCase
                enabled: calendar.canShowNext
                onClicked: calendar.showNext()
            }
        }

        // One stop for Tab: the arrows move the chosen day (a week up or down), Page Up/Down a month.
        Control {
            id: dayGrid
            objectName: "datePickerGrid"
            Layout.alignment: Qt.AlignHCenter
            padding: 0
            focusPolicy: Qt.StrongFocus
            Accessible.name: calendar.selectedLongText
            Keys.onPressed: event => {
                switch (event.key) {
                case Qt.Key_Left: calendar.moveSelection(-1); break
                case Qt.Key_Right: calendar.moveSelection(1); break
                case Qt.Key_Up: calendar.moveSelection(-7); break
                case Qt.Key_Down: calendar.moveSelection(7); break
                case Qt.Key_PageUp: calendar.moveSelectionByMonths(-1); break
                case Qt.Key_PageDown: calendar.moveSelectionByMonths(1); break
                default: return
                }
                event.accepted = true
            }

            contentItem: Grid {
                columns: 7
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
                        focusPolicy: Qt.NoFocus
                        // Focus first: choosing a day rebuilds the cells, this one included.
                        onClicked: {
                            dayGrid.forceActiveFocus(Qt.MouseFocusReason)
                            calendar.selectDay(modelData.day)
                        }
                        Accessible.name: modelData.day > 0 ? new Date(calendar.year, calendar.month - 1, modelData.day)
                                                             .toLocaleDateString(Qt.locale(), Locale.LongFormat) : ""
                        background: Rectangle {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 18
                            color: cell.modelData.selected ? Theme.primary
                                 : cell.enabled && cell.hovered ? Qt.rgba(0, 0, 0, 0.06) : "transparent"
                            readonly property bool keyboardMark: cell.modelData.selected && dayGrid.visualFocus
                            border.width: keyboardMark ? 2 : cell.modelData.today && !cell.modelData.selected ? 1 : 0
                            border.color: keyboardMark ? Theme.focusRing : Theme.primaryText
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
