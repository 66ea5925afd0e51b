// The automation screens' controllers against a scripted service: the parallel loads (a failure of
// any shows its text and keeps what was held), the cards, deleting, and a screen closed while waiting.
#include "BirthdaysController.h"
#include "DoctorCampaignsController.h"
#include "DoctorsController.h"
#include "PanelFixture.h"
#include "SmsRulesController.h"
#include "SnackBarHost.h"

#include <QJsonArray>
#include <QTest>
#include <QTimer>

using namespace kalvento;
using namespace kalvento::test;

// Lets a scripted answer stand in a data column and be fetched again. The macro has to be used
// outside any namespace, and ahead of the first addColumn() with this type.
Q_DECLARE_METATYPE(kalvento::test::ScriptedAnswer)

namespace {
const QJsonValue null(QJsonValue::Null);

// Gives rows the shape the controllers read: status 200 and an object with the array under "data".
ScriptedAnswer list(const QJsonArray& rows)
{
    return ScriptedAnswer::json(200, QJsonObject{{"data", rows}});
}

// Carries a message of its own, so that a failed load or delete has a text to show.
ScriptedAnswer failure()
{
    return ScriptedAnswer::json(500, QJsonObject{{"message", "Sunucu hatası"}});
}

// Flattens each line of a card to key(args)text, so that a whole card compares in one go and a
// mismatch is readable. A line with plain text and no key comes out as "()yearly".
QStringList lineTexts(const QVariantMap& card)
{
    QStringList texts;
    for (const QVariant& line : card.value("lines").toList()) {
        const QVariantMap map = line.toMap();
        QStringList args;
        // A list argument is given by its length: two weekdays and a time read "[2]|10:00". Such a
        // check proves how many days are left, not which.
        for (const QVariant& arg : map.value("args").toList())
            args.append(arg.typeId() == QMetaType::QVariantList
                            ? QStringLiteral("[%1]").arg(arg.toList().size())
                            : arg.toString());
        texts.append(map.value("key").toString() + "(" + args.join("|") + ")" + map.value("text").toString());
    }
    return texts;
}

void scriptCampaignScreen(ScriptedServer& server, const QJsonArray& campaigns)
{
    server.on("GET", "/v1/panel/campaigns", list(campaigns));
    server.on("GET", "/v1/panel/doctors", list({QJsonObject{{"id", 5}, {"name", "Dr. Ada"}}}));
    server.on("GET", "/v1/panel/templates", list({QJsonObject{{"id", 3}, {"name", "Hatırlatma"}}}));
    // One sender ID is approved and one is pending, so a count of 1 after loading shows that the
    // pending one was left out.
    server.on("GET", "/v1/panel/sender-ids",
              list({QJsonObject{{"id", 1}, {"label", "KALVENTO"}, {"status", "approved"}},
                    QJsonObject{{"id", 2}, {"label", "YENI"}, {"status", "pending"}}}));
}
} // namespace

// The controllers answer later, not at the call. A test scripts the server, calls start(),
// reload() or remove(), and lets waitUntil() run until the awaited state is there. Scripting a
// route again between two calls is how the service's data changes. Controllers are locals, so they
// are gone before cleanup() drops the services they use.
class AutomationScreensTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;

