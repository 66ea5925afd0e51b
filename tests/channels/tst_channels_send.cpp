/*
 * Drives a ChannelsSendController against the fixture's scripted server and checks the JSON it
 * posts, the messages it refuses, its credits and button state, and what a send, a failure or a
 * reopening leaves in the fields. The tests share two members: f supplies the server and the
 * services, c is the controller built on them. A test usually calls open(), which scripts the
 * channel information and waits for it to load, then fills fields through the setters. From there
 * it either lets sendAndCapture() script the POST, send and return the recorded body, or scripts
 * the answer itself. Answers are asynchronous, so waitUntil() comes before any check that depends
 * on one.
 */
#include "ChannelsSendController.h"
#include "ChannelsTestData.h"
#include "PanelFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString waInfo = QStringLiteral("/v1/panel/channels/whatsapp");
const QString tgInfo = QStringLiteral("/v1/panel/channels/telegram");

// Credits come as a QJsonValue so a test can answer with a fraction such as 3.9 as well as a whole
// number.
ScriptedAnswer info(const QJsonValue& credits, bool configured = true, const QString& driver = "meta-cloud")
{
    return ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"credits", credits},
                                                                      {"configured", configured},
                                                                      {"driver", driver}}}});
}

// QJsonObject keeps its keys sorted, so two objects with equal members give equal bytes whatever
// order they were built in.
QByteArray compact(const QJsonObject& body)
{
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}
} // namespace

// The channel composer against a scripted service: what each mode sends, what it refuses, the channel
// information and what a send leaves behind.
class ChannelsSendTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    // Built on f's services, so it has to be destroyed before f.
    std::unique_ptr<ChannelsSendController> c;

    // Scripts both channels, though starting the controller asks for WhatsApp only; the Telegram
    // answer waits for a later switchTo(). Returning after the load means the credits are already
    // in place when a test calls send().
    void open(const QJsonValue& credits = 10)
    {
        f->server.on("GET", waInfo, info(credits));
        f->server.on("GET", tgInfo, info(credits, true, "telegram-bot"));
        c = std::make_unique<ChannelsSendController>(f->services.get());
        c->start();
        QVERIFY(waitUntil([&] { return !c->infoLoading(); }));
    }

    // Relies on infoLoading() turning true within chooseChannel(); if it were set later, the wait
    // would end at once with the old channel's information still showing.
    void switchTo(const QString& channel)
    {
        c->chooseChannel(channel);
        QVERIFY(waitUntil([&] { return !c->infoLoading(); }));
    }

    // Sends and waits for the call to end; the request body as it went over the wire.
    QByteArray sendAndCapture(const QString& path)
    {
        f->server.on("POST", path, recordAnswer({{"message_id", "wamid-1"}, {"credits_after", 9}}));
        c->send();
        // A result from an earlier send may still be there, so a filled result alone would not do.
        // sending() is true as soon as send() returns, which answerAfterCloseIsDropped checks, and
        // so holds the wait until the new answer is in. The bracketed return texts are not JSON,
        // so a failed comparison shows which step went wrong.
        if (!waitUntil([&] { return !c->sending() && !c->result().isEmpty(); }))
            return "(no answer)";
        // One test can post to the same path twice, as interactiveBodies does, so the latest
        // request is the one to return.
        const QList<ReceivedRequest> requests = f->requestsTo(path);
        return requests.isEmpty() ? QByteArray("(not sent)") : requests.last().body;
    }

