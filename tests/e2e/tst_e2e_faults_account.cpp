/*
 * Puts four screens and one purchase through the fault rows from addFaultRows, within a single
 * signed-in session that all rows share. The global ExternalLink::opener is swapped for a
 * recorder, and an address arriving in openedAddresses is what counts as a successful purchase. Qt
 * Test calls init before each row, so every row starts with the faults switched off.
 */
#include "ExternalLink.h"
#include "FaultDriver.h"

#include <QGuiApplication>
#include <QQuickStyle>

using namespace kalvento;
using namespace kalvento::test;

// Balance, payments, resellers and settings while the service is slow, fails, drops the connection or
// limits the rate.
class AccountFaultsTest : public QObject, public FaultDriver {
    Q_OBJECT

    QStringList openedAddresses;
    // Taken when the object is constructed, before initTestCase replaces the opener, so that
    // cleanupTestCase can put it back.
    ExternalLink::Opener defaultOpener = ExternalLink::opener;

private slots:
    void initTestCase()
    {
        // The "browser" only records the payment page it is given.
        ExternalLink::opener = [this](QUrl url) -> QCoro::Task<bool> {
            openedAddresses.append(url.toString());
            co_return true;
        };
        startSignedIn("reseller@kalvento.test");
        // Stored through the service with the token the sign-in left in the store, so this has to
        // follow startSignedIn.
        const Answer invoice = demo->call(
            "PUT", "/v1/panel/payments/invoice-info",
            {{"vkn_tckn", "1234567890"}, {"unvan", "Ariza Ltd"}, {"adres", "Ataturk Cad. No 1 Istanbul"}},
            store->values.value("kalvento_token"));
        QCOMPARE(invoice.status, 200);
    }
    // A row that failed half-way leaves no fault behind for the next.
    void init() { resetFaults(); }
    void cleanupTestCase()
    {
        finish();
        // The replacement lambda captures this object, so it must not stay in the global after the
        // tests.
        ExternalLink::opener = defaultOpener;
    }

    void loadsSurvive_data() { addFaultRows(); }
    void loadsSurvive()
    {
        QFETCH(QString, fault);
        const QList<ScreenCase> screens{
            {"balance", showing("balanceCardAvailable")},
            {"payments", showing("paymentsStart")},
            {"resellers", showing("resellerFigureAvailable"), "resellerRetry"},
            {"settings", showing("settingsTabs")},
        };
        screensSurvive(fault, screens);
    }

    void purchaseSurvives_data() { addFaultRows(); }
    void purchaseSurvives()
    {
        QFETCH(QString, fault);
        openSection("payments");
        // The preparing step empties the recorded addresses, so a payment page opened by an
        // earlier row cannot pass for this one's.
        actionSurvives(faultRow(fault), {[this] {
                                             QTRY_VERIFY_WITH_TIMEOUT(shows("paymentsStart"), 10000);
                                             openedAddresses.clear();
                                         },
                                         "paymentsStart",
                                         {},
                                         [this] { return !openedAddresses.isEmpty(); },
                                         true});
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The style must be chosen before any QML that uses Qt Quick Controls is loaded, which happens
    // once the tests start the client.
    QQuickStyle::setStyle("Material");
    AccountFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_e2e_faults_account.moc"
