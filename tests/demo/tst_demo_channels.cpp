/*
 * Runs Qt Test cases against a demo service that is built anew for every case, with an admin
 * already signed in. Requests go through f->call, whose Answer carries the status, the raw body
 * and the parsed JSON; f->scalar reads the database directly where an answer cannot prove what was
 * stored. Tests that need refusals come as data tables, one broken field to a row. The QR cases
 * use no service calls and compare the PNG with libqrencode's own result. Time in the pairing
 * cases moves through advanceClock, so they wait for nothing real.
 */
#include "Credentials.h"
#include "DemoFixture.h"
#include "QrPng.h"
#include "WhatsAppPairing.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <qrencode.h>

#include <vector>

using namespace kalvento::demo;

namespace {
// May change settings and send; init signs this account in for each test.
const QString admin = QStringLiteral("admin@kalvento.test");
// Used to show that a send by this account is refused with 403.
const QString viewer = QStringLiteral("viewer@kalvento.test");
// Shaped like the real ones, made up for the tests.
const QString waToken = QStringLiteral("EAAGtestAccessTokenForTheDemo0123456789");
// Digits, a colon, then the secret part. The malformed-value table sends a token without this
// shape and expects a refusal.
const QString tgToken = QStringLiteral("123456789:AAtestBotTokenForTheDemoService0123456");

// Body of a valid WhatsApp settings save. The phone number id is also the marker that the disk
// test searches for, so change both together. Passing another token breaks just that field.
QJsonObject configureWhatsApp(const QString& token = waToken)
{
    return {
        {"phone_number_id", "1055512345"}, {"business_account_id", "2055512345"}, {"access_token", token}};
}

// Turns a base64 data URL back into an image; a payload that is no image gives a null QImage,
// which the caller checks.
QImage imageOf(const QString& dataUrl)
{
    // Base64 has no comma in its alphabet, so the first comma ends the header. Without a comma the
    // index is -1 and the whole string is decoded.
    const qsizetype comma = dataUrl.indexOf(',');
    return QImage::fromData(QByteArray::fromBase64(dataUrl.mid(comma + 1).toLatin1()));
}
} // namespace

// The channel calls of the demo service: settings with write-only tokens, sends that check their
// fields and spend the channel's credit, and the WhatsApp pairing simulator driven by the clock.
class TestDemoChannels : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoFixture> f;
    // Bearer token of the admin on f. It belongs to that service, so a test that builds its own
    // fixture signs in there again.
    QString token;

