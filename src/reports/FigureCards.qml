import QtQuick
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui

// The report's figure cards in 4, 2 or 1 columns by the grid's own width (above 900 and 500 pixels).
// The dashboard adds the balance card first and leaves the active-contacts card out in one column.
GridLayout {
    id: grid

    // sentThisMonth, failed, activeContacts, rate, hasRate (texts and a flag).
    property var cards: ({})
    property bool showBalance: false
    property string balance: "0"
    property bool contactsInOneColumn: true
    // The chosen range, when there is one: it replaces the cards' own period hints, which would
    // name another period than the figures show.
    property string periodHint

    // The width the grid is given, read from its parent so the columns are right from the first frame.
    readonly property real availableWidth: parent ? parent.width : width
    readonly property int columnCount: availableWidth > 900 ? 4 : availableWidth > 500 ? 2 : 1
    readonly property real cardWidth: (availableWidth - (columnCount - 1) * columnSpacing) / columnCount

    columns: columnCount
    columnSpacing: 12
    rowSpacing: 12

    StatCard {
        objectName: "cardBalance"
        visible: grid.showBalance
        Layout.preferredWidth: grid.cardWidth
        Layout.fillHeight: true
        title: qsTrId("cardBalanceTitle")
        value: grid.balance
        unit: qsTrId("cardBalanceUnit")
        icon: "account_balance_wallet"
        accentColor: Theme.secondaryText
        hint: qsTrId("cardBalanceHint")
    }
    StatCard {
        objectName: "cardSentThisMonth"
        Layout.preferredWidth: grid.cardWidth
        Layout.fillHeight: true
        // Over a chosen range "this month" would be wrong.
        title: grid.periodHint ? qsTrId("cardSentInRangeTitle") : qsTrId("cardSentThisMonthTitle")
        value: grid.cards.sentThisMonth || "0"
        unit: qsTrId("cardSentThisMonthUnit")
        icon: "send"
        hint: grid.periodHint
    }
    StatCard {
        objectName: "cardDeliveryRate"
        Layout.preferredWidth: grid.cardWidth
        Layout.fillHeight: true
        title: qsTrId("cardDeliveryRateTitle")
        value: grid.cards.rate || "-"
        unit: qsTrId("cardDeliveryRateUnit")
        icon: "check_circle"
        hint: !grid.cards.hasRate ? qsTrId("cardDeliveryRateNoData")
                                  : grid.periodHint || qsTrId("cardDeliveryRateHint")
    }
    StatCard {
        objectName: "cardFailed"
        Layout.preferredWidth: grid.cardWidth
        Layout.fillHeight: true
        title: qsTrId("cardFailedCountTitle")
        value: grid.cards.failed || "0"
        unit: qsTrId("cardFailedCountUnit")
        icon: "error"
        accentColor: Theme.error
        hint: grid.periodHint || qsTrId("cardFailedCountHint")
    }
    StatCard {
        objectName: "cardActiveContacts"
        visible: grid.contactsInOneColumn || grid.columnCount > 1
        Layout.preferredWidth: grid.cardWidth
        Layout.fillHeight: true
        title: qsTrId("cardActiveContactsTitle")
        value: grid.cards.activeContacts || "0"
        unit: qsTrId("cardActiveContactsUnit")
        icon: "people"
        hint: grid.periodHint
    }
}
