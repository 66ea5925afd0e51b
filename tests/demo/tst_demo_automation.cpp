// The demo service's automation: campaign runs in the tenant's time zone, the field checks of rules,
// doctors, campaigns and the birthday greeting, and birthdays that exist at every start.
#include "AutomationSchedule.h"
#include "DemoFixture.h"

#include <QJsonArray>
#include <QTest>

using namespace kalvento::demo;

namespace {
const QString admin = QStringLiteral("admin@kalvento.test");
// An explicit JSON null. It keeps the key in the body, whereas an undefined value would remove it
// from a QJsonObject.
const QJsonValue null(QJsonValue::Null);

// Text that cannot be parsed, the empty text included, gives an invalid date-time, so callers
// check for an empty expectation first.
QDateTime utc(const QString& text)
{
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}

// The names of the refused fields, sorted. Tests compare the whole list with a single name, which
// also shows that no other field was blamed.
QStringList errorFields(const Answer& answer)
{
    return answer.json.value("errors").toObject().keys();
}
} // namespace

// Covers the automation routes over HTTP and the run calculation of CampaignSchedule directly. The
// HTTP tests start from a body that is valid as a whole and change one thing, so the reported
// field can be traced to that change.
class DemoAutomationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoFixture> m_demo;
    // Access token of the administrator, added to the requests by the three helpers below. It
    // belongs to the current fixture and is renewed in init.
    QString m_token;

    Answer put(const QString& path, const QJsonObject& body)
    {
        return m_demo->call("PUT", path, body, m_token);
    }
    Answer post(const QString& path, const QJsonObject& body)
    {
        return m_demo->call("POST", path, body, m_token);
    }
    // Returns only the data array and drops the status, so a refused request looks like an empty
    // list.
    QJsonArray list(const QString& path)
    {
        return m_demo->call("GET", path, {}, m_token).json.value("data").toArray();
    }

    // A weekly campaign that is valid for an existing doctor. The days are unsorted and name
    // Friday twice on purpose, so that a test can see them stored as 1, 5.
    QJsonObject campaignBody(qint64 doctor)
    {
        return {{"doctor_id", doctor},
                {"name", "Kontrol"},
                {"template_id", null},
                {"custom_body", "Merhaba"},
                {"sender_id_id", null},
                {"channel", "sms"},
                {"schedule_type", "weekly"},
                {"schedule_days", QJsonArray{5, 1, 5}},
                {"schedule_day_of_month", null},
                {"schedule_time", "10:00"},
                {"is_active", true}};
    }

