import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Automation

// The birthday greeting: its setting, who has a birthday today and in the next 30 days, and the button
// that edits the setting.
Page {
    id: page
    objectName: "birthdaysScreen"

    required property AppServices services

    background: Rectangle { color: Theme.surface }

    BirthdaysController {
        id: controller
        objectName: "birthdaysController"
        services: page.services
    }

    readonly property bool failed: Object.keys(controller.error).length > 0

    component InfoCard: Rectangle {
        id: infoCard
        property string icon
        property color iconColor: Theme.textOnSurfaceVariant
        property string title
        default property alias content: cardBody.data
        Layout.fillWidth: true
        implicitHeight: cardColumn.implicitHeight + 32
        radius: 12
        color: Theme.surfaceContainerLow
        border.color: Theme.outlineVariant
        ColumnLayout {
            id: cardColumn
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8
            RowLayout {
                spacing: 8
                Label {
                    text: infoCard.icon
                    font.family: Theme.iconFontFamily
                    font.pixelSize: 22
                    color: infoCard.iconColor
                    Accessible.ignored: true
                }
                Label {
                    Layout.fillWidth: true
                    text: infoCard.title
                    font.bold: true
                    font.pixelSize: 16
                    color: Theme.textOnSurface
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            ColumnLayout {
                id: cardBody
                Layout.fillWidth: true
                spacing: 4
            }
        }
    }

    component ContactRow: RowLayout {
        id: contactRow
        required property var modelData
        objectName: "birthdayContact"
        spacing: 12
        Label {
            text: "person"
            font.family: Theme.iconFontFamily
            font.pixelSize: 20
            color: Theme.textOnSurfaceVariant
            Accessible.ignored: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                text: contactRow.modelData.name
                color: Theme.textOnSurface
            }
            Label {
                visible: text.length > 0
                text: contactRow.modelData.msisdn
                font.pixelSize: 12
                color: Theme.textOnSurfaceVariant
            }
        }
    }

    component EmptyLine: Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Theme.textOnSurfaceVariant
    }

    PagePlaceholder {
        anchors.centerIn: parent
        visible: page.failed || (controller.loading && !controller.hasSetting && controller.today.length === 0)
        busy: !page.failed
        icon: "error_outline"
        iconColor: Theme.error
        title: qsTrId("commonError")
        text: Texts.show(controller.error)
        actionText: qsTrId("commonRetry")
        onAction: controller.reload()
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        visible: !page.failed && !(controller.loading && !controller.hasSetting && controller.today.length === 0)
        contentWidth: availableWidth

        ColumnLayout {
            x: Math.max(24, (scroll.availableWidth - width) / 2)
            width: Math.min(scroll.availableWidth - 48, 880)
            spacing: 12

            Item { implicitHeight: 4 }

            NoticeBox {
                objectName: "roleAdminNotice"
                Layout.fillWidth: true
                visible: !page.services.roles.mayAdminister
                tone: "info"
                icon: "lock"
                message: qsTrId("roleAdminOnlyNotice")
            }

            InfoCard {
                objectName: "birthdaySettingCard"
                icon: "cake"
                iconColor: controller.settingActive ? Theme.toneColor("success") : Theme.textOnSurfaceVariant
                title: qsTrId("birthdaysSettingTitle")
                EmptyLine {
                    visible: !controller.hasSetting
                    text: qsTrId("birthdaysNoSetting")
                }
                GridLayout {
                    visible: controller.hasSetting
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: 16
                    rowSpacing: 4
                    Repeater {
                        model: controller.settingRows
                        delegate: Label {
                            required property var modelData
                            required property int index
                            Layout.row: index
                            Layout.column: 0
                            Layout.preferredWidth: 140
                            text: qsTrId(modelData.labelKey)
                            font.bold: true
                            color: Theme.textOnSurface
                        }
                    }
                    Repeater {
                        model: controller.settingRows
                        delegate: Label {
                            required property var modelData
                            required property int index
                            objectName: "birthdaySettingValue"
                            Layout.row: index
                            Layout.column: 1
                            Layout.fillWidth: true
                            text: Texts.show(modelData.value)
                            wrapMode: Text.Wrap
                            color: Theme.textOnSurface
                        }
                    }
                }
            }

            InfoCard {
                objectName: "birthdayTodayCard"
                icon: "celebration"
                title: qsTrId("birthdaysTodayTitle").arg(controller.today.length)
                EmptyLine {
                    visible: controller.today.length === 0
                    text: qsTrId("birthdaysTodayEmpty")
                }
                Repeater {
                    model: controller.today
                    delegate: ContactRow {}
                }
            }

            InfoCard {
                objectName: "birthdayUpcomingCard"
                icon: "calendar_month"
                title: qsTrId("birthdaysUpcomingTitle")
                EmptyLine {
                    visible: controller.upcoming.length === 0
                    text: qsTrId("birthdaysUpcomingEmpty")
                }
                Repeater {
                    model: controller.upcoming
                    delegate: ColumnLayout {
                        id: dayGroup
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 4
                        Label {
                            objectName: "birthdayUpcomingDate"
                            Layout.topMargin: 4
                            text: dayGroup.modelData.date
                            font.bold: true
                            color: Theme.toneColor("info")
                        }
                        Repeater {
                            model: dayGroup.modelData.contacts
                            delegate: ContactRow {}
                        }
                    }
                }
            }

            Item { implicitHeight: 80 }
        }
    }

    FloatingActionButton {
        objectName: "birthdaysEditSettings"
        iconName: "edit"
        text: qsTrId("birthdaysEditSettings")
        // Before a load succeeded the setting is unknown: the form would open on defaults.
        visible: !page.failed && page.services.roles.mayAdminister
        enabled: controller.settingLoaded
        onClicked: sheet.openFor()
    }

    BirthdayFormSheet {
        id: sheet
        objectName: "birthdayFormSheet"
        services: page.services
        setting: controller.setting
        templates: controller.templates
        senderIds: controller.senderIds
        settingLoaded: controller.settingLoaded
        onAccepted: controller.reload()
    }
}