private slots:
    // Qt Test calls this before each test function and before each row of a data table, so
    // settings, credit and messages do not carry over from one to the next. If a check fails here,
    // the test itself is not run.
    void init()
    {
        f = std::make_unique<DemoFixture>();
        QVERIFY(f->started());
        token = f->signIn(admin);
        QVERIFY(!token.isEmpty());
    }

    void cleanup() { f.reset(); }

    // A stored token shows in the answers only as has_token. The test follows one service through
    // a first save, a partial save and a second channel.
    void settingsKeepTokensWriteOnly()
    {
        const Answer fresh = f->call("GET", "/v1/panel/channels/settings", {}, token);
        QCOMPARE(fresh.status, 200);
        QCOMPARE(fresh.data().value("whatsapp").toObject().value("has_token").toBool(), false);
        QCOMPARE(fresh.data().value("credits").toObject().value("whatsapp").toInt(), 250);

        const Answer saved =
            f->call("PUT", "/v1/panel/channels/settings/whatsapp", configureWhatsApp(), token);
        QCOMPARE(saved.status, 200);
        // Searches the raw body, so a token echoed under any key would fail the test.
        QVERIFY(!saved.body.contains(waToken.toUtf8()));
        QCOMPARE(saved.data().value("whatsapp").toObject().value("has_token").toBool(), true);

        // Saving without a token keeps the stored one.
        const Answer again = f->call("PUT", "/v1/panel/channels/settings/whatsapp",
                                     {{"phone_number_id", "1055599999"}, {"business_account_id", ""}}, token);
        QCOMPARE(again.status, 200);
        const QJsonObject wa = again.data().value("whatsapp").toObject();
        QCOMPARE(wa.value("has_token").toBool(), true);
        // The new id proves that the partial save was applied; has_token alone would also be true
        // if the request had been ignored.
        QCOMPARE(wa.value("phone_number_id").toString(), QString("1055599999"));

        const Answer telegram = f->call("PUT", "/v1/panel/channels/settings/telegram",
                                        {{"bot_token", tgToken}, {"default_chat_id", "-100123456"}}, token);
        QCOMPARE(telegram.status, 200);
        QCOMPARE(telegram.data().value("telegram").toObject().value("has_token").toBool(), true);
        // No answer reveals the token, so the column is matched against its hash instead. Exactly
        // one row must hold it.
        QCOMPARE(
            f->scalar("SELECT count(*) FROM channel_settings WHERE tg_token_hash = ?", {secretHash(tgToken)})
                .toInt(),
            1);
    }

    void settingsRefuseMalformedValues_data()
    {
        // The field column names the key expected in the errors object, and the other values of a
        // row are valid, empty or left out. That way the error must come from the field under
        // test.
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("field");
        QTest::newRow("short access token") << "whatsapp" << configureWhatsApp("EAAshort") << "access_token";
        QTest::newRow("letters in phone id")
            << "whatsapp" << QJsonObject{{"phone_number_id", "12ab"}, {"business_account_id", ""}}
            << "phone_number_id";
        QTest::newRow("bot token without id")
            << "telegram" << QJsonObject{{"bot_token", "not-a-bot-token"}, {"default_chat_id", ""}}
            << "bot_token";
        QTest::newRow("chat id") << "telegram" << QJsonObject{{"default_chat_id", "chat 12"}}
                                 << "default_chat_id";
    }

    void settingsRefuseMalformedValues()
    {
        QFETCH(QString, channel);
        QFETCH(QJsonObject, body);
        QFETCH(QString, field);
        // The channel name serves twice: as the last part of the path here and as the key of its
        // settings in the answer below.
        const Answer a = f->call("PUT", "/v1/panel/channels/settings/" + channel, body, token);
        QCOMPARE(a.status, 422);
        QVERIFY2(a.json.value("errors").toObject().contains(field), a.body.constData());
        // A refused save must store nothing. This matters for the rows that send a malformed
        // token, which would otherwise leave has_token true.
        QCOMPARE(f->call("GET", "/v1/panel/channels/settings", {}, token)
                     .data()
                     .value(channel)
                     .toObject()
                     .value("has_token")
                     .toBool(),
                 false);
    }

    void tokensNeverReachTheDisk()
    {
        // Needs a service with a state file, so it builds a second fixture beside f and uses its
        // own bearer token.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        DemoOptions options = DemoFixture::testOptions();
        options.stateFile = dir.filePath("state.db");
        DemoFixture onFile(options);
        QVERIFY(onFile.started());
        const QString bearer = onFile.signIn(admin);
        QCOMPARE(
            onFile.call("PUT", "/v1/panel/channels/settings/whatsapp", configureWhatsApp(), bearer).status,
            200);
        QCOMPARE(onFile
                     .call("PUT", "/v1/panel/channels/settings/telegram",
                           {{"bot_token", tgToken}, {"default_chat_id", ""}}, bearer)
                     .status,
                 200);
        QByteArray onDisk;
        // The pattern also takes companion files such as state.db-wal. The service is still
        // running, and SQLite may hold recent commits only in that log, so reading state.db alone
        // could miss a leaked token.
        for (const QString& name : QDir(dir.path()).entryList({"state.db*"}, QDir::Files)) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            onDisk += file.readAll();
        }
        // Without this check the two searches below would also pass on empty or unrelated files.
        QVERIFY(onDisk.contains("1055512345")); // the settings are there
        QVERIFY(!onDisk.contains(waToken.toUtf8()));
        QVERIFY(!onDisk.contains(tgToken.toUtf8()));
    }

    void configuredFollowsTheSettingsAndSendsSpendCredit()
    {
        // The same message goes out before and after the settings are saved, so the first refusal
        // can only be due to the missing settings.
        const QJsonObject text{{"recipient", "905321234567"}, {"body", "Merhaba"}};
        QCOMPARE(f->call("GET", "/v1/panel/channels/whatsapp", {}, token).data().value("configured").toBool(),
                 false);
        const Answer refused = f->call("POST", "/v1/panel/channels/whatsapp/send", text, token);
        QCOMPARE(refused.status, 422);
        QCOMPARE(refused.json.value("status").toString(), QString("channel_not_configured"));

        QCOMPARE(f->call("PUT", "/v1/panel/channels/settings/whatsapp", configureWhatsApp(), token).status,
                 200);
        const QJsonObject info = f->call("GET", "/v1/panel/channels/whatsapp", {}, token).data();
        QCOMPARE(info.value("configured").toBool(), true);
        // The driver named when the channel works through saved settings. After pairing by QR code
        // it is a different one, as the pairing test shows.
        QCOMPARE(info.value("driver").toString(), QString("meta-cloud"));

        const Answer sent = f->call("POST", "/v1/panel/channels/whatsapp/send", text, token);
        QCOMPARE(sent.status, 200);
        QVERIFY(!sent.data().value("message_id").toString().isEmpty());
        // One message to one recipient costs one: the 250 of a new service becomes 249. The send
        // reports it and the channel's own page must agree.
        QCOMPARE(sent.data().value("credits_after").toInt(), 249);
        QCOMPARE(f->call("GET", "/v1/panel/channels/whatsapp", {}, token).data().value("credits").toInt(),
                 249);
        // Telegram's credit is its own.
        QCOMPARE(f->call("GET", "/v1/panel/channels/telegram", {}, token).data().value("credits").toInt(),
                 120);

        QCOMPARE(f->call("POST", "/v1/panel/channels/whatsapp/send", text, f->signIn(viewer)).status, 403);
        // Three sends were tried, but the unconfigured one and the viewer's leave no row.
        QCOMPARE(f->scalar("SELECT count(*) FROM channel_messages").toInt(), 1);
    }

    void sendsCheckTheirFields_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("field");
        const QString wa = "/v1/panel/channels/whatsapp";
        // A valid button, reused below so that only the number of buttons or their repetition is
        // wrong.
        const QJsonObject button{{"id", "yes"}, {"title", "Yes"}};
        QTest::newRow("letters in number")
            << wa + "/send" << QJsonObject{{"recipient", "0532 abc"}, {"body", "x"}} << "recipient";
        // A body of a single space counts as empty.
        QTest::newRow("empty body") << wa + "/send"
                                    << QJsonObject{{"recipient", "905321234567"}, {"body", " "}} << "body";
        QTest::newRow("template name")
            << wa + "/send"
            << QJsonObject{{"recipient", "905321234567"}, {"body", "x"}, {"template_name", "Bad Name"}}
            << "template_name";
        QTest::newRow("plain http") << wa + "/send-media"
                                    << QJsonObject{{"recipient", "905321234567"},
                                                   {"type", "image"},
                                                   {"url", "http://example.com/a.png"}}
                                    << "url";
        // The test saves WhatsApp settings only, so this row also expects the field error from a
        // channel that is not configured.
        QTest::newRow("video on telegram") << "/v1/panel/channels/telegram/send-media"
                                           << QJsonObject{{"recipient", "123456789"},
                                                          {"type", "video"},
                                                          {"url", "https://example.com/a.mp4"}}
                                           << "type";
        // The ids repeat here too, yet the error is expected on the list itself and not on one
        // button.
        QTest::newRow("four buttons") << wa + "/send-interactive"
                                      << QJsonObject{{"recipient", "905321234567"},
                                                     {"body", "Choose"},
                                                     {"type", "button"},
                                                     {"buttons", QJsonArray{button, button, button, button}}}
                                      << "buttons";
        // Error keys are paths with indexes from zero: the first use of the id is accepted and the
        // second button, buttons.1, is blamed.
        QTest::newRow("same button twice") << wa + "/send-interactive"
                                           << QJsonObject{{"recipient", "905321234567"},
                                                          {"body", "Choose"},
                                                          {"type", "button"},
                                                          {"buttons", QJsonArray{button, button}}}
                                           << "buttons.1.id";
        QTest::newRow("section without rows")
            << wa + "/send-interactive"
            << QJsonObject{{"recipient", "905321234567"},
                           {"body", "Choose"},
                           {"type", "list"},
                           {"button_text", "Open"},
                           {"sections", QJsonArray{QJsonObject{{"rows", QJsonArray{}}}}}}
            << "sections.0.rows";
        // The single button is valid, so the 1025 characters of the body must cause the error.
        QTest::newRow("long body for interactive") << wa + "/send-interactive"
                                                   << QJsonObject{{"recipient", "905321234567"},
                                                                  {"body", QString(1025, 'a')},
                                                                  {"type", "button"},
                                                                  {"buttons", QJsonArray{button}}}
                                                   << "body";
    }

    void sendsCheckTheirFields()
    {
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QFETCH(QString, field);
        // Saved first so that a WhatsApp row cannot get its 422 from a missing configuration.
        QCOMPARE(f->call("PUT", "/v1/panel/channels/settings/whatsapp", configureWhatsApp(), token).status,
                 200);
        const Answer a = f->call("POST", path, body, token, "en");
        QCOMPARE(a.status, 422);
        QVERIFY2(a.json.value("errors").toObject().contains(field), a.body.constData());
        // The database is new for each row, so zero means that this refused send was not recorded.
        QCOMPARE(f->scalar("SELECT count(*) FROM channel_messages").toInt(), 0);
    }

    void qrCodeIsARealPng_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("moduleSize");
        QTest::newRow("pairing code") << QStringLiteral("kalvento-demo-pairing:abc:0") << 8;
        QTest::newRow("one pixel a module") << QStringLiteral("x") << 1;
        // 600 bytes need a much larger symbol than the short texts, which tests the layout with
        // many modules.
        QTest::newRow("long text, large version") << QString(600, QLatin1Char('k')) << 3;
        // Eight characters but 16 bytes in UTF-8: twelve for the six letters, one for the hyphen
        // and three for the euro sign. An encoder that used characters instead of bytes would
        // differ.
        QTest::newRow("not ASCII") << QStringLiteral("çğışöü-€") << 5;
    }

    // Decoded by an image library, the PNG shows exactly libqrencode's modules inside a white quiet
    // zone of four modules.
    void qrCodeIsARealPng()
    {
        QFETCH(QString, text);
        QFETCH(int, moduleSize);
        const QImage image = QImage::fromData(qrCodePng(text, moduleSize), "PNG");
        QVERIFY(!image.isNull());
        const QByteArray utf8 = text.toUtf8();
        // Version 0 lets libqrencode choose the smallest symbol that fits. The level must be the
        // one qrCodePng uses, or the modules would not match. The result is ours to free.
        QRcode* code = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M);
        QVERIFY(code);
        const int modules = code->width;
        std::vector<bool> dark(size_t(modules) * size_t(modules));
        // Only the lowest bit of each byte tells dark from light; the other bits describe the
        // module's role. The copy allows the code to be freed before the checks below, which leave
        // the function when they fail.
        for (int i = 0; i < modules * modules; ++i)
            dark[size_t(i)] = code->data[i] & 1;
        QRcode_free(code);
        // The 8 is four quiet modules on each side. The text "x" gives 21 modules, so at one pixel
        // a module the image is 29 pixels wide.
        QCOMPARE(image.width(), (modules + 8) * moduleSize);
        QCOMPARE(image.height(), image.width());
        int wrong = 0;
        for (int py = 0; py < image.height(); ++py) {
            for (int px = 0; px < image.width(); ++px) {
                // Maps a pixel to its module. With 8 pixels a module, pixels 0 to 31 give -4 to
                // -1, the quiet zone, and pixel 32 gives module 0. Dividing before subtracting
                // keeps the division on non-negative numbers, where rounding down is right.
                const int mx = px / moduleSize - 4, my = py / moduleSize - 4;
                const bool inside = mx >= 0 && my >= 0 && mx < modules && my < modules;
                // The inside test comes first because a quiet-zone position would index outside
                // the vector.
                const int expected = inside && dark[size_t(my * modules + mx)] ? 0 : 255;
                // Adds one for each differing pixel, so a failure reports how many are wrong.
                wrong += qGray(image.pixel(px, py)) != expected;
            }
        }
        QCOMPARE(wrong, 0);
    }

    void qrCodeOfTooMuchTextIsEmpty()
    {
        // 4000 bytes exceed even the largest QR symbol. Both functions must then return an empty
        // result, not a broken image or a data URL with no payload.
        QVERIFY(qrCodePng(QString(4000, QLatin1Char('k'))).isEmpty());
        QVERIFY(qrCodeDataUrl(QString(4000, QLatin1Char('k'))).isEmpty());
    }

    // Walks one session through pending, qr_ready, connected and banned, then through a new start
    // and a stop. Each step depends on the state left by the one before, so the order matters.
    void pairingFollowsTheClockAndTheDemoSwitches()
    {
        const QString status = "/v1/panel/channels/whatsapp/qr/status";
        // isNull is false for a missing key, so the answer must contain session with an explicit
        // null.
        QVERIFY(f->call("GET", status, {}, token).data().value("session").isNull());

        QCOMPARE(f->call("POST", "/v1/panel/channels/whatsapp/qr/start", {}, token).status, 200);
        QCOMPARE(
            f->call("GET", status, {}, token).data().value("session").toObject().value("status").toString(),
            QString("pending"));

        // Moves by exactly the preparing time, so the code must be ready at that moment and not
        // just after it.
        f->service().advanceClock(WhatsAppPairing::preparingMs);
        const QJsonObject ready = f->call("GET", status, {}, token).data().value("session").toObject();
        QCOMPARE(ready.value("status").toString(), QString("qr_ready"));
        const QString firstCode = ready.value("qr_data_url").toString();
        QVERIFY(firstCode.startsWith("data:image/png;base64,"));
        QVERIFY(!imageOf(firstCode).isNull());

        f->service().advanceClock(WhatsAppPairing::rotationMs);
        const QString secondCode = f->call("GET", status, {}, token)
                                       .data()
                                       .value("session")
                                       .toObject()
                                       .value("qr_data_url")
                                       .toString();
        QVERIFY(!secondCode.isEmpty() && secondCode != firstCode);

        // The demo switches are called without a bearer token.
        QCOMPARE(f->call("POST", "/__demo/whatsapp/scan", {{"phone_number", "905551112233"}}).status, 200);
        const QJsonObject connected = f->call("GET", status, {}, token).data().value("session").toObject();
        QCOMPARE(connected.value("status").toString(), QString("connected"));
        QCOMPARE(connected.value("phone_number").toString(), QString("905551112233"));
        QVERIFY(connected.value("qr_data_url").isNull());
        // This test saves no settings, so the driver comes from the pairing alone.
        QCOMPARE(f->call("GET", "/v1/panel/channels/whatsapp", {}, token).data().value("driver").toString(),
                 QString("whatsapp-web"));

        // The error_key given here must come back as last_error_key in the status.
        QCOMPARE(f->call("POST", "/__demo/whatsapp/ban", {{"error_key", "conflict"}}).status, 200);
        const QJsonObject banned = f->call("GET", status, {}, token).data().value("session").toObject();
        QCOMPARE(banned.value("status").toString(), QString("banned"));
        QCOMPARE(banned.value("last_error_key").toString(), QString("conflict"));

        // A banned session does not block a new start, and stopping it before a code appears ends
        // in disconnected.
        QCOMPARE(f->call("POST", "/v1/panel/channels/whatsapp/qr/start", {}, token).status, 200);
        QCOMPARE(f->call("POST", "/v1/panel/channels/whatsapp/qr/stop", {}, token).status, 200);
        QCOMPARE(
            f->call("GET", status, {}, token).data().value("session").toObject().value("status").toString(),
            QString("disconnected"));
    }

    void anUnscannedCodeExpires()
    {
        QCOMPARE(f->call("POST", "/v1/panel/channels/whatsapp/qr/start", {}, token).status, 200);
        // One jump over the preparing time and every rotation, with no status call between. Expiry
        // must follow from the elapsed time and not from how often a client asks.
        f->service().advanceClock(WhatsAppPairing::preparingMs +
                                  WhatsAppPairing::rotationMs * WhatsAppPairing::rotationsBeforeExpiry);
        const QJsonObject session = f->call("GET", "/v1/panel/channels/whatsapp/qr/status", {}, token)
                                        .data()
                                        .value("session")
                                        .toObject();
        QCOMPARE(session.value("status").toString(), QString("disconnected"));
        QCOMPARE(session.value("last_error_key").toString(), QString("qr_expired"));
        // Nothing waits for a scan any more.
        QCOMPARE(f->call("POST", "/__demo/whatsapp/scan", {}).data().value("connected").toInt(), 0);
    }
};

// QImage needs no window system, so a main without a GUI is enough. The moc include must follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDemoChannels)
#include "tst_demo_channels.moc"
