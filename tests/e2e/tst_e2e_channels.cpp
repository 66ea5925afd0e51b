/*
 * Drives the real client window against a demo service, then checks the outcome on screen and, for
 * sent messages, in the service's database too. init starts the service before the client, signs
 * in and waits for the shell page, so a test can open a section at once; cleanup stops both. A
 * test therefore sets up what it needs itself: the sending test stores the WhatsApp identifiers
 * first, and the pairing test begins at the connect button.
 */
#include "ProgramDriver.h"

#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
// Shaped like a Meta access token, made up for the test.
const QString accessToken = QStringLiteral("EAAGendToEndTokenForTheDemo42");
} // namespace

// WhatsApp through the real client and the demo service: set it up, send a text and an interactive
// message, and pair a phone by QR code.
class EndToEndChannelsTest : public QObject, protected ProgramDriver {
    Q_OBJECT

private slots:
    void init()
    {
        startDemo();
        startClient();
        window->resize(1280, 1000);
        signIn("admin@kalvento.test");
        QVERIFY(waitForPage(Navigator::shellPage()));
    }

    void cleanup() { stopAll(); }

    void configureThenSendTextAndInteractive()
    {
        openSection("channelsSettings");
        type("waPhoneId", "1055512345");
        type("waBusinessId", "2055512345");
        type("waToken", accessToken);
        press("waSave");
        QTRY_VERIFY_WITH_TIMEOUT(textOf("whatsAppTokenStatus").endsWith(qtTrId("channelsTokenSet")), 10000);
        // The saved token is not left in its field; the status text checked above tells that one
        // is stored.
        QTRY_COMPARE(textOf("waToken"), QString());

        openSection("channelsSend");
        QTRY_VERIFY_WITH_TIMEOUT(find("channelsSend") && find("channelsSend")->isEnabled(), 10000);
        QCOMPARE(find("channelsConfigured")->property("labelKey").toString(), QString("channelsConfigured"));
        type("channelsRecipient", "905321234567");
        type("channelsBody", "Merhaba");
        press("channelsSend");
        QTRY_VERIFY_WITH_TIMEOUT(textOf("channelsResult").contains("wamid-"), 10000);
        // One message costs one credit: 249 are left after this one and 248 after the interactive
        // one below.
        QTRY_COMPARE(textOf("channelsCredits"), qtTrId("channelsCredits") + ": 249");

        click("modeInteractive");
        type("channelsRecipient", "905321234567");
        type("channelsBody", "Randevu onaylansin mi?");
        type("buttonId", "yes");
        type("buttonTitle", "Evet");
        press("channelsSend");
        QTRY_COMPARE_WITH_TIMEOUT(textOf("channelsCredits"), qtTrId("channelsCredits") + ": 248", 10000);
        QCOMPARE(demo->scalar("SELECT count(*) FROM channel_messages WHERE kind = 'interactive'").toInt(), 1);
        // One interactive row out of two in all, so each press of the send button stored a single
        // message.
        QCOMPARE(demo->scalar("SELECT count(*) FROM channel_messages").toInt(), 2);
    }

    void pairByQrCode()
    {
        openSection("whatsAppQr");
        click("waQrConnect");
        QTRY_VERIFY_WITH_TIMEOUT(find("waQrPreparing") && find("waQrPreparing")->isVisible(), 10000);
        // Moves the service's clock on instead of waiting in real time; the QR image is expected
        // after this step.
        demo->service().advanceClock(2000);
        QTRY_COMPARE_WITH_TIMEOUT(find("waQrImage")->property("status").toInt(), 1,
                                  10000); // Image.Ready
        QVERIFY(find("waQrImage")->property("sourceSize").toSize().width() > 100);

        // Plays the phone's part: the service is told that this number scanned the code, and the
        // page must then show the same number.
        QCOMPARE(demo->call("POST", "/__demo/whatsapp/scan", {{"phone_number", "905551112233"}}).status, 200);
        QTRY_VERIFY_WITH_TIMEOUT(find("waQrConnectedCard")->isVisible(), 10000);
        QCOMPARE(textOf("waQrPhone"), qtTrId("waQrPhone") + ": 905551112233");

        click("waQrDisconnect");
        click("confirmAccept");
        QTRY_COMPARE_WITH_TIMEOUT(textOf("waQrStatus"), qtTrId("waQrStatusDisconnected"), 10000);
        QVERIFY(find("waQrConnect")->isVisible());
    }
};

QTEST_MAIN(EndToEndChannelsTest)
#include "tst_e2e_channels.moc"
