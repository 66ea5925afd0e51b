#include "FaultDriver.h"

#include <QGuiApplication>
#include <QQuickStyle>

using namespace kalvento;
using namespace kalvento::test;

// Contacts and bulk campaigns while the service is slow, fails, drops the connection or limits the rate.
class ContactsBulkFaultsTest : public QObject, public FaultDriver {
    Q_OBJECT

    int contactsNamed(const QString& name)
    {
        return demo->scalar("SELECT count(*) FROM contacts WHERE name = ?", {name}).toInt();
    }

private slots:
    void initTestCase() { startSignedIn("admin@kalvento.test"); }
    // A row that failed half-way leaves no fault behind for the next.
    void init() { resetFaults(); }
    void cleanupTestCase() { finish(); }

    // First, so that the campaign list below has campaigns to show.
    void bulkStartSurvives_data() { addFaultRows(); }
    void bulkStartSurvives()
    {
        QFETCH(QString, fault);
        openSection("bulkSms");
        actionSurvives(faultRow(fault),
                       {[this] {
                            click("bulkTabs_0");
                            replaceText("bulkName", "Ariza kampanyasi");
                            replaceText("bulkBody", "Merhaba");
                            click("bulkSourceManual");
                            replaceText("bulkManual", "5321110004 5321110005");
                        },
                        "bulkSubmit",
                        {"bulkName", "bulkBody", "bulkManual"},
                        [this] { return services->snackBarHost()->text() == qtTrId("bulkCreated"); },
                        true,
                        countdownTexts()});
    }

    // An edit, which a second try after a dropped answer repeats without harm.
    void contactSaveSurvives_data() { addFaultRows(); }
    void contactSaveSurvives()
    {
        QFETCH(QString, fault);
        const QString name = "Ariza " + fault;
        openSection("contacts");
        actionSurvives(faultRow(fault),
                       {[this, name] {
                            QTRY_VERIFY_WITH_TIMEOUT(shows("contactRow"), 10000);
                            clickTopmost("contactMenu");
                            click("contactEdit");
                            replaceText("contactName", name);
                        },
                        "sheetSubmit",
                        {"contactName", "contactMsisdn"},
                        [this, name] { return !shows("contactName") && contactsNamed(name) == 1; }});
    }

    void loadsSurvive_data() { addFaultRows(); }
    void loadsSurvive()
    {
        QFETCH(QString, fault);
        // Contacts last: the edits above end there, and a section opened again does not reload.
        const QList<ScreenCase> screens{
            {.section = "bulkSms", .loaded = showing("bulkCampaignCard"), .tab = "bulkTabs_1"},
            {"contacts", showing("contactRow")},
        };
        screensSurvive(fault, screens);
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle("Material");
    ContactsBulkFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_e2e_faults_contacts_bulk.moc"