private slots:
    // Runs before each test function and each data row, so scripted answers and request counts
    // start afresh.
    void init() { f = std::make_unique<PanelFixture>(); }

    // The controller goes first because it works on services that f owns.
    void cleanup()
    {
        c.reset();
        f.reset();
    }

    // Each mode sends what it shows, trimmed, optional members only when filled; fields left over from
    // another channel, mode or media type stay at home.
    void requestBodies_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("mediaType");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("expected");

        // The template name is two spaces here, which counts as empty after trimming, so neither
        // template_name nor template_language is sent.
        QTest::newRow("text, no template")
            << "whatsapp"
            << "text"
            << "image"
            << "/v1/panel/channels/whatsapp/send"
            << QByteArray("{\"recipient\":\"905321234567\",\"body\":\"Merhaba\"}");
        // The only row whose template name is really filled, so its absence from the body comes
        // from the channel and not from an empty field.
        QTest::newRow("text on telegram drops the template")
            << "telegram"
            << "text"
            << "image"
            << "/v1/panel/channels/telegram/send"
            << QByteArray("{\"recipient\":\"905321234567\",\"body\":\"Merhaba\"}");
        // The file name is filled in this row too, but only a document carries it.
        QTest::newRow("image with caption")
            << "whatsapp"
            << "media"
            << "image"
            << "/v1/panel/channels/whatsapp/send-media"
            << QByteArray("{\"recipient\":\"905321234567\",\"type\":\"image\",\"url\":\"https://"
                          "cdn.example.com/a.png\",\"caption\":\"Look\"}");
        QTest::newRow("audio drops the caption")
            << "whatsapp"
            << "media"
            << "audio"
            << "/v1/panel/channels/whatsapp/send-media"
            << QByteArray("{\"recipient\":\"905321234567\",\"type\":\"audio\",\"url\":\"https://"
                          "cdn.example.com/a.png\"}");
        QTest::newRow("document with caption and file name")
            << "whatsapp"
            << "media"
            << "document"
            << "/v1/panel/channels/whatsapp/send-media"
            << QByteArray("{\"recipient\":\"905321234567\",\"type\":\"document\",\"url\":\"https://"
                          "cdn.example.com/a.png\","
                          "\"caption\":\"Look\",\"filename\":\"offer.pdf\"}");
    }

    // Compares raw bytes, so the order of the members counts as well as their values: recipient
    // comes before body, which sorted keys would reverse.
    void requestBodies()
    {
        QFETCH(QString, channel);
        QFETCH(QString, mode);
        QFETCH(QString, mediaType);
        QFETCH(QString, path);
        QFETCH(QByteArray, expected);
        open();
        // Everything filled in, hidden or not, before choosing.
        c->setRecipient("  905321234567 ");
        c->setBody(" Merhaba ");
        c->setTemplateName("  ");
        c->setMediaUrl(" https://cdn.example.com/a.png ");
        c->setCaption("Look ");
        c->setFilename(" offer.pdf");
        c->chooseMode("media");
        c->chooseMediaType(mediaType);
        // The template is set while WhatsApp is still chosen, so the switch happens with a filled
        // field behind it. The mode is chosen after this block because changing the channel resets
        // it.
        if (channel == "telegram") {
            c->setTemplateName("order_update");
            switchTo(channel);
        }
        c->chooseMode(mode);
        QCOMPARE(sendAndCapture(path), expected);
    }

    // A template does not replace the body: the first send is refused on the empty body, and the
    // same fields go through once it is filled. The language "tr" is the controller's own default,
    // since the test never sets it.
    void templateGoesBesideTheBody()
    {
        open();
        c->setRecipient("905321234567");
        c->setTemplateName(" order_update ");
        c->send();
        QCOMPARE(c->fieldErrors().value("body").key,
                 QString("channelsBodyRequired")); // required all the same
        c->setBody("Merhaba");
        QCOMPARE(
            sendAndCapture("/v1/panel/channels/whatsapp/send"),
            QByteArray(
                "{\"recipient\":\"905321234567\",\"body\":\"Merhaba\",\"template_name\":\"order_update\","
                "\"template_language\":\"tr\"}"));
    }

    void interactiveBodies()
    {
        open();
        c->chooseMode("interactive");
        c->setRecipient("905321234567");
        c->setBody("Choose one");
        c->setFooter(" Kalvento ");
        // One button exists from the start, so index 0 can be filled at once; index 1 needs
        // addButton() first.
        c->setButtonField(0, "id", " yes ");
        c->setButtonField(0, "title", "Yes");
        c->addButton();
        c->setButtonField(1, "id", "no");
        c->setButtonField(1, "title", "No");
        const QString path = "/v1/panel/channels/whatsapp/send-interactive";
        QCOMPARE(
            sendAndCapture(path),
            QByteArray("{\"recipient\":\"905321234567\",\"body\":\"Choose "
                       "one\",\"type\":\"button\",\"footer\":\"Kalvento\","
                       "\"buttons\":[{\"id\":\"yes\",\"title\":\"Yes\"},{\"id\":\"no\",\"title\":\"No\"}]}"));

        // The list kind: buttons stay home, sections carry their rows, titles and descriptions only
        // when filled.
        c->setRecipient("905321234567");
        // The first send succeeded and cleared the typed texts, so recipient and body are filled
        // again, while the interactive mode stays chosen.
        c->setBody("Pick a time");
        c->setHeader("Appointments");
        c->setButtonField(0, "id", "left over");
        c->chooseInteractiveKind("list");
        c->setListButtonText("Open");
        c->setSectionTitle(0, "Morning");
        c->setRowField(0, 0, "id", "m9");
        c->setRowField(0, 0, "title", "09:00");
        c->setRowField(0, 0, "description", " Dr. Aksoy ");
        // A new section arrives with one empty row, so row 0 can be filled without addRow(). Its
        // title and the row's description stay empty and must be missing from the JSON, not sent
        // as empty strings.
        c->addSection();
        c->setRowField(1, 0, "id", "a2");
        c->setRowField(1, 0, "title", "14:00");
        const QJsonObject body = QJsonDocument::fromJson(sendAndCapture(path)).object();
        // keys() returns sorted names, so this shows at a glance that no buttons or footer slipped
        // in; the comparison after it checks the values.
        QCOMPARE(body.keys(),
                 QStringList({"body", "button_text", "header", "recipient", "sections", "type"}));
        QCOMPARE(compact(body),
                 compact(QJsonObject{
                     {"recipient", "905321234567"},
                     {"body", "Pick a time"},
                     {"type", "list"},
                     {"header", "Appointments"},
                     {"button_text", "Open"},
                     {"sections",
                      QJsonArray{QJsonObject{{"title", "Morning"},
                                             {"rows", QJsonArray{QJsonObject{{"id", "m9"},
                                                                             {"title", "09:00"},
                                                                             {"description", "Dr. Aksoy"}}}}},
                                 QJsonObject{{"rows", QJsonArray{QJsonObject{{"id", "a2"},
                                                                             {"title", "14:00"}}}}}}}}));
    }

    void refusedBeforeSending_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("key");
        QTest::newRow("plain http") << "media"
                                    << "http://cdn.example.com/a.png"
                                    << "mediaUrl"
                                    << "channelsMediaUrlHttps";
        QTest::newRow("capital scheme") << "media"
                                        << "HTTPS://cdn.example.com/a.png"
                                        << "mediaUrl"
                                        << "channelsMediaUrlHttps";
        // Blanks are trimmed before the checks, so two spaces give the "required" key and not the
        // https one.
        QTest::newRow("no url") << "media"
                                << "  "
                                << "mediaUrl"
                                << "channelsMediaUrlRequired";
        // Only the button's id gets filled, so the error falls on its title. Error names are paths
        // with indexes counted from 0.
        QTest::newRow("empty button") << "interactive"
                                      << ""
                                      << "buttons.0.title"
                                      << "channelsInteractiveButtonRequired";
    }

    void refusedBeforeSending()
    {
        QFETCH(QString, mode);
        QFETCH(QString, url);
        QFETCH(QString, field);
        QFETCH(QString, key);
        open();
        c->chooseMode(mode);
        c->setRecipient("905321234567");
        c->setBody("Hi");
        c->setMediaUrl(url);
        c->setButtonField(0, "id", "yes");
        c->send();
        QCOMPARE(c->fieldErrors().value(field).key, key);
        // Gives a request sent by mistake time to reach the server; counting straight away could
        // pass even if one were on its way.
        QTest::qWait(50);
        QCOMPARE(f->server.requests().size(), 1); // the information load only
    }

    // A long text body is kept whole when the mode turns interactive, and refused there.
    void longBodyIsRefusedNeverCut()
    {
        open();
        // 1500 characters exceed the interactive limit of 1024. The error must name 1024 as its
        // argument while body() still returns all 1500.
        const QString body(1500, QLatin1Char('a'));
        c->setRecipient("905321234567");
        c->setBody(body);
        c->chooseMode("interactive");
        c->setButtonField(0, "id", "yes");
        c->setButtonField(0, "title", "Yes");
        QCOMPARE(c->bodyLimit(), 1024);
        c->send();
        QCOMPARE(c->fieldErrors().value("body").key, QString("commonFieldTooLong"));
        QCOMPARE(c->fieldErrors().value("body").args, QStringList{"1024"});
        QCOMPARE(c->body(), body);
        QTest::qWait(50);
        QCOMPARE(f->server.requests().size(), 1);
    }

    void channelSwitchResetsModeAndMediaType()
    {
        open();
        c->chooseMode("interactive");
        c->chooseMediaType("video");
        QCOMPARE(c->mediaType(), QString("video"));
        switchTo("telegram");
        QCOMPARE(c->mode(), QString("text"));
        QCOMPARE(c->mediaType(), QString("image"));
        QCOMPARE(c->mediaTypes(), QStringList{"image"});
        // Telegram offers neither this mode nor audio; choosing them is ignored, leaving the
        // current values in place.
        c->chooseMode("interactive");
        QCOMPARE(c->mode(), QString("text"));
        c->chooseMediaType("audio");
        QCOMPARE(c->mediaType(), QString("image"));
        QCOMPARE(c->driver(), QString("telegram-bot"));
    }

    // WhatsApp's information arrives after Telegram was chosen: its credits must not enable Send.
    void staleInformationIsDropped()
    {
        // Does not use open(), which would wait for WhatsApp's answer and so remove the overlap
        // this test needs.
        ScriptedAnswer slowWhatsApp = info(50);
        slowWhatsApp.delay = std::chrono::milliseconds(300);
        f->server.on("GET", waInfo, slowWhatsApp);
        f->server.on("GET", tgInfo, info(0, false, "telegram-bot"));
        c = std::make_unique<ChannelsSendController>(f->services.get());
        c->start();
        c->chooseChannel("telegram");
        // Both conditions matter: the server must have received WhatsApp's request, and Telegram's
        // load must have ended, before the late answer is awaited.
        QVERIFY(waitUntil([&] { return f->requestsTo(waInfo).size() == 1 && !c->infoLoading(); }));
        // 400 ms outlasts the 300 ms delay, so the late answer has had its chance; had it been
        // accepted, credits would read 50 and not 0.
        QTest::qWait(400);
        QCOMPARE(c->channel(), QString("telegram"));
        QCOMPARE(c->credits(), 0);
        QVERIFY(!c->canSend());
        QCOMPARE(c->sendLabel().key, QString("channelsInsufficient"));
    }

    void sendButtonState()
    {
        open(0);
        QVERIFY(!c->canSend());
        QCOMPARE(c->sendLabel().key, QString("channelsInsufficient"));

        // After a failed load the label is the ordinary one, not "insufficient", because the
        // credits are unknown and not zero. Sending stays disabled all the same.
        f->server.on("GET", tgInfo, ScriptedAnswer::json(500, QJsonObject{{"detail", "Down"}}));
        switchTo("telegram");
        QVERIFY(c->hasInfoError());
        QVERIFY(!c->canSend());
        QCOMPARE(c->sendLabel().key, QString("channelsSendButton"));

        // The fraction is cut, not rounded: 3.9 becomes 3. canSend() then turns true with
        // recipient and body still empty, so it does not stand for valid fields; those are checked
        // in send().
        f->server.on("GET", tgInfo, info(3.9));
        c->loadChannelInfo();
        QVERIFY(waitUntil([&] { return !c->infoLoading(); }));
        QVERIFY(!c->hasInfoError());
        QCOMPARE(c->credits(), 3);
        QVERIFY(c->canSend());
    }

    void successClearsTheTypedTexts()
    {
        open();
        c->chooseMode("interactive");
        c->chooseInteractiveKind("list");
        c->setRecipient("905321234567");
        c->setBody("Pick");
        // Differs from the default "tr", so the later check can tell a kept language from a reset
        // one.
        c->setTemplateLanguage("en");
        c->setListButtonText("Open");
        c->setSectionTitle(0, "Morning");
        c->setRowField(0, 0, "id", "m9");
        c->setRowField(0, 0, "title", "09:00");
        c->addRow(0);
        c->setRowField(0, 1, "id", "m10");
        c->setRowField(0, 1, "title", "10:00");
        // The message id is a number here, while sendAndCapture() answers with a string; the
        // result must show it as the text "77".
        f->server.on("POST", "/v1/panel/channels/whatsapp/send-interactive",
                     recordAnswer({{"message_id", 77}}));
        c->send();
        QVERIFY(waitUntil([&] { return c->resultSucceeded(); }));
        QCOMPARE(c->result().key, QString("channelsSentOk"));
        QCOMPARE(c->result().args, QStringList{"77"});
        QCOMPARE(c->credits(), 10); // no credits_after: unchanged
        QCOMPARE(c->recipient(), QString(""));
        QCOMPARE(c->body(), QString(""));
        QCOMPARE(c->listButtonText(), QString(""));
        QCOMPARE(c->templateLanguage(), QString("en"));
        QCOMPARE(c->mode(), QString("interactive"));
        QCOMPARE(c->interactiveKind(), QString("list"));
        const QVariantList sections = c->sections();
        // The structure outlives the send: one section with two rows remains, and only the texts
        // in them are emptied.
        QCOMPARE(sections.size(), 1);
        const QVariantList rows = sections[0].toMap().value("rows").toList();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].toMap().value("id").toString(), QString(""));
        QCOMPARE(sections[0].toMap().value("title").toString(), QString(""));

        // Without a message id the text says "?".
        c->setRecipient("905321234567");
        c->setBody("Again");
        c->chooseMode("text");
        f->server.on("POST", "/v1/panel/channels/whatsapp/send", recordAnswer({{"credits_after", 4}}));
        c->send();
        // Waits on the credits because the first send has already left a successful result, which
        // could end the wait too early. They go from 10 to 4 only when the second answer arrives.
        QVERIFY(waitUntil([&] { return c->credits() == 4; }));
        QCOMPARE(c->result().args, QStringList{"?"});
    }

    void failuresKeepTheFields()
    {
        open();
        // Shortens the countdown's ticks so that the wait of 20 from Retry-After runs out within
        // the test; 20 ticks of 20 ms take about 0.4 seconds.
        c->countdown().setTickInterval(std::chrono::milliseconds(20));
        c->setRecipient("905321234567");
        c->setBody("Hi");
        const QString path = "/v1/panel/channels/whatsapp/send";
        f->server.on(
            "POST", path,
            ScriptedAnswer::json(422, QJsonObject{{"title", "Invalid"}, {"detail", "Numara geçersiz."}}));
        c->send();
        QVERIFY(waitUntil([&] { return !c->result().isEmpty(); }));
        QVERIFY(!c->resultSucceeded());
        // The service's own detail is shown as plain text, in preference to its title.
        QCOMPARE(c->result().text, QString("Numara geçersiz."));
        QCOMPARE(c->body(), QString("Hi"));

        f->server.on("POST", path, ScriptedAnswer::json(429, QJsonObject{}, {{"Retry-After", "20"}}));
        // Nothing is filled in again: this send works only because the refused one kept recipient
        // and body.
        c->send();
        QVERIFY(waitUntil([&] { return c->secondsLeft() > 0; }));
        QCOMPARE(c->result().key, QString("apiErrorTooManyRequests"));
        QCOMPARE(c->sendLabel().key, QString("authWaitSeconds"));
        QVERIFY(!c->canSend());
        // No further call is made; the end of the countdown alone enables sending again.
        QVERIFY(waitUntil([&] { return c->canSend(); }));
    }

    void editorLimits()
    {
        open();
        // Removing the last button is ignored, so one remains. Two additions make three, the
        // limit, and the next one changes nothing.
        c->removeButton(0);
        QCOMPARE(c->buttons().size(), 1);
        c->addButton();
        c->addButton();
        QVERIFY(!c->canAddButton());
        c->addButton();
        QCOMPARE(c->buttons().size(), 3);
        // Starts from one section, so 12 additions would make 13; the count stops at 10.
        for (int i = 0; i < 12; ++i)
            c->addSection();
        QCOMPARE(c->sections().size(), 10);
        QVERIFY(!c->canAddSection());
        // Index 9 is the last of the ten sections. Its single row grows to 10 and the surplus
        // additions are ignored.
        for (int i = 0; i < 12; ++i)
            c->addRow(9);
        const QVariantMap last = c->sections()[9].toMap();
        QCOMPARE(last.value("rows").toList().size(), 10);
        QCOMPARE(last.value("canAddRow").toBool(), false);
        // Later sections move up by one, so the one with ten rows is now found at index 8, with
        // its rows intact.
        c->removeSection(3);
        QCOMPARE(c->sections().size(), 9);
        QCOMPARE(c->sections()[8].toMap().value("rows").toList().size(), 10);
    }

    // Switching sections builds the screen anew; what was half-written comes back.
    void halfWrittenMessageSurvivesReopening()
    {
        open();
        c->chooseMode("interactive");
        c->setRecipient("905321234567");
        c->addButton();
        c->setButtonField(1, "title", "No");
        // Only the controller is destroyed; f stays, and the new controller gets the same
        // services. The draft is compared right after start(), before the channel information is
        // awaited, so it must be back by then.
        c.reset();
        c = std::make_unique<ChannelsSendController>(f->services.get());
        c->start();
        QCOMPARE(c->mode(), QString("interactive"));
        QCOMPARE(c->recipient(), QString("905321234567"));
        QCOMPARE(c->buttons().size(), 2);
        QCOMPARE(c->buttons()[1].toMap().value("title").toString(), QString("No"));
        QVERIFY(waitUntil([&] { return !c->infoLoading(); }));
    }

    void answerAfterCloseIsDropped()
    {
        open();
        ScriptedAnswer slow = recordAnswer({{"message_id", 1}});
        // The delay keeps the send under way while the controller is destroyed. The request still
        // has to reach the server, and the final 300 ms outlast the 200 ms delay, so the answer
        // comes when its receiver is gone. Nothing is compared afterwards: the test passes if the
        // late answer does no harm.
        slow.delay = std::chrono::milliseconds(200);
        f->server.on("POST", "/v1/panel/channels/whatsapp/send", slow);
        c->setRecipient("905321234567");
        c->setBody("Hi");
        c->send();
        QVERIFY(c->sending());
        c.reset();
        QVERIFY(waitUntil([&] { return f->requestsTo("/v1/panel/channels/whatsapp/send").size() == 1; }));
        QTest::qWait(300);
    }
};

// Runs with a QCoreApplication, which gives the event loop that network answers and timers need
// without a display. The moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(ChannelsSendTest)
#include "tst_channels_send.moc"
