import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.SignIn

// The one-time personal-data consent step.
Page {
    id: page
    objectName: "kvkkConsentScreen"
    required property AppServices services
    property string consentToken: ""

    KvkkConsentController {
        id: controller
        services: page.services
        consentToken: page.consentToken
    }

    Shortcut {
        sequences: ["Alt+Left", "Back", "Esc"]
        onActivated: controller.back()
    }

    // The page's title names it to assistive technology too.
    title: qsTrId("kvkkConsentTitle")
    // Where the keyboard starts when the page opens.
    readonly property Item initialFocus: acceptBox

    header: AppTitleBar {
        title: page.title
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: Math.min(480, parent.width - 48)
            x: (parent.width - width) / 2
            spacing: 12

            Item { Layout.preferredHeight: 24 }

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "privacy_tip"
                font.family: Theme.iconFontFamily
                font.pixelSize: 48
                color: Theme.primaryText
            }
            Label {
                Layout.fillWidth: true
                text: qsTrId("kvkkConsentIntro")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            IconTextButton {
                objectName: "kvkkOpenText"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                highlighted: true
                iconName: "open_in_new"
                text: qsTrId("kvkkConsentOpenText")
                background: Rectangle {
                    implicitHeight: 40
                    radius: 20
                    color: "transparent"
                    border.color: Theme.outline
                }
                onClicked: controller.openPrivacyNotice()
            }
            CheckBox {
                id: acceptBox
                objectName: "kvkkAccept"
                Layout.fillWidth: true
                text: qsTrId("kvkkConsentCheckbox")
                enabled: !controller.busy && !controller.expired
                checked: controller.accepted
                onToggled: controller.accepted = checked
                contentItem: Label {
                    leftPadding: acceptBox.indicator.width + acceptBox.spacing
                    text: acceptBox.text
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                }
            }
            Label {
                objectName: "kvkkError"
                Layout.fillWidth: true
                visible: text.length > 0
                text: Texts.show(controller.error)
                color: Theme.error
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            SubmitButton {
                objectName: "kvkkSubmit"
                Layout.fillWidth: true
                busyText: qsTrId("commonLoading")
                busy: controller.busy
                secondsLeft: controller.secondsLeft
                enabled: controller.canSubmit
                label: qsTrId("kvkkConsentSubmit")
                onClicked: controller.submit()
            }
            TextButton {
                objectName: "kvkkBack"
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
