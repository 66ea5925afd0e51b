/*
 * Exercises WhatsApp pairing in two parts: static helpers that turn a data URL into a displayable
 * image and keys into labels, and a controller that reads the session status and repeats that read
 * while pairing is under way. Tests steer the controller by replacing the scripted status answer
 * while the poll runs, so the next request sees the new state. Several tests depend on timing: the
 * poll runs every 40 ms, and the delayed answers and fixed waits are chosen against that interval.
 */
#include "ChannelsTestData.h"
#include "PanelFixture.h"
#include "QrDataUrl.h"
#include "WhatsAppQrController.h"

#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString statusPath = QStringLiteral("/v1/panel/channels/whatsapp/qr/status");
const QString startPath = QStringLiteral("/v1/panel/channels/whatsapp/qr/start");
const QString stopPath = QStringLiteral("/v1/panel/channels/whatsapp/qr/stop");

// The given status is inserted last and wins over one in `more`. A "qr_ready" session gets a valid
// image unless `more` brings its own, which is how badImageShowsNothing passes a broken one.
ScriptedAnswer session(const QString& status, const QJsonObject& more = {})
{
    QJsonObject s = more;
    s.insert("status", status);
    if (status == "qr_ready" && !s.contains("qr_data_url"))
        s.insert("qr_data_url", pngDataUrl());
    return recordAnswer({{"session", s}});
}

// Leaves the session key out entirely; startRefreshesAndPolls covers the other form, an explicit
// null.
ScriptedAnswer noSession()
{
    return recordAnswer({});
}
} // namespace

// WhatsApp pairing: the QR image decoder, the status labels, and the poll with its stale answers.
class WhatsAppQrTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    std::unique_ptr<WhatsAppQrController> c;

    // The interval is shortened before start(), so the polling that the first answer sets off
    // already runs at 40 ms.
    void open(const ScriptedAnswer& status)
    {
        f->server.on("GET", statusPath, status);
        c = std::make_unique<WhatsAppQrController>(f->services.get());
        c->poller().setInterval(std::chrono::milliseconds(40));
        c->start();
        QVERIFY(waitUntil([&] { return !c->loading(); }));
    }

