import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Channels

// The WhatsApp Business and Telegram bot connections: credits, whether a token is stored, the
// identifiers, and a new token that is sent only when typed.
Page {
    id: page
    objectName: "channelsSettingsScreen"

    required property AppServices services
    // Channel credentials are an administrator's: others read the identifiers only.
    readonly property bool editable: services.roles.mayAdminister

    background: Rectangle { color: Theme.surface }

    ChannelsSettingsController {
        id: controller
        objectName: "channelsSettingsController"
        services: page.services
    }

    component TokenStatus: Label {
        property bool hasToken: false
        Layout.fillWidth: true
        text: qsTrId("channelsTokenStatus") + ": " + (hasToken ? qsTrId("channelsTokenSet")
                                                                : qsTrId("channelsTokenMissing"))
        color: hasToken ? Theme.success : Theme.textOnSurfaceVariant
        font.weight: Font.Medium
    }

    component CardHeading: RowLayout {
        id: heading
        property string channel
        property string name
        property real credits
        Layout.fillWidth: true
        spacing: 8
        ChannelMark { channel: heading.channel }
        Label {
            Layout.fillWidth: true
            text: heading.name
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: Theme.textOnSurface
        }
        StatusBadge {
            objectName: "credits"
            text: qsTrId("channelsCredits") + ": " + heading.credits
            tone: "primary"
        }
    }

    component SaveButton: Button {
        id: saveButton
        property bool saving: false
        // Off until the stored identifiers are in the fields.
        property bool ready: false
        highlighted: true
        enabled: !saving && ready
        font.capitalization: Font.MixedCase
        text: qsTrId("channelsSettingsSave")
        Accessible.name: text
        Accessible.onPressAction: if (enabled) clicked()
        contentItem: RowLayout {
            spacing: 8
            BusyIndicator {
                visible: saveButton.saving
                running: visible
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                Material.accent: Theme.textOnPrimary
            }
            Label {
                visible: !saveButton.saving
                text: "save"
                font.family: Theme.iconFontFamily
                font.pixelSize: 18
                color: Theme.textOnPrimary
            }
            Label {
                text: saveButton.text
                font: saveButton.font
                color: saveButton.enabled ? Theme.textOnPrimary : Theme.textOnSurfaceVariant
            }
        }
        FocusRing {}
    }

    BusyIndicator {
        objectName: "channelsSettingsLoading"
        anchors.centerIn: parent
        visible: controller.loading
        running: visible
    }

    // A failed load takes the cards' place: saving them empty would erase the stored identifiers.
    PagePlaceholder {
        objectName: "channelsSettingsState"
        anchors.centerIn: parent
        visible: !controller.loading && !controller.loaded
        icon: "error_outline"
        iconColor: Theme.error
        title: qsTrId("commonError")
        text: Texts.show(controller.result)
        actionText: qsTrId("commonRetry")
        onAction: controller.load()
    }

    FormColumn {
        anchors.fill: parent
        leadingSpace: 12
        visible: controller.loaded && !controller.loading

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: qsTrId("channelsSettingsTitle")
                font.pixelSize: 24
                color: Theme.textOnSurface
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            IconToolButton {
                objectName: "channelsSettingsReload"
                iconName: "refresh"
                toolTip: qsTrId("commonReload")
                onClicked: controller.load()
            }
        }

        ResultCard {
            objectName: "channelsSettingsResult"
            visible: Texts.show(controller.result).length > 0
            Layout.fillWidth: true
            success: controller.resultSucceeded
            text: Texts.show(controller.result)
        }

        NoticeBox {
            objectName: "roleAdminNotice"
            Layout.fillWidth: true
            visible: !page.editable
            tone: "info"
            icon: "lock"
            message: qsTrId("roleAdminOnlyNotice")
        }

        ChannelCard {
            objectName: "whatsAppCard"
            CardHeading {
                channel: "whatsapp"
                name: qsTrId("channelsWhatsApp")
                credits: controller.whatsAppCredits
            }
            TokenStatus {
                objectName: "whatsAppTokenStatus"
                hasToken: controller.whatsAppHasToken
            }
            OutlinedTextField {
                objectName: "waPhoneId"
                Layout.fillWidth: true
                readOnly: !page.editable
                label: qsTrId("channelsWaPhoneId")
                text: controller.phoneNumberId
                onTextEdited: controller.phoneNumberId = text
            }
            OutlinedTextField {
                objectName: "waBusinessId"
                Layout.fillWidth: true
                readOnly: !page.editable
                label: qsTrId("channelsWaBusinessId")
                text: controller.businessAccountId
                onTextEdited: controller.businessAccountId = text
            }
            OutlinedTextField {
                objectName: "waToken"
                Layout.fillWidth: true
                visible: page.editable
                label: qsTrId("channelsWaToken")
                helperText: qsTrId("channelsTokenHelp")
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                text: controller.accessToken
                onTextEdited: controller.accessToken = text
            }
            SaveButton {
                objectName: "waSave"
                Layout.alignment: Qt.AlignRight
                visible: page.editable
                saving: controller.savingWhatsApp
                ready: controller.loaded
                onClicked: controller.saveWhatsApp()
            }
        }

        ChannelCard {
            objectName: "telegramCard"
            CardHeading {
                channel: "telegram"
                name: qsTrId("channelsTelegram")
                credits: controller.telegramCredits
            }
            TokenStatus {
                objectName: "telegramTokenStatus"
                hasToken: controller.telegramHasToken
            }
            OutlinedTextField {
                objectName: "tgBotToken"
                Layout.fillWidth: true
                visible: page.editable
                label: qsTrId("channelsTgBotToken")
                helperText: qsTrId("channelsTokenHelp")
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                text: controller.botToken
                onTextEdited: controller.botToken = text
            }
            OutlinedTextField {
                objectName: "tgDefaultChatId"
                Layout.fillWidth: true
                readOnly: !page.editable
                label: qsTrId("channelsTgDefaultChatId")
                text: controller.defaultChatId
                onTextEdited: controller.defaultChatId = text
            }
            SaveButton {
                objectName: "tgSave"
                Layout.alignment: Qt.AlignRight
                visible: page.editable
                saving: controller.savingTelegram
                ready: controller.loaded
                onClicked: controller.saveTelegram()
            }
        }

        Item { Layout.preferredHeight: 24 }
    }
}
