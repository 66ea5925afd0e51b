/*
 * Drives an in-process demo service over HTTP and checks what a caller sees of message history,
 * scheduled sends, credit, the audit trail and templates. Each test starts with a fresh fixture
 * and an admin token from init(). Actions go through HTTP, while a few checks read the database or
 * the audit store directly. Delivery and scheduling depend on the service's own clock, so a test
 * creates something, moves that clock with advance() and then reads the result. Balances are
 * compared with a value read earlier in the same test, so the seeded credit does not matter.
 */
#include "DemoFixture.h"

#include <QJsonArray>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <limits>

// The demo service's message history, scheduled sends and templates over HTTP, with time moved by
// the service's own clock.
class DemoMessagingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoFixture> demo;
    // Bearer token of the admin, used by send() and walk(). It comes from the fixture that is
    // current at sign-in, so a test that replaces `demo` must sign in again.
    QString admin;

    // Reads the balance of the token's account. A missing field reads as 0, so tests compare two
    // readings instead of trusting one.
    qint64 available(const QString& token)
    {
        return demo->call("GET", "/v1/balance", {}, token).json.value("available").toInteger();
    }

    // Sends as the admin and folds the outcome into one number: the new message id on 200,
    // otherwise the HTTP status negated, so a 422 comes back as -422. Callers therefore check for
    // `> 0` before using the id.
    qint64 send(const QJsonObject& body)
    {
        const Answer a = demo->call("POST", "/v1/sms/send", body, admin);
        return a.status == 200 ? a.data().value("id").toInteger() : -a.status;
    }

    // Returns the whole answer instead of its `data`, because callers also need `meta`, which says
    // whether the numbers are shown in full.
    QJsonObject detail(qint64 id, const QString& token)
    {
        return demo->call("GET", QStringLiteral("/v1/panel/sms/%1").arg(id), {}, token).json;
    }

    // The cast comes before the multiplication, so the milliseconds are computed in 64 bits: 3601
    // seconds become 3601000.
    void advance(int seconds) { demo->service().advanceClock(qint64(seconds) * 1000); }

    // Every row of a list, page after page.
    QJsonArray walk(const QString& path)
    {
        // `path` must already hold a query, since the cursor is appended with "&". An empty result
        // means failure as well as an empty list, so callers check the size.
        QJsonArray rows;
        QString cursor;
        // The limit of 100 pages stops a cursor that never runs out; reaching it returns an empty
        // array from below the loop.
        for (int page = 0; page < 100; ++page) {
            const Answer a =
                demo->call("GET", path + (cursor.isEmpty() ? QString() : "&cursor=" + cursor), {}, admin);
            // The rows gathered so far are dropped, so a list that broke off cannot pass for a
            // complete one.
            if (a.status != 200)
                return {};
            for (const QJsonValue& row : a.json.value("data").toArray())
                rows.append(row);
            // An absent or null next_cursor turns into an empty string, which marks the last page.
            cursor = a.json.value("meta").toObject().value("next_cursor").toString();
            if (cursor.isEmpty())
                return rows;
        }
        return {};
    }

