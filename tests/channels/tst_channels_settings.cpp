/*
 * Drives the channel settings controller against a scripted HTTP server: one GET fills its fields,
 * token flags and credits, and one PUT per channel carries what was typed. open() scripts the GET,
 * builds the controller and waits for the load to end; save() scripts a PUT, triggers it and hands
 * back the bytes that went out. The fixture has to exist before the controller, which is given a
 * raw pointer to the fixture's services, and the controller has to go first at the end.
 */
#include "ChannelsSettingsController.h"
#include "PanelFixture.h"

#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString settingsPath = QStringLiteral("/v1/panel/channels/settings");
const QString waPath = QStringLiteral("/v1/panel/channels/settings/whatsapp");
const QString tgPath = QStringLiteral("/v1/panel/channels/settings/telegram");
// Made up for the tests.
const QString newToken = QStringLiteral("EAAGnewTokenTypedByTheUser42");

// The null business_account_id and the fractional 250.7 are input for loadsTheSettings, which
// expects an empty string for the first and 250 for the second.
QJsonObject stored(bool waToken, bool tgToken)
{
    return {{"whatsapp", QJsonObject{{"phone_number_id", "1055512345"},
                                     {"business_account_id", QJsonValue()},
                                     {"has_token", waToken}}},
            {"telegram", QJsonObject{{"default_chat_id", "-100123456"}, {"has_token", tgToken}}},
            {"credits", QJsonObject{{"whatsapp", 250.7}, {"telegram", 12}}}};
}
} // namespace

// The channel settings: what is loaded, and the token rules of each save.
class ChannelsSettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    std::unique_ptr<ChannelsSettingsController> c;

    // The GET has to be scripted before start(), which sends it. A QVERIFY that fails in here
    // records the failure and returns from this helper, not from the calling test.
    void open(const QJsonObject& data)
    {
        f->server.on("GET", settingsPath, ScriptedAnswer::json(200, QJsonObject{{"data", data}}));
        c = std::make_unique<ChannelsSettingsController>(f->services.get());
        c->start();
        QVERIFY(waitUntil([&] { return !c->loading(); }));
    }

    // Saves and returns the body that went out.
    QByteArray save(bool whatsApp, const QJsonObject& answer)
    {
        const QString path = whatsApp ? waPath : tgPath;
        f->server.on("PUT", path, ScriptedAnswer::json(200, QJsonObject{{"data", answer}}));
        whatsApp ? c->saveWhatsApp() : c->saveTelegram();
        // Waits for the outcome as well as for both saving flags to drop, so the body is read
        // after a finished save. On a timeout the marker text matches no expected body, and last()
        // is not called on a list that may be empty.
        if (!waitUntil(
                [&] { return !c->savingWhatsApp() && !c->savingTelegram() && !c->result().isEmpty(); }))
            return "(no answer)";
        return f->requestsTo(path).last().body;
    }

