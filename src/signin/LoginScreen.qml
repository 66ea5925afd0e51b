import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.SignIn

// The password step of a sign-in.
Page {
    id: page
    objectName: "loginScreen"
    required property AppServices services
    property string notice: ""

    LoginController {
        id: controller
        services: page.services
        notice: page.notice
        onRunOnlySessionOffered: keyringDialog.open()
    }

    function submit() { controller.submit(emailField.text, passwordField.text) }

    // The page's title names it to assistive technology too.
    title: qsTrId("loginTitle")
    // Where the keyboard starts when the page opens.
    readonly property Item initialFocus: emailField

    header: AppTitleBar {
        title: page.title
        LanguageButton {
            objectName: "loginLanguageButton"
            localeState: page.services.localeState
        }
    }

    // The update offer waits two seconds and is dropped with the page.
    Timer {
        interval: 2000
        running: true
        onTriggered: page.services.updatePrompt.showIfAvailable(page)
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: Math.min(420, parent.width - 48)
            x: (parent.width - width) / 2
            spacing: 12

            Item { Layout.preferredHeight: 24 }

            NoticeBox {
                objectName: "loginRunOnlyNote"
                Layout.fillWidth: true
                visible: page.services.sessionInMemory
                tone: "info"
                icon: "info"
                message: qsTrId("keyringRunOnlyNote")
            }
            SessionNoticeBanner {
                objectName: "loginNoticeBanner"
                Layout.fillWidth: true
                visible: controller.noticeKey.length > 0
                message: controller.noticeKey.length > 0 ? qsTrId(controller.noticeKey) : ""
            }
            Label {
                Layout.fillWidth: true
                text: qsTrId("appTagline")
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnSurfaceVariant
                wrapMode: Text.Wrap
            }
            OutlinedTextField {
                id: emailField
                objectName: "loginEmail"
                Layout.fillWidth: true
                label: qsTrId("loginEmail")
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                focus: true
                onAccepted: passwordField.forceActiveFocus()
            }
            OutlinedTextField {
                id: passwordField
                objectName: "loginPassword"
                Layout.fillWidth: true
                label: qsTrId("loginPassword")
                echoMode: TextInput.Password
                onAccepted: page.submit()
            }
            TextButton {
                objectName: "loginForgotPassword"
                Layout.alignment: Qt.AlignRight
                flat: true
                Material.foreground: Theme.primaryText
                text: qsTrId("loginForgotPassword")
                onClicked: page.services.openPanelPage("/sifremi-unuttum")
            }
            Label {
                objectName: "loginError"
                Layout.fillWidth: true
                visible: text.length > 0
                text: Texts.show(controller.error)
                color: Theme.error
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            SubmitButton {
                objectName: "loginSubmit"
                Layout.fillWidth: true
                busyText: qsTrId("commonLoading")
                busy: controller.busy
                secondsLeft: controller.secondsLeft
                label: qsTrId("loginSubmit")
                onClicked: page.submit()
            }
            TextButton {
                objectName: "loginRegister"
                Layout.fillWidth: true
                flat: true
                Material.foreground: Theme.primaryText
                text: qsTrId("loginRegisterOnWeb")
                onClicked: page.services.openPanelPage("/register")
            }
        }
    }

    // A desktop without a keyring: what to install, and a session kept in memory for this run.
    ConfirmDialog {
        id: keyringDialog
        objectName: "keyringMissingDialog"
        title: qsTrId("keyringMissingTitle")
        body: qsTrId("keyringMissingBody") + "\n\n" + qsTrId("keyringRunOnlyOffer")
        confirmText: qsTrId("keyringRunOnlyAccept")
        cancelText: qsTrId("keyringRunOnlyDecline")
        destructive: false
        implicitWidth: 480
        onAccepted: controller.keepSessionForThisRun()
    }
}
