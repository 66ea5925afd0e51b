import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Channels

// One WhatsApp or Telegram message to one recipient: text (with an optional WhatsApp template), media
// by HTTPS address, or an interactive message with reply buttons or a list.
Page {
    id: page
    objectName: "channelsSendScreen"

    required property AppServices services

    background: Rectangle { color: Theme.surface }

    ChannelsSendController {
        id: controller
        objectName: "channelsSendController"
        services: page.services
    }

    function errorOf(name: string): string {
        return Texts.show(controller.fieldErrors[name])
    }

    function mediaTypeLabel(type: string): string {
        const keys = {
            "image": "channelsMediaTypeImage",
            "document": "channelsMediaTypeDocument",
            "video": "channelsMediaTypeVideo",
            "audio": "channelsMediaTypeAudio"
        }
        return keys[type] ? qsTrId(keys[type]) : type
    }

    FormColumn {
        anchors.fill: parent
        leadingSpace: 12

        Label {
            text: qsTrId("channelsSendTitle")
            font.pixelSize: 24
            color: Theme.textOnSurface
            Accessible.role: Accessible.Heading
        }

        NoticeBox {
            objectName: "roleSendNotice"
            Layout.fillWidth: true
            visible: !page.services.roles.maySend
            tone: "info"
            icon: "lock"
            message: qsTrId("roleSendNotAllowedNotice")
        }

        ChannelCard {
            title: qsTrId("channelsSelect")
            RowLayout {
                Layout.fillWidth: true
                enabled: !controller.sending
                ButtonGroup { id: channelGroup }
                ChoiceRadio {
                    objectName: "channelWhatsApp"
                    ButtonGroup.group: channelGroup
                    channelMark: "whatsapp"
                    text: qsTrId("channelsWhatsApp")
                    checked: controller.channel === "whatsapp"
                    onToggled: if (checked) controller.chooseChannel("whatsapp")
                }
                ChoiceRadio {
                    objectName: "channelTelegram"
                    ButtonGroup.group: channelGroup
                    channelMark: "telegram"
                    text: qsTrId("channelsTelegram")
                    checked: controller.channel === "telegram"
                    onToggled: if (checked) controller.chooseChannel("telegram")
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.outlineVariant
            }
            ProgressBar {
                objectName: "channelsInfoLoading"
                visible: controller.infoLoading
                Layout.fillWidth: true
                indeterminate: true
            }
            RowLayout {
                objectName: "channelsInfoError"
                visible: !controller.infoLoading && controller.hasInfoError
                Layout.fillWidth: true
                spacing: 10
                Accessible.role: Accessible.AlertMessage
                Accessible.name: qsTrId("channelsInfoUnavailable") + " " + Texts.show(controller.infoError)
                Label {
                    Layout.alignment: Qt.AlignTop
                    text: "info"
                    font.family: Theme.iconFontFamily
                    font.pixelSize: 20
                    color: Theme.error
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("channelsInfoUnavailable")
                        color: Theme.textOnSurface
                        wrapMode: Text.Wrap
                    }
                    Label {
                        objectName: "channelsInfoErrorText"
                        Layout.fillWidth: true
                        text: Texts.show(controller.infoError)
                        font.pixelSize: 12
                        color: Theme.textOnSurfaceVariant
                        wrapMode: Text.Wrap
                    }
                }
                IconTextButton {
                    objectName: "channelsInfoRetry"
                    iconName: "refresh"
                    flat: true
                    highlighted: true
                    text: qsTrId("commonRetry")
                    onClicked: controller.loadChannelInfo()
                }
            }
            RowLayout {
                objectName: "channelsInfo"
                visible: !controller.infoLoading && !controller.hasInfoError
                Layout.fillWidth: true
                spacing: 16
                Label {
                    objectName: "channelsCredits"
                    text: qsTrId("channelsCredits") + ": " + controller.credits
                    font.weight: Font.Medium
                    color: Theme.textOnSurface
                }
                Label {
                    objectName: "channelsDriver"
                    Layout.fillWidth: true
                    text: qsTrId("channelsDriver") + ": " + controller.driver
                    color: Theme.textOnSurfaceVariant
                    elide: Text.ElideRight
                }
                StatusBadge {
                    objectName: "channelsConfigured"
                    labelKey: controller.configured ? "channelsConfigured" : "channelsNotConfigured"
                    tone: controller.configured ? "success" : "warning"
                }
            }
        }

        ChannelCard {
            title: qsTrId("channelsModeTitle")
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                enabled: !controller.sending
                ButtonGroup { id: modeGroup }
                ChoiceRadio {
                    objectName: "modeText"
                    ButtonGroup.group: modeGroup
                    text: qsTrId("channelsModeText")
                    checked: controller.mode === "text"
                    onToggled: if (checked) controller.chooseMode("text")
                }
                ChoiceRadio {
                    objectName: "modeInteractive"
                    ButtonGroup.group: modeGroup
                    text: qsTrId("channelsModeInteractive")
                    subtitle: controller.channel === "whatsapp" ? "" : qsTrId("channelsInteractiveWaOnly")
                    enabled: controller.channel === "whatsapp"
                    checked: controller.mode === "interactive"
                    onToggled: if (checked) controller.chooseMode("interactive")
                }
                ChoiceRadio {
                    objectName: "modeMedia"
                    ButtonGroup.group: modeGroup
                    text: qsTrId("channelsModeMedia")
                    subtitle: controller.channel === "telegram" ? qsTrId("channelsMediaTgPhotoOnly") : ""
                    checked: controller.mode === "media"
                    onToggled: if (checked) controller.chooseMode("media")
                }
            }
        }

        OutlinedTextField {
            objectName: "channelsRecipient"
            Layout.fillWidth: true
            label: controller.channel === "whatsapp" ? qsTrId("channelsRecipientWa") : qsTrId("channelsRecipientTg")
            helperText: controller.channel === "whatsapp" ? qsTrId("channelsRecipientWaHelp")
                                                          : qsTrId("channelsRecipientTgHelp")
            errorText: page.errorOf("recipient")
            text: controller.recipient
            onTextEdited: controller.recipient = text
        }

        OutlinedTextArea {
            objectName: "channelsBody"
            visible: controller.mode !== "media"
            Layout.fillWidth: true
            label: qsTrId("channelsBodyLabel")
            minimumLines: 4
            maximumLines: 8
            limit: controller.bodyLimit
            showCounter: true
            errorText: page.errorOf("body")
            text: controller.body
            onTextChanged: if (text !== controller.body) controller.body = text
        }

        ChannelCard {
            objectName: "channelsTemplateCard"
            visible: controller.mode === "text" && controller.channel === "whatsapp"
            title: qsTrId("channelsTemplateTitle")
            Label {
                Layout.fillWidth: true
                text: qsTrId("channelsTemplateHelp")
                font.pixelSize: 12
                color: Theme.textOnSurfaceVariant
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                OutlinedTextField {
                    objectName: "channelsTemplateName"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 3
                    label: qsTrId("channelsTemplateName")
                    text: controller.templateName
                    onTextEdited: controller.templateName = text
                }
                OutlinedTextField {
                    objectName: "channelsTemplateLang"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTrId("channelsTemplateLang")
                    text: controller.templateLanguage
                    onTextEdited: controller.templateLanguage = text
                }
            }
        }

        ChannelCard {
            objectName: "channelsMediaCard"
            visible: controller.mode === "media"
            title: qsTrId("channelsMediaTitle")
            Label {
                Layout.fillWidth: true
                text: qsTrId("channelsMediaHelp")
                font.pixelSize: 12
                color: Theme.textOnSurfaceVariant
                wrapMode: Text.Wrap
            }
            Label {
                text: qsTrId("channelsMediaType")
                font.pixelSize: 13
                color: Theme.textOnSurfaceVariant
            }
            ComboBox {
                objectName: "channelsMediaType"
                Layout.fillWidth: true
                enabled: !controller.sending
                model: controller.mediaTypes
                currentIndex: controller.mediaTypeIndex
                displayText: page.mediaTypeLabel(controller.mediaType)
                Accessible.name: qsTrId("channelsMediaType")
                delegate: ItemDelegate {
                    required property string modelData
                    required property int index
                    width: ListView.view ? ListView.view.width : implicitWidth
                    text: page.mediaTypeLabel(modelData) // qmllint disable unqualified
                    highlighted: modelData === controller.mediaType // qmllint disable unqualified
                }
                onActivated: index => controller.chooseMediaType(controller.mediaTypes[index])
            }
            OutlinedTextField {
                objectName: "channelsMediaUrl"
                Layout.fillWidth: true
                label: qsTrId("channelsMediaUrl")
                helperText: qsTrId("channelsMediaUrlHelp")
                limit: controller.limitOf("mediaUrl")
                errorText: page.errorOf("mediaUrl")
                inputMethodHints: Qt.ImhUrlCharactersOnly
                text: controller.mediaUrl
                onTextEdited: controller.mediaUrl = text
            }
            OutlinedTextArea {
                objectName: "channelsMediaCaption"
                visible: controller.mediaType !== "audio"
                Layout.fillWidth: true
                label: qsTrId("channelsMediaCaption")
                minimumLines: 2
                maximumLines: 4
                limit: controller.limitOf("caption")
                errorText: page.errorOf("caption")
                text: controller.caption
                onTextChanged: if (text !== controller.caption) controller.caption = text
            }
            OutlinedTextField {
                objectName: "channelsMediaFilename"
                visible: controller.mediaType === "document"
                Layout.fillWidth: true
                label: qsTrId("channelsMediaFilename")
                helperText: qsTrId("channelsMediaFilenameHelp")
                limit: controller.limitOf("filename")
                errorText: page.errorOf("filename")
                text: controller.filename
                onTextEdited: controller.filename = text
            }
        }

        ChannelCard {
            objectName: "channelsInteractiveCard"
            visible: controller.mode === "interactive"
            title: qsTrId("channelsInteractiveTypeTitle")
            RowLayout {
                Layout.fillWidth: true
                enabled: !controller.sending
                ButtonGroup { id: kindGroup }
                ChoiceRadio {
                    objectName: "kindButton"
                    ButtonGroup.group: kindGroup
                    text: qsTrId("channelsInteractiveTypeButton")
                    checked: controller.interactiveKind === "button"
                    onToggled: if (checked) controller.chooseInteractiveKind("button")
                }
                ChoiceRadio {
                    objectName: "kindList"
                    ButtonGroup.group: kindGroup
                    text: qsTrId("channelsInteractiveTypeList")
                    checked: controller.interactiveKind === "list"
                    onToggled: if (checked) controller.chooseInteractiveKind("list")
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.outlineVariant
            }
            OutlinedTextField {
                objectName: "channelsInteractiveHeader"
                Layout.fillWidth: true
                label: qsTrId("channelsInteractiveHeader")
                limit: controller.limitOf("header")
                errorText: page.errorOf("header")
                text: controller.header
                onTextEdited: controller.header = text
            }
            OutlinedTextField {
                objectName: "channelsInteractiveFooter"
                Layout.fillWidth: true
                label: qsTrId("channelsInteractiveFooter")
                limit: controller.limitOf("footer")
                errorText: page.errorOf("footer")
                text: controller.footer
                onTextEdited: controller.footer = text
            }
            ButtonsEditor {
                visible: controller.interactiveKind === "button"
                Layout.fillWidth: true
                composer: controller
            }
            ListEditor {
                visible: controller.interactiveKind === "list"
                Layout.fillWidth: true
                composer: controller
            }
        }

        SubmitButton {
            objectName: "channelsSend"
            Layout.fillWidth: true
            visible: page.services.roles.maySend
            Layout.topMargin: 4
            busy: controller.sending
            enabled: controller.canSend
            label: Texts.show(controller.sendLabel)
            // A send keeps its caption beside the spinner.
            busyText: label
            iconName: "send"
            onClicked: page.requestSend()
        }

        ResultCard {
            objectName: "channelsResult"
            visible: Texts.show(controller.result).length > 0
            Layout.fillWidth: true
            success: controller.resultSucceeded
            text: Texts.show(controller.result)
        }

        Item { Layout.preferredHeight: 24 }
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: page.visible
        onActivated: page.requestSend()
    }

    // The button and Ctrl+Enter send the same way, and only when the button could.
    function requestSend() {
        if (controller.canSend)
            controller.send()
    }
}