private slots:
    void init() { f = std::make_unique<PanelFixture>(); }

    void cleanup()
    {
        // The controller goes before the fixture because it was built on the fixture's services.
        c.reset();
        f.reset();
    }

    void loadsTheSettings()
    {
        open(stored(true, false));
        QCOMPARE(c->phoneNumberId(), QString("1055512345"));
        QCOMPARE(c->businessAccountId(), QString());
        QCOMPARE(c->defaultChatId(), QString("-100123456"));
        QVERIFY(c->whatsAppHasToken());
        QVERIFY(!c->telegramHasToken());
        // The fraction is cut off, not rounded: the stored 250.7 would round to 251.
        QCOMPARE(c->whatsAppCredits(), 250);
        QCOMPARE(c->telegramCredits(), 12);
        QCOMPARE(c->accessToken(), QString());
    }

    void missingObjectsCountAsEmpty()
    {
        // The channel object is null here, and the telegram and credits objects are absent
        // altogether. Both forms give zeros and unset flags and leave no message in result().
        open(QJsonObject{{"whatsapp", QJsonValue()}});
        QCOMPARE(c->whatsAppCredits(), 0);
        QCOMPARE(c->telegramCredits(), 0);
        QVERIFY(!c->whatsAppHasToken());
        QVERIFY(c->result().isEmpty());
    }

    void tokenRules_data()
    {
        QTest::addColumn<bool>("whatsApp");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("hasTokenAfter");
        // The expected bodies are raw bytes, so the order of the keys counts too. With nothing
        // typed the access_token key is left out, not sent empty, and the flag stays true because
        // the answer says so.
        QTest::newRow("whatsapp, no token")
            << true << "" << QByteArray("{\"phone_number_id\":\"1055512345\",\"business_account_id\":\"\"}")
            << true;
        QTest::newRow("whatsapp, blanks")
            << true << "   "
            << QByteArray("{\"phone_number_id\":\"1055512345\",\"business_account_id\":\"\"}") << true;
        // The blanks around the token are trimmed, so " token " goes out as "token". The row
        // before it, with blanks alone, counts as no token at all.
        QTest::newRow("whatsapp, new token")
            << true << " " + newToken + " "
            << QByteArray(
                   "{\"phone_number_id\":\"1055512345\",\"business_account_id\":\"\",\"access_token\":\"") +
                   newToken.toUtf8() + "\"}"
            << true;
        QTest::newRow("telegram, no token, empty chat")
            << false << "" << QByteArray("{\"default_chat_id\":\"\"}") << false;
        // The flag is false after loading and true after this save, which shows that it follows
        // the PUT's answer.
        QTest::newRow("telegram, new token")
            << false << newToken
            << QByteArray("{\"bot_token\":\"") + newToken.toUtf8() + "\",\"default_chat_id\":\"\"}" << true;
    }

    void tokenRules()
    {
        QFETCH(bool, whatsApp);
        QFETCH(QString, typed);
        QFETCH(QByteArray, expected);
        QFETCH(bool, hasTokenAfter);
        open(stored(true, false));
        // Two blanks typed as the chat id must go out as an empty string in the Telegram rows; the
        // WhatsApp bodies do not carry this field.
        c->setDefaultChatId("  ");
        whatsApp ? c->setAccessToken(typed) : c->setBotToken(typed);
        const QJsonObject answer{
            {whatsApp ? "whatsapp" : "telegram", QJsonObject{{"has_token", hasTokenAfter}}}};
        // Compared without printing: a token never reaches the test's output.
        QVERIFY(save(whatsApp, answer) == expected);
        QVERIFY(c->resultSucceeded());
        QCOMPARE(c->result().key, QString(whatsApp ? "channelsWaSaved" : "channelsTgSaved"));
        QCOMPARE(whatsApp ? c->whatsAppHasToken() : c->telegramHasToken(), hasTokenAfter);
        // A successful save empties the typed token, so a later save does not send it again.
        QVERIFY((whatsApp ? c->accessToken() : c->botToken()).isEmpty());
    }

    void answerWithoutTheChannelKeepsTheFlag()
    {
        open(stored(true, false));
        // The answer has no whatsapp object, so the true flag from the load has to survive;
        // reading the missing object as false would lose it.
        save(true, QJsonObject{});
        QVERIFY(c->resultSucceeded());
        QVERIFY(c->whatsAppHasToken());
    }

    void failedSaveKeepsTheTypedToken()
    {
        // Loaded without a stored token, so the last check can tell that a refused save did not
        // raise the flag.
        open(stored(false, false));
        c->setAccessToken(newToken);
        f->server.on("PUT", waPath,
                     ScriptedAnswer::json(422, QJsonObject{{"title", "Invalid"},
                                                           {"detail", "Bu anahtar geçerli görünmüyor."}}));
        // Called directly because save() would script a 200 over the 422.
        c->saveWhatsApp();
        QVERIFY(waitUntil([&] { return !c->savingWhatsApp() && !c->result().isEmpty(); }));
        QVERIFY(!c->resultSucceeded());
        QCOMPARE(c->result().text, QString("Bu anahtar geçerli görünmüyor."));
        QVERIFY(c->accessToken() == newToken);
        QVERIFY(!c->whatsAppHasToken());
    }

    void failedLoadShowsTheError()
    {
        // open() always scripts a 200, so this test builds the controller by hand. loading() has
        // to drop after a failure too, and the answer's detail becomes the result text.
        f->server.on("GET", settingsPath, ScriptedAnswer::json(503, QJsonObject{{"detail", "Bakımda"}}));
        c = std::make_unique<ChannelsSettingsController>(f->services.get());
        c->start();
        QVERIFY(waitUntil([&] { return !c->loading(); }));
        QCOMPARE(c->result().text, QString("Bakımda"));
        QVERIFY(!c->resultSucceeded());
    }
};

QTEST_GUILESS_MAIN(ChannelsSettingsTest)
#include "tst_channels_settings.moc"