private slots:
    // Qt Test runs this before each test function and before each row of a data-driven one, so no
    // test sees another's messages or spent credit. A failed check here keeps the test body from
    // running.
    void init()
    {
        demo = std::make_unique<DemoFixture>();
        QVERIFY(demo->started());
        admin = demo->signIn("admin@kalvento.test");
        QVERIFY(!admin.isEmpty());
    }
    // Runs after a failed test too, so the service is gone before the next one is built.
    void cleanup() { demo.reset(); }

    void seededHistoryPagesByStatus()
    {
        // A full page of 30 together with a cursor shows that the seeded history is longer than
        // one page.
        const Answer first = demo->call("GET", "/v1/sms?per_page=30", {}, admin);
        QCOMPARE(first.status, 200);
        QCOMPARE(first.json.value("data").toArray().size(), 30);
        const QString cursor = first.json.value("meta").toObject().value("next_cursor").toString();
        QVERIFY(!cursor.isEmpty());
        const Answer second = demo->call("GET", "/v1/sms?per_page=30&cursor=" + cursor, {}, admin);
        // The timestamps are compared as text, which follows time order while they share one ISO
        // format. Equality is allowed, because messages of the same instant may fall on both sides
        // of the page break.
        QVERIFY(second.json.value("data").toArray().first().toObject().value("created_at").toString() <=
                first.json.value("data").toArray().last().toObject().value("created_at").toString());

        const Answer failed = demo->call("GET", "/v1/sms?status=failed&per_page=100", {}, admin);
        for (const QJsonValue& m : failed.json.value("data").toArray())
            QCOMPARE(m.toObject().value("status").toString(), QStringLiteral("failed"));
        // Pending scheduled sends are not history.
        const Answer all = demo->call("GET", "/v1/sms?per_page=100", {}, admin);
        for (const QJsonValue& m : all.json.value("data").toArray())
            QVERIFY(m.toObject().value("status").toString() != QLatin1String("scheduled"));
        // An unknown status is refused instead of being ignored or answered with an empty list.
        QCOMPARE(demo->call("GET", "/v1/sms?status=bogus", {}, admin).status, 422);
    }

    // Recipients move on as a gateway's do; a failed part is refunded; numbers are masked by role.
    // Lists in date order across pages, each row once; the seeded scheduled sends were stored before
    // the history they fall among.
    void listsAreInDateOrder_data()
    {
        // The pages are kept small so that the order has to hold across many page breaks. Pending
        // messages come soonest first; the other lists come latest first.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("ascending");
        QTest::newRow("history") << "/v1/sms?per_page=7"
                                 << "created_at" << false;
        QTest::newRow("history, one status") << "/v1/sms?per_page=7&status=delivered"
                                             << "created_at" << false;
        QTest::newRow("scheduled, pending") << "/v1/panel/scheduled-messages?per_page=2&status=pending"
                                            << "run_at" << true;
        QTest::newRow("scheduled, all") << "/v1/panel/scheduled-messages?per_page=2"
                                        << "run_at" << false;
        // With one row per page, each step from row to row also crosses a cursor.
        QTest::newRow("scheduled, fired") << "/v1/panel/scheduled-messages?per_page=1&status=fired"
                                          << "run_at" << false;
    }
    void listsAreInDateOrder()
    {
        // `field` names the date the list is sorted by: created_at for history, run_at for
        // scheduled messages.
        QFETCH(QString, path);
        QFETCH(QString, field);
        QFETCH(bool, ascending);
        // The newest row by id runs between the seeded ones.
        const QDateTime runAt = demo->service().now().addSecs(3 * 86400 + 600);
        // The run time is 259800 seconds ahead, three days and ten minutes. This row has the
        // highest id but not the last date, so a list or cursor that went by id would put it in
        // the wrong place.
        QVERIFY(send({{"recipients", QJsonArray{"905321234598"}},
                      {"body", "Sonra"},
                      {"scheduled_at", runAt.toUTC().toString(Qt::ISODateWithMs)}}) > 0);
        const QJsonArray rows = walk(path);
        // Two rows are the least that give a pair to compare. This also catches the empty array
        // walk() returns on failure.
        QVERIFY(rows.size() >= 2);
        // Ids seen on all pages so far; a cursor that includes its own boundary row again would
        // show up here.
        QSet<qint64> seen;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonObject row = rows[i].toObject();
            QVERIFY2(!seen.contains(row.value("id").toInteger()), "a row came twice");
            seen.insert(row.value("id").toInteger());
            if (i == 0)
                continue;
            const QDateTime before =
                QDateTime::fromString(rows[i - 1].toObject().value(field).toString(), Qt::ISODate);
            const QDateTime at = QDateTime::fromString(row.value(field).toString(), Qt::ISODate);
            QVERIFY(at.isValid());
            // Equal dates pass in both directions, since order among rows of the same instant is
            // not part of this check.
            QVERIFY2(ascending ? before <= at : before >= at,
                     qPrintable(QStringLiteral("row %1: %2 after %3")
                                    .arg(i)
                                    .arg(at.toString(Qt::ISODate), before.toString(Qt::ISODate))));
        }
    }

    // One message to three numbers that end in three ways: delivered, failed and expired. The
    // checks by index rely on the detail listing recipients in the order they were sent.
    void deliveryMovesOnAndRefundsFailures()
    {
        const qint64 before = available(admin);
        const qint64 id = send({{"recipients", QJsonArray{"905321112233", "905321112240", "905321112299"}},
                                {"body", "Merhaba"}});
        QVERIFY(id > 0);
        // Three recipients with one part each cost 3 credits, taken when the send is accepted and
        // not on delivery.
        QCOMPARE(available(admin), before - 3);
        QJsonObject d = detail(id, admin);
        QVERIFY(d.value("meta").toObject().value("can_see_full_msisdn").toBool());
        // Queued, and a second later sent (the service's own ticker may already have moved it).
        const QStringList onTheWay{"queued", "sent"};
        QVERIFY(onTheWay.contains(d.value("data").toObject().value("status").toString()));
        // Six seconds in two steps; the final states are read only after both.
        advance(3);
        advance(3);
        const QJsonArray recipients =
            detail(id, admin).value("data").toObject().value("recipients").toArray();
        QCOMPARE(recipients[0].toObject().value("status").toString(), QStringLiteral("delivered"));
        QVERIFY(recipients[0].toObject().contains("delivered_at"));
        QCOMPARE(recipients[1].toObject().value("status").toString(), QStringLiteral("failed"));
        QCOMPARE(recipients[1].toObject().value("error_code").toInt(), 34);
        QCOMPARE(recipients[2].toObject().value("status").toString(), QStringLiteral("expired"));
        // 3 credits were taken and 1 returned, which leaves 2 spent. The expired recipient stays
        // charged; only the failed one is refunded.
        QCOMPARE(available(admin), before - 2); // the failed part came back

        const QString viewer = demo->signIn("viewer@kalvento.test");
        // The same message read with a lesser role. 905321112233 keeps its first five and last two
        // digits, and the five between become stars, so the length stays 12.
        const QJsonObject masked = detail(id, viewer);
        QVERIFY(!masked.value("meta").toObject().value("can_see_full_msisdn").toBool());
        QCOMPARE(masked.value("data")
                     .toObject()
                     .value("recipients")
                     .toArray()[0]
                     .toObject()
                     .value("msisdn")
                     .toString(),
                 QStringLiteral("90532*****33"));
        QCOMPARE(demo->call("GET", "/v1/panel/sms/999999", {}, admin).status, 404);
    }

    // Sends that arrive together share commits, each is answered, and more of them than one batch of
    // the gateway's work all move on when the clock does.
    void concurrentSendsShareCommitsAndAllMoveOn()
    {
        // The thresholds below derive from this count: at least 60 units of work, fewer than 30
        // commits, exactly 60 delivered messages.
        constexpr int clients = 60;
        kalvento::demo::DemoOptions options = DemoFixture::testOptions();
        // All the sends come from one account within moments, so both limits are lifted well above
        // 60 to keep them from being refused for their rate.
        options.sendRateLimit = options.rateLimit = 1000;
        // This replaces the fixture from init(). The new one is built before the old one is
        // destroyed, and the token has to be fetched anew from the new service.
        demo = std::make_unique<DemoFixture>(options);
        QVERIFY(demo->started());
        admin = demo->signIn("admin@kalvento.test");
        const QByteArray body = R"({"recipients":["905321112233"],"body":"Toplu"})";
        // The request is written out by hand because demo->call() hands back an answer per call,
        // so its sends could not overlap. Content-Length counts the bytes of the body and must
        // follow it if the text changes.
        const QByteArray request =
            "POST /v1/sms/send HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + admin.toUtf8() +
            "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\n\r\n" + body;
        // All connections are opened first, so that connecting does not spread the sends out in
        // time.
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < clients; ++i) {
            sockets.push_back(std::make_unique<QTcpSocket>());
            sockets.back()->connectToHost(QHostAddress::LocalHost, demo->service().port());
        }
        // The service runs on this thread: the loop must turn for it to take the connections in.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return std::all_of(sockets.begin(), sockets.end(), [](const auto& socket) {
                    return socket->state() == QAbstractSocket::ConnectedState;
                });
            },
            10000));
        // A client socket can count as connected once the system has finished the handshake,
        // before the service has accepted it. This pause lets the service's loop catch up.
        QTest::qWait(50);
        // Marks the first id this burst can get, so the count at the end leaves out the seeded
        // messages. An empty table would give null, read as 0, and so 1.
        const qint64 firstId = demo->scalar("SELECT max(id) FROM messages").toLongLong() + 1;
        const auto before = demo->service().commitStats();
        // All at once: the service finds them waiting in one pass of its loop.
        for (auto& socket : sockets) {
            // flush() hands the bytes to the system at once. Without it they could wait for the
            // event loop, where the service would get its turn between the writes.
            socket->write(request);
            socket->flush();
        }
        // True once each socket holds a whole answer. It is polled many times, so it peeks and
        // leaves the bytes in place for the readAll() that follows. The connections may stay open
        // after the answer, so its end is found from Content-Length and not from a disconnect.
        auto answered = [&] {
            return std::all_of(sockets.begin(), sockets.end(), [](const auto& socket) {
                const QByteArray seen = socket->peek(socket->bytesAvailable());
                const qsizetype headEnd = seen.indexOf("\r\n\r\n");
                const qsizetype at = seen.toLower().indexOf("content-length:");
                // 15 is the length of "content-length:" and 4 that of the blank line's "\r\n\r\n".
                // With the head ending at 100 and a length of 20, the answer is whole at 124
                // bytes. Testing headEnd and at first keeps the sum from using -1.
                return headEnd > 0 && at > 0 &&
                       seen.size() >= headEnd + 4 +
                                          seen.mid(at + 15, headEnd - at - 15)
                                              .split('\r')
                                              .first()
                                              .trimmed()
                                              .toLongLong();
            });
        };
        QVERIFY(QTest::qWaitFor(answered, 30000));
        for (auto& socket : sockets)
            QVERIFY2(socket->readAll().startsWith("HTTP/1.1 200"), "every send is answered with success");
        const auto after = demo->service().commitStats();
        QVERIFY(after.units - before.units >= clients); // the service's ticker may add its own work
        // 60 sends must fit in at most 29 commits, so on average more than two share one.
        QVERIFY2(
            after.commits - before.commits < clients / 2,
            qPrintable(
                QStringLiteral("%1 commits for %2 sends").arg(after.commits - before.commits).arg(clients)));
        QCOMPARE(after.failed, before.failed);

        advance(3);
        advance(3);
        // Each send has a single recipient and makes one message, so the number delivered must
        // equal the number of clients exactly.
        QCOMPARE(
            demo->scalar("SELECT count(*) FROM messages WHERE id >= ? AND status = 'delivered'", {firstId})
                .toInt(),
            clients);
    }

    // Follows the credit of a scheduled send: held when it is created, adjusted when the text
    // changes, spent when it fires, and returned when it is cancelled.
    void scheduledSendFiresEditsAndCancels()
    {
        const qint64 before = available(admin);
        // Taken from the service's clock, not the machine's, because advance() moves only the
        // former.
        const QDateTime at = demo->service().now().addSecs(3600);
        const qint64 id = send({{"recipients", QJsonArray{"905321112233", "905321112244"}},
                                {"body", "Yarin"},
                                {"scheduled_at", at.toUTC().toString(Qt::ISODateWithMs)}});
        QVERIFY(id > 0);
        QCOMPARE(available(admin), before - 2);

        const Answer list = demo->call("GET", "/v1/panel/scheduled-messages?status=pending", {}, admin);
        // Pending messages are listed soonest first, and this one, an hour ahead, is expected
        // before the seeded ones.
        QCOMPARE(list.json.value("data").toArray().first().toObject().value("id").toInteger(), id);
        const QJsonObject stats = list.json.value("stats").toObject();
        // Pending, fired and cancelled must add up to the total: a message is in exactly one of
        // these states.
        QCOMPARE(stats.value("total").toInteger(), stats.value("pending").toInteger() +
                                                       stats.value("fired").toInteger() +
                                                       stats.value("cancelled").toInteger());

        // A longer text holds more: 2 recipients x 2 parts.
        const QString path = QStringLiteral("/v1/panel/scheduled-messages/%1").arg(id);
        // 200 plain letters exceed the 160 that fit in a single SMS and split into 2 parts of up
        // to 153. The hold grows from 2 x 1 to 2 x 2 credits.
        Answer patched = demo->call("PATCH", path, {{"body", QString(200, 'a')}}, admin);
        QCOMPARE(patched.status, 200);
        QCOMPARE(patched.data().value("parts_count").toInt(), 2);
        QCOMPARE(available(admin), before - 4);
        // A run time in the past is refused. The stored time stays as it was, which the next step
        // relies on.
        QCOMPARE(demo->call("PATCH", path, {{"run_at", "2000-01-01T00:00:00Z"}}, admin).status, 422);

        // One second beyond the planned hour, so the message is due.
        advance(3601);
        const QJsonObject fired = demo->call("GET", "/v1/panel/scheduled-messages?status=fired", {}, admin)
                                      .json.value("data")
                                      .toArray()
                                      .first()
                                      .toObject();
        QCOMPARE(fired.value("id").toInteger(), id);
        QCOMPARE(fired.value("status").toString(), QStringLiteral("fired"));
        QCOMPARE(available(admin), before - 4); // held credit spent, nothing more
        // A fired message can no longer be cancelled, and the state conflict gives 409 instead of
        // 404.
        QCOMPARE(demo->call("DELETE", path, {}, admin).status, 409);

        // A second one cancelled gives its credit back.
        const qint64 other =
            send({{"recipients", QJsonArray{"905321112233"}},
                  {"body", "Iptal"},
                  {"scheduled_at", demo->service().now().addDays(2).toUTC().toString(Qt::ISODateWithMs)}});
        // Read after the second send has taken its credit, so cancelling must raise it by one
        // recipient x one part = 1.
        const qint64 held = available(admin);
        const Answer cancelled =
            demo->call("DELETE", QStringLiteral("/v1/panel/scheduled-messages/%1").arg(other), {}, admin);
        QCOMPARE(cancelled.status, 200);
        QCOMPARE(cancelled.data().value("released_credits").toInt(), 1);
        QCOMPARE(available(admin), held + 1);
        // The return of the credit is an entry of its own in the ledger, and the newest one at
        // this point.
        QCOMPARE(demo->scalar("SELECT reason FROM ledger ORDER BY id DESC LIMIT 1").toString(),
                 QStringLiteral("release"));
        const QString viewer = demo->signIn("viewer@kalvento.test");
        // The admin got 409 for this same message; the viewer gets 403, so the role is checked
        // before the message's state.
        QCOMPARE(demo->call("DELETE", path, {}, viewer).status, 403);
    }

    // Every change leaves an event in its tenant's trail: who, what, which record, from where.
    void auditTrailRecordsWhatTheRoutesChange()
    {
        // The audit store is asked directly below and takes a tenant id, which is looked up here
        // by the admin's address.
        const qint64 tenantId =
            demo->scalar("SELECT tenant_id FROM users WHERE email = 'admin@kalvento.test'").toLongLong();
        const QString adminName =
            demo->scalar("SELECT name FROM users WHERE email = 'admin@kalvento.test'").toString();
        const QDateTime start = demo->service().now();
        // Puts a minute between the sign-in in init() and the changes, so that start + 30 s
        // cleanly separates them in the time filters below.
        advance(60);
        const qint64 sent = send({{"recipients", QJsonArray{"905321112233"}}, {"body", "Merhaba"}});
        QVERIFY(sent > 0);
        const qint64 scheduled =
            send({{"recipients", QJsonArray{"905321112233"}},
                  {"body", "Sonra"},
                  {"scheduled_at", demo->service().now().addDays(1).toUTC().toString(Qt::ISODateWithMs)}});
        QCOMPARE(
            demo->call("DELETE", QStringLiteral("/v1/panel/scheduled-messages/%1").arg(scheduled), {}, admin)
                .status,
            200);
        const Answer created =
            demo->call("POST", "/v1/panel/templates", {{"name", "Denetim"}, {"body", "Metin"}}, admin);
        QCOMPARE(created.status, 201);
        // Refused changes leave nothing.
        QCOMPARE(
            demo->call("POST", "/v1/panel/templates", {{"name", "Denetim"}, {"body", "Metin"}}, admin).status,
            422);

        kalvento::demo::AuditStore& audit = demo->service().store().audit();
        // The largest qint64 as the starting position sets no upper limit, so the page begins with
        // the newest event. Ten leaves room for the five expected ones and some older.
        const QList<kalvento::demo::AuditEvent> events =
            audit.page(tenantId, {}, std::numeric_limits<qint64>::max(), 10);
        QStringList actions;
        for (const auto& e : events)
            actions.append(e.action);
        // Newest first. Scheduling a message is recorded as "sms.sent" too, hence two in a row:
        // index 2 is the scheduled send, index 3 the immediate one. The refused duplicate would
        // have shown up at the front.
        QCOMPARE(actions.mid(0, 5), (QStringList{"template.created", "scheduled_message.cancelled",
                                                 "sms.sent", "sms.sent", "login"}));
        // From here on `send` is this event and hides the helper of the same name.
        const kalvento::demo::AuditEvent& send = events.at(3);
        QCOMPARE(send.entityId, QString::number(sent));
        QCOMPARE(send.entityType, QStringLiteral("App\\Models\\Message"));
        QCOMPARE(send.userName, adminName);
        QCOMPARE(send.ip, QStringLiteral("127.0.0.1"));
        // The payload is matched as text, so the check depends on compact JSON with no blank after
        // the colon.
        QVERIFY(send.payload.contains("\"recipients_count\":1"));

        // The seeded trail lies before `start`.
        QCOMPARE(audit.count(tenantId, {"sms.sent", start, {}}), 2);
        // The sign-in happened before `start + 60 s`; the rest after.
        QCOMPARE(audit.count(tenantId, {{}, start.addSecs(30), {}}), 4);
        // Cutting off at start + 30 s loses no login, so none was recorded among the later
        // changes.
        QCOMPARE(audit.count(tenantId, {"login", {}, start.addSecs(30)}),
                 audit.count(tenantId, {"login", {}, {}}));
        QVERIFY(audit.actions(tenantId).contains("scheduled_message.cancelled"));
        QCOMPARE(audit.count(tenantId + 1000, {}), 0);
    }

    void templatesCrudSearchAndFilter()
    {
        // Both placeholders are the same variable once blanks and case are dropped, so the list
        // holds "ad" a single time. The dotless ı is not in the basic GSM alphabet, which makes
        // the encoding ucs2. is_active is left out and defaults to true.
        const Answer created = demo->call("POST", "/v1/panel/templates",
                                          {{"name", "Yeni"}, {"body", "Sayın {{ Ad }} {{ad}}"}}, admin);
        QCOMPARE(created.status, 201);
        const QJsonObject t = created.data();
        QCOMPARE(t.value("is_active").toBool(), true);
        QCOMPARE(t.value("encoding").toString(), QStringLiteral("ucs2"));
        QCOMPARE(t.value("variables").toArray(), QJsonArray{"ad"});

        // Names are unique regardless of case: "yeni" clashes with "Yeni".
        const Answer taken =
            demo->call("POST", "/v1/panel/templates", {{"name", "yeni"}, {"body", "x"}}, admin);
        QCOMPARE(taken.status, 422);
        QVERIFY(taken.json.value("errors").toObject().contains("name"));
        // A body of blanks counts as missing.
        const Answer empty = demo->call("POST", "/v1/panel/templates", {{"name", ""}, {"body", " "}}, admin);
        QVERIFY(empty.json.value("errors").toObject().contains("body"));

        const qint64 id = t.value("id").toInteger();
        const QString path = QStringLiteral("/v1/panel/templates/%1").arg(id);
        // Saving a template under its own name is no clash with itself. The new body and the
        // inactive flag prepare the search below.
        QCOMPARE(demo->call("PUT", path, {{"name", "Yeni"}, {"body", "Düz 100%_metin"}, {"is_active", false}},
                            admin)
                     .status,
                 200);
        QUrlQuery query;
        query.addQueryItem("search", "100%_m");
        query.addQueryItem("active", "inactive");
        const Answer found =
            demo->call("GET", "/v1/panel/templates?" + query.toString(QUrl::FullyEncoded), {}, admin);
        QCOMPARE(found.json.value("data").toArray().size(), 1);
        const QJsonObject stats = found.json.value("stats").toObject();
        QCOMPARE(stats.value("total").toInteger(),
                 stats.value("active").toInteger() + stats.value("inactive").toInteger());
        // "_" and "%" in a search are the characters themselves.
        query.clear();
        // Taken as a pattern, "1_0" would match the "100" in the template just saved; taken
        // literally it matches nothing.
        query.addQueryItem("search", "1_0");
        QCOMPARE(demo->call("GET", "/v1/panel/templates?" + query.toString(QUrl::FullyEncoded), {}, admin)
                     .json.value("data")
                     .toArray()
                     .size(),
                 0);

        QCOMPARE(demo->call("DELETE", path, {}, admin).status, 200);
        // The second delete finds nothing, so a repeated request gives 404 and not another
        // success.
        QCOMPARE(demo->call("DELETE", path, {}, admin).status, 404);
        // Another tenant's templates are out of reach.
        const QString reseller = demo->signIn("reseller@kalvento.test");
        // The test's own template is already deleted, so this id belongs to another of the admin's
        // templates.
        const qint64 foreign = demo->call("GET", "/v1/panel/templates", {}, admin)
                                   .json.value("data")
                                   .toArray()
                                   .first()
                                   .toObject()
                                   .value("id")
                                   .toInteger();
        // The answer is 404, not 403, so it does not tell the other tenant that the id exists.
        QCOMPARE(
            demo->call("DELETE", QStringLiteral("/v1/panel/templates/%1").arg(foreign), {}, reseller).status,
            404);
    }
};

// Runs the tests with an event loop but no GUI, so no display is needed. The sockets and the
// service depend on that loop. The .moc include below is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(DemoMessagingTest)
#include "tst_demo_messaging.moc"
