/*
 * Loads the send, settings and QR screens from their QML resources and works them by object name,
 * with a scripted HTTP server behind them. Each test scripts the answers first, then calls show(),
 * then clicks and types through the harness and checks both what is displayed and what reached the
 * server. Answers and bindings settle asynchronously, so the first check after an action that
 * depends on them is a QTRY one; the plain checks that follow rely on that wait.
 */
#include "ChannelsTestData.h"
#include "PanelFixture.h"
#include "ScreenHarness.h"

#include <QQuickItem>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// The three channel screens as a person sees and uses them.
class ChannelsViewsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    std::unique_ptr<ScreenHarness> ui;

    // Answers for the opening requests must be scripted before this call, since the screen is
    // loaded here. QML load errors are printed as the failure text.
    void show(const QString& screen)
    {
        ui = std::make_unique<ScreenHarness>(f->services.get(), "qrc:/Kalvento/Channels/" + screen + ".qml",
                                             QVariantMap{}, QSize(900, 1400));
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
    }

    // An item that cannot be found counts as not visible, so the negative checks also pass for
    // parts that were never created. isVisible() is false as well when a parent is hidden.
    bool visible(const QString& name) { return ui->find(name) && ui->find(name)->isVisible(); }

private slots:
    void init() { f = std::make_unique<PanelFixture>(); }

    void cleanup()
    {
        // The harness was built on the fixture's services, so it is destroyed first.
        ui.reset();
        f.reset();
    }

    void composerFollowsChannelAndMode()
    {
        // The two channels answer with different credits, 5 and 0, so the credits text shows whose
        // answer is on the screen after a switch.
        f->server.on("GET", "/v1/panel/channels/whatsapp",
                     recordAnswer({{"credits", 5}, {"configured", true}, {"driver", "meta-cloud"}}));
        f->server.on("GET", "/v1/panel/channels/telegram",
                     recordAnswer({{"credits", 0}, {"configured", false}, {"driver", "telegram-bot"}}));
        show("ChannelsSendScreen");
        QTRY_COMPARE(ui->text("channelsCredits"), QString("Credits: 5"));
        QVERIFY(visible("channelsTemplateCard"));
        QVERIFY(ui->find("channelsSend")->isEnabled());

        ui->click("modeInteractive");
        QTRY_VERIFY(visible("channelsInteractiveCard"));
        QVERIFY(!visible("channelsTemplateCard"));
        // The draft starts with one button row, so two clicks make three, and at three no more can
        // be added.
        ui->click("addButton");
        ui->click("addButton");
        QTRY_COMPARE(ui->findAll("buttonId").size(), 3);
        QVERIFY(!ui->find("addButton")->isEnabled());

        // Telegram has no interactive mode: switching while that mode is active has to leave it
        // and hide its card. With 0 credits the send button is disabled and its label gives the
        // reason.
        ui->click("channelTelegram");
        QTRY_COMPARE(ui->text("channelsCredits"), QString("Credits: 0"));
        QVERIFY(!visible("channelsInteractiveCard"));
        QVERIFY(!ui->find("modeInteractive")->isEnabled());
        QVERIFY(!ui->find("channelsSend")->isEnabled());
        QCOMPARE(ui->find("channelsSend")->property("text").toString(), QString("Insufficient Credits"));

        // For Telegram the media card offers a single media type and no file name, and the plain
        // body field gives way to the card.
        ui->click("modeMedia");
        QTRY_VERIFY(visible("channelsMediaCard"));
        QVERIFY(!visible("channelsBody"));
        QVERIFY(!visible("channelsMediaFilename"));
        QCOMPARE(ui->find("channelsMediaType")->property("count").toInt(), 1);
    }

    void composerSendsWhatIsTyped()
    {
        f->server.on("GET", "/v1/panel/channels/whatsapp",
                     recordAnswer({{"credits", 5}, {"configured", true}}));
        f->server.on("POST", "/v1/panel/channels/whatsapp/send",
                     recordAnswer({{"message_id", "wamid-9"}, {"credits_after", 4}}));
        show("ChannelsSendScreen");
        // The button becomes enabled once the channel's answer is in; a click before that would
        // land on a disabled button.
        QTRY_VERIFY(ui->find("channelsSend")->isEnabled());
        // Sending with an empty recipient shows the error under that field. The single POST
        // counted at the end of the test proves that this click sent nothing.
        ui->click("channelsSend");
        QTRY_COMPARE(ui->text("fieldSupportingText", ui->find("channelsRecipient")),
                     QString("Recipient is required."));

        ui->type("channelsRecipient", "905321234567");
        ui->type("channelsBody", "Merhaba");
        // Typing a recipient clears the error, and the usual help text returns in its place.
        QCOMPARE(ui->text("fieldSupportingText", ui->find("channelsRecipient")),
                 qtTrId("channelsRecipientWaHelp"));
        ui->click("channelsSend");
        QTRY_VERIFY(visible("channelsResult"));
        QCOMPARE(ui->find("channelsResult")->property("text").toString(),
                 QString("Message sent (ID: wamid-9)."));
        // The 4 comes from credits_after in the send's answer. The scripted GET still says 5, so a
        // screen that loaded the credits again would fail here.
        QCOMPARE(ui->text("channelsCredits"), QString("Credits: 4"));
        QCOMPARE(ui->find("channelsRecipient")->property("text").toString(), QString());
        QCOMPARE(f->requestsTo("/v1/panel/channels/whatsapp/send").size(), 1);
    }

    // Ctrl+Enter sends from the body as the button does, and not a second time while the first is on
    // its way.
    void ctrlEnterSendsOnceFromTheBody()
    {
        f->server.on("GET", "/v1/panel/channels/whatsapp",
                     recordAnswer({{"credits", 5}, {"configured", true}}));
        ScriptedAnswer sent = recordAnswer({{"message_id", "wamid-9"}, {"credits_after", 4}});
        // The delay keeps the first send open long enough for the second key press to fall inside
        // it.
        sent.delay = std::chrono::milliseconds(400);
        f->server.on("POST", "/v1/panel/channels/whatsapp/send", sent);
        show("ChannelsSendScreen");
        QTRY_VERIFY(ui->find("channelsSend")->isEnabled());
        ui->type("channelsRecipient", "905321234567");
        ui->type("channelsBody", "Merhaba");
        ui->key(Qt::Key_Return, Qt::ControlModifier);
        // The disabled button shows that the first send has begun; without this wait the second
        // press could come too early to prove anything.
        QTRY_VERIFY(!ui->find("channelsSend")->isEnabled());
        // The keypad's Enter is a different key code from Return, so both keys are covered by the
        // one test.
        ui->key(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QTRY_VERIFY(visible("channelsResult"));
        QCOMPARE(ui->find("channelsResult")->property("text").toString(),
                 QString("Message sent (ID: wamid-9)."));
        QCOMPARE(f->requestsTo("/v1/panel/channels/whatsapp/send").size(), 1);
        QCOMPARE(f->requestsTo("/v1/panel/channels/whatsapp/send").first().json()["body"].toString(),
                 QString("Merhaba"));
    }

    // A refused send leaves the draft editable: its buttons can still be added and removed.
    void composerEditorStaysUsableAfterAFailedSend()
    {
        f->server.on("GET", "/v1/panel/channels/whatsapp",
                     recordAnswer({{"credits", 5}, {"configured", true}}));
        f->server.on("POST", "/v1/panel/channels/whatsapp/send-interactive",
                     ScriptedAnswer::json(500, QJsonObject{{"detail", "Gateway down"}}));
        show("ChannelsSendScreen");
        QTRY_VERIFY(ui->find("channelsSend")->isEnabled());
        ui->click("modeInteractive");
        QTRY_VERIFY(visible("channelsInteractiveCard"));
        ui->click("addButton");
        QTRY_COMPARE(ui->findAll("buttonId").size(), 2);
        ui->type("channelsRecipient", "905321234567");
        ui->type("channelsBody", "Merhaba");
        // Looked up after the second row has appeared, so both lists have two entries. They are
        // paired by index: row 0 gets "b0" and "Seçenek 0", row 1 gets "b1" and "Seçenek 1".
        const QList<QQuickItem*> ids = ui->findAll("buttonId");
        const QList<QQuickItem*> titles = ui->findAll("buttonTitle");
        for (int i = 0; i < 2; ++i) {
            ui->type(ids[i], QStringLiteral("b%1").arg(i));
            ui->type(titles[i], QStringLiteral("Seçenek %1").arg(i));
        }
        ui->click("channelsSend");
        // The request is awaited before the button, because the button is still enabled at the
        // moment of the click and would pass the next check before the send had failed.
        QTRY_COMPARE(f->requestsTo("/v1/panel/channels/whatsapp/send-interactive").size(), 1);
        QTRY_VERIFY(ui->find("channelsSend")->isEnabled());
        QVERIFY(ui->find("addButton")->isEnabled());
        QVERIFY(ui->find("removeButton")->isEnabled());
        // Goes from two rows to three and back to two, so adding and removing are both exercised
        // after the failure.
        ui->click("addButton");
        QTRY_COMPARE(ui->findAll("buttonId").size(), 3);
        ui->click(ui->findAll("removeButton").last());
        QTRY_COMPARE(ui->findAll("buttonId").size(), 2);
    }

    void settingsTokenFieldIsWriteOnly()
    {
        f->server.on(
            "GET", "/v1/panel/channels/settings",
            recordAnswer({{"whatsapp", QJsonObject{{"phone_number_id", "1055512345"}, {"has_token", false}}},
                          {"credits", QJsonObject{{"whatsapp", 250}, {"telegram", 120}}}}));
        f->server.on("PUT", "/v1/panel/channels/settings/whatsapp",
                     recordAnswer({{"whatsapp", QJsonObject{{"has_token", true}}}}));
        show("ChannelsSettingsScreen");
        QTRY_COMPARE(ui->find("waPhoneId")->property("text").toString(), QString("1055512345"));
        QCOMPARE(ui->text("whatsAppTokenStatus"), QString("Token Status: Empty"));
        // The same item is read again after the save, so the check that it was emptied concerns
        // the very field that was typed into.
        QQuickItem* token = ui->find("waToken");
        QCOMPARE(token->property("echoMode").toInt(), 2); // TextInput.Password
        ui->type(token, "EAAGtypedTokenForTheViewTest");
        ui->click("waSave");
        // "Set" comes from has_token in the PUT's answer; the GET said false. The token itself is
        // never part of an answer, so the emptied field has nothing to show again.
        QTRY_COMPARE(ui->text("whatsAppTokenStatus"), QString("Token Status: Set"));
        QCOMPARE(token->property("text").toString(), QString());
        QVERIFY(visible("channelsSettingsResult"));
        QCOMPARE(ui->find("channelsSettingsResult")->property("text").toString(),
                 QString("WhatsApp settings saved."));
    }

    void qrScreenShowsTheCodeAndAsksBeforeDisconnecting()
    {
        // The image is made 29 pixels wide, and the sourceSize check below expects exactly 29 x
        // 29, so the code reaches the screen unscaled.
        f->server.on("GET", "/v1/panel/channels/whatsapp/qr/status",
                     recordAnswer({{"session",
                                    QJsonObject{{"status", "qr_ready"}, {"qr_data_url", pngDataUrl(29)}}}}));
        show("WhatsAppQrScreen");
        QTRY_COMPARE(ui->text("waQrStatus"), QString("Waiting for scan"));
        QQuickItem* image = ui->find("waQrImage");
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(image->property("sourceSize").toSize(), QSize(29, 29));
        QVERIFY(!visible("waQrConnect"));

        ui->click("waQrDisconnect");
        // The dialog is looked up as a plain object because a QML popup is not a QQuickItem. Its
        // "opened" turns true when the opening has finished, and "visible" turns false when the
        // closing has.
        QObject* dialog = ui->findObject("waQrConfirmStop");
        QTRY_VERIFY(dialog->property("opened").toBool());
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // Rejecting the question must not send the stop request; a click on Disconnect alone ends
        // nothing.
        QCOMPARE(f->requestsTo("/v1/panel/channels/whatsapp/qr/stop").size(), 0);

        // Replaces the earlier answer for the same path, so the next status request finds the
        // phone connected and the code's card has to disappear.
        f->server.on("GET", "/v1/panel/channels/whatsapp/qr/status",
                     recordAnswer({{"session", QJsonObject{{"status", "connected"},
                                                           {"phone_number", "905551112233"}}}}));
        ui->click("waQrRefresh");
        QTRY_VERIFY(visible("waQrConnectedCard"));
        QCOMPARE(ui->text("waQrPhone"), QString("Number: 905551112233"));
        QVERIFY(!visible("waQrCodeCard"));
    }
};

// QML windows need a GUI application, which this macro creates.
QTEST_MAIN(ChannelsViewsTest)
#include "tst_channels_views.moc"
