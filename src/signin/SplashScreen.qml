import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.SignIn

// First page of every run: decides between the login screen and the shell.
Page {
    id: page
    // Names the page for assistive technology while it shows.
    title: "Kalvento"
    objectName: "splashScreen"
    required property AppServices services

    readonly property string errorText: Texts.show(controller.error)

    SplashController {
        id: controller
        services: page.services
    }

    // The decision runs once the first frame is up.
    Timer {
        interval: 0
        running: true
        onTriggered: controller.decide()
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(420, parent.width - 48)
        spacing: 16

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 88
            height: 88
            radius: 20
            color: Theme.primary
            Label {
                anchors.centerIn: parent
                text: "message"
                font.family: Theme.iconFontFamily
                font.pixelSize: 48
                color: Theme.textOnPrimary
            }
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Kalvento"
            font.pixelSize: 28
            font.bold: true
        }
        BusyIndicator {
            objectName: "splashSpinner"
            Layout.alignment: Qt.AlignHCenter
            visible: page.errorText.length === 0
            running: visible
        }
        Label {
            objectName: "splashError"
            Layout.fillWidth: true
            visible: text.length > 0
            text: page.errorText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        IconTextButton {
            objectName: "splashRetry"
            Layout.alignment: Qt.AlignHCenter
            visible: page.errorText.length > 0
            highlighted: true
            iconName: "refresh"
            text: qsTrId("commonRetry")
            onClicked: controller.decide()
        }
        TextButton {
            objectName: "splashLogout"
            Layout.alignment: Qt.AlignHCenter
            visible: page.errorText.length > 0
            flat: true
            Material.foreground: Theme.primaryText
            text: qsTrId("navLogout")
            onClicked: controller.logOut()
        }
    }
}
