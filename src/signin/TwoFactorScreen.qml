import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.SignIn

// The two-factor step: the authenticator's code, or a recovery code.
Page {
    id: page
    objectName: "twoFactorScreen"
    required property AppServices services
    property string challengeToken: ""

    TwoFactorController {
        id: controller
        services: page.services
        challengeToken: page.challengeToken
    }

    // Going back always starts over at a fresh login screen.
    Shortcut {
        sequences: ["Alt+Left", "Back", "Esc"]
        onActivated: controller.back()
    }

    // The page's title names it to assistive technology too.
    title: qsTrId("twoFactorTitle")
    // Where the keyboard starts when the page opens.
    readonly property Item initialFocus: fieldLoader.field

    header: AppTitleBar {
        title: page.title
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: Math.min(420, parent.width - 48)
            x: (parent.width - width) / 2
            spacing: 12

            Item { Layout.preferredHeight: 24 }

            Label {
                objectName: "twoFactorPrompt"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: controller.recoveryMode ? qsTrId("twoFactorRecoveryPrompt") : qsTrId("twoFactorPrompt")
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            // A fresh field for each mode.
            Loader {
                id: fieldLoader
                readonly property OutlinedTextField field: item as OutlinedTextField
                Layout.fillWidth: true
                sourceComponent: controller.recoveryMode ? recoveryField : codeField
                onLoaded: field.forceActiveFocus()
            }
            Connections {
                target: fieldLoader.field
                function onAccepted() { controller.submit(fieldLoader.field.text) }
            }
            Component {
                id: codeField
                OutlinedTextField {
                    objectName: "twoFactorCode"
                    label: qsTrId("twoFactorCodeLabel")
                    inputMethodHints: Qt.ImhDigitsOnly
                }
            }
            Component {
                id: recoveryField
                OutlinedTextField {
                    objectName: "twoFactorRecovery"
                    label: qsTrId("twoFactorRecoveryLabel")
                }
            }
            TextButton {
                objectName: "twoFactorToggleMode"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                Material.foreground: Theme.primaryText
                enabled: !controller.busy
                text: controller.recoveryMode ? qsTrId("twoFactorUseTotp") : qsTrId("twoFactorUseRecovery")
                onClicked: controller.toggleMode()
            }
            Label {
                objectName: "twoFactorError"
                Layout.fillWidth: true
                visible: text.length > 0
                text: Texts.show(controller.error)
                color: Theme.error
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            SubmitButton {
                objectName: "twoFactorSubmit"
                Layout.fillWidth: true
                busyText: qsTrId("commonLoading")
                busy: controller.busy
                secondsLeft: controller.secondsLeft
                label: qsTrId("twoFactorSubmit")
                onClicked: controller.submit(fieldLoader.field.text)
            }
            TextButton {
                objectName: "twoFactorBack"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                Material.foreground: Theme.primaryText
                enabled: !controller.busy
                text: qsTrId("authBackToLogin")
                onClicked: controller.back()
            }
        }
    }
}
