/*
 * Follows sending, scheduling and templates from one screen to the next, as a single run of user
 * actions. Each test signs in through signedIn(), works controls by object name and polls for the
 * outcome, because pages, lists and notices change some time after the click. The scheduling test
 * also talks to the demo service directly, with the token the client has stored, to set up data
 * and to confirm what the screen claims. The demo has to be started before the client, and the
 * shell page has to be reached before a section is opened.
 */
#include "ProgramDriver.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QQuickStyle>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// The message history, scheduled messages and templates in the running client against the demo
// service: what a person does and sees.
class MessagingEndToEndTest : public QObject, public ProgramDriver {
    Q_OBJECT

    QString text(const QString& name)
    {
        // A missing item reads as an empty string, so callers can poll this while a page is still
        // loading. A missing item and an empty one therefore look the same.
        QQuickItem* item = topmost(name);
        return item ? item->property("text").toString() : QString();
    }

    void signedIn()
    {
        startClient();
        signIn("admin@kalvento.test");
        QVERIFY(waitForPage(Navigator::shellPage()));
    }

private slots:
    void init() { startDemo(); }
    void cleanup() { stopAll(); }

    void sentMessageAppearsInTheHistoryAndGetsDelivered()
    {
        signedIn();
        openSection("sendSms");
        type("sendSmsBody", "Merhaba uctan uca");
        type("sendSmsRecipients", "905321112233");
        // The item is looked up twice because it may not exist yet; the first lookup guards the
        // second. Submitting waits until the recipient count is on screen.
        QTRY_VERIFY_WITH_TIMEOUT(find("sendSmsRecipientCount") && find("sendSmsRecipientCount")->isVisible(),
                                 10000);
        press("sendSmsSubmit");
        QTRY_COMPARE_WITH_TIMEOUT(services->snackBarHost()->text(), qtTrId("sendSmsSuccessSnack").arg(1),
                                  10000);

        openSection("messages");
        QTRY_COMPARE_WITH_TIMEOUT(text("messageBody"), QStringLiteral("Merhaba uctan uca"), 10000);
        clickTopmost("messageRow");
        QTRY_VERIFY_WITH_TIMEOUT(find("smsDetailRecipient") && find("smsDetailRecipient")->isVisible(),
                                 10000);
        QCOMPARE(text("smsDetailBody"), QStringLiteral("Merhaba uctan uca"));
        QQuickItem* number = topmost("recipientNumber");
        QVERIFY(number);
        QCOMPARE(number->property("text").toString(),
                 QStringLiteral("905321112233")); // an admin sees it whole
        // The gateway moves it on; the open sheet follows until the recipient is delivered.
        demo->service().advanceClock(5000);
        // The sheet was opened before the clock moved, so the delivered status has to arrive while
        // it is open. The status item is read without a null check, so the sheet must stay open
        // throughout the wait.
        QTRY_COMPARE_WITH_TIMEOUT(topmost("recipientStatus")->property("shownText").toString(),
                                  qtTrId("messagesStatusDelivered"), 15000);
        click("smsDetailClose");
        // Closing may destroy the sheet or merely hide it; both count as closed.
        QTRY_VERIFY(!find("smsDetailRecipient") || !find("smsDetailRecipient")->isVisible());
    }

