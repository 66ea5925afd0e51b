import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Messaging

// Reusable message texts: counters, search, an active filter and one card per template; each can be
// sent with (the composer opens on top with its text), edited or deleted.
Page {
    id: page
    objectName: "templatesScreen"

    required property AppServices services

    background: Rectangle { color: Theme.surface }

    TemplatesController {
        id: controller
        objectName: "templatesController"
        services: page.services
    }

    function focusSearch() { search.forceActiveFocus() }

    // The template that the delete dialog asks about.
    property int deleteId: -1
    property string deleteName

    function sendWith(body) {
        page.services.navigator.push("qrc:/Kalvento/Ui/PushedPage.qml", {
            title: qsTrId("navSendSms"),
            screen: "qrc:/Kalvento/Messaging/SendSmsScreen.qml",
            screenProperties: { body: body }
        })
    }

    component Badge: Rectangle {
        id: badge
        property string text
        property string tone
        implicitWidth: badgeLabel.implicitWidth + 12
        implicitHeight: badgeLabel.implicitHeight + 4
        radius: 4
        color: Theme.toneContainer(tone)
        Label {
            id: badgeLabel
            anchors.centerIn: parent
            text: badge.text
            font.pixelSize: 11
            font.bold: true
            color: Theme.toneOnContainer(badge.tone)
        }
    }

    ColumnLayout {
        id: top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        anchors.topMargin: 12
        spacing: 12
        CounterChipRow {
            objectName: "templatesCounters"
            Layout.fillWidth: true
            model: controller.counters
        }
        SearchField {
            id: search
            objectName: "templatesSearch"
            Layout.fillWidth: true
            placeholderText: qsTrId("templatesSearchHint")
            appliedText: controller.search
            onSearched: text => controller.applySearch(text)
        }
        FilterChipRow {
            objectName: "templatesFilter"
            Layout.fillWidth: true
            model: controller.activityFilters
            current: controller.activity
            onChosen: key => controller.selectActivity(key)
        }
    }

    PagedListView {
        id: list
        objectName: "templatesList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 12
        paged: controller.templates
        sideMargin: 24
        spacing: 12
        emptyText: qsTrId("templatesEmpty")
        emptyIcon: "description"

        // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
        // qmllint disable unqualified
        delegate: Rectangle {
            id: card
            objectName: "templateCard"
            required property int index
            required property int templateId
            required property string name
            required property string body
            required property bool active
            required property string encoding
            required property var variables

            x: list.sideMargin
            width: list.rowWidth
            implicitHeight: cardColumn.implicitHeight + 24
            radius: 12
            color: Theme.surfaceContainerLow
            border.color: Theme.outlineVariant
            Accessible.role: Accessible.ListItem
            Accessible.name: name

            ColumnLayout {
                id: cardColumn
                anchors.fill: parent
                anchors.margins: 12
                anchors.leftMargin: 16
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Label {
                        objectName: "templateCardName"
                        Layout.fillWidth: true
                        text: card.name
                        font.bold: true
                        font.pixelSize: 15
                        color: Theme.textOnSurface
                        elide: Text.ElideRight
                    }
                    Badge {
                        objectName: "templateCardActive"
                        text: card.active ? qsTrId("templatesCardActive") : qsTrId("templatesCardInactive")
                        tone: card.active ? "success" : "neutral"
                    }
                    Badge { objectName: "templateCardEncoding"; text: card.encoding; tone: "info" }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: cardBody.implicitHeight + 16
                    radius: 6
                    color: Theme.surfaceContainer
                    border.color: Theme.outlineVariant
                    Label {
                        id: cardBody
                        objectName: "templateCardBody"
                        anchors.fill: parent
                        anchors.margins: 8
                        text: card.body
                        font.family: "monospace"
                        font.pixelSize: 13
                        maximumLineCount: 3
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        color: Theme.textOnSurface
                    }
                }
                Flow {
                    visible: card.variables.length > 0
                    Layout.fillWidth: true
                    spacing: 6
                    Repeater {
                        model: card.variables
                        delegate: Badge {
                            required property string modelData
                            objectName: "templateCardVariable"
                            text: "{{" + modelData + "}}"
                            tone: "warning"
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Item { Layout.fillWidth: true }
                    IconTextButton {
                        objectName: "templateSendWith"
                        visible: page.services.roles.maySend
                        iconName: "send"
                        flat: true
                        highlighted: true
                        text: qsTrId("templatesSendWith")
                        onClicked: page.sendWith(card.body)
                    }
                    IconTextButton {
                        objectName: "templateEdit"
                        visible: page.services.roles.mayKeepTemplates
                        iconName: "edit"
                        flat: true
                        highlighted: true
                        text: qsTrId("commonEdit")
                        onClicked: formSheet.openFor(controller.templates.get(card.index))
                    }
                    IconTextButton {
                        objectName: "templateDelete"
                        visible: page.services.roles.mayKeepTemplates
                        iconName: "delete"
                        flat: true
                        Material.foreground: Theme.error
                        text: qsTrId("commonDelete")
                        enabled: !controller.deleting
                        onClicked: {
                            page.deleteId = card.templateId
                            page.deleteName = card.name
                            deleteDialog.open()
                        }
                    }
                }
            }
        }
        // qmllint enable unqualified

        // Room at the end for the floating button.
        bottomMargin: 88
    }

    RoundButton {
        id: newButton
        objectName: "templatesNew"
        visible: page.services.roles.mayKeepTemplates
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        highlighted: true
        radius: 16
        implicitHeight: 56
        leftPadding: 16
        rightPadding: 20
        font.capitalization: Font.MixedCase
        text: qsTrId("templatesNewButton")
        Accessible.name: text
        Accessible.onPressAction: if (enabled) clicked()
        onClicked: formSheet.openFor({})
        contentItem: RowLayout {
            spacing: 8
            Label {
                text: "note_add"
                font.family: Theme.iconFontFamily
                font.pixelSize: 20
                color: Theme.textOnPrimary
            }
            Label {
                text: newButton.text
                font: newButton.font
                color: Theme.textOnPrimary
            }
        }
        FocusRing {}
    }

    ConfirmDialog {
        id: deleteDialog
        objectName: "templatesDeleteDialog"
        title: qsTrId("templatesDeleteTitle")
        body: qsTrId("templatesDeleteBody").arg(page.deleteName)
        confirmText: qsTrId("commonDelete")
        onAccepted: controller.deleteTemplate(page.deleteId)
    }

    TemplateFormSheet {
        id: formSheet
        objectName: "templateFormSheet"
        services: page.services
        onAccepted: controller.templates.reloadShowing(formSheet.form.createdRecord())
    }
}
