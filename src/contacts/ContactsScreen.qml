import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Contacts

// The address book: counts, search, status and gender chips, the contacts paged 30 at a time, and
// creating, editing and deleting where the user may see full numbers.
Page {
    id: page
    objectName: "contactsScreen"

    required property AppServices services

    background: Rectangle { color: Theme.surface }

    function focusSearch() { searchField.forceActiveFocus() }

    ContactsController {
        id: controller
        services: page.services
    }

    ColumnLayout {
        id: filters
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        anchors.bottomMargin: 0
        spacing: 12

        CounterChipRow {
            objectName: "contactsStats"
            Layout.fillWidth: true
            model: controller.stats
        }
        SearchField {
            id: searchField
            objectName: "contactsSearch"
            Layout.fillWidth: true
            placeholderText: qsTrId("contactsSearchHint")
            appliedText: controller.search
            onSearched: text => controller.searchFor(text)
        }
        FilterChipRow {
            objectName: "contactsStatusFilter"
            Layout.fillWidth: true
            model: controller.statusFilters
            current: controller.statusFilter
            onChosen: key => controller.selectStatus(key)
        }
        FilterChipRow {
            objectName: "contactsGenderFilter"
            Layout.fillWidth: true
            caption: qsTrId("contactsFieldGender") + ":"
            model: controller.genderFilters
            current: controller.genderFilter
            onChosen: key => controller.selectGender(key)
        }
    }

    PagedListView {
        id: list
        objectName: "contactsList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: filters.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 8
        paged: controller.contacts
        sideMargin: 24
        emptyText: qsTrId("contactsEmpty")
        emptyIcon: "contacts"

        // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
        // qmllint disable unqualified
        delegate: Rectangle {
            id: row
            required property int index
            required property var contactId
            required property string title
            required property string msisdn
            required property string landline
            required property string province
            required property string sector
            required property string gender
            required property bool optedOut
            required property var tags

            objectName: "contactRow"
            x: list.sideMargin
            width: list.rowWidth
            implicitHeight: rowContent.implicitHeight + 20
            color: Theme.surface
            Accessible.role: Accessible.ListItem
            Accessible.name: title + ", " + msisdn

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.outlineVariant
            }

            RowLayout {
                id: rowContent
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    Row {
                        id: titleRow
                        Layout.fillWidth: true
                        spacing: 8
                        Label {
                            objectName: "contactTitle"
                            // As wide as the name, cut only when the badge would not fit beside it.
                            width: Math.min(implicitWidth, titleRow.width
                                            - (optedOutBadge.visible ? optedOutBadge.width + titleRow.spacing : 0))
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.title
                            font.weight: Font.DemiBold
                            font.pixelSize: 15
                            elide: Text.ElideRight
                            color: Theme.textOnSurface
                        }
                        StatusBadge {
                            id: optedOutBadge
                            objectName: "contactOptedOut"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.optedOut
                            labelKey: "contactsRowOptedOut"
                            tone: "error"
                        }
                    }
                    RowLayout {
                        spacing: 6
                        RowIcon { glyph: "phone" }
                        Label {
                            text: row.msisdn
                            font.family: "monospace"
                            color: Theme.textOnSurfaceVariant
                        }
                        RowIcon { glyph: "phone"; visible: row.landline.length > 0; Layout.leftMargin: 8 }
                        Label {
                            visible: row.landline.length > 0
                            text: row.landline
                            font.family: "monospace"
                            color: Theme.textOnSurfaceVariant
                        }
                    }
                    RowLayout {
                        visible: row.province.length > 0 || row.sector.length > 0 || row.gender !== "unknown"
                        spacing: 6
                        RowIcon { glyph: "place"; visible: row.province.length > 0 }
                        Label {
                            visible: row.province.length > 0
                            text: row.province
                            color: Theme.textOnSurfaceVariant
                        }
                        RowIcon { glyph: "business"; visible: row.sector.length > 0; Layout.leftMargin: 8 }
                        Label {
                            visible: row.sector.length > 0
                            text: row.sector
                            color: Theme.textOnSurfaceVariant
                        }
                        StatusBadge {
                            objectName: "contactGender"
                            Layout.leftMargin: 8
                            visible: row.gender !== "unknown"
                            text: row.gender === "male" ? "♂ " + qsTrId("contactsGenderMale")
                                                        : "♀ " + qsTrId("contactsGenderFemale")
                            tone: row.gender === "male" ? "info" : "error"
                        }
                    }
                    Flow {
                        Layout.fillWidth: true
                        visible: row.tags.length > 0
                        spacing: 4
                        Repeater {
                            model: row.tags
                            delegate: StatusBadge {
                                required property string modelData
                                objectName: "contactTag"
                                text: modelData
                                tone: "neutral"
                            }
                        }
                    }
                }

                IconToolButton {
                    id: menuButton
                    objectName: "contactMenu"
                    visible: controller.canEdit && page.services.roles.mayKeepContacts
                    iconName: "more_vert"
                    toolTip: qsTrId("commonEdit") + " / " + qsTrId("commonDelete")
                    onClicked: rowMenu.open()

                    Menu {
                        id: rowMenu
                        y: menuButton.height
                        MenuItem {
                            objectName: "contactEdit"
                            text: qsTrId("commonEdit")
                            onTriggered: page.openForm(controller.contacts.get(row.index))
                        }
                        MenuItem {
                            objectName: "contactDelete"
                            text: qsTrId("commonDelete")
                            Material.foreground: Theme.error
                            onTriggered: page.confirmDelete(controller.contacts.get(row.index))
                        }
                    }
                }
            }
        }
        // qmllint enable unqualified
    }

    RoundButton {
        objectName: "contactsNew"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        visible: controller.canEdit && page.services.roles.mayKeepContacts
        highlighted: true
        padding: 16
        contentItem: RowLayout {
            spacing: 8
            Label {
                text: "person_add"
                font.family: Theme.iconFontFamily
                font.pixelSize: 22
                color: Theme.textOnPrimary
            }
            Label {
                text: qsTrId("contactsNewButton")
                font.weight: Font.DemiBold
                color: Theme.textOnPrimary
            }
        }
        onClicked: page.openForm(null)
        Accessible.name: qsTrId("contactsNewButton")
        Accessible.onPressAction: clicked()
    }

    function openForm(contact) {
        if (contact)
            editedContact.edit(contact)
        else
            editedContact.createNew()
        formSheet.open()
    }

    function confirmDelete(contact) {
        deleteDialog.contactId = contact.id
        deleteDialog.body = qsTrId("contactsDeleteBody").arg(controller.displayName(contact))
        deleteDialog.open()
    }

    ContactForm {
        id: editedContact
        services: page.services
    }

    ContactFormSheet {
        id: formSheet
        objectName: "contactFormSheet"
        contactForm: editedContact
        onAccepted: controller.contacts.reloadShowing(editedContact.createdRecord())
    }

    ConfirmDialog {
        id: deleteDialog
        objectName: "contactDeleteDialog"
        property var contactId: 0
        title: qsTrId("contactsDeleteTitle")
        onAccepted: controller.remove(contactId)
    }
}
