#include "FaultDriver.h"

#include <QGuiApplication>
#include <QQuickStyle>

using namespace kalvento;
using namespace kalvento::test;

// The message history, scheduled messages, templates and the composer while the service is slow,
// fails, drops the connection or limits the rate.
class MessagingFaultsTest : public QObject, public FaultDriver {
    Q_OBJECT

private slots:
    void initTestCase() { startSignedIn("admin@kalvento.test"); }
    // A row that failed half-way leaves no fault behind for the next.
    void init() { resetFaults(); }
    void cleanupTestCase() { finish(); }

    void loadsSurvive_data() { addFaultRows(); }
    void loadsSurvive()
    {
        QFETCH(QString, fault);
        const QList<ScreenCase> screens{
            {"messages", showing("messageRow")},
            {"scheduledMessages", showing("scheduledRow")},
            {"templates", showing("templateCard")},
            // The composer says only that the balance is unavailable: its form stays usable.
            {"sendSms",
             [this] {
                 const QString balance = qtTrId("sendSmsSubtitle");
                 return textOf("sendSmsSubtitle").startsWith(balance.left(balance.indexOf("%1")));
             },
             "sendSmsBalanceRetry", qtTrId("sendSmsBalanceUnavailable")},
        };
        screensSurvive(fault, screens);
    }

    void sendSurvives_data() { addFaultRows(); }
    void sendSurvives()
    {
        QFETCH(QString, fault);
        openSection("sendSms");
        actionSurvives(
            faultRow(fault),
            {[this] {
                 replaceText("sendSmsBody", "Ariza denemesi");
                 replaceText("sendSmsRecipients", "905321112233");
             },
             "sendSmsSubmit",
             {"sendSmsBody", "sendSmsRecipients"},
             [this] { return services->snackBarHost()->text() == qtTrId("sendSmsSuccessSnack").arg(1); },
             true,
             // The locked button counts the seconds down itself.
             countdownTexts()});
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle("Material");
    MessagingFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_e2e_faults_messaging.moc"
