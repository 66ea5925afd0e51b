import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Messaging

// One message in a sheet over the history: its text, its technical data and one box per recipient
// with the recipient's own delivery state. Recipients still on their way are followed until final.
AppDialog {
    id: sheet

    required property AppServices services
    property int messageId: -1
    // The message's values, read by name.
    readonly property var message: controller.message

    implicitWidth: 640
    height: parent ? parent.height * 0.7 : 560
    padding: 0
    topPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // Before the sheet shows, so its opening never shows what the last message left.
    onAboutToShow: controller.load()
    onClosed: controller.stop()

    SmsDetailController {
        id: controller
        objectName: "smsDetailController"
        services: sheet.services
        messageId: sheet.messageId
    }

    header: Item { implicitHeight: 0 }

    component MetaRow: RowLayout {
        id: metaRow
        property string label
        property string value
        Layout.fillWidth: true
        spacing: 8
        Label {
            Layout.preferredWidth: 110
            text: metaRow.label
            color: Theme.textOnSurfaceVariant
            font.pixelSize: 13
            elide: Text.ElideRight
        }
        Label {
            objectName: "metaValue"
            Layout.fillWidth: true
            text: metaRow.value
            color: Theme.textOnSurface
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
    }

    contentItem: Item {
        PagePlaceholder {
            objectName: "smsDetailState"
            anchors.centerIn: parent
            width: parent.width - 48
            visible: controller.loading || controller.hasError || !controller.hasData
            busy: controller.loading
            icon: controller.hasError ? "error_outline" : "inbox"
            iconColor: controller.hasError ? Theme.error : Theme.textOnSurfaceVariant
            title: controller.hasError ? qsTrId("commonError") : ""
            text: controller.hasError ? Texts.show(controller.error) : qsTrId("commonNoData")
            actionText: controller.hasError ? qsTrId("commonRetry") : ""
            onAction: controller.load()
        }

        ScrollView {
            id: scroll
            anchors.fill: parent
            visible: !controller.loading && !controller.hasError && controller.hasData
            contentWidth: availableWidth

            ColumnLayout {
                width: scroll.availableWidth
                spacing: 12

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 12
                    width: 32
                    height: 4
                    radius: 2
                    color: Theme.outlineVariant
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    spacing: 12
                    Label {
                        objectName: "smsDetailOriginator"
                        Layout.fillWidth: true
                        text: sheet.message.originator || "-"
                        font.pixelSize: 22
                        font.bold: true
                        color: Theme.textOnSurface
                        elide: Text.ElideRight
                    }
                    StatusBadge {
                        objectName: "smsDetailStatus"
                        labelKey: sheet.message.statusKey || ""
                        text: sheet.message.statusText || ""
                        tone: sheet.message.statusTone || "neutral"
                    }
                }
                Label {
                    Layout.leftMargin: 24
                    Layout.topMargin: -8
                    text: "#" + sheet.messageId
                    font.pixelSize: 12
                    color: Theme.textOnSurfaceVariant
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    implicitHeight: bodyText.implicitHeight + 24
                    radius: 8
                    color: Theme.surfaceContainer
                    TextEdit {
                        id: bodyText
                        objectName: "smsDetailBody"
                        anchors.fill: parent
                        anchors.margins: 12
                        text: sheet.message.body || ""
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        color: Theme.textOnSurface
                        selectionColor: Theme.primaryContainer
                        selectedTextColor: Theme.textOnSurface
                        font.pixelSize: 14
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    spacing: 6
                    MetaRow {
                        objectName: "smsDetailEncodingRow"
                        label: qsTrId("smsDetailEncoding")
                        value: (sheet.message.encoding || "") + " · " + sheet.message.parts + " "
                               + qsTrId("smsDetailPartsUnit")
                    }
                    MetaRow { label: qsTrId("smsDetailGateway"); value: sheet.message.gateway || "-" }
                    MetaRow {
                        objectName: "smsDetailCostRow"
                        label: qsTrId("smsDetailCost")
                        value: sheet.message.cost || "0.0000"
                    }
                    MetaRow { label: qsTrId("smsDetailCreated"); value: sheet.message.created || "-" }
                    MetaRow { label: qsTrId("smsDetailSentAt"); value: sheet.message.sentAt || "-" }
                    MetaRow { label: qsTrId("smsDetailDeliveredAt"); value: sheet.message.deliveredAt || "-" }
                }

                RowLayout {
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.topMargin: 4
                    spacing: 8
                    Label {
                        objectName: "smsDetailRecipientsTitle"
                        text: qsTrId("smsDetailRecipients").arg(controller.recipients.length)
                        font.bold: true
                        color: Theme.textOnSurface
                    }
                    Label {
                        visible: !controller.canSeeFullNumbers
                        text: "shield"
                        font.family: Theme.iconFontFamily
                        font.pixelSize: 16
                        color: Theme.toneColor("warning")
                        Accessible.ignored: true
                    }
                    Label {
                        objectName: "smsDetailMasked"
                        visible: !controller.canSeeFullNumbers
                        text: qsTrId("smsDetailMasked")
                        font.pixelSize: 13
                        color: Theme.toneColor("warning")
                    }
                    Item { Layout.fillWidth: true }
                    BusyIndicator {
                        objectName: "smsDetailFollowing"
                        visible: controller.following
                        running: visible
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                    }
                }

                Label {
                    objectName: "smsDetailNoRecipients"
                    visible: controller.recipients.length === 0
                    Layout.leftMargin: 24
                    text: qsTrId("smsDetailNoRecipients")
                    color: Theme.textOnSurfaceVariant
                }

                Repeater {
                    model: controller.recipients
                    delegate: Rectangle {
                        id: recipientBox
                        objectName: "smsDetailRecipient"
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        implicitHeight: recipientColumn.implicitHeight + 16
                        radius: 8
                        color: "transparent"
                        border.color: Theme.outlineVariant
                        ColumnLayout {
                            id: recipientColumn
                            anchors.fill: parent
                            anchors.margins: 8
                            anchors.leftMargin: 12
                            spacing: 2
                            RowLayout {
                                Layout.fillWidth: true
                                Label {
                                    objectName: "recipientNumber"
                                    Layout.fillWidth: true
                                    text: recipientBox.modelData.msisdn
                                    font.family: "monospace"
                                    color: Theme.textOnSurface
                                }
                                StatusBadge {
                                    objectName: "recipientStatus"
                                    labelKey: recipientBox.modelData.statusKey
                                    text: recipientBox.modelData.statusText
                                    tone: recipientBox.modelData.statusTone
                                }
                            }
                            Label {
                                visible: recipientBox.modelData.deliveredAt.length > 0
                                text: qsTrId("smsDetailDeliveredAt") + ": " + recipientBox.modelData.deliveredAt
                                font.pixelSize: 12
                                color: Theme.textOnSurfaceVariant
                            }
                            Label {
                                objectName: "recipientError"
                                visible: recipientBox.modelData.hasError
                                Layout.fillWidth: true
                                text: "Err" + (recipientBox.modelData.errorCode.length > 0
                                               ? " " + recipientBox.modelData.errorCode : "")
                                      + ": " + recipientBox.modelData.errorText
                                font.pixelSize: 12
                                color: Theme.error
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }

                Item { Layout.preferredHeight: 4 }
            }
        }
    }

    footer: RowLayout {
        Item { Layout.fillWidth: true }
        TextButton {
            objectName: "smsDetailClose"
            Layout.margins: 12
            Layout.rightMargin: 16
            text: qsTrId("commonClose")
            flat: true
            highlighted: true
            onClicked: sheet.close()
        }
    }
}