private slots:
    // Runs once before the tests, so that date texts do not depend on the zone of the machine.
    void initTestCase() { useTimeZone("Europe/Istanbul"); }
    // A new server for each test and data row also starts the request counts at zero, which the
    // tests that count reloads need.
    void init() { f = std::make_unique<PanelFixture>(); }
    void cleanup() { f.reset(); }

    // The four loads: only approved sender IDs, the first 100 templates; a failure of any one shows
    // its text and keeps the campaigns held before.
    void campaignLoads()
    {
        scriptCampaignScreen(f->server, {QJsonObject{{"id", 8},
                                                     {"name", "Kontrol"},
                                                     {"is_active", true},
                                                     {"schedule_type", "daily"},
                                                     {"schedule_time", "09:00"}}});
        DoctorCampaignsController controller(f->services.get());
        controller.start();
        // Waits for both: the card shows that the campaigns arrived, and the loading flag that the
        // other three loads are through as well.
        QVERIFY(waitUntil([&] { return controller.cards().size() == 1 && !controller.loading(); }));
        QCOMPARE(controller.senderIds().size(), 1);
        QCOMPARE(controller.templates().size(), 1);
        QCOMPARE(controller.doctors().size(), 1);
        const auto templateCall =
            std::find_if(f->server.requests().cbegin(), f->server.requests().cend(),
                         [](const ReceivedRequest& r) { return r.path.contains("templates"); });
        // Guards the next line, which must not look into the end of the list when no such request
        // was made.
        QVERIFY(templateCall != f->server.requests().cend());
        QCOMPARE(templateCall->queryValue("per_page"), QStringLiteral("100"));

        // From here on one of the four routes fails while the other three still answer, which is
        // enough for the whole reload to count as failed.
        f->server.on("GET", "/v1/panel/sender-ids", failure());
        controller.reload();
        QVERIFY(waitUntil([&] { return !controller.errorMap().isEmpty() && !controller.loading(); }));
        QVERIFY(!controller.error().isEmpty());
        // The card from the first load is still there.
        QCOMPARE(controller.cards().size(), 1);

        // A sender-ID answer without a list only means none.
        f->server.on("GET", "/v1/panel/sender-ids", ScriptedAnswer::json(200, QJsonObject{{"data", "x"}}));
        controller.reload();
        // The error of the round before has to go. Waiting for the flag too keeps the check from
        // running while the error is cleared but the answers are still on their way.
        QVERIFY(waitUntil([&] { return controller.errorMap().isEmpty() && !controller.loading(); }));
        // The list must now be empty, so the approved sender ID held from the first load is
        // replaced and not kept as after a failure.
        QVERIFY(controller.senderIds().isEmpty());
    }

    // Without a doctor the form does not open; a snack bar says to add one.
    void campaignFormNeedsDoctor()
    {
        f->server.on("GET", "/v1/panel/campaigns", list({}));
        f->server.on("GET", "/v1/panel/doctors", list({}));
        f->server.on("GET", "/v1/panel/templates", list({}));
        f->server.on("GET", "/v1/panel/sender-ids", list({}));
        DoctorCampaignsController controller(f->services.get());
        controller.start();
        // With empty lists there are no cards to wait for, so the flag is the one sign. This
        // relies on start() raising it before it returns.
        QVERIFY(waitUntil([&] { return !controller.loading(); }));
        // This call both answers and shows the snack bar checked next, so it is more than a plain
        // query.
        QVERIFY(!controller.mayOpenForm());
        QCOMPARE(f->snackBars()->text(), qtTrId("campaignsNoDoctors"));
    }

    void campaignCard_data()
    {
        QTest::addColumn<QJsonObject>("campaign");
        QTest::addColumn<QStringList>("lines");
        // One character over the limit: 80 are shown, followed by an ellipsis.
        const QString body81 = QString(81, QLatin1Char('a'));
        // A null doctor name gives a dash. Days 0 and 8 are dropped, which leaves 3 and 1 and so
        // "[2]". The run times keep the offset of their own stamp: 07:00 in UTC stays 07:00 and is
        // not moved to the zone set for the tests.
        QTest::newRow("weekly, odd days, long text, runs")
            << QJsonObject{{"name", "K"},
                           {"doctor_name", null},
                           {"schedule_type", "weekly"},
                           {"schedule_days", QJsonArray{0, 3, 8, 1}},
                           {"schedule_time", "10:00"},
                           {"custom_body", body81},
                           {"last_run_at", "2026-05-04T10:00:00.000+03:00"},
                           {"next_run_at", "2026-05-07T07:00:00Z"}}
            << QStringList{"campaignsDoctorLabel(—)", "campaignsScheduleWeekly([2]|10:00)",
                           "campaignsCustomBodyLabel(" + QString(80, QLatin1Char('a')) + "…)",
                           "campaignsLastRunLabel(04.05.2026 10:00 UTC+03:00)",
                           "campaignsNextRunLabel(07.05.2026 07:00 UTC)"};
        // The missing day of the month shows as "?". Without run times there are no lines for
        // them, and the template's name takes the place of the text line.
        QTest::newRow("monthly without day, template")
            << QJsonObject{{"name", "K"},
                           {"doctor_name", "Dr. Ada"},
                           {"schedule_type", "monthly"},
                           {"schedule_time", "09:30"},
                           {"template_name", "Hatırlatma"}}
            << QStringList{"campaignsDoctorLabel(Dr. Ada)", "campaignsScheduleMonthly(?|09:30)",
                           "campaignsTemplateLabel(Hatırlatma)"};
        // A type the program does not know is shown as it came, as plain text without a key. With
        // neither template nor text, no line for them follows.
        QTest::newRow("unknown type")
            << QJsonObject{{"name", "K"}, {"doctor_name", "D"}, {"schedule_type", "yearly"}}
            << QStringList{"campaignsDoctorLabel(D)", "()yearly"};
    }
    void campaignCard()
    {
        QFETCH(QJsonObject, campaign);
        QFETCH(QStringList, lines);
        // The card is built by a static function from the JSON alone, so no controller or scripted
        // answer is needed.
        QCOMPARE(lineTexts(DoctorCampaignsController::presentCampaign(campaign)), lines);
    }

    // Rule cards: the gender badge only for "only" filters, Saturday only when set, the lunch line
    // only while on.
    void ruleCard()
    {
        // The null Sunday start must give no line, while the Saturday pair and the active lunch
        // break each give one.
        QVariantMap card = SmsRulesController::presentRule({{"name", "Mesai"},
                                                            {"is_active", true},
                                                            {"gender_filter", "female"},
                                                            {"weekday_start", "09:00"},
                                                            {"weekday_end", "18:00"},
                                                            {"saturday_start", "10:00"},
                                                            {"saturday_end", "13:00"},
                                                            {"sunday_start", null},
                                                            {"lunch_break_active", true},
                                                            {"lunch_break_start", "12:30"},
                                                            {"lunch_break_end", "13:30"},
                                                            {"outer_lines_count", 2},
                                                            {"inner_lines_count", 4}});
        // Compares the whole list, so the order of the lines is fixed as well, and an extra line
        // would fail.
        QCOMPARE(lineTexts(card),
                 (QStringList{"smsRulesWeekdayLabel(09:00 - 18:00)", "smsRulesSaturdayLabel(10:00 - 13:00)",
                              "smsRulesLunchLabel(12:30 - 13:30)", "smsRulesLinesLabel(2|4)"}));
        QCOMPARE(card.value("badges").toList().first().toMap().value("key").toString(),
                 QStringLiteral("smsRulesGenderFemale"));
        // The filter "all" gives no gender badge, so the one badge left is the one for an inactive
        // rule. The missing times and line counts must not upset the card.
        card = SmsRulesController::presentRule(
            {{"name", "Mesai"}, {"gender_filter", "all"}, {"is_active", false}});
        QCOMPARE(card.value("badges").toList().size(), 1);
        QCOMPARE(card.value("badges").toList().first().toMap().value("key").toString(),
                 QStringLiteral("commonInactive"));
    }

    void doctorRuleName_data()
    {
        QTest::addColumn<QJsonValue>("ruleId");
        QTest::addColumn<QString>("name");
        // Three different causes end in the same dash: no rule chosen, a rule that is not in the
        // list, and a rule whose name is null.
        QTest::newRow("none") << null << "—";
        QTest::newRow("held") << QJsonValue(1) << "Mesai";
        QTest::newRow("gone") << QJsonValue(9) << "—";
        QTest::newRow("nameless") << QJsonValue(2) << "—";
    }
    void doctorRuleName()
    {
        QFETCH(QJsonValue, ruleId);
        QFETCH(QString, name);
        // Rule 9 is left out on purpose, and rule 2 is there without a name.
        const QList<QJsonObject> rules{{{"id", 1}, {"name", "Mesai"}}, {{"id", 2}, {"name", null}}};
        QCOMPARE(DoctorsController::ruleName({{"sms_rule_id", ruleId}}, rules), name);
    }

    // The delete question names the doctor's own campaigns, read with the list; another doctor's stay out.
    void deleteNoteNamesTheDoctorsCampaigns()
    {
        f->server.on(
            "GET", "/v1/panel/doctors",
            list({QJsonObject{{"id", 5}, {"name", "Dr. Ada"}}, QJsonObject{{"id", 6}, {"name", "Dr. Can"}}}));
        f->server.on("GET", "/v1/panel/rules", list({}));
        // Three of the four belong to doctor 5. One name contains "%2", which must come through as
        // plain text and not be taken for a place marker; the null name becomes "-".
        f->server.on("GET", "/v1/panel/campaigns",
                     list({QJsonObject{{"id", 1}, {"name", "Kontrol"}, {"doctor_id", 5}},
                           QJsonObject{{"id", 2}, {"name", "Aşı %2"}, {"doctor_id", 5}},
                           QJsonObject{{"id", 3}, {"name", "Başka"}, {"doctor_id", 6}},
                           QJsonObject{{"id", 4}, {"name", null}, {"doctor_id", 5}}}));
        DoctorsController controller(f->services.get());
        controller.start();
        QVERIFY(waitUntil([&] { return controller.cards().size() == 2 && !controller.loading(); }));
        const QVariantMap note = controller.deleteNote(5);
        QCOMPARE(note.value("key").toString(), QStringLiteral("doctorsDeleteCampaigns"));
        // The names are joined into one single argument, in the order of the answer.
        QCOMPARE(note.value("args").toStringList(), QStringList{"Kontrol, Aşı %2, -"});
        f->server.on("GET", "/v1/panel/campaigns", list({}));
        controller.reload();
        // The cards do not change in this reload, so they cannot tell when it is done. The second
        // request for the campaigns shows that it began, and the flag that it ended.
        QVERIFY(waitUntil(
            [&] { return f->requestsTo("/v1/panel/campaigns").size() == 2 && !controller.loading(); }));
        QVERIFY(controller.deleteNote(5).isEmpty());
        // An unknown doctor gives an empty note, just like one without campaigns.
        QVERIFY(controller.deleteNote(99).isEmpty());
    }

    // Delete: on success a snack bar and a reload; on failure a red snack bar and the list unchanged.
    void deleteDoctor()
    {
        f->server.on("GET", "/v1/panel/doctors", list({QJsonObject{{"id", 5}, {"name", "Dr. Ada"}}}));
        f->server.on("GET", "/v1/panel/rules", list({}));
        f->server.on("GET", "/v1/panel/campaigns", list({}));
        f->server.on("DELETE", "/v1/panel/doctors/5", failure());
        DoctorsController controller(f->services.get());
        controller.start();
        QVERIFY(waitUntil([&] { return controller.cards().size() == 1 && !controller.loading(); }));
        controller.remove(5);
        // The red snack bar is the sign that the refused delete has come back.
        QVERIFY(waitUntil([&] { return f->snackBars()->isError(); }));
        QCOMPARE(controller.cards().size(), 1);

        // Removes the red message, so that the last check sees the outcome of the second attempt.
        f->snackBars()->clearAll();
        f->server.on("DELETE", "/v1/panel/doctors/5",
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
        // Changed before the second delete. The card can then vanish only through the reload that
        // follows the success.
        f->server.on("GET", "/v1/panel/doctors", list({}));
        controller.remove(5);
        QVERIFY(waitUntil([&] { return controller.cards().isEmpty() && !controller.loading(); }));
        QCOMPARE(f->snackBars()->text(), qtTrId("doctorsDeleteSuccess"));
        QVERIFY(!f->snackBars()->isError());
    }

    // A delete whose answer was lost may have gone through, and a 404 says the record is gone: the list
    // is asked again, so no ghost row stays. A plain refusal leaves the list as it was.
    void deleteWithoutAClearAnswerReloads_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<bool>("reloads");
        // This answer closes the connection without a reply, so the program cannot know whether
        // the delete took place.
        ScriptedAnswer dropped;
        dropped.closeWithoutAnswer = true;
        QTest::newRow("connection dropped") << dropped << true;
        QTest::newRow("gone already") << ScriptedAnswer::json(404, QJsonObject{{"message", "Yok"}}) << true;
        QTest::newRow("refused") << ScriptedAnswer::json(409, QJsonObject{{"message", "Kullanımda"}})
                                 << false;
        // A status 500 counts as an answer: the delete is taken as refused and the list is not
        // asked again.
        QTest::newRow("server error") << failure() << false;
    }

    void deleteWithoutAClearAnswerReloads()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(bool, reloads);
        f->server.on("GET", "/v1/panel/doctors", list({QJsonObject{{"id", 5}, {"name", "Dr. Ada"}}}));
        f->server.on("GET", "/v1/panel/rules", list({}));
        f->server.on("GET", "/v1/panel/campaigns", list({}));
        f->server.on("DELETE", "/v1/panel/doctors/5", answer);
        DoctorsController controller(f->services.get());
        controller.start();
        QVERIFY(waitUntil([&] { return controller.cards().size() == 1 && !controller.loading(); }));
        // Has to come after the first load and before the delete. The held list and the service
        // now differ, so the number of cards tells whether a reload took place.
        f->server.on("GET", "/v1/panel/doctors", list({})); // what the service holds by now
        controller.remove(5);
        // An error is shown in all four rows, also where the record turns out to be gone.
        QVERIFY(waitUntil([&] { return f->snackBars()->isError(); }));
        QVERIFY(waitUntil([&] { return !controller.loading() && !controller.deleting(); }));
        // Leaves time for a reload that starts late. In the rows without one, the count below
        // would otherwise be taken too soon to prove anything.
        QTest::qWait(100);
        QVERIFY(!controller.loading());
        // One request comes from start(); a second one can only be the reload.
        QCOMPARE(f->requestsTo("/v1/panel/doctors").size(), reloads ? 2 : 1);
        QCOMPARE(controller.cards().size(), reloads ? 0 : 1);
    }

    // Two deletes in quick succession each tell their own outcome.
    void secondDeleteKeepsTheFirstOutcome()
    {
        f->server.on(
            "GET", "/v1/panel/doctors",
            list({QJsonObject{{"id", 5}, {"name", "Dr. Ada"}}, QJsonObject{{"id", 6}, {"name", "Dr. Can"}}}));
        f->server.on("GET", "/v1/panel/rules", list({}));
        f->server.on("GET", "/v1/panel/campaigns", list({}));
        // The refusal is held back for 300 ms, so the delete that was started second is answered
        // first.
        ScriptedAnswer slowRefusal = ScriptedAnswer::json(409, QJsonObject{{"message", "Hekim kampanyada"}});
        slowRefusal.delay = std::chrono::milliseconds(300);
        f->server.on("DELETE", "/v1/panel/doctors/5", slowRefusal);
        f->server.on("DELETE", "/v1/panel/doctors/6",
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
        DoctorsController controller(f->services.get());
        controller.start();
        QVERIFY(waitUntil([&] { return controller.cards().size() == 2 && !controller.loading(); }));
        // What the reload after the successful delete will find: doctor 6 is gone, doctor 5 is
        // still there.
        f->server.on("GET", "/v1/panel/doctors", list({QJsonObject{{"id", 5}, {"name", "Dr. Ada"}}}));
        QStringList shown;
        // Notes each message as it comes up. A change to an empty text, when nothing is on show,
        // is skipped.
        connect(f->snackBars(), &SnackBarHost::currentChanged, this, [&] {
            if (!f->snackBars()->text().isEmpty())
                shown.append(f->snackBars()->text());
            // Put off until the signal has been handled, so the host is not changed from inside
            // its own signal. The next message can then come up without waiting for the first to
            // run out.
            QTimer::singleShot(0, f->snackBars(), &SnackBarHost::dismissCurrent); // see every one
        });
        controller.remove(5);
        controller.remove(6);
        // Checked before the event loop runs, so both deletes are still open.
        QVERIFY(controller.deleting());
        QVERIFY(waitUntil([&] { return shown.size() == 2; }));
        QVERIFY(waitUntil([&] { return !controller.deleting(); }));
        // The order follows the answers and not the calls: the success for 6 comes first, then the
        // service's own text for the refusal of 5.
        QCOMPARE(shown, (QStringList{qtTrId("doctorsDeleteSuccess"), "Hekim kampanyada"}));
    }

    // The three birthday loads; the upcoming call asks for 30 days; a failed one shows its text.
    void birthdayLoads()
    {
        // One answer brings both the setting and the templates, so no route for templates is
        // scripted here. It holds no sender IDs, which must read as an empty list.
        f->server.on(
            "GET", "/v1/panel/birthday",
            ScriptedAnswer::json(
                200,
                QJsonObject{{"data", QJsonObject{{"setting", QJsonObject{{"is_active", true},
                                                                         {"send_time", "09:00"},
                                                                         {"template_name", "Kutlama"},
                                                                         {"custom_body", ""},
                                                                         {"last_run_date", "2026-05-03"}}},
                                                 {"templates", QJsonArray{QJsonObject{{"id", 3}}}}}}}));
        f->server.on("GET", "/v1/panel/birthday/today",
                     list({QJsonObject{{"name", null}, {"msisdn", "905321234567"}}}));
        // The null contacts must come out as an empty list, just as the null name above comes out
        // as "-".
        f->server.on("GET", "/v1/panel/birthday/upcoming",
                     list({QJsonObject{{"date", "2026-05-06"}, {"contacts", null}}}));
        BirthdaysController controller(f->services.get());
        controller.start();
        // The setting shows that the first answer arrived; the flag stands for the other two.
        QVERIFY(waitUntil([&] { return controller.hasSetting() && !controller.loading(); }));
        const auto upcoming =
            std::find_if(f->server.requests().cbegin(), f->server.requests().cend(),
                         [](const ReceivedRequest& r) { return r.path.contains("upcoming"); });
        QCOMPARE(upcoming->queryValue("days"), QStringLiteral("30"));
        QCOMPARE(controller.today().first().toMap().value("name").toString(), QStringLiteral("-"));
        QCOMPARE(controller.upcoming().first().toMap().value("contacts").toList().size(), 0);
        QCOMPARE(controller.templates().size(), 1);
        QVERIFY(controller.senderIds().isEmpty());
        QStringList labels;
        for (const QVariant& row : controller.settingRows())
            labels.append(row.toMap().value("labelKey").toString());
        // The empty text gives no row, so the template stands alone between the time and the last
        // run.
        QCOMPARE(labels, (QStringList{"birthdaysStatus", "birthdaysSendTime", "birthdaysTemplate",
                                      "birthdaysLastRun"}));
        // Days read as every other date of the program does.
        QCOMPARE(controller.settingRows().last().toMap().value("value").toMap().value("text").toString(),
                 QStringLiteral("03.05.2026"));
        QCOMPARE(controller.upcoming().first().toMap().value("date").toString(),
                 QStringLiteral("06.05.2026"));

        // Just one of the three loads fails, and the setting held from before must survive it.
        f->server.on("GET", "/v1/panel/birthday/today", failure());
        controller.reload();
        QVERIFY(waitUntil([&] { return !controller.errorMap().isEmpty() && !controller.loading(); }));
        QVERIFY(controller.hasSetting());
    }

    // Nothing happens after a screen closed while its loads were on their way.
    void screenClosedWhileWaiting()
    {
        // The same slow answer serves the three routes, since its content is not looked at.
        ScriptedAnswer slow = list({QJsonObject{{"id", 1}, {"name", "Mesai"}}});
        slow.delay = std::chrono::milliseconds(300);
        f->server.on("GET", "/v1/panel/rules", slow);
        f->server.on("GET", "/v1/panel/doctors", slow);
        f->server.on("GET", "/v1/panel/campaigns", slow);
        auto rules = std::make_unique<SmsRulesController>(f->services.get());
        auto doctors = std::make_unique<DoctorsController>(f->services.get());
        rules->start();
        doctors->start();
        // Long enough for the requests to go out, but well short of the 300 ms after which the
        // answers come.
        QTest::qWait(50);
        // Destroys both controllers with their loads still open. An answer that reached them later
        // would touch freed memory.
        rules.reset();
        doctors.reset();
        // Outlasts the delay, so the answers fall due while the test is still running and a late
        // reaction would show here.
        QTest::qWait(500);
        QVERIFY(!f->snackBars()->visible());
    }
};

QTEST_MAIN(AutomationScreensTest)
#include "tst_automation_screens.moc"
