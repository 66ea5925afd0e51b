import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Reports

// The first section: a greeting, the account's key figures, the monthly volume and quick actions.
Page {
    id: page
    objectName: "dashboardScreen"

    required property AppServices services
    // The signed-in user ({name, role, ...}), given by the shell.
    property var user: ({})

    // A quick action asks the shell to open a section.
    signal sectionRequested(string name)

    background: Rectangle { color: Theme.surface }

    DashboardController {
        id: controller
        objectName: "dashboardController"
        services: page.services
    }

    PagePlaceholder {
        objectName: "dashboardState"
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
        objectName: "dashboardContent"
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
            spacing: 20

            ColumnLayout {
                spacing: 4
                Label {
                    objectName: "dashboardWelcome"
                    Layout.fillWidth: true
                    text: qsTrId("dashboardWelcome").arg(page.user.name || "")
                    font.pixelSize: 22
                    font.bold: true
                    color: Theme.textOnSurface
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Label {
                    objectName: "dashboardRole"
                    text: qsTrId("dashboardRoleLabel") + ": "
                          + qsTrId(controller.roleLabelKey(page.user.role || ""))
                    color: Theme.textOnSurfaceVariant
                }
            }

            FigureCards {
                objectName: "dashboardCards"
                Layout.fillWidth: true
                cards: controller.cards
                showBalance: true
                balance: controller.availableCredit
                contactsInOneColumn: false
            }

            ReportCard {
                Layout.fillWidth: true
                title: qsTrId("sectionMonthlyChartTitle")
                MonthlyBarChart {
                    objectName: "dashboardChart"
                    Layout.fillWidth: true
                    months: controller.monthlyChart
                    emptyText: qsTrId("sectionMonthlyChartEmpty")
                }
            }

            Label {
                text: qsTrId("sectionQuickActionsTitle")
                font.pixelSize: 16
                font.bold: true
                color: Theme.textOnSurface
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                IconTextButton {
                    objectName: "actionSendSms"
                    // Invitations to write show only to roles that may.
                    visible: page.services.roles.maySend
                    iconName: "send"
                    text: qsTrId("actionSendSms")
                    onClicked: page.sectionRequested("sendSms")
                }
                IconTextButton {
                    objectName: "actionAddContact"
                    visible: page.services.roles.mayKeepContacts
                    iconName: "person_add"
                    text: qsTrId("actionAddContact")
                    onClicked: page.sectionRequested("contacts")
                }
                IconTextButton {
                    objectName: "actionViewReports"
                    iconName: "bar_chart"
                    text: qsTrId("actionViewReports")
                    onClicked: page.sectionRequested("reports")
                }
            }
        }
    }
}
