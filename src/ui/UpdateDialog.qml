import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui

// The update offer and, when the download page cannot be opened, the dialog with its address.
// Both follow the prompt (UpdatePrompt), which decides when they show.
Item {
    id: root

    required property UpdatePrompt prompt

    AppDialog {
        id: offer
        objectName: "updateDialog"
        implicitWidth: 440
        // Only an explicit choice answers the offer; Escape closes it without one.
        closePolicy: Popup.CloseOnEscape
        title: qsTrId("updateAvailableTitle")

        header: RowLayout {
            spacing: 12
            Label {
                Layout.topMargin: 24
                Layout.leftMargin: 24
                text: "system_update"
                font.family: Theme.iconFontFamily
                font.pixelSize: 28
                color: Theme.success
            }
            Label {
                objectName: "updateTitle"
                Layout.topMargin: 24
                Layout.rightMargin: 24
                Layout.fillWidth: true
                text: offer.title
                elide: Text.ElideRight
                font.pixelSize: 22
                color: Theme.textOnSurface
            }
        }

        contentItem: ColumnLayout {
            spacing: 12
            Label {
                objectName: "updateBody"
                Layout.fillWidth: true
                text: qsTrId("updateAvailableBody").arg(root.prompt.version)
                wrapMode: Text.Wrap
                color: Theme.textOnSurfaceVariant
                font.pixelSize: 14
            }
            Label {
                objectName: "updateNotesHeading"
                visible: root.prompt.releaseNotes.length > 0
                text: qsTrId("updateReleaseNotes")
                font.bold: true
                font.pixelSize: 14
                color: Theme.textOnSurface
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(notes.implicitHeight, 200)
                visible: root.prompt.releaseNotes.length > 0
                contentWidth: availableWidth
                Label {
                    id: notes
                    objectName: "updateNotes"
                    width: parent.width
                    text: root.prompt.releaseNotes
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.textOnSurfaceVariant
                    font.pixelSize: 14
                }
            }
        }

        footer: DialogButtonBox {
            background: null
            padding: 16
            TextButton {
                objectName: "updateLater"
                text: qsTrId("updateLater")
                flat: true
                highlighted: true
                onClicked: root.prompt.remindLater()
            }
            IconTextButton {
                objectName: "updateNow"
                text: qsTrId("updateNow")
                iconName: "download"
                highlighted: true
                onClicked: root.prompt.updateNow()
            }
        }

        onClosed: if (root.prompt.offerVisible) root.prompt.dismissOffer()
    }

    AppDialog {
        id: openFailed
        objectName: "updateOpenFailedDialog"
        implicitWidth: 440
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        title: qsTrId("updateAvailableTitle")

        contentItem: ColumnLayout {
            spacing: 12
            Label {
                Layout.fillWidth: true
                text: qsTrId("updateOpenFailed")
                wrapMode: Text.Wrap
                color: Theme.textOnSurfaceVariant
                font.pixelSize: 14
            }
            TextEdit {
                objectName: "updateAddress"
                Layout.fillWidth: true
                text: root.prompt.downloadUrl
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                font.bold: true
                font.pixelSize: 14
                color: Theme.textOnSurface
                selectionColor: Theme.primary
                selectedTextColor: Theme.textOnPrimary
            }
        }

        footer: DialogButtonBox {
            background: null
            padding: 16
            TextButton {
                objectName: "updateClose"
                text: qsTrId("commonClose")
                flat: true
                highlighted: true
                onClicked: root.prompt.closeOpenFailed()
            }
            IconTextButton {
                objectName: "updateCopyLink"
                text: qsTrId("updateCopyLink")
                iconName: "content_copy"
                highlighted: true
                onClicked: root.prompt.copyDownloadAddress()
            }
        }

        onClosed: if (root.prompt.openFailedVisible) root.prompt.closeOpenFailed()
    }

    // Built when the prompt has something to show: open what it shows already.
    Component.onCompleted: {
        if (root.prompt.offerVisible)
            offer.open()
        if (root.prompt.openFailedVisible)
            openFailed.open()
    }

    Connections {
        target: root.prompt
        function onOfferVisibleChanged() {
            if (root.prompt.offerVisible)
                offer.open()
            else
                offer.close()
        }
        function onOpenFailedVisibleChanged() {
            if (root.prompt.openFailedVisible)
                openFailed.open()
            else
                openFailed.close()
        }
    }
}
