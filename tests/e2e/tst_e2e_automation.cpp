/*
 * Walks one long case through birthdays, SMS rules, doctors and doctor campaigns, where each step
 * supplies what a later one needs: a template id for the greeting and the campaign, a rule for the
 * doctor, a doctor for the campaign. Input goes through the client's window, while ids and stored
 * values are read straight from the demo service with the client's own token. The helpers find a
 * record's card by its title and then look for buttons and lines inside that card only. The order
 * of the steps therefore matters.
 */
#include "ApiDates.h"
#include "ProgramDriver.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QQuickStyle>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// The birthday greeting, SMS rules, doctors and doctor campaigns in the running client against the
// demo service: what a person does and sees.
class AutomationEndToEndTest : public QObject, public ProgramDriver {
    Q_OBJECT

    QString token() const { return store->values.value("kalvento_token"); }

    // Uses the token the client stored at sign-in, so it works only after that; an answer without
    // a data array gives an empty list.
    QJsonArray listOf(const QString& path)
    {
        return demo->call("GET", path, {}, token()).json.value("data").toArray();
    }

    // The id of the record of that name in a list of the service.
    qint64 idNamed(const QString& path, const QString& name)
    {
        for (const QJsonValue& entry : listOf(path))
            if (entry.toObject().value("name").toString() == name)
                return entry.toObject().value("id").toInteger();
        // Zero stands for "no such record": the case checks for an id above 0 after creating and
        // for 0 after deleting.
        return 0;
    }

    // A pick in a drop-down, through the same signal as a person's choice.
    void choose(const QString& field, const QVariant& value)
    {
        QTRY_VERIFY2(find(field), qPrintable(field));
        // Invokes the signal directly, without opening the list; the check fails if the item has
        // no "chosen" that takes a QVariant.
        QVERIFY(QMetaObject::invokeMethod(find(field), "chosen", Q_ARG(QVariant, value)));
    }

    // Matches the whole title among visible cards and gives null for none, so callers can poll for
    // a card to appear or to go.
    QQuickItem* cardTitled(const QString& title)
    {
        for (QQuickItem* card : findAll("recordCard"))
            if (card->isVisible() && card->property("model").toMap().value("title").toString() == title)
                return card;
        return nullptr;
    }

    // Each card repeats the same button names, so the search starts at the given card and not at
    // the window. The card must exist, which callers wait for first.
    void clickIn(QQuickItem* card, const QString& name)
    {
        QList<QQuickItem*> found;
        collect(card, name, found);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        QTest::qWait(200);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          found.first()->mapToScene(found.first()->boundingRect().center()).toPoint());
    }

    // A missing card gives no lines, so a polling "contains" simply tries again.
    QStringList cardLines(const QString& title)
    {
        QStringList lines;
        if (QQuickItem* card = cardTitled(title)) {
            QList<QQuickItem*> found;
            collect(card, "recordCardLine", found);
            for (QQuickItem* line : found)
                lines.append(line->property("text").toString());
        }
        return lines;
    }

