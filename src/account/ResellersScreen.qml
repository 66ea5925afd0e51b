import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// A reseller's sub-customers: the credit figures with the sub-customers, opening a new one, and the
// transfer history page by page. An account that is not a reseller sees only why.
Page {
    id: page
    objectName: "resellersScreen"

    required property AppServices services

    background: Rectangle { color: Theme.surface }

    ResellersController {
        id: controller
        objectName: "resellersController"
        services: page.services
    }

    PagePlaceholder {
        objectName: "resellerAccessDenied"
        anchors.centerIn: parent
        visible: controller.accessDenied
        icon: "lock"
        title: qsTrId("resellerAccessDeniedTitle")
        text: qsTrId("resellerAccessDeniedBody")
    }

    header: SectionTabBar {
        objectName: "resellerTabs"
        visible: !controller.accessDenied
        labelKeys: ["resellerTabSummary", "resellerTabNew", "resellerTabHistory"]
        currentIndex: controller.currentTab
        onCurrentIndexChanged: controller.currentTab = currentIndex
    }

    StackLayout {
        anchors.fill: parent
        visible: !controller.accessDenied
        currentIndex: controller.currentTab

        ResellerSummaryTab {
            controller: controller
            onTransferRequested: (id, name) => {
                if (!controller.hasFigures)
                    return
                transferForm.openFor(id, name, controller.available)
                transferSheet.open()
            }
        }

        FormColumn {
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 12
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: "add_business"
                    font.family: Theme.iconFontFamily
                    font.pixelSize: 64
                    color: Theme.primaryText
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("resellerNewIntroTitle")
                    font.pixelSize: 20
                    font.bold: true
                    color: Theme.textOnSurface
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("resellerNewIntroBody")
                    color: Theme.textOnSurfaceVariant
                    wrapMode: Text.Wrap
                }
                NoticeBox {
                    objectName: "roleAdminNotice"
                    Layout.fillWidth: true
                    visible: !page.services.roles.mayAdminister
                    tone: "info"
                    icon: "lock"
                    message: qsTrId("roleAdminOnlyNotice")
                }
                SubmitButton {
                    objectName: "resellerOpenNew"
                    Layout.fillWidth: true
                    visible: page.services.roles.mayAdminister
                    label: qsTrId("resellerActionNewChild")
                    onClicked: {
                        childForm.createNew()
                        childSheet.open()
                    }
                }
            }
        }

        ResellerHistoryTab {
            controller: controller
        }
    }

    ResellerChildForm {
        id: childForm
        services: page.services
    }
    ResellerChildSheet {
        id: childSheet
        childForm: childForm
        onAccepted: controller.loadChildren()
    }

    ResellerTransferForm {
        id: transferForm
        services: page.services
    }
    ResellerTransferSheet {
        id: transferSheet
        transferForm: transferForm
        onAccepted: controller.reload()
    }
}
