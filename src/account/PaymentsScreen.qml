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

    // A payment page that neither the browser nor the clipboard took: its address to open by hand.
    AppDialog {
        id: addressDialog
        objectName: "paymentsAddressDialog"
        implicitWidth: 480
        closePolicy: Popup.CloseOnEscape
        title: qsTrId("paymentsStart")
        contentItem: ColumnLayout {
            spacing: 12
            Label {
                Layout.fillWidth: true
                text: qsTrId("paymentsUrlShown")
                wrapMode: Text.Wrap
                color: Theme.textOnSurfaceVariant
                font.pixelSize: 14
            }
            TextEdit {
                objectName: "paymentsAddress"
                Layout.fillWidth: true
                text: controller.shownAddress
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                selectByKeyboard: true
                wrapMode: TextEdit.WrapAnywhere
                font.bold: true
                font.pixelSize: 14
                color: Theme.textOnSurface
                selectionColor: Theme.primary
                selectedTextColor: Theme.textOnPrimary
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTrId("paymentsUrlShown")
            }
        }
        footer: DialogButtonBox {
            background: null
            padding: 16
            TextButton {
                objectName: "paymentsAddressClose"
                text: qsTrId("commonClose")
                flat: true
                highlighted: true
                onClicked: controller.closeShownAddress()
            }
            IconTextButton {
                objectName: "paymentsAddressCopy"
                text: qsTrId("updateCopyLink")
                iconName: "content_copy"
                highlighted: true
                onClicked: controller.copyShownAddress()
            }
        }
        onClosed: controller.closeShownAddress()
    }

    Connections {
        target: controller
        function onShownAddressChanged() {
            if (controller.shownAddress.length > 0)
                addressDialog.open()
            else
                addressDialog.close()
        }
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
            text: Texts.fill("paymentsPaidBody", [paidDialog.packageName, paidDialog.amount])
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