private slots:
    void init() { f = std::make_unique<PanelFixture>(); }

    void cleanup()
    {
        // The controller goes first, as it was built on the fixture's services and may still be
        // polling.
        c.reset();
        f.reset();
    }

    void decodesTheDataUrl_data()
    {
        QTest::addColumn<QString>("dataUrl");
        QTest::addColumn<bool>("shown");
        QTest::newRow("png") << pngDataUrl() << true;
        // The bytes decide, not the label: a real PNG under a wrong media type is still shown.
        QTest::newRow("wrong media type, real png")
            << "data:application/octet-stream;base64," + QString::fromLatin1(blankPng().toBase64()) << true;
        QTest::newRow("no comma") << "data:image/png;base64" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("broken base64") << "data:image/png;base64,iVBOR*w0K%%" << false;
        QTest::newRow("not an image")
            << "data:image/png;base64," + QString::fromLatin1(QByteArray("hello").toBase64()) << false;
        // Twenty bytes of a PNG cover the signature, the first chunk's length and type, and the
        // width, so the header itself is incomplete.
        QTest::newRow("cut png") << "data:image/png;base64," +
                                        QString::fromLatin1(blankPng().left(20).toBase64())
                                 << false;
        // 26 bytes announcing a 22060 x 1281 picture: seconds of decoding for nothing.
        QTest::newRow("huge picture")
            << "data:image/gif;base64,R0lGODdhLFYBBQAATixLR4GJak5HDQAAY28=" << false;
    }

    void decodesTheDataUrl()
    {
        QFETCH(QString, dataUrl);
        QFETCH(bool, shown);
        const QString image = displayableImageDataUrl(dataUrl);
        QCOMPARE(!image.isEmpty(), shown);
        if (shown) {
            // The result is labelled as PNG even for the octet-stream row, and its payload decodes
            // to the same bytes that went in. A refused input gives an empty string.
            QVERIFY(image.startsWith("data:image/png;base64,"));
            QCOMPARE(QByteArray::fromBase64(image.mid(image.indexOf(',') + 1).toLatin1()), blankPng());
        }
    }

    void labels_data()
    {
        QTest::addColumn<QString>("errorKey");
        QTest::addColumn<QString>("label");
        QTest::newRow("expired") << "qr_expired"
                                 << "waQrErrorQrExpired";
        QTest::newRow("conflict") << "conflict"
                                  << "waQrErrorConflict";
        QTest::newRow("unlisted") << "weird_thing"
                                  << "waQrErrorUnknown";
    }

    void labels()
    {
        QFETCH(QString, errorKey);
        QFETCH(QString, label);
        // A known key becomes a label key, such as "qr_expired" to "waQrErrorQrExpired"; one that
        // is not listed falls back to the unknown label instead of a key without a text. An
        // unlisted status falls back to the "none" label in the same way.
        QCOMPARE(WhatsAppQrController::errorLabelKey(errorKey), label);
        QCOMPARE(WhatsAppQrController::statusLabelKey("qr_ready"), QString("waQrStatusQrReady"));
        QCOMPARE(WhatsAppQrController::statusLabelKey("something"), QString("waQrStatusNone"));
    }

    void openingWithoutSession()
    {
        open(noSession());
        QVERIFY(!c->hasSession());
        QVERIFY(c->canConnect());
        // Without a session there is nothing to wait for: connecting is offered and the poll stays
        // off.
        QCOMPARE(c->statusKey(), QString("waQrStatusNone"));
        QVERIFY(!c->polling());
    }

    // With no state known, the failure stands in place of the screen; Retry loads as opening does.
    void failedFirstLoadShowsTheErrorAndRetries()
    {
        open(ScriptedAnswer::json(503, QJsonObject{{"detail", "Bakımda"}}));
        QVERIFY(c->hasLoadError());
        QCOMPARE(c->loadError().value("text").toString(), QString("Bakımda"));
        // A failed first load is held in loadError() and raises no snack bar, unlike the failed
        // poll in failingTickKeepsPolling.
        QVERIFY(!f->snackBars()->visible());
        QVERIFY(!c->polling());

        f->server.on("GET", statusPath, session("qr_ready"));
        c->retry();
        // loading() has to be true as soon as retry() returns; otherwise the wait below would end
        // before the new answer came.
        QVERIFY(c->loading());
        QVERIFY(waitUntil([&] { return !c->loading(); }));
        QVERIFY(!c->hasLoadError());
        QCOMPARE(c->status(), QString("qr_ready"));
        QVERIFY(c->polling());
    }

    void openingWhileWaitingPollsUntilConnected()
    {
        open(session("qr_ready"));
        QVERIFY(c->polling());
        QVERIFY(!c->qrImage().isEmpty());
        QVERIFY(!c->canConnect());
        // No call is made on the controller here: the running poll has to pick up the new answer
        // by itself.
        f->server.on("GET", statusPath, session("connected", {{"phone_number", "905551112233"}}));
        QVERIFY(waitUntil([&] { return c->status() == "connected"; }));
        QVERIFY(waitUntil([&] { return !c->polling(); }));
        QCOMPARE(c->phoneNumber(), QString("905551112233"));
        QVERIFY(c->qrImage().isEmpty());
        // 200 ms is five poll intervals, so a poll that was still alive would add requests to this
        // count.
        const qsizetype asked = f->requestsTo(statusPath).size();
        QTest::qWait(200);
        QCOMPARE(f->requestsTo(statusPath).size(), asked);
    }

    void openingWhileConnectedDoesNotPoll()
    {
        // A connected session may still carry an earlier error. The tone stays "success" while the
        // error's label remains available.
        open(session("connected", {{"last_error_key", "connection_closed"}}));
        QVERIFY(!c->polling());
        QCOMPARE(c->statusTone(), QString("success"));
        QCOMPARE(c->errorKey(), QString("waQrErrorConnectionClosed"));
    }

    void badImageShowsNothing()
    {
        open(session("qr_ready", {{"qr_data_url", "data:image/png;base64,@@@"}}));
        // A broken image empties the picture but leaves the session's status as the server gave
        // it.
        QCOMPARE(c->status(), QString("qr_ready"));
        QVERIFY(c->qrImage().isEmpty());
    }

    // A refresh asked before the poll saw "connected" answers late with "qr_ready": it is dropped.
    void staleAnswerAfterConnectedIsDropped()
    {
        open(session("qr_ready"));
        ScriptedAnswer late = session("qr_ready");
        late.delay = std::chrono::milliseconds(400);
        f->server.on("GET", statusPath, late);
        c->refresh();
        // The request must have reached the server while the slow answer is scripted; changing the
        // script sooner would give it the "connected" answer and leave no stale one.
        QVERIFY(waitUntil([&] { return f->requestsTo(statusPath).size() == 2; }));
        f->server.on("GET", statusPath, session("connected"));
        QVERIFY(waitUntil([&] { return c->status() == "connected"; }));
        // Longer than the 400 ms delay, so the late "qr_ready" has arrived by the time the status
        // is checked.
        QTest::qWait(600);
        QCOMPARE(c->status(), QString("connected"));
        QVERIFY(!c->polling());
    }

    void startRefreshesAndPolls()
    {
        open(ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"session", QJsonValue()}}}}));
        f->server.on("POST", startPath, ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
        f->server.on("GET", statusPath, session("pending"));
        c->connectWhatsApp();
        // The start's answer carries no session, so "pending" can only come from the status read
        // that follows it.
        QVERIFY(waitUntil([&] { return c->status() == "pending" && c->polling() && !c->busy(); }));
        QCOMPARE(f->requestsTo(startPath).size(), 1);
        QVERIFY(f->requestsTo(startPath).first().body.isEmpty());
        // "banned" ends the poll and offers connecting again, just as having no session does.
        f->server.on("GET", statusPath, session("banned", {{"last_error_key", "logged_out"}}));
        QVERIFY(waitUntil([&] { return !c->polling(); }));
        QCOMPARE(c->statusTone(), QString("error"));
        QVERIFY(c->canConnect());
        QCOMPARE(c->errorKey(), QString("waQrErrorLoggedOut"));
    }

    void failedStartStartsNoPoll()
    {
        open(noSession());
        f->server.on("POST", startPath, ScriptedAnswer::json(500, QJsonObject{{"detail", "Olmadı"}}));
        c->connectWhatsApp();
        // A refused start is reported in a snack bar and leaves the state as it was: not busy, no
        // session and no poll.
        QVERIFY(waitUntil([&] { return f->snackBars()->visible(); }));
        QVERIFY(!c->busy());
        QVERIFY(!c->polling());
        QVERIFY(!c->hasSession());
    }

    void stopEndsThePoll()
    {
        open(session("qr_ready"));
        f->server.on("POST", stopPath, ScriptedAnswer::json(500, QJsonObject{{"detail", "Olmadı"}}));
        c->disconnectWhatsApp();
        QVERIFY(waitUntil([&] { return f->snackBars()->visible() && !c->busy(); }));
        QVERIFY(c->polling()); // the session may still be running

        f->server.on("POST", stopPath, ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
        f->server.on("GET", statusPath, session("disconnected"));
        c->disconnectWhatsApp();
        // The stop's answer is empty, so "disconnected" comes from the status request. The session
        // still exists in that state, yet a new connection may be started.
        QVERIFY(waitUntil([&] { return c->status() == "disconnected" && !c->busy(); }));
        QVERIFY(!c->polling());
        QVERIFY(c->canConnect() && c->hasSession());
    }

    void failingTickKeepsPolling()
    {
        open(session("qr_ready"));
        f->server.on("GET", statusPath, ScriptedAnswer::json(503, QJsonObject{{"detail", "Bakımda"}}));
        // One failed poll is reported but changes neither the last known status nor the polling,
        // so a short outage does not end the pairing.
        QVERIFY(waitUntil([&] { return f->snackBars()->visible(); }));
        QVERIFY(c->polling());
        QCOMPARE(c->status(), QString("qr_ready"));
    }

    void answerAfterCloseIsDropped()
    {
        open(session("qr_ready"));
        ScriptedAnswer slow = session("connected");
        slow.delay = std::chrono::milliseconds(150);
        f->server.on("GET", statusPath, slow);
        // Counted after the slow answer is scripted, so the request awaited next is one that gets
        // it.
        const qsizetype before = f->requestsTo(statusPath).size();
        QVERIFY(waitUntil([&] { return f->requestsTo(statusPath).size() > before; }));
        // Destroys the controller with that request still open. The 300 ms wait outlasts the 150
        // ms delay, so the answer arrives with its asker gone; the test passes if nothing touches
        // the destroyed controller.
        c.reset();
        QTest::qWait(300);
    }
};

QTEST_GUILESS_MAIN(WhatsAppQrTest)
#include "tst_whatsapp_qr.moc"
