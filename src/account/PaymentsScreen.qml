import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// Buying SMS credit: the packages and payment methods, the past orders and the invoice details.
Page {
    id: page
    objectName: "paymentsScreen"

    required property AppServices services

    background: Rectangle { color: Theme.surface }

    PaymentsController {
        id: controller
        objectName: "paymentsController"
        services: page.services
        onPaid: (orderRef, packageName, amount) => {
            paidDialog.packageName = packageName
            paidDialog.amount = amount
            paidDialog.open()
            // Only a window in the background needs the desktop to tell.
            if (!page.Window.active)
                notifier.notifyPaid(orderRef, qsTrId("paymentsPaidTitle"),
                                    qsTrId("paymentsPaidBody").arg(packageName).arg(amount))
        }
    }

    PaymentNotifier {
        id: notifier
        onOpenRequested: {
            const window = page.Window.window
            if (window) {
                window.raise()
                window.requestActivate()
            }
        }
    }

    PagePlaceholder {
        objectName: "paymentsState"
        anchors.centerIn: parent
        visible: controller.loading || controller.hasError
        busy: controller.loading
        icon: "error_outline"
        iconColor: Theme.error
        title: qsTrId("commonError")
        text: Texts.show(controller.error)
        actionText: qsTrId("commonRetry")
        onAction: controller.loadAll()
    }

    header: SectionTabBar {
        id: tabs
        objectName: "paymentsTabs"
        visible: !controller.loading && !controller.hasError
        labelKeys: ["paymentsTabBuy", "paymentsTabHistory", "paymentsTabInvoice"]
        currentIndex: controller.currentTab
        onCurrentIndexChanged: controller.currentTab = currentIndex
    }

    StackLayout {
        anchors.fill: parent
        visible: !controller.loading && !controller.hasError
        currentIndex: controller.currentTab

        PaymentsBuyTab { controller: controller }
        PaymentsHistoryTab { controller: controller }
        PaymentsInvoiceTab { form: controller.invoiceForm }
    }

    AppDialog {
        id: paidDialog
        objectName: "paymentsPaidDialog"
        property string packageName
        property string amount
        implicitWidth: 420
        title: qsTrId("paymentsPaidTitle")
        contentItem: Label {
            objectName: "paymentsPaidBody"
            text: qsTrId("paymentsPaidBody").arg(paidDialog.packageName).arg(paidDialog.amount)
            wrapMode: Text.Wrap
            color: Theme.textOnSurfaceVariant
        }
        footer: RowLayout {
            Item { Layout.fillWidth: true }
            TextButton {
                objectName: "paymentsPaidClose"
                text: qsTrId("paymentsPaidClose")
                highlighted: true
                Layout.rightMargin: 16
                Layout.bottomMargin: 16
                onClicked: paidDialog.close()
            }
        }
    }
}