private slots:
    void init() { startDemo(); }
    void cleanup() { stopAll(); }

    void greetingRuleDoctorAndWeeklyCampaign()
    {
        startClient();
        signIn("admin@kalvento.test");
        QVERIFY(waitForPage(Navigator::shellPage()));

        // Birthdays: today's exist at every start; the greeting is switched to a template.
        openSection("birthdays");
        QTRY_VERIFY_WITH_TIMEOUT(find("birthdayContact"), 10000);
        click("birthdaysEditSettings");
        QTRY_VERIFY_WITH_TIMEOUT(find("birthdayActive") && find("birthdayActive")->isVisible(), 10000);
        // Emptied directly, since typing would only add to the text; the service must then hold
        // null as the custom body, as checked below.
        find("birthdayBody")->setProperty("text", QString());
        const qint64 templateId = listOf("/v1/panel/templates").first().toObject().value("id").toInteger();
        choose("birthdayTemplate", templateId);
        click("sheetSubmit");
        // The sheet's field being gone altogether shows that the save went through, so the service
        // can be asked now.
        QTRY_VERIFY_WITH_TIMEOUT(!find("birthdayActive"), 10000);
        const QJsonObject setting =
            demo->call("GET", "/v1/panel/birthday", {}, token()).data().value("setting").toObject();
        QCOMPARE(setting.value("is_active").toBool(), true);
        QCOMPARE(setting.value("template_id").toInteger(), templateId);
        QVERIFY(setting.value("custom_body").isNull());

        // A rule.
        openSection("smsRules");
        QTRY_VERIFY_WITH_TIMEOUT(find("recordCard"), 10000);
        click("recordNew");
        QTRY_VERIFY_WITH_TIMEOUT(find("ruleName") && find("ruleName")->isVisible(), 10000);
        type("ruleName", "E2E rule");
        click("sheetSubmit");
        QTRY_VERIFY_WITH_TIMEOUT(cardTitled("E2E rule"), 10000);
        // The doctor's rule picker takes an id, not a name, so it is fetched from the service.
        const qint64 ruleId = idNamed("/v1/panel/rules", "E2E rule");
        QVERIFY(ruleId > 0);

        // A doctor with that rule.
        openSection("doctors");
        QTRY_VERIFY_WITH_TIMEOUT(find("recordCard"), 10000);
        click("recordNew");
        QTRY_VERIFY_WITH_TIMEOUT(find("doctorName") && find("doctorName")->isVisible(), 10000);
        type("doctorName", "Dr. E2E");
        choose("doctorRule", ruleId);
        click("sheetSubmit");
        QTRY_VERIFY_WITH_TIMEOUT(cardLines("Dr. E2E").contains(qtTrId("doctorsRuleLabel").arg("E2E rule")),
                                 10000);
        const qint64 doctorId = idNamed("/v1/panel/doctors", "Dr. E2E");

        // A weekly campaign for the doctor; its next run shows in local time.
        openSection("doctorCampaigns");
        QTRY_VERIFY_WITH_TIMEOUT(find("recordCard"), 10000);
        click("recordNew");
        QTRY_VERIFY_WITH_TIMEOUT(find("campaignName") && find("campaignName")->isVisible(), 10000);
        type("campaignName", "E2E weekly");
        choose("campaignDoctor", doctorId);
        choose("campaignTemplate", templateId);
        // The weekly type is picked before the weekday chip, which belongs to that kind of
        // schedule.
        choose("campaignScheduleType", "weekly");
        press("campaignWeekday3"); // the chips may lie below the sheet's visible part
        click("sheetSubmit");
        QTRY_VERIFY_WITH_TIMEOUT(cardTitled("E2E weekly"), 10000);
        QJsonObject stored;
        for (const QJsonValue& entry : listOf("/v1/panel/campaigns"))
            if (entry.toObject().value("name").toString() == QLatin1String("E2E weekly"))
                stored = entry.toObject();
        // Pressing only the chip numbered 3 must store exactly [3].
        QCOMPARE(stored.value("schedule_days").toArray(), (QJsonArray{3}));
        QCOMPARE(stored.value("doctor_id").toInteger(), doctorId);
        // A missing or unreadable time becomes an empty string, which the next check turns into a
        // failure.
        const QString next = formatApiTimeInItsZone(stored.value("next_run_at")).value_or(QString());
        QVERIFY(!next.isEmpty());
        // The expected line is built from the service's own value, so the check holds on whatever
        // day it runs.
        QTRY_VERIFY(cardLines("E2E weekly").contains(qtTrId("campaignsNextRunLabel").arg(next)));

        // Edit, then delete; the confirmations of the creates above are still queued.
        services->snackBarHost()->clearAll();
        clickIn(cardTitled("E2E weekly"), "recordEdit");
        QTRY_VERIFY_WITH_TIMEOUT(find("campaignName") && find("campaignName")->isVisible(), 10000);
        // Added to the loaded name, giving "E2E weekly 2"; the old title then no longer matches,
        // as titles are compared whole.
        type("campaignName", " 2");
        click("sheetSubmit");
        QTRY_VERIFY_WITH_TIMEOUT(cardTitled("E2E weekly 2"), 10000);
        // The queue was cleared before the edit, so this text can only come from saving it.
        QCOMPARE(services->snackBarHost()->text(), qtTrId("commonSavedSnack"));
        services->snackBarHost()->dismissCurrent(); // it may cover the card's buttons
        clickIn(cardTitled("E2E weekly 2"), "recordDelete");
        click("confirmAccept");
        QTRY_COMPARE_WITH_TIMEOUT(services->snackBarHost()->text(), qtTrId("campaignsDeleteSuccess"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!cardTitled("E2E weekly 2"), 10000);
        // The card's disappearance covers the screen; this confirms that the service no longer
        // lists the campaign either.
        QCOMPARE(idNamed("/v1/panel/campaigns", "E2E weekly 2"), 0);
        QTest::qWait(300); // the reload after the delete ends before the window goes
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Must come before the first QML with Qt Quick Controls is loaded, which happens once the case
    // starts the client.
    QQuickStyle::setStyle("Material");
    AutomationEndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_automation.moc"
