/*
 * Runs four automation screens and the creation of a doctor campaign through the shared fault
 * rows, in one session signed in as admin. The client is driven through its window, while firstId
 * and campaignsNamed ask the service directly with the client's stored token, to get valid ids
 * beforehand and to confirm the result afterwards. Campaigns created by one row stay for the next,
 * so each row uses its own name.
 */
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
        // Needs a list with at least one record, since first() must not be called on an empty
        // array.
        return answer.json.value("data").toArray().first().toObject().value("id").toInteger();
    }

    // A pick in a drop-down, through the same signal as a person's choice.
    void choose(const QString& field, const QVariant& value)
    {
        QTRY_VERIFY2(find(field), qPrintable(field));
        // Emits the field's signal by name, without opening the list. The argument is passed as a
        // QVariant to match the signal's parameter type.
        QVERIFY(QMetaObject::invokeMethod(find(field), "chosen", Q_ARG(QVariant, value)));
    }

    int campaignsNamed(const QString& name)
    {
        const Answer answer =
            demo->call("GET", "/v1/panel/campaigns", {}, store->values.value("kalvento_token"));
        int count = 0;
        // The comparison adds 1 for an equal name and 0 otherwise.
        for (const QJsonValue& entry : answer.json.value("data").toArray())
            count += entry.toObject().value("name").toString() == name;
        return count;
    }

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
            {"smsRules", showing("recordCard")},
            {"doctors", showing("recordCard")},
            {"doctorCampaigns", showing("recordCard")},
            {"birthdays", showing("birthdaySettingCard")},
        };
        screensSurvive(fault, screens);
    }

    void campaignSurvives_data() { addFaultRows(); }
    void campaignSurvives()
    {
        QFETCH(QString, fault);
        // The row named dropped gives "Ariza dropped", which no other row's campaign can match.
        const QString name = "Ariza " + fault;
        // Both ids are read before the action begins, while init has the faults switched off.
        const qint64 doctor = firstId("/v1/panel/doctors");
        const qint64 templateId = firstId("/v1/panel/templates");
        openSection("doctorCampaigns");
        // Success needs the sheet closed and the campaign listed by the service. More than one of
        // that name is accepted, because a try whose answer was lost may have created one before
        // the retry.
        actionSurvives(faultRow(fault),
                       {[this, name, doctor, templateId] {
                            QTRY_VERIFY_WITH_TIMEOUT(shows("recordCard"), 10000);
                            click("recordNew");
                            replaceText("campaignName", name);
                            choose("campaignDoctor", doctor);
                            choose("campaignTemplate", templateId);
                        },
                        "sheetSubmit",
                        {"campaignName"},
                        [this, name] { return !shows("campaignName") && campaignsNamed(name) > 0; },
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
