import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui

// One audit event: its label and type, who, when, on what and from where, and its payload as JSON.
AppDialog {
    id: sheet

    // The event's values (see AuditLogController::detail).
    property var event: ({})
    property bool masked: false

    implicitWidth: 640
    height: parent ? parent.height * 0.6 : 520
    padding: 0
    topPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    header: Item { implicitHeight: 0 }

    component DetailRow: RowLayout {
        id: detailRow
        property string label
        property string value
        Layout.fillWidth: true
        spacing: 8
        Label {
            Layout.preferredWidth: 110
            Layout.alignment: Qt.AlignTop
            text: detailRow.label
            color: Theme.textOnSurfaceVariant
            font.pixelSize: 13
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            text: detailRow.value
            color: Theme.textOnSurface
            wrapMode: Text.WrapAnywhere
        }
    }

    contentItem: ColumnLayout {
        spacing: 0
        ScrollView {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                width: scroller.availableWidth
                spacing: 10

                Item { Layout.preferredHeight: 12 }
                Label {
                    objectName: "auditDetailTitle"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    text: sheet.event.labelKey ? qsTrId(sheet.event.labelKey) : (sheet.event.labelText || "")
                    color: Theme.hue(sheet.event.hue || "")
                    font.pixelSize: 22
                    font.bold: true
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Label {
                    objectName: "auditDetailAction"
                    Layout.leftMargin: 24
                    text: sheet.event.action || ""
                    font.family: "monospace"
                    font.pixelSize: 12
                    color: Theme.textOnSurfaceVariant
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    implicitHeight: 1
                    color: Theme.outlineVariant
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    spacing: 6
                    DetailRow {
                        objectName: "auditDetailUser"
                        label: qsTrId("auditDetailUser")
                        value: sheet.event.user || qsTrId("auditUserSystem")
                    }
                    DetailRow {
                        objectName: "auditDetailDate"
                        label: qsTrId("auditDetailDate")
                        value: sheet.event.time || "-"
                    }
                    DetailRow {
                        objectName: "auditDetailEntityType"
                        label: qsTrId("auditDetailEntityType")
                        value: sheet.event.entityType || "-"
                    }
                    DetailRow {
                        objectName: "auditDetailEntityId"
                        visible: sheet.event.hasEntityId === true
                        label: qsTrId("auditDetailEntityId")
                        value: sheet.event.entityId || ""
                    }
                    DetailRow {
                        objectName: "auditDetailIp"
                        label: qsTrId("auditDetailIp")
                        value: sheet.event.ip || "-"
                    }
                }
                MaskedNotice {
                    objectName: "auditDetailMasked"
                    visible: sheet.masked
                    compact: true
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                }
                Label {
                    Layout.leftMargin: 24
                    Layout.topMargin: 6
                    text: qsTrId("auditDetailPayload")
                    font.bold: true
                    color: Theme.textOnSurface
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    implicitHeight: payload.implicitHeight + 24
                    radius: 8
                    color: Theme.surfaceContainerHighest
                    TextEdit {
                        id: payload
                        objectName: "auditDetailPayloadText"
                        x: 12
                        y: 12
                        width: parent.width - 24
                        text: sheet.event.payload || "-"
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.WrapAnywhere
                        font.family: "monospace"
                        font.pixelSize: 13
                        color: Theme.textOnSurface
                        selectionColor: Theme.primaryContainer
                        selectedTextColor: Theme.textOnPrimaryContainer
                        activeFocusOnTab: true
                        Accessible.name: qsTrId("auditDetailPayload")
                    }
                }
                Item { Layout.preferredHeight: 8 }
            }
        }
    }

    footer: RowLayout {
        Item { Layout.fillWidth: true }
        TextButton {
            objectName: "auditDetailClose"
            Layout.margins: 12
            Layout.rightMargin: 16
            text: qsTrId("commonClose")
            flat: true
            highlighted: true
            onClicked: sheet.close()
        }
    }
}
