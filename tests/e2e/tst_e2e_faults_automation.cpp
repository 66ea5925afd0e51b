#include "FaultDriver.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QQuickStyle>

using namespace kalvento;
using namespace kalvento::test;

// SMS rules, doctors, doctor campaigns and birthday greetings while the service is slow, fails, drops
// the connection or limits the rate.
class AutomationFaultsTest : public QObject, public FaultDriver {
    Q_OBJECT

    qint64 firstId(const QString& path)
    {
        const Answer answer = demo->call("GET", path, {}, store->values.value("kalvento_token"));
        return answer.json.value("data").toArray().first().toObject().value("id").toInteger();
    }

    // A pick in a drop-down, through the same signal as a person's choice.
    void choose(const QString& field, const QVariant& value)
    {
        QTRY_VERIFY2(find(field), qPrintable(field));
        QVERIFY(QMetaObject::invokeMethod(find(field), "chosen", Q_ARG(QVariant, value)));
    }

    bool cardTitled(const QString& title)
    {
        for (QQuickItem* card : findAll("recordCard"))
            if (card->isVisible() && card->property("model").toMap().value("title").toString() == title)
                return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        startDemo();
        startClient();
        signIn("admin@kalvento.test");
        QVERIFY(waitForPage(Navigator::shellPage()));
    }
    // A row that failed half-way leaves no fault behind for the next.
    void init() { resetFaults(); }
    void cleanupTestCase()
    {
        settle();
        stopAll();
    }

    void loadsSurvive_data() { addFaultRows(); }
    void loadsSurvive()
    {
        QFETCH(QString, fault);
        const FaultRow row = faultRow(fault);
        const QList<ScreenCase> screens{
            {"smsRules", showing("recordCard")},
            {"doctors", showing("recordCard")},
            {"doctorCampaigns", showing("recordCard")},
            {"birthdays", showing("birthdaySettingCard")},
        };
        for (const ScreenCase& screen : screens) {
            loadSurvives(row, screen);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void campaignSurvives_data() { addFaultRows(); }
    void campaignSurvives()
    {
        QFETCH(QString, fault);
        const QString name = "Ariza " + fault;
        const qint64 doctor = firstId("/v1/panel/doctors");
        const qint64 templateId = firstId("/v1/panel/templates");
        openSection("doctorCampaigns");
        actionSurvives(faultRow(fault), {[this, name, doctor, templateId] {
                                             QTRY_VERIFY_WITH_TIMEOUT(shows("recordCard"), 10000);
                                             click("recordNew");
                                             replaceText("campaignName", name);
                                             choose("campaignDoctor", doctor);
                                             choose("campaignTemplate", templateId);
                                         },
                                         "sheetSubmit",
                                         {"campaignName"},
                                         [this, name] { return !shows("campaignName") && cardTitled(name); },
                                         true});
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle("Material");
    AutomationFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_e2e_faults_automation.moc"
