import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Channels

// Links the user's own WhatsApp account by QR code, follows the pairing until it is connected, and
// ends it on request.
Page {
    id: page
    objectName: "whatsAppQrScreen"

    required property AppServices services

    background: Rectangle { color: Theme.surface }

    WhatsAppQrController {
        id: controller
        objectName: "whatsAppQrController"
        services: page.services
    }

    PagePlaceholder {
        objectName: "waQrState"
        anchors.centerIn: parent
        visible: controller.loading || controller.hasLoadError
        busy: controller.loading
        icon: "error_outline"
        iconColor: Theme.error
        title: qsTrId("commonError")
        text: Texts.show(controller.loadError)
        actionText: qsTrId("commonRetry")
        onAction: controller.retry()
    }

    FormColumn {
        anchors.fill: parent
        leadingSpace: 12
        visible: !controller.loading && !controller.hasLoadError

        ChannelCard {
            objectName: "waQrStatusCard"
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("waQrTitle")
                    font.pixelSize: 22
                    color: Theme.textOnSurface
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                }
                IconToolButton {
                    objectName: "waQrRefresh"
                    iconName: "refresh"
                    toolTip: qsTrId("commonReload")
                    onClicked: controller.refresh()
                }
            }
            Label {
                Layout.fillWidth: true
                text: qsTrId("waQrSubtitle")
                color: Theme.textOnSurfaceVariant
                wrapMode: Text.Wrap
            }
            Label {
                Layout.topMargin: 8
                text: qsTrId("waQrCurrentStatus")
                font.pixelSize: 12
                color: Theme.textOnSurfaceVariant
            }
            Label {
                objectName: "waQrStatus"
                text: qsTrId(controller.statusKey)
                font.pixelSize: 16
                font.bold: true
                color: Theme.toneColor(controller.statusTone)
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTrId("waQrCurrentStatus") + ": " + text
            }
            Label {
                objectName: "waQrPhone"
                visible: controller.phoneNumber.length > 0
                text: qsTrId("waQrPhone") + ": " + controller.phoneNumber
                color: Theme.textOnSurface
            }
            Rectangle {
                objectName: "waQrError"
                visible: controller.errorKey.length > 0
                Layout.fillWidth: true
                implicitHeight: errorText.implicitHeight + 20
                radius: 8
                color: Theme.errorContainer
                border.color: Theme.error
                Accessible.role: Accessible.AlertMessage
                Accessible.name: errorText.text
                Label {
                    id: errorText
                    objectName: "waQrErrorText"
                    anchors.fill: parent
                    anchors.margins: 10
                    text: controller.errorKey.length > 0 ? qsTrId(controller.errorKey) : ""
                    color: Theme.error
                    wrapMode: Text.Wrap
                }
            }
            RowLayout {
                Layout.topMargin: 4
                spacing: 8
                IconTextButton {
                    objectName: "waQrConnect"
                    // A linked device is a channel credential: an administrator's to make or end.
                    visible: controller.canConnect && page.services.roles.mayAdminister
                    enabled: !controller.busy
                    iconName: "qr_code"
                    highlighted: true
                    text: qsTrId("waQrConnect")
                    onClicked: controller.connectWhatsApp()
                }
                IconTextButton {
                    objectName: "waQrDisconnect"
                    visible: controller.hasSession && page.services.roles.mayAdminister
                    enabled: !controller.busy
                    iconName: "power_settings_new"
                    flat: true
                    text: qsTrId("waQrDisconnect")
                    onClicked: stopDialog.open()
                }
            }
        }

        ChannelCard {
            objectName: "waQrCodeCard"
            visible: controller.status === "qr_ready" || controller.status === "pending"
            Label {
                visible: controller.status === "qr_ready"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("waQrScanInstructions")
                color: Theme.textOnSurface
                wrapMode: Text.Wrap
            }
            Rectangle {
                visible: controller.status === "qr_ready" && controller.qrImage.length > 0
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 280
                implicitHeight: 280
                color: "white"
                radius: 8
                Image {
                    id: qrImage
                    objectName: "waQrImage"
                    anchors.fill: parent
                    anchors.margins: 8
                    source: controller.status === "qr_ready" ? controller.qrImage : ""
                    fillMode: Image.PreserveAspectFit
                    // Sharp modules scan better than smoothed ones.
                    smooth: false
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTrId("waQrScanInstructions")
                }
            }
            RowLayout {
                visible: controller.status === "pending"
                Layout.alignment: Qt.AlignHCenter
                spacing: 12
                BusyIndicator {
                    running: parent.visible
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                }
                Label {
                    objectName: "waQrPreparing"
                    text: qsTrId("waQrLoading")
                    color: Theme.textOnSurface
                }
            }
        }

        Rectangle {
            objectName: "waQrConnectedCard"
            visible: controller.status === "connected"
            Layout.fillWidth: true
            implicitHeight: connectedRow.implicitHeight + 32
            radius: Theme.cornerRadius
            color: Theme.successContainer
            border.color: Theme.success
            RowLayout {
                id: connectedRow
                anchors.fill: parent
                anchors.margins: 16
                spacing: 12
                Label {
                    text: "check_circle"
                    font.family: Theme.iconFontFamily
                    font.pixelSize: 40
                    color: Theme.success
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("waQrConnectedOk")
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    color: Theme.textOnSuccessContainer
                    wrapMode: Text.Wrap
                }
            }
        }

        ChannelCard {
            title: qsTrId("waQrHowtoTitle")
            Label {
                Layout.fillWidth: true
                text: "1. " + qsTrId("waQrHowto1")
                color: Theme.textOnSurface
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                text: "2. " + qsTrId("waQrHowto2")
                color: Theme.textOnSurface
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                text: "3. " + qsTrId("waQrHowto3")
                color: Theme.textOnSurface
                wrapMode: Text.Wrap
            }
        }

        Item { Layout.preferredHeight: 24 }
    }

    ConfirmDialog {
        id: stopDialog
        objectName: "waQrConfirmStop"
        title: qsTrId("waQrTitle")
        body: qsTrId("waQrConfirmStop")
        confirmText: qsTrId("waQrDisconnect")
        onAccepted: controller.disconnectWhatsApp()
    }
}