private slots:
    // QTest calls this before each data row too, so rows never see records or clock moves left by
    // one another.
    void init()
    {
        m_demo = std::make_unique<DemoFixture>();
        QVERIFY(m_demo->started());
        m_token = m_demo->signIn(admin);
        QVERIFY(!m_token.isEmpty());
    }
    void cleanup() { m_demo.reset(); }

    // Runs at local times in Istanbul (UTC+3): 2026-05-06 is a Wednesday.
    void nextRun_data()
    {
        // QTest runs nextRun once for each row. A row holds the campaign's schedule fields, the
        // moment to search from, and the expected run in UTC, with empty text for no run.
        QTest::addColumn<QJsonObject>("campaign");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("next");
        // 10:00 in Istanbul is 07:00 UTC. The search starts at 06:00 UTC, 09:00 local time, so the
        // run is still ahead on the same day.
        QTest::newRow("daily, later today")
            << QJsonObject{{"schedule_type", "daily"}, {"schedule_time", "10:00"}} << "2026-05-06T06:00:00Z"
            << "2026-05-06T07:00:00Z";
        // The search starts exactly at a run, which must not be returned again: the next run is
        // strictly later, one day on.
        QTest::newRow("daily, passed")
            << QJsonObject{{"schedule_type", "daily"}, {"schedule_time", "10:00"}} << "2026-05-06T07:00:00Z"
            << "2026-05-07T07:00:00Z";
        // 21:00 UTC on 6 May is already midnight of 7 May in Istanbul. The run at 01:30 local time
        // on 7 May is therefore 22:30 UTC on 6 May; counting days in UTC would go wrong here.
        QTest::newRow("local midnight differs from UTC")
            << QJsonObject{{"schedule_type", "daily"}, {"schedule_time", "01:30"}} << "2026-05-06T21:00:00Z"
            << "2026-05-06T22:30:00Z";
        // Days are numbered from Monday as 1. From Wednesday 6 May the nearest listed day is
        // Friday 8 May, and 09:00 local time is 06:00 UTC.
        QTest::newRow("weekly Mon, Fri") << QJsonObject{{"schedule_type", "weekly"},
                                                        {"schedule_days", QJsonArray{1, 5}},
                                                        {"schedule_time", "09:00"}}
                                         << "2026-05-06T06:00:00Z"
                                         << "2026-05-08T06:00:00Z";
        // The 3rd has passed by 6 May, so the search moves on to 3 June.
        QTest::newRow("monthly, next month") << QJsonObject{{"schedule_type", "monthly"},
                                                            {"schedule_day_of_month", 3},
                                                            {"schedule_time", "09:00"}}
                                             << "2026-05-06T06:00:00Z"
                                             << "2026-06-03T06:00:00Z";
        QTest::newRow("once, passed")
            << QJsonObject{{"schedule_type", "once"}, {"once_at", "2026-05-05T06:00:00.000Z"}}
            << "2026-05-06T06:00:00Z"
            << "";
    }
    void nextRun()
    {
        QFETCH(QJsonObject, campaign);
        QFETCH(QString, after);
        QFETCH(QString, next);
        const auto run = CampaignSchedule::fromCampaign(campaign).nextAfter(utc(after));
        // Compares whether there is a run at all before looking at its time, so a missing run and
        // an unexpected one both fail here.
        QCOMPARE(run.has_value(), !next.isEmpty());
        if (run)
            QCOMPARE(*run, utc(next));
    }

    void lastRun()
    {
        const CampaignSchedule daily =
            CampaignSchedule::fromCampaign({{"schedule_type", "daily"}, {"schedule_time", "10:00"}});
        // The window ends at 06:00 UTC on 6 May, an hour before that day's run, so the latest run
        // inside it is the one at 07:00 UTC on 5 May.
        QCOMPARE(daily.lastBetween(utc("2026-05-01T00:00:00Z"), utc("2026-05-06T06:00:00Z")),
                 std::optional(utc("2026-05-05T07:00:00Z")));
        // This window opens an hour after the run of 5 May and closes an hour before that of 6
        // May, so it holds none.
        QVERIFY(!daily.lastBetween(utc("2026-05-05T08:00:00Z"), utc("2026-05-06T06:00:00Z")));
    }

    // Rule checks: weekday hours required, pairs complete and in order, lunch within the weekday hours.
    void ruleChecks_data()
    {
        // A row gives the fields to change in a valid rule and the one field that must be refused;
        // an empty name means the rule is accepted.
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QString>("field");
        QTest::newRow("end before start") << QJsonObject{{"weekday_end", "08:00"}} << "weekday_end";
        QTest::newRow("bad time") << QJsonObject{{"weekday_start", "9"}} << "weekday_start";
        // Half a pair is an error, reported on the missing half and not on the one that was sent.
        QTest::newRow("Saturday start only") << QJsonObject{{"saturday_start", "10:00"}} << "saturday_end";
        // The lunch pair is complete and in order, so only its place before the 09:00 start of the
        // weekday can be the fault.
        QTest::newRow("lunch outside") << QJsonObject{{"lunch_break_active", true},
                                                      {"lunch_break_start", "07:00"},
                                                      {"lunch_break_end", "08:00"}}
                                       << "lunch_break_start";
        QTest::newRow("negative lines") << QJsonObject{{"outer_lines_count", -1}} << "outer_lines_count";
        QTest::newRow("gender") << QJsonObject{{"gender_filter", "other"}} << "gender_filter";
        QTest::newRow("fine") << QJsonObject{{"saturday_start", "10:00"}, {"saturday_end", "13:00"}} << "";
    }
    void ruleChecks()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QString, field);
        // A valid rule with the weekend closed and no lunch break; the times that do not apply are
        // sent as null.
        QJsonObject body{{"name", "Kural"},           {"outer_lines_count", 1},
                         {"inner_lines_count", 0},    {"weekday_start", "09:00"},
                         {"weekday_end", "17:00"},    {"saturday_start", null},
                         {"saturday_end", null},      {"sunday_start", null},
                         {"sunday_end", null},        {"lunch_break_active", false},
                         {"lunch_break_start", null}, {"lunch_break_end", null},
                         {"is_active", true},         {"gender_filter", "all"}};
        // Inserting under an existing key replaces its value, so the changes overwrite the
        // defaults.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            body.insert(it.key(), it.value());
        const Answer answer = post("/v1/panel/rules", body);
        if (field.isEmpty()) {
            QCOMPARE(answer.status, 201);
            QCOMPARE(answer.data().value("saturday_end").toString(), QStringLiteral("13:00"));
        } else {
            QCOMPARE(answer.status, 422);
            QCOMPARE(errorFields(answer), QStringList{field});
        }
    }

    // A campaign: days stored ascending and once; its next run computed; a deleted doctor or an
    // unapproved sender refused on create, but a stored one kept on update.
    void campaignsKeepStoredReferences()
    {
        // The campaign needs a doctor that exists now, as this same doctor is deleted further
        // down.
        const qint64 doctor = list("/v1/panel/doctors").first().toObject().value("id").toInteger();
        qint64 pending = 0;
        for (const QJsonValue& sender : list("/v1/panel/sender-ids"))
            if (sender.toObject().value("status").toString() == QLatin1String("pending"))
                pending = sender.toObject().value("id").toInteger();
        // Guards the test's own premise: without a pending sender the refusal below would have
        // another cause.
        QVERIFY(pending > 0);

        QJsonObject body = campaignBody(doctor);
        body.insert("sender_id_id", pending);
        Answer answer = post("/v1/panel/campaigns", body);
        QCOMPARE(answer.status, 422);
        QCOMPARE(errorFields(answer), QStringList{"sender_id_id"});

        body.insert("sender_id_id", null);
        body.insert("template_id", 1);
        // A template and a text of its own exclude each other; with both present, the text is the
        // field refused.
        QCOMPARE(errorFields(post("/v1/panel/campaigns", body)), QStringList{"custom_body"});
        body.insert("template_id", null);

        answer = post("/v1/panel/campaigns", body);
        QCOMPARE(answer.status, 201);
        const QJsonObject created = answer.data();
        // Sent as 5, 1, 5 and stored as 1, 5.
        QCOMPARE(created.value("schedule_days").toArray(), (QJsonArray{1, 5}));
        QVERIFY(created.value("next_run_at").isString());
        QVERIFY(created.value("doctor_name").isString());
        // This key must not appear in what a client receives.
        QVERIFY(!created.contains("runs_since"));

        // The doctor goes; the campaign keeps its id and may still be saved with it.
        const qint64 id = created.value("id").toInteger();
        QCOMPARE(
            m_demo->call("DELETE", QStringLiteral("/v1/panel/doctors/%1").arg(doctor), {}, m_token).status,
            200);
        body.insert("name", "Kontrol 2");
        // The body still names the deleted doctor. The update passes because the campaign already
        // holds that id, while the name can no longer be looked up and comes back as null.
        answer = put(QStringLiteral("/v1/panel/campaigns/%1").arg(id), body);
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.data().value("doctor_name").isNull());
        // The same body as a new campaign is refused, since there is no stored reference to keep.
        QCOMPARE(post("/v1/panel/campaigns", body).status, 422);

        // An inactive campaign has no next run; moving the clock past a run makes it the last one.
        body.insert("schedule_type", "daily");
        answer = put(QStringLiteral("/v1/panel/campaigns/%1").arg(id), body);
        const QDateTime next =
            QDateTime::fromString(answer.data().value("next_run_at").toString(), Qt::ISODateWithMs);
        // Moves the clock by the distance to the next run plus one second, so that run has just
        // passed and no later daily run has.
        m_demo->service().advanceClock(m_demo->service().now().msecsTo(next) + 1000);
        // Takes the last campaign of the list, which is the one created above.
        const QJsonObject ran = list("/v1/panel/campaigns").last().toObject();
        QCOMPARE(QDateTime::fromString(ran.value("last_run_at").toString(), Qt::ISODateWithMs), next);
        body.insert("is_active", false);
        answer = put(QStringLiteral("/v1/panel/campaigns/%1").arg(id), body);
        QVERIFY(answer.data().value("next_run_at").isNull());
        // Switching the campaign off clears the next run but keeps the record of the last one.
        QCOMPARE(QDateTime::fromString(answer.data().value("last_run_at").toString(), Qt::ISODateWithMs),
                 next);
    }

    // Numbers are checked on the received value: too large for the field, with a fraction or below
    // its range is a field error, never a wrapped or truncated value.
    void numbersOutOfRange_data()
    {
        // A row names the route, the field to replace, the value sent and whether it must be
        // accepted. JSON numbers arrive as doubles, so values beyond an integer type can really
        // reach the checks.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("accepted");

        const QString rules = QStringLiteral("/v1/panel/rules");
        const QString doctors = QStringLiteral("/v1/panel/doctors");
        const QString campaigns = QStringLiteral("/v1/panel/campaigns");
        QTest::newRow("lines huge") << rules << "outer_lines_count" << QJsonValue(1e300) << false;
        // 3e9 is a whole number but larger than 2147483647, the largest 32-bit int, so a
        // conversion before the check would spoil it.
        QTest::newRow("lines past int") << rules << "inner_lines_count" << QJsonValue(3e9) << false;
        QTest::newRow("lines fraction") << rules << "outer_lines_count" << QJsonValue(2.5) << false;
        // The upper bound itself is still valid, which pins the limit from the other side.
        QTest::newRow("lines largest int") << rules << "outer_lines_count" << QJsonValue(2147483647) << true;
        // A signed 64-bit integer ends near 9.22e18, so 1e19 does not fit even the widest type.
        QTest::newRow("priority past int64") << doctors << "priority" << QJsonValue(1e19) << false;
        QTest::newRow("priority far below") << doctors << "priority" << QJsonValue(-1e300) << false;
        QTest::newRow("priority negative") << doctors << "priority" << QJsonValue(-3) << false;
        QTest::newRow("rule id huge") << doctors << "sms_rule_id" << QJsonValue(1e300) << false;
        QTest::newRow("rule id fraction") << doctors << "sms_rule_id" << QJsonValue(1.5) << false;
        // 1e17 fits 64 bits, but above 2^53, about 9.0e15, a double no longer holds each whole
        // number. A neighbouring id could arrive as the same value, so it is refused.
        QTest::newRow("doctor id past exact") << campaigns << "doctor_id" << QJsonValue(1e17) << false;
        QTest::newRow("doctor id negative") << campaigns << "doctor_id" << QJsonValue(-1) << false;
        // One valid day beside a bad one: the list is refused as a whole, not reduced to its good
        // entries.
        QTest::newRow("weekday huge")
            << campaigns << "schedule_days" << QJsonValue(QJsonArray{1, 1e300}) << false;
        QTest::newRow("weekday fraction")
            << campaigns << "schedule_days" << QJsonValue(QJsonArray{1.5}) << false;
        QTest::newRow("day of month huge")
            << campaigns << "schedule_day_of_month" << QJsonValue(1e300) << false;
        QTest::newRow("day of month fraction")
            << campaigns << "schedule_day_of_month" << QJsonValue(3.5) << false;
        QTest::newRow("day of month") << campaigns << "schedule_day_of_month" << QJsonValue(28) << true;
    }
    void numbersOutOfRange()
    {
        QFETCH(QString, path);
        QFETCH(QString, field);
        QFETCH(QJsonValue, value);
        QFETCH(bool, accepted);

        QJsonObject body;
        // Picks a valid body for the route, so the replaced field is the only possible error.
        if (path.endsWith("rules")) {
            body = {{"name", "Kural"},          {"outer_lines_count", 1}, {"inner_lines_count", 0},
                    {"weekday_start", "09:00"}, {"weekday_end", "17:00"}, {"lunch_break_active", false},
                    {"is_active", true},        {"gender_filter", "all"}};
        } else if (path.endsWith("doctors")) {
            body = {{"name", "Dr. Deniz"}, {"priority", 0}, {"is_active", true}};
        } else {
            body = campaignBody(list("/v1/panel/doctors").first().toObject().value("id").toInteger());
            // The base body is weekly; the schedule type has to be monthly for the day of the
            // month to count.
            if (field == QLatin1String("schedule_day_of_month"))
                body.insert("schedule_type", "monthly");
        }
        body.insert(field, value);
        const Answer answer = post(path, body);
        if (accepted) {
            QCOMPARE(answer.status, 201);
            // The accepted number must come back unchanged, which would expose rounding or
            // wrapping on the way to the store.
            QCOMPARE(answer.data().value(field), value);
        } else {
            QCOMPARE(answer.status, 422);
            QCOMPARE(errorFields(answer), QStringList{field});
        }
    }

    // The greeting: the time window (a stored time outside it may be sent back), template or text.
    void birthdaySetting()
    {
        // A template or a text is needed and the time has to lie in the allowed window. Here the
        // text is fine, so 06:30 is the only fault.
        QJsonObject body{{"is_active", true},    {"template_id", null},  {"custom_body", "Kutlu olsun"},
                         {"sender_id_id", null}, {"send_time", "06:30"}, {"gender_filter", "female"}};
        Answer answer = put("/v1/panel/birthday", body);
        QCOMPARE(answer.status, 422);
        QCOMPARE(errorFields(answer), QStringList{"send_time"});
        // A time stored before the window was enforced.
        const qint64 tenant =
            m_demo->scalar("SELECT tenant_id FROM automation_records WHERE kind = 'birthday_setting'")
                .toLongLong();
        // Writes to the store directly, as the route has just refused this very time.
        m_demo->service().store().automation().putSingle(tenant, "birthday_setting",
                                                         {{"send_time", "06:30"}});
        // The identical body passes now, because its time equals the stored one. A client can thus
        // save other fields without being forced to change an old time.
        answer = put("/v1/panel/birthday", body);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.data().value("setting").toObject().value("send_time").toString(),
                 QStringLiteral("06:30"));

        body.insert("send_time", "12:00");
        body.insert("custom_body", null);
        // The time is allowed now, but an active greeting has neither template nor text, and the
        // error is put on the text.
        QCOMPARE(errorFields(put("/v1/panel/birthday", body)), QStringList{"custom_body"});
        body.insert("is_active", false);
        // A greeting that is switched off needs no content, so the same body passes.
        QCOMPARE(put("/v1/panel/birthday", body).status, 200);
    }

    // Seeded birthdays: some today and some in the coming days, whatever the day the service starts.
    void birthdaysAroundToday()
    {
        QVERIFY(list("/v1/panel/birthday/today").size() >= 2);
        const QJsonArray upcoming = m_demo->call("GET", "/v1/panel/birthday/upcoming?days=30", {}, m_token)
                                        .json.value("data")
                                        .toArray();
        QVERIFY(upcoming.size() >= 3);
        // Empty text sorts before any date, so the first day passes. The comparison is strict and
        // textual, so days must ascend and appear once.
        QString previous;
        for (const QJsonValue& day : upcoming) {
            const QString date = day.toObject().value("date").toString();
            QVERIFY(date > previous);
            previous = date;
            // Days without a birthday are left out of the list; they do not appear as empty
            // entries.
            QVERIFY(!day.toObject().value("contacts").toArray().isEmpty());
        }
        // Zero days is refused as out of range and does not give an empty list.
        QCOMPARE(m_demo->call("GET", "/v1/panel/birthday/upcoming?days=0", {}, m_token).status, 422);
        const Answer setting = m_demo->call("GET", "/v1/panel/birthday", {}, m_token);
        for (const QJsonValue& sender : setting.data().value("sender_ids").toArray())
            QVERIFY(sender.toObject().contains("label"));
        // The loop above would also pass on an empty list, so the count makes its check
        // meaningful.
        QCOMPARE(setting.data().value("sender_ids").toArray().size(), 2);
    }
};

QTEST_MAIN(DemoAutomationTest)
#include "tst_demo_automation.moc"
