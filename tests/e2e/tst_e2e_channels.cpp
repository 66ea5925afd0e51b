#include "ProgramDriver.h"

#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString demoPassword = QStringLiteral("Demo1234!secure");
// Shaped like a Meta access token, made up for the test.
const QString accessToken = QStringLiteral("EAAGendToEndTokenForTheDemo42");
} // namespace

// WhatsApp through the real client and the demo service: set it up, send a text and an interactive
// message, and pair a phone by QR code.
class EndToEndChannelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoFixture> demo;
    std::unique_ptr<ProgramDriver> app;

    QString textOf(const QString& name)
    {
        return app->find(name) ? app->find(name)->property("text").toString() : QString();
    }

private slots:
    void init()
    {
        demo = std::make_unique<DemoFixture>();
        QVERIFY(demo->started());
        app = std::make_unique<ProgramDriver>(*demo);
        QVERIFY2(app->ready(), qPrintable(app->errors()));
        app->window()->resize(1280, 1000);
        QVERIFY(app->signIn("admin@kalvento.test", demoPassword));
    }

    void cleanup()
    {
        app.reset();
        demo.reset();
    }

    void configureThenSendTextAndInteractive()
    {
        QVERIFY(app->openSection("channelsSettings"));
        QVERIFY(app->type("waPhoneId", "1055512345"));
        QVERIFY(app->type("waBusinessId", "2055512345"));
        QVERIFY(app->type("waToken", accessToken));
        QVERIFY(app->press("waSave"));
        QTRY_VERIFY_WITH_TIMEOUT(textOf("whatsAppTokenStatus").endsWith(qtTrId("channelsTokenSet")), 10000);
        QTRY_COMPARE(textOf("waToken"), QString());

        QVERIFY(app->openSection("channelsSend"));
        QTRY_VERIFY_WITH_TIMEOUT(app->find("channelsSend") && app->find("channelsSend")->isEnabled(), 10000);
        QCOMPARE(app->find("channelsConfigured")->property("labelKey").toString(),
                 QString("channelsConfigured"));
        QVERIFY(app->type("channelsRecipient", "905321234567"));
        QVERIFY(app->type("channelsBody", "Merhaba"));
        QVERIFY(app->press("channelsSend"));
        QTRY_VERIFY_WITH_TIMEOUT(textOf("channelsResult").contains("wamid-"), 10000);
        QTRY_COMPARE(textOf("channelsCredits"), qtTrId("channelsCredits") + ": 249");

        QVERIFY(app->click("modeInteractive"));
        QVERIFY(app->type("channelsRecipient", "905321234567"));
        QVERIFY(app->type("channelsBody", "Randevu onaylansin mi?"));
        QVERIFY(app->type("buttonId", "yes"));
        QVERIFY(app->type("buttonTitle", "Evet"));
        QVERIFY(app->press("channelsSend"));
        QTRY_COMPARE_WITH_TIMEOUT(textOf("channelsCredits"), qtTrId("channelsCredits") + ": 248", 10000);
        QCOMPARE(demo->scalar("SELECT count(*) FROM channel_messages WHERE kind = 'interactive'").toInt(), 1);
        QCOMPARE(demo->scalar("SELECT count(*) FROM channel_messages").toInt(), 2);
    }

    void pairByQrCode()
    {
        QVERIFY(app->openSection("whatsAppQr"));
        QVERIFY(app->click("waQrConnect"));
        QTRY_VERIFY_WITH_TIMEOUT(app->find("waQrPreparing") && app->find("waQrPreparing")->isVisible(),
                                 10000);
        demo->service().advanceClock(2000);
        QTRY_COMPARE_WITH_TIMEOUT(app->find("waQrImage")->property("status").toInt(), 1,
                                  10000); // Image.Ready
        QVERIFY(app->find("waQrImage")->property("sourceSize").toSize().width() > 100);

        QCOMPARE(demo->call("POST", "/__demo/whatsapp/scan", {{"phone_number", "905551112233"}}).status, 200);
        QTRY_VERIFY_WITH_TIMEOUT(app->find("waQrConnectedCard")->isVisible(), 10000);
        QCOMPARE(textOf("waQrPhone"), qtTrId("waQrPhone") + ": 905551112233");

        QVERIFY(app->click("waQrDisconnect"));
        QVERIFY(app->click("confirmAccept"));
        QTRY_COMPARE_WITH_TIMEOUT(textOf("waQrStatus"), qtTrId("waQrStatusDisconnected"), 10000);
        QVERIFY(app->find("waQrConnect")->isVisible());
    }
};

QTEST_MAIN(EndToEndChannelsTest)
#include "tst_e2e_channels.moc"
