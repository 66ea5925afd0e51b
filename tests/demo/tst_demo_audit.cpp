/*
 * Checks how the demo service lists its audit trail and how much of it a role may read. The
 * masking functions are tested directly, the rest through the audit log route with a query string
 * and a token. The sign-in done before each test is itself recorded as an event, and several
 * expected values count on that. Paging is followed through the cursor the service returns, and
 * the result is compared with the total it reports.
 */
#include "AuditMasking.h"
#include "DemoFixture.h"

#include <QJsonArray>
#include <QTest>

using namespace kalvento::demo;

// The audit log route of the demo service: filters, paging, totals and what each role may see.
class DemoAuditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoFixture> demo;
    // The administrator's access token, not the address; init renews it for each test because the
    // fixture is new.
    QString admin;

    // The query is appended as it stands, so callers must pass text that needs no further URL
    // encoding.
    Answer logs(const QString& query, const QString& token)
    {
        return demo->call("GET", "/v1/panel/audit-logs?" + query, {}, token);
    }

private slots:
    void init()
    {
        demo = std::make_unique<DemoFixture>();
        QVERIFY(demo->started());
        // This leaves a login event as the newest entry of the trail, which the paging and date
        // tests rely on.
        admin = demo->signIn("admin@kalvento.test");
        QVERIFY(!admin.isEmpty());
    }
    void cleanup() { demo.reset(); }

    void maskingRules()
    {
        // Both address families keep their first two groups. Text that is no address is hidden
        // entirely, while empty text stays empty.
        QCOMPARE(maskedIp("85.105.12.34"), QString("85.105.*.*"));
        QCOMPARE(maskedIp("2a02:ff0:3c1:9e4::17"), QString("2a02:ff0:*"));
        QCOMPARE(maskedIp("not an address"), QString("*"));
        QCOMPARE(maskedIp(""), QString(""));
        const QJsonObject payload{
            {"recipients", QJsonArray{"905321112233", "+905441234567"}},
            {"contact", QJsonObject{{"email", "elif.kaya@example.com"}, {"name", "Elif"}}},
            {"client_ip", "10.1.2.3"},
            {"parts", 2},
            {"note", "1234"}};
        const QJsonObject masked = maskedPayload(payload).toObject();
        // Phone numbers keep five leading characters and two trailing ones, with one star for each
        // hidden character. The 12 characters of the first become 5 + 5 + 2, the 13 of the second,
        // plus sign included, 5 + 6 + 2.
        QCOMPARE(masked.value("recipients").toArray(), (QJsonArray{"90532*****33", "+9054******67"}));
        QCOMPARE(masked.value("contact").toObject().value("email").toString(), QString("e***@example.com"));
        QCOMPARE(masked.value("contact").toObject().value("name").toString(), QString("Elif"));
        QCOMPARE(masked.value("client_ip").toString(), QString("10.1.*.*"));
        QCOMPARE(masked.value("parts").toInt(), 2);
        // Four digits are too short to be taken for a phone number and stay readable.
        QCOMPARE(masked.value("note").toString(), QString("1234"));
    }

    // Newest first, 50 a page without overlap; the total, the offered actions and the full view.
    void pagesTotalsAndActions()
    {
        const Answer first = logs("per_page=50", admin);
        QCOMPARE(first.status, 200);
        const QJsonArray events = first.json.value("data").toArray();
        QCOMPARE(events.size(), 50);
        QCOMPARE(events.first().toObject().value("action").toString(), QString("login")); // this sign-in
        QCOMPARE(events.first().toObject().value("ip").toString(), QString("127.0.0.1"));
        const QJsonObject meta = first.json.value("meta").toObject();
        QVERIFY(meta.value("can_see_full").toBool());
        const qint64 total = first.json.value("stats").toObject().value("total").toInteger();
        // More than 100 events at 50 a page means at least three pages, so the loop below really
        // follows the cursor.
        QVERIFY(total > 100);
        const QJsonArray actions = first.json.value("actions").toArray();
        QVERIFY(actions.contains("sms.sent") && actions.contains("login") &&
                actions.contains("export.downloaded"));

        qint64 seen = events.size();
        QString cursor = meta.value("next_cursor").toString();
        qint64 lastId = events.last().toObject().value("id").toInteger();
        // An empty cursor marks the last page. An empty page that still carries a cursor fails the
        // check inside, so the walk cannot go round for ever.
        while (!cursor.isEmpty()) {
            const Answer next = logs("per_page=50&cursor=" + cursor, admin);
            const QJsonArray more = next.json.value("data").toArray();
            QVERIFY(!more.isEmpty());
            // Each page must begin below the last id of the one before, so no event is shown
            // twice.
            QVERIFY(more.first().toObject().value("id").toInteger() < lastId);
            lastId = more.last().toObject().value("id").toInteger();
            seen += more.size();
            cursor = next.json.value("meta").toObject().value("next_cursor").toString();
        }
        // With overlap ruled out, an equal count also rules out events lost between pages.
        QCOMPARE(seen, total);
    }

    void filtersByActionAndDays()
    {
        const Answer sent = logs("action=sms.sent&per_page=100", admin);
        const qint64 total = sent.json.value("stats").toObject().value("total").toInteger();
        QVERIFY(total > 0);
        // Holds only while the seed has at most 100 such events, the page size asked for.
        QCOMPARE(sent.json.value("data").toArray().size(), total);
        for (const QJsonValue& e : sent.json.value("data").toArray())
            QCOMPARE(e.toObject().value("action").toString(), QString("sms.sent"));
        // The offered actions stay those of the whole trail.
        QVERIFY(sent.json.value("actions").toArray().contains("login"));

        // The day comes from the service's clock in local time; a UTC date could be off by one
        // around midnight.
        const QString today = demo->service().now().toLocalTime().date().toString(Qt::ISODate);
        const Answer todays = logs("date_from=" + today + "&date_to=" + today, admin);
        QCOMPARE(todays.json.value("stats").toObject().value("total").toInteger(), 1); // this sign-in
        const Answer old = logs("date_to=2024-01-01", admin);
        QCOMPARE(old.json.value("stats").toObject().value("total").toInteger(), 0);
        QVERIFY(old.json.value("data").toArray().isEmpty());

        // Month 13 must give a field error; ignoring the filter would return the whole trail as if
        // it matched.
        const Answer bad = logs("date_from=2024-13-01", admin);
        QCOMPARE(bad.status, 422);
        QVERIFY(bad.json.value("errors").toObject().contains("date_from"));
    }

    // A viewer reads the same events with addresses and personal data partly hidden.
    void viewersSeeMaskedData()
    {
        const QString viewer = demo->signIn("viewer@kalvento.test");
        // The action filter also keeps out the login events, including the viewer's own, so the
        // first row is a contact event.
        const Answer masked = logs("action=contact.created&per_page=1", viewer);
        QCOMPARE(masked.status, 200);
        QVERIFY(!masked.json.value("meta").toObject().value("can_see_full").toBool());
        const QJsonObject event = masked.json.value("data").toArray().first().toObject();
        QVERIFY(event.value("ip").toString().endsWith("*"));
        QCOMPARE(event.value("payload").toObject().value("msisdn").toString(), QString("90533*****67"));
        QCOMPARE(event.value("entity_type").toString(), QString("App\\Models\\Contact"));

        // The same query with the administrator's token, so the two answers differ by role only:
        // 90533*****67 above is 905331234567 here.
        const QJsonObject full =
            logs("action=contact.created&per_page=1", admin).json.value("data").toArray().first().toObject();
        QCOMPARE(full.value("payload").toObject().value("msisdn").toString(), QString("905331234567"));
        QVERIFY(!full.value("ip").toString().contains('*'));
    }
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(DemoAuditTest)
#include "tst_demo_audit.moc"
