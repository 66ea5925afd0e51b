import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// The packages as radio cards, the payment methods, and Start Payment.
Item {
    id: tab
    required property PaymentsController controller

    Label {
        objectName: "paymentsNoPackages"
        anchors.centerIn: parent
        visible: tab.controller.packages.length === 0
        text: qsTrId("paymentsNoPackages")
        color: Theme.textOnSurfaceVariant
    }

    FormColumn {
        anchors.fill: parent
        visible: tab.controller.packages.length > 0

        NoticeBox {
            objectName: "paymentsInvoiceMissing"
            Layout.fillWidth: true
            visible: !tab.controller.invoiceComplete
            tone: "error"
            icon: "warning"
            message: qsTrId("paymentsInvoiceMissing") + "\n" + qsTrId("paymentsInvoiceMissingHelp")
        }
        TextButton {
            objectName: "paymentsFillInvoice"
            visible: !tab.controller.invoiceComplete && tab.controller.services.roles.mayAdminister
            text: qsTrId("paymentsFillInvoice")
            flat: true
            highlighted: true
            onClicked: tab.controller.currentTab = 2
        }

        Label {
            text: qsTrId("paymentsSelectPackage")
            font.pixelSize: 18
            font.bold: true
            color: Theme.textOnSurface
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ButtonGroup { id: packageGroup }

        // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
        // qmllint disable unqualified
        Repeater {
            model: tab.controller.packages
            delegate: Rectangle {
                id: card
                required property var modelData
                readonly property bool chosen: tab.controller.selectedPackage === modelData.id
                Layout.fillWidth: true
                implicitHeight: packageRow.implicitHeight + 16
                radius: 12
                color: Theme.surfaceContainerLow
                border.width: 2
                border.color: chosen ? Theme.primary : "transparent"

                RowLayout {
                    id: packageRow
                    anchors.fill: parent
                    anchors.margins: 8
                    RadioButton {
                        objectName: "paymentsPackage"
                        checked: card.chosen
                        ButtonGroup.group: packageGroup
                        Accessible.name: card.modelData.name + ", "
                                         + Texts.fill("paymentsPackageSubtitle",
                                                      [card.modelData.smsCount, card.modelData.priceLira])
                        onClicked: tab.controller.selectPackage(card.modelData.id)
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            Label {
                                text: card.modelData.name
                                font.pixelSize: 16
                                font.weight: Font.DemiBold
                                color: Theme.textOnSurface
                            }
                            StatusBadge {
                                visible: card.modelData.featured
                                text: qsTrId("paymentsFeatured")
                                tone: "primary"
                            }
                            Item { Layout.fillWidth: true }
                        }
                        Label {
                            objectName: "paymentsPackageSubtitle"
                            Layout.fillWidth: true
                            text: Texts.fill("paymentsPackageSubtitle", [card.modelData.smsCount, card.modelData.priceLira])
                            color: Theme.textOnSurfaceVariant
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    z: -1
                    onClicked: tab.controller.selectPackage(card.modelData.id)
                }
            }
        }

        Label {
            Layout.topMargin: 8
            text: qsTrId("paymentsSelectProvider")
            font.pixelSize: 18
            font.bold: true
            color: Theme.textOnSurface
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ButtonGroup { id: providerGroup }

        Repeater {
            model: tab.controller.providers
            delegate: RowLayout {
                id: providerRow
                required property var modelData
                spacing: 8
                RadioButton {
                    objectName: "paymentsProvider"
                    text: providerRow.modelData.label
                    checked: tab.controller.selectedProvider === providerRow.modelData.id
                    ButtonGroup.group: providerGroup
                    Accessible.name: text + (providerRow.modelData.testMode ? ", TEST" : "")
                    onClicked: tab.controller.selectProvider(providerRow.modelData.id)
                }
                StatusBadge {
                    objectName: "paymentsProviderTest"
                    visible: providerRow.modelData.testMode
                    text: "TEST"
                    tone: "warning"
                }
            }
        }
        // qmllint enable unqualified

        NoticeBox {
            objectName: "roleAdminNotice"
            Layout.fillWidth: true
            visible: !tab.controller.services.roles.mayAdminister
            tone: "info"
            icon: "lock"
            message: qsTrId("roleAdminOnlyNotice")
        }
        SubmitButton {
            objectName: "paymentsStart"
            Layout.fillWidth: true
            visible: tab.controller.services.roles.mayAdminister
            Layout.topMargin: 8
            label: qsTrId("paymentsStart")
            iconName: "lock"
            busy: tab.controller.starting
            onClicked: tab.controller.startPayment()
        }
    }
}