    void scheduledMessageIsEditedAndCancelledAndItsCreditComesBack()
    {
        signedIn();
        // The client's own token makes the direct calls below act for the account that is signed
        // in on screen.
        const QString token = store->values.value("kalvento_token");
        // Sooner than every seeded pending send, so it heads the list.
        const QString runAt = demo->service().now().addSecs(7200).toUTC().toString(Qt::ISODateWithMs);
        const Answer queued = demo->call(
            "POST", "/v1/sms/send",
            {{"recipients", QJsonArray{"905321112233"}}, {"body", "Planli"}, {"scheduled_at", runAt}}, token);
        QCOMPARE(queued.status, 200);
        const qint64 id = queued.data().value("id").toInteger();

        openSection("balance");
        QTRY_VERIFY_WITH_TIMEOUT(availableCredit() > 0, 10000);
        // Read after the message was queued, so its credit is already gone from this figure: with
        // 99 here, the cancellation must lead to 100.
        const int before = availableCredit();

        openSection("scheduledMessages");
        QTRY_COMPARE_WITH_TIMEOUT(text("scheduledBody"), QStringLiteral("Planli"), 10000);
        clickTopmost("scheduledEdit");
        QTRY_VERIFY_WITH_TIMEOUT(find("scheduledEditBody") && find("scheduledEditBody")->isVisible(), 10000);
        // The field already holds the body and typing adds to it: "Planli" plus " yarin" gives
        // "Planli yarin".
        type("scheduledEditBody", " yarin");
        click("scheduledEditSave");
        QTRY_COMPARE_WITH_TIMEOUT(services->snackBarHost()->text(), qtTrId("scheduledEditSuccess"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(text("scheduledBody"), QStringLiteral("Planli yarin"), 10000);
        // Asks the service as well, so an edit that changed only the client's list would fail.
        // Taking the first entry relies on the early run time chosen above.
        const Answer list = demo->call("GET", "/v1/panel/scheduled-messages?status=pending", {}, token);
        QCOMPARE(list.json.value("data").toArray().first().toObject().value("body").toString(),
                 QStringLiteral("Planli yarin"));

        clickTopmost("scheduledCancel");
        click("confirmAccept");
        QTRY_COMPARE_WITH_TIMEOUT(services->snackBarHost()->text(),
                                  qtTrId("scheduledCancelSuccessWithCredits").arg(1), 10000);
        // Cancelled messages leave the "pending" list.
        QTRY_VERIFY_WITH_TIMEOUT(text("scheduledBody") != QLatin1String("Planli yarin"), 10000);
        // A second cancellation of the same id must be refused with a conflict, which shows that
        // the service, too, no longer holds the message as pending.
        QCOMPARE(
            demo->call("DELETE", QStringLiteral("/v1/panel/scheduled-messages/%1").arg(id), {}, token).status,
            409);

        openSection("balance");
        QTRY_COMPARE_WITH_TIMEOUT(availableCredit(), before + 1, 10000);
    }

    void createdTemplateOpensTheComposerWithItsText()
    {
        signedIn();
        openSection("templates");
        QTRY_VERIFY_WITH_TIMEOUT(find("templateCardName"), 10000);
        click("templatesNew");
        QTRY_VERIFY_WITH_TIMEOUT(find("templateName") && find("templateName")->isVisible(), 10000);
        type("templateName", "Uctan uca sablon");
        type("templateBody", "Merhaba {{ad}}");
        QTRY_COMPARE(text("templateParts"), qtTrId("templatesPartsCount").arg(1));
        click("sheetSubmit");
        QTRY_COMPARE_WITH_TIMEOUT(text("templateCardName"), QStringLiteral("Uctan uca sablon"), 10000);

        clickTopmost("templateSendWith");
        // The composer may not exist yet while the page changes, so a missing field reads as empty
        // and the polling goes on. The placeholder must arrive unfilled.
        QTRY_COMPARE_WITH_TIMEOUT(find("sendSmsBody") ? find("sendSmsBody")->property("text").toString()
                                                      : QString(),
                                  QStringLiteral("Merhaba {{ad}}"), 10000);
        click("pageBack");
        QTRY_COMPARE_WITH_TIMEOUT(text("templateCardName"), QStringLiteral("Uctan uca sablon"), 10000);
        QVERIFY(find("templatesNew")->isVisible());
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The Material style has to be chosen before any QML that uses Qt Quick Controls is loaded,
    // hence a written-out main that sets it before the test starts a client.
    QQuickStyle::setStyle("Material");
    MessagingEndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_e2e_messaging.moc"
