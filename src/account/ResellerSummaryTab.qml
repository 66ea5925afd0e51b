import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui
import Kalvento.Account

// The reseller's four credit figures and its sub-customers, each with Transfer.
Item {
    id: tab
    required property ResellersController controller
    // A map read through a plain property, to keep this Qt's qmllint quiet.
    readonly property var figures: controller.figures
    // The sub-customers show once an answer came, with or without the reseller's figures in it.
    readonly property bool held: controller.hasFigures || controller.childrenLoaded
    signal transferRequested(double id, string name)

    BusyIndicator {
        anchors.centerIn: parent
        visible: tab.controller.childrenLoading && !tab.held
        running: visible
    }
    // A first load that failed holds nothing and so has no reload button of its own.
    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 560)
        spacing: 12
        visible: !tab.controller.childrenLoading && !tab.held && errorLabel.text.length > 0

        Label {
            id: errorLabel
            objectName: "resellerChildrenError"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Texts.show(tab.controller.childrenError)
            color: Theme.error
        }
        IconTextButton {
            objectName: "resellerRetry"
            Layout.alignment: Qt.AlignHCenter
            highlighted: true
            iconName: "refresh"
            text: qsTrId("commonRetry")
            onClicked: tab.controller.reload()
        }
    }

    component Figure: Rectangle {
        id: figure
        property string label
        property string value
        property color valueColor
        Layout.fillWidth: true
        implicitHeight: figureColumn.implicitHeight + 24
        radius: 12
        color: Theme.surfaceContainerLow
        border.color: Theme.outlineVariant
        Accessible.role: Accessible.StaticText
        Accessible.name: label + ": " + value
        ColumnLayout {
            id: figureColumn
            anchors.fill: parent
            anchors.margins: 12
            spacing: 4
            Label {
                text: figure.label.toLocaleUpperCase(Qt.uiLanguage)
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: Theme.textOnSurfaceVariant
            }
            Label {
                objectName: "resellerFigureValue"
                text: figure.value
                font.pixelSize: 24
                font.bold: true
                color: figure.valueColor
            }
        }
    }

    FormColumn {
        anchors.fill: parent
        visible: tab.held
        maximumWidth: 900

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            IconToolButton {
                objectName: "resellerReload"
                iconName: "refresh"
                toolTip: qsTrId("commonReload")
                onClicked: tab.controller.reload()
            }
        }

        GridLayout {
            objectName: "resellerFigures"
            visible: tab.controller.hasFigures
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 12
            rowSpacing: 12
            Figure {
                objectName: "resellerFigureAvailable"
                label: qsTrId("resellerSummaryAvailable")
                value: tab.figures.available
                valueColor: Theme.primaryText
            }
            Figure {
                objectName: "resellerFigureDistributed"
                label: qsTrId("resellerSummaryDistributed")
                value: tab.figures.distributed
                valueColor: Theme.textOnSurfaceVariant
            }
            Figure {
                objectName: "resellerFigureLimit"
                label: qsTrId("resellerSummaryCreditLimit")
                value: tab.figures.limited ? tab.figures.creditLimit : qsTrId("resellerUnlimited")
                valueColor: Theme.info
            }
            Figure {
                objectName: "resellerFigureRemaining"
                label: qsTrId("resellerSummaryRemainingQuota")
                value: tab.figures.limited ? tab.figures.remaining : qsTrId("resellerUnlimited")
                valueColor: Theme.warning
            }
        }

        Label {
            Layout.topMargin: 8
            text: qsTrId("resellerChildrenTitle")
            font.pixelSize: 18
            font.bold: true
            color: Theme.textOnSurface
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Label {
            objectName: "resellerChildrenEmpty"
            visible: tab.controller.children.length === 0
            text: qsTrId("resellerChildrenEmpty")
            color: Theme.textOnSurfaceVariant
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        // Delegates use this file's ids; this Qt's qmllint cannot tell that they share its scope.
        // qmllint disable unqualified
        Repeater {
            model: tab.controller.children
            delegate: Rectangle {
                id: childCard
                required property var modelData
                objectName: "resellerChild"
                Layout.fillWidth: true
                implicitHeight: childRow.implicitHeight + 24
                radius: 12
                color: Theme.surfaceContainerLow
                border.color: Theme.outlineVariant
                RowLayout {
                    id: childRow
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 12
                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: 20
                        color: Theme.primaryContainer
                        Label {
                            anchors.centerIn: parent
                            text: "business"
                            font.family: Theme.iconFontFamily
                            font.pixelSize: 22
                            color: Theme.textOnPrimaryContainer
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            objectName: "resellerChildName"
                            Layout.fillWidth: true
                            text: childCard.modelData.name
                            elide: Text.ElideRight
                            font.weight: Font.DemiBold
                            color: Theme.textOnSurface
                        }
                        Label {
                            objectName: "resellerChildDetail"
                            Layout.fillWidth: true
                            text: childCard.modelData.slug + " · " + qsTrId("resellerChildBalanceLabel") + ": "
                                  + childCard.modelData.balance
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            color: Theme.textOnSurfaceVariant
                        }
                    }
                    IconTextButton {
                        objectName: "resellerTransfer"
                        visible: tab.controller.services.roles.mayAdminister
                        iconName: "send"
                        text: qsTrId("resellerActionTransfer")
                        // Without the reseller's figures there is no credit to hand out.
                        enabled: tab.controller.hasFigures
                        Accessible.name: text + ": " + childCard.modelData.name
                        onClicked: tab.transferRequested(childCard.modelData.id, childCard.modelData.name)
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}
