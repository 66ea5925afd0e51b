/*
 * Tests the SMS composer's controller against a scripted service: the bytes it sends, the labels
 * and errors it shows, and the fields it keeps or clears. A usual test loads a balance through
 * openWithBalance(), which also fixes the clock, then scripts the answer for the send, fills the
 * fields and calls submitAndWait(). The balance must come first, because sending stays locked
 * while it is unknown. Tests of refusals call submit() directly and check after a short pause that
 * no send request arrived. The controller works on services owned by the fixture, so the fixture
 * has to outlive it.
 */
#include "PanelFixture.h"
#include "SendSmsController.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// Makes the type usable as a test data column, read back with QFETCH. The macro has to stand
// outside any namespace, hence the full name.
Q_DECLARE_METATYPE(kalvento::test::ScriptedAnswer)

using Headers = QList<std::pair<QByteArray, QByteArray>>;

namespace {
const QString sendPath = QStringLiteral("/v1/sms/send");
const QString balancePath = QStringLiteral("/v1/balance");

// A fixed local "now" for the one-minute rule and the pickers (zone set per test).
const QDateTime fixedNow(QDate(2030, 1, 15), QTime(10, 0));

// Takes a QJsonValue rather than an int so that rows can put a fraction, a text or null where the
// count belongs.
QJsonObject queued(const QJsonValue& count)
{
    return QJsonObject{{"data", QJsonObject{{"id", 9}, {"recipients_count", count}}}};
}
} // namespace

// The composer's logic against a scripted service: what it sends, what it shows, what it keeps.
class SendSmsControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    // Declared after f and therefore destroyed before it, the same order that cleanup() follows.
    std::unique_ptr<SendSmsController> controller;

    // A composer whose balance has loaded.
    void openWithBalance(const QJsonValue& available)
    {
        // The answer has to be in place before load() asks for it. Tests that look for a reload
        // count this request as the first one.
        f->server.on("GET", balancePath, PanelFixture::balance(available));
        controller = std::make_unique<SendSmsController>(f->services.get());
        controller->setClock([] { return fixedNow; });
        controller->load();
        // A failed QVERIFY normally returns from this helper alone: the calling test is marked as
        // failed but still runs on.
        QVERIFY(waitUntil([&] { return !controller->balanceLoading(); }));
    }

    // Goes through the same setters as typing does, so the character filter on the recipients and
    // the live figures take part.
    void fill(const QString& body, const QString& recipients)
    {
        controller->setBody(body);
        controller->setRecipientsText(recipients);
    }

    // Submits and waits until the send call, and after a success the balance reload, have ended.
    void submitAndWait()
    {
        controller->submit();
        // lastSendSucceeded() picks the case: after a failure the wait ends with the call itself,
        // after a success it goes on until a snack bar shows. The second part keeps a test from
        // counting balance requests too early.
        QVERIFY(waitUntil([&] {
            return !controller->sending() && (!controller->lastSendSucceeded() || f->snackBars()->visible());
        }));
    }

private slots:
    void init()
    {
        useTimeZone("Etc/GMT-3"); // three hours ahead of UTC
        f = std::make_unique<PanelFixture>();
    }

    void cleanup()
    {
        // The controller goes first because it was built on the fixture's services and may still
        // have a call under way.
        controller.reset();
        f.reset();
    }

    void cleanupTestCase() { qunsetenv("TZ"); }

    // The placeholders a body still holds, which the view asks about before sending: each once, in order,
    // lower-cased; the opt-out link is left out because the service fills it in every message.
    void unfilledPlaceholders_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << "Merhaba" << QStringList{};
        // "{{ Ad }}" and "{{ad}}" are one placeholder once blanks and case are taken away, so "ad"
        // is listed a single time, at its first place.
        QTest::newRow("a template's, blanks and case")
            << "Sayın {{ Ad }} {{soyad}}, {{ad}} randevunuz {{tarih}}" << QStringList{"ad", "soyad", "tarih"};
        QTest::newRow("the opt-out link alone") << "Merhaba\n\nCikis: {{LEGAL_OPTOUT_LINK}}" << QStringList{};
        // The opt-out link is recognised in lower case too and leaves just "kod".
        QTest::newRow("beside the opt-out link") << "{{kod}} {{legal_optout_link}}" << QStringList{"kod"};
        // Near misses: single braces, nothing between the braces, a blank inside the name, and a
        // character that a name cannot have.
        QTest::newRow("not a placeholder") << "{ad} {{}} {{ad soyad}} {{x!}}" << QStringList{};
    }
    void unfilledPlaceholders()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, expected);
        controller = std::make_unique<SendSmsController>(f->services.get());
        // A first body with another placeholder makes sure the result follows the current text: a
        // list kept from before would still hold "eski".
        controller->setBody(QStringLiteral("{{eski}}"));
        controller->setBody(body);
        QCOMPARE(controller->unfilledPlaceholders(), expected);
    }

    void sendsTheMessageAsTyped_data()
    {
        QTest::addColumn<QString>("recipients");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("later");
        QTest::addColumn<QByteArray>("expected");

        // Mixes the separators: comma, semicolon, line breaks and blanks. Empty pieces between
        // them vanish, while the repeated number stays in the list twice and each number keeps the
        // form it was typed in.
        const QString numbers = "5551112233, 5551112233;+905551112244\n\n 05321234567 ";
        const QByteArray list = R"(["5551112233","5551112233","+905551112244","05321234567"])";
        // The body keeps its leading blank and its final line break: unlike the sender, it is not
        // trimmed.
        QTest::newRow("now, no sender")
            << numbers << "" << false << R"({"recipients":)" + list + R"(,"body":" Merhaba\n"})";
        // A sender of blanks counts as none, so the originator member is missing altogether
        // instead of being sent empty.
        QTest::newRow("blank sender left out")
            << numbers << "   " << false << R"({"recipients":)" + list + R"(,"body":" Merhaba\n"})";
        QTest::newRow("sender trimmed")
            << numbers << " KALVENTO " << false
            << R"({"recipients":)" + list + R"(,"body":" Merhaba\n","originator":"KALVENTO"})";
        // Picked 10:02 local, three hours ahead of UTC.
        QTest::newRow("scheduled as a UTC instant")
            << "5551112233"
            << "" << true
            << QByteArray(
                   R"({"recipients":["5551112233"],"body":" Merhaba\n","scheduled_at":"2030-01-15T07:02:00.000Z"})");
    }

    void sendsTheMessageAsTyped()
    {
        QFETCH(QString, recipients);
        QFETCH(QString, sender);
        QFETCH(bool, later);
        QFETCH(QByteArray, expected);
        openWithBalance(100);
        f->server.on("POST", sendPath, ScriptedAnswer::json(200, queued(1)));

        fill(" Merhaba\n", recipients);
        controller->setSender(sender);
        // Later mode is switched on before the time is picked, because switching it off forgets
        // the time. 10:02 is two minutes after fixedNow, enough for the one-minute rule.
        if (later) {
            controller->setSendLater(true);
            controller->chooseScheduledAt(QDate(2030, 1, 15), 10, 2);
        }
        submitAndWait();

        const auto sent = f->requestsTo(sendPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        QCOMPARE(sent.first().header("content-type"), QByteArray("application/json"));
        // Byte for byte: the members go out in the documented order.
        QCOMPARE(sent.first().body, expected);
    }

    // The rows follow the search for the count: first recipients_count inside data, then in the
    // body itself, and at last the number of recipients typed, which is 3 here.
    void successReportsTheQueuedCountAndClears_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("later");
        QTest::addColumn<QString>("snack");

        QTest::newRow("count from data") << queued(5) << false << "5 messages queued";
        // A fraction is cut, not rounded: 2.9 gives 2.
        QTest::newRow("count truncated") << queued(2.9) << false << "2 messages queued";
        QTest::newRow("no count: the parsed recipients")
            << queued(QJsonValue()) << false << "3 messages queued";
        // The text "7" is not converted. It is treated as a missing count, so the 3 parsed
        // recipients are reported.
        QTest::newRow("count as text is not a number") << queued("7") << false << "3 messages queued";
        QTest::newRow("body without data")
            << QJsonObject{{"recipients_count", 4}} << false << "4 messages queued";
        // A null data member is handled like an absent one, and the count is taken from the top
        // level.
        QTest::newRow("data null: the body")
            << QJsonObject{{"data", QJsonValue()}, {"recipients_count", 4}} << false << "4 messages queued";
        QTest::newRow("scheduled") << queued(3) << true << "Scheduled 3 message(s)";
    }

    void successReportsTheQueuedCountAndClears()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, later);
        QFETCH(QString, snack);
        openWithBalance(100);
        f->server.on("POST", sendPath, ScriptedAnswer::json(200, answer));

        // Three recipients, a number that differs from the counts 5, 2 and 4 in the rows, so the
        // snack bar shows which source was used.
        fill("Hi", "5551 5552 5553");
        controller->setSender("ACME");
        if (later) {
            controller->setSendLater(true);
            controller->chooseScheduledAt(QDate(2030, 1, 15), 11, 0);
        }
        submitAndWait();

        QTRY_COMPARE(f->snackBars()->text(), snack);
        QVERIFY(!f->snackBars()->isError());
        // One request from openWithBalance() and one after the send, since the send has used up
        // credits.
        QCOMPARE(f->requestsTo(balancePath).size(), 2); // reloaded after the send
        QVERIFY(controller->lastSendSucceeded());
        QVERIFY(!controller->showLastError());
        QCOMPARE(controller->body(), QString());
        QCOMPARE(controller->recipientsText(), QString());
        // The sender stays for the next message, while the text, the recipients and the schedule
        // are cleared.
        QCOMPARE(controller->sender(), QString("ACME"));
        QVERIFY(!controller->sendLater());
        QVERIFY(!controller->hasScheduledAt());
        // With the recipients gone the label loses its count and, with later mode off, its
        // scheduling form.
        QCOMPARE(controller->submitLabel().resolved(), QString("Send"));
    }

    void failureKeepsTheFields_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<QString>("error");

        // Where the service explains the refusal, its detail is shown word for word and the title
        // is left out.
        QTest::newRow("service detail")
            << ScriptedAnswer::json(422, QJsonObject{{"title", "Invalid"}, {"detail", "Numara geçersiz: 12"}})
            << "Numara geçersiz: 12";
        QTest::newRow("server error without a body") << ScriptedAnswer::empty(500)
                                                     << "Something unexpected happened. Please try again "
                                                        "shortly; if the problem persists, contact our "
                                                        "support team.";
        // The server takes the request and closes the connection without an answer, so the client
        // cannot know whether the message was queued.
        ScriptedAnswer dropped;
        dropped.closeWithoutAnswer = true;
        // The request reached the service: the user must not be told it never left.
        QTest::newRow("connection broken after sending")
            << dropped
            << "The connection was lost after your request was sent. It may already have gone through: "
               "check the history before you try again.";
    }

    void failureKeepsTheFields()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(QString, error);
        openWithBalance(100);
        f->server.on("POST", sendPath, answer);

        fill("Hi", "5551112233");
        controller->setSender("ACME");
        submitAndWait();

        QCOMPARE(controller->lastError().resolved(), error);
        QVERIFY(controller->showLastError());
        QVERIFY(!controller->lastSendSucceeded());
        // The same text appears in two places: in the snack bar and as the error kept in the
        // controller.
        QCOMPARE(f->snackBars()->text(), error);
        QVERIFY(f->snackBars()->isError());
        QCOMPARE(controller->body(), QString("Hi"));
        QCOMPARE(controller->recipientsText(), QString("5551112233"));
        QCOMPARE(controller->sender(), QString("ACME"));
        QCOMPARE(f->requestsTo(balancePath).size(), 1); // no reload
        // A failure does not lock the button, as the fields are still filled and the balance is
        // still known.
        QVERIFY(controller->canSubmit());
    }

    // Covers the three ways to get the waiting time: the header's value, 30 seconds when there is
    // no header, and a limit of 3600 for larger values such as 7200.
    void rateLimitCountsDownOnTheButton_data()
    {
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<int>("seconds");
        QTest::newRow("retry-after 12") << Headers{{"Retry-After", "12"}} << 12;
        QTest::newRow("no interval: 30") << Headers{} << 30;
        QTest::newRow("capped at an hour") << Headers{{"Retry-After", "7200"}} << 3600;
    }

    void rateLimitCountsDownOnTheButton()
    {
        QFETCH(Headers, headers);
        QFETCH(int, seconds);
        openWithBalance(100);
        f->server.on("POST", sendPath, ScriptedAnswer::json(429, QJsonObject{}, headers));

        fill("Hi", "5551112233");
        submitAndWait();

        const QString wait = "Too many requests in a short time. Please wait a moment and try again.";
        QCOMPARE(controller->lastError().resolved(), wait);
        QCOMPARE(f->snackBars()->text(), wait);
        // Read before any full second has passed, so the countdown still stands at its starting
        // value.
        QCOMPARE(controller->secondsLeft(), seconds);
        QCOMPARE(controller->submitLabel().resolved(), QString("Please wait (%1s)").arg(seconds));
        QVERIFY(!controller->canSubmit());
        QCOMPARE(controller->body(), QString("Hi"));

        // Without a pause between ticks even the row with 3600 seconds reaches 0 within the five
        // seconds that QTRY_COMPARE waits by default.
        controller->countdown().setTickInterval(std::chrono::milliseconds(0));
        QTRY_COMPARE(controller->secondsLeft(), 0);
        QCOMPARE(controller->submitLabel().resolved(), QString("Send to 1 recipients"));
        // The button opens again by itself once the count is 0; the fields were kept, so nothing
        // has to be typed again.
        QVERIFY(controller->canSubmit());
    }

    // Keeps the normal tick interval, unlike the test above. One step from 12 to 11 must come
    // within 1.5 seconds, which shows the pace without waiting for the whole countdown.
    void countdownTicksEverySecond()
    {
        openWithBalance(100);
        f->server.on("POST", sendPath, ScriptedAnswer::json(429, QJsonObject{}, {{"Retry-After", "12"}}));
        fill("Hi", "5551112233");
        submitAndWait();
        QCOMPARE(controller->submitLabel().resolved(), QString("Please wait (12s)"));
        QTRY_COMPARE_WITH_TIMEOUT(controller->submitLabel().resolved(), QString("Please wait (11s)"), 1500);
    }

    // A blank body is reported at its field and leaves the snack bar empty. The scheduling errors
    // and the recipient limit work the other way round: snack bar text, no body error.
    void refusedBeforeAnyCall_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("recipients");
        QTest::addColumn<int>("laterInSeconds"); // -1: send now; 0: later without a time
        QTest::addColumn<QString>("bodyError");
        QTest::addColumn<QString>("snack");

        QTest::newRow("blank body") << "  \n " << 1 << -1 << "Message body cannot be empty"
                                    << "";
        QTest::newRow("later without a time") << "Hi" << 1 << 0 << ""
                                              << "Pick a date first when scheduling for later.";
        QTest::newRow("30 seconds ahead") << "Hi" << 1 << 30 << ""
                                          << "Scheduled time must be at least 1 minute from now.";
        QTest::newRow("1001 recipients")
            << "Hi" << 1001 << -1 << ""
            << "A single send can include up to 1000 recipients. Use Bulk SMS for larger lists.";
    }

    void refusedBeforeAnyCall()
    {
        QFETCH(QString, body);
        QFETCH(int, recipients);
        QFETCH(int, laterInSeconds);
        QFETCH(QString, bodyError);
        QFETCH(QString, snack);
        // Large enough for 1001 recipients at one part each, so a refusal cannot come from the
        // balance.
        openWithBalance(100000);
        // A success is scripted although no call is expected: a request that slipped through would
        // be answered and then found in the log.
        f->server.on("POST", sendPath, ScriptedAnswer::json(200, queued(1)));
        // Whole minutes only: seconds ahead are counted from a clock set to that many seconds before.
        if (laterInSeconds > 0)
            controller->setClock([laterInSeconds] { return fixedNow.addSecs(-laterInSeconds); });

        // Numbers counted up from a ten-digit start, so each one is distinct and has a plausible
        // length.
        QStringList numbers;
        for (int i = 0; i < recipients; ++i)
            numbers.append(QString::number(5550000000LL + i));
        fill(body, numbers.join('\n'));
        // 0 and above means later mode, but just the values above 0 also pick a time. That leaves
        // 0 as the case of a missing time. For 30 the clock reads 09:59:30 and the chosen time is
        // 10:00.
        if (laterInSeconds >= 0)
            controller->setSendLater(true);
        if (laterInSeconds > 0)
            controller->chooseScheduledAt(fixedNow.date(), fixedNow.time().hour(), fixedNow.time().minute());
        // submit() is called directly, as there is no send to wait for. The refusal must already
        // be visible when it returns.
        controller->submit();

        QCOMPARE(controller->bodyError().resolved(), bodyError);
        QCOMPARE(f->snackBars()->text(), snack);
        QVERIFY(!controller->sending());
        QTest::qWait(50);
        QVERIFY(f->requestsTo(sendPath).isEmpty());
    }

    // Each error goes as soon as its field changes, and the warning about odd numbers follows them.
    void feedbackFollowsTheFields()
    {
        openWithBalance(100);
        // Both fields are empty, and one submit reports both errors at once instead of stopping at
        // the first.
        controller->submit();
        QCOMPARE(controller->bodyError().key, QString("sendSmsMessageRequired"));
        QCOMPARE(controller->recipientsError().key, QString("sendSmsRecipientsRequired"));
        controller->setBody("H");
        QVERIFY(controller->bodyError().isEmpty());
        // Typing in the body clears the body's error alone.
        QCOMPARE(controller->recipientsError().key, QString("sendSmsRecipientsRequired"));
        controller->setRecipientsText("0532");
        QVERIFY(controller->recipientsError().isEmpty());
        // The arguments are the number of odd entries and the entries themselves: one, "0532",
        // which is too short.
        QCOMPARE(controller->invalidRecipientsWarning().args, (QStringList{"1", "0532"}));
        controller->setRecipientsText("05321112233");
        QVERIFY(controller->invalidRecipientsWarning().isEmpty());
        // The body is blank again, but the required error is not raised while typing.
        controller->setBody(" ");
        QVERIFY(controller->bodyError().isEmpty()); // told again only on the next submit
        QTest::qWait(20);
        QVERIFY(f->requestsTo(sendPath).isEmpty());
    }

    // The allowed side of the limits in refusedBeforeAnyCall(): exactly 1000 recipients pass where
    // 1001 do not, and two minutes ahead pass where 30 seconds do not.
    void limitsThatAreAllowed_data()
    {
        QTest::addColumn<int>("recipients");
        QTest::addColumn<int>("laterInSeconds");
        QTest::newRow("1000 recipients") << 1000 << -1;
        QTest::newRow("two minutes ahead") << 1 << 120;
    }

    void limitsThatAreAllowed()
    {
        QFETCH(int, recipients);
        QFETCH(int, laterInSeconds);
        openWithBalance(100000);
        f->server.on("POST", sendPath, ScriptedAnswer::json(200, queued(recipients)));
        // For 120 seconds the clock reads 09:58:00 and the chosen time is 10:00, the same way of
        // counting as in the refusal test.
        if (laterInSeconds > 0)
            controller->setClock([laterInSeconds] { return fixedNow.addSecs(-laterInSeconds); });
        QStringList numbers;
        for (int i = 0; i < recipients; ++i)
            numbers.append(QString::number(5550000000LL + i));
        fill("Hi", numbers.join(','));
        if (laterInSeconds > 0) {
            controller->setSendLater(true);
            controller->chooseScheduledAt(fixedNow.date(), fixedNow.time().hour(), fixedNow.time().minute());
        }
        submitAndWait();
        QCOMPARE(f->requestsTo(sendPath).size(), 1);
        // The list goes out whole in a single request, neither split nor shortened.
        QCOMPARE(f->requestsTo(sendPath).first().json()["recipients"].toArray().size(), recipients);
        QVERIFY(controller->lastSendSucceeded());
    }

    // Expected figures for the text and the recipients. A single part holds 160 GSM7 or 70 UCS2
    // characters; in a longer message each part holds 153 or 67. The limit shown is the room in
    // the parts used so far, and the credits needed are parts times recipients.
    void liveFiguresFollowTheFields_data()
    {
        QTest::addColumn<qint64>("available");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("recipients");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<qint64>("needed");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("canSubmit");
        QTest::addColumn<QString>("label");

        QTest::newRow("empty") << qint64(10) << ""
                               << ""
                               << "0 · 0 · GSM7"
                               << "Limit: 160" << qint64(0) << "" << false << "Send";
        // The repeated number is charged like any other: one part times three recipients makes 3.
        QTest::newRow("duplicates count")
            << qint64(10) << "Hi"
            << "5551, 5551;5552"
            << "2 · 1 · GSM7"
            << "Limit: 160" << qint64(3) << "" << true << "Send to 3 recipients";
        // The letter ş is not in the GSM7 alphabet, so the whole text counts as UCS2. 71
        // characters are one too many for a single part, which gives two parts with room for 2 x
        // 67 = 134.
        QTest::newRow("ucs2 two parts") << qint64(10) << QString("ş").repeated(71) << "5551"
                                        << "71 · 2 · UCS2"
                                        << "Limit: 134" << qint64(2) << "" << true << "Send to 1 recipients";
        // Two parts hold 306 characters, so 307 need a third, with room for 3 x 153 = 459. Three
        // parts for five recipients make 15, more than the 10 available, and the button locks.
        QTest::newRow("insufficient")
            << qint64(10) << QString("a").repeated(307) << "1 2 3 4 5"
            << "307 · 3 · GSM7"
            << "Limit: 459" << qint64(15) << "Insufficient balance. Available: 10 parts, needed: 15 parts"
            << false << "Send to 5 recipients";
        // 1072 characters are one more than seven parts hold (7 x 153 = 1071). The eighth part
        // locks the button although the balance would do, so there is no balance warning.
        QTest::newRow("too long") << qint64(100000) << QString("a").repeated(1072) << "5551"
                                  << "1072 · 8 · GSM7"
                                  << "Limit: 1224" << qint64(8) << "" << false << "Send to 1 recipients";
        // The longest GSM7 text that may be sent: it fills the seventh part to the last character.
        QTest::newRow("seven parts allowed")
            << qint64(100000) << QString("a").repeated(1071) << "5551"
            << "1071 · 7 · GSM7"
            << "Limit: 1071" << qint64(7) << "" << true << "Send to 1 recipients";
    }

    void liveFiguresFollowTheFields()
    {
        QFETCH(qint64, available);
        QFETCH(QString, body);
        QFETCH(QString, recipients);
        openWithBalance(available);
        fill(body, recipients);

        // QTEST compares with the column named as its second argument in the current row, which is
        // why these columns are not fetched above.
        QTEST(QString("%1 · %2 · %3")
                  .arg(controller->characters())
                  .arg(controller->parts())
                  .arg(controller->encoding()),
              "counter");
        QTEST(qtTrId("sendSmsCharLimit").arg(controller->charLimit()), "limit");
        QTEST(controller->neededCredit(), "needed");
        QTEST(controller->balanceWarning().resolved(), "warning");
        QTEST(controller->canSubmit(), "canSubmit");
        QTEST(controller->submitLabel().resolved(), "label");
        // The flag and the warning text have to agree in every row, so that a view can rely on
        // either.
        QCOMPARE(controller->insufficientBalance(), !controller->balanceWarning().resolved().isEmpty());
        QCOMPARE(controller->subtitle().resolved(), QString("Available balance: %1 parts").arg(available));
    }

    void laterModeLabelsAndLocks()
    {
        openWithBalance(100);
        fill("Hi", "5551 5552");
        controller->setSendLater(true);
        QCOMPARE(controller->submitLabel().resolved(), QString("Schedule for 2 recipient(s)"));
        // Later mode without a time locks the button, even though the text, the recipients and the
        // balance are fine.
        QVERIFY(!controller->canSubmit());
        controller->chooseScheduledAt(QDate(2030, 1, 16), 9, 5);
        QCOMPARE(controller->scheduledAtText(), QString("16.01.2030 09:05"));
        QVERIFY(controller->canSubmit());
        controller->setRecipientsText("");
        // Without recipients the label drops the count but still names scheduling.
        QCOMPARE(controller->submitLabel().resolved(), QString("Schedule"));
        // Back to "now" forgets the time.
        controller->setSendLater(false);
        // Switching on again must start without a time: the one picked above may not come back.
        controller->setSendLater(true);
        QVERIFY(!controller->hasScheduledAt());
    }

    void latestDeliveryTimeIsExactly730DaysAhead()
    {
        openWithBalance(100);
        // The 30 seconds matter: the limit falls at 09:05:30 on the last day, between two times
        // that the picker can give.
        const QDateTime now(QDate(2030, 1, 16), QTime(9, 5, 30));
        controller->setClock([now] { return now; });
        controller->setSendLater(true);
        const QDate lastDay = now.addSecs(SendSmsController::latestScheduleSeconds).date();
        QCOMPARE(controller->schedulePickerStart().value("maximumDate").toDate(), lastDay);

        // 09:05 on the last day is 30 seconds before the limit and is taken as chosen.
        controller->chooseScheduledAt(lastDay, 9, 5);
        QCOMPARE(*controller->scheduledAt(), QDateTime(lastDay, QTime(9, 5)));
        // 23:59 is not refused but moved back to 09:05, the last whole minute before the limit.
        controller->chooseScheduledAt(lastDay, 23, 59); // later that day is past what the service takes
        QCOMPARE(*controller->scheduledAt(), QDateTime(lastDay, QTime(9, 5)));
        QVERIFY(*controller->scheduledAt() <= now.addSecs(SendSmsController::latestScheduleSeconds));
        // The day before lies wholly inside the limit, so its last minute stays as picked.
        controller->chooseScheduledAt(lastDay.addDays(-1), 23, 59);
        QCOMPARE(*controller->scheduledAt(), QDateTime(lastDay.addDays(-1), QTime(23, 59)));
    }

    void balanceThatCannotBeReadCountsAsZero_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<qint64>("available");
        QTest::newRow("whole number") << PanelFixture::balance(12) << qint64(12);
        // The text "12" is not read as a number, just as with the queued count, and a fraction is
        // not cut but counts as 0.
        QTest::newRow("text") << PanelFixture::balance("12") << qint64(0);
        QTest::newRow("fraction") << PanelFixture::balance(2.5) << qint64(0);
        // The figure sits directly at the top level here, which is not where it is looked for.
        QTest::newRow("missing") << ScriptedAnswer::json(200, QJsonObject{{"balance", 12}}) << qint64(0);
    }

    void balanceThatCannotBeReadCountsAsZero()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(qint64, available);
        f->server.on("GET", balancePath, answer);
        controller = std::make_unique<SendSmsController>(f->services.get());
        // Before load() has run the subtitle already says that the balance is loading, so no
        // figure of 0 shows up first.
        QCOMPARE(controller->subtitle().resolved(), QString("Loading..."));
        controller->load();
        QVERIFY(waitUntil([&] { return !controller->balanceLoading(); }));

        QCOMPARE(controller->availableBalance(), available);
        // A proper answer without a usable figure is no failure: the balance counts as a known 0,
        // and the warning about it may appear. A call that fails is handled differently, as the
        // next test shows.
        QVERIFY(!controller->balanceFailed());
        QCOMPARE(controller->subtitle().resolved(), QString("Available balance: %1 parts").arg(available));
        fill("Hi", "5551");
        // One part to one recipient needs 1 credit, so 12 is enough and 0 is not.
        QCOMPARE(controller->canSubmit(), available > 0);
        QCOMPARE(controller->insufficientBalance(), available == 0);
    }

    // A balance that could not be loaded is unknown, not 0: the screen says so, nothing can be sent
    // and no "insufficient balance" is claimed until a retry brings the figure.
    void unknownBalanceWaitsForARetry_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::newRow("service error") << ScriptedAnswer::json(500, QJsonObject{});
        // Status 200 alone is not enough: a page of HTML in place of a JSON object counts as a
        // failed load too.
        QTest::newRow("not an object") << ScriptedAnswer::raw(200, "<html/>", "text/html");
    }

    void unknownBalanceWaitsForARetry()
    {
        QFETCH(ScriptedAnswer, answer);
        // Set up by hand, because openWithBalance() scripts a balance that can be read.
        f->server.on("GET", balancePath, answer);
        controller = std::make_unique<SendSmsController>(f->services.get());
        controller->load();
        QVERIFY(waitUntil([&] { return controller->balanceFailed(); }));
        fill("Hi", "5551112233");
        QVERIFY(!controller->balanceLoading());
        QVERIFY(!controller->canSubmit());
        QVERIFY(!controller->insufficientBalance());
        QVERIFY(controller->balanceWarning().isEmpty());
        QCOMPARE(controller->subtitle().resolved(), qtTrId("sendSmsBalanceUnavailable"));
        // Text and recipients are filled in, so the unknown balance is the one thing that can hold
        // this submit back.
        controller->submit();
        QTest::qWait(50);
        QVERIFY(f->requestsTo(sendPath).isEmpty());

        f->server.on("GET", balancePath, PanelFixture::balance(40));
        controller->reloadBalance();
        // Waiting for canSubmit() rather than for the end of loading also shows that the text and
        // recipients outlasted the failed load.
        QVERIFY(waitUntil([&] { return controller->canSubmit(); }));
        QVERIFY(!controller->balanceFailed());
        QCOMPARE(controller->availableBalance(), qint64(40));
    }

    void largeSendsAskAndOddNumbersAreFlagged()
    {
        openWithBalance(100000);
        controller->setBody("Hi");
        // One number repeated 100 times is 100 recipients, as duplicates count. At one part each
        // that is 100 credits, the most that goes out without a question; 101 asks.
        controller->setRecipientsText(QString("5551112233 ").repeated(100));
        QVERIFY(!controller->needsConfirmation()); // 100 credits
        controller->setRecipientsText(QString("5551112233 ").repeated(101));
        QVERIFY(controller->needsConfirmation());
        QVERIFY(controller->invalidRecipientsWarning().isEmpty());

        // Only a warning: the count, the button and the request stay as they were.
        controller->setRecipientsText("0532 123 45 67 +905321112233");
        // Blanks separate recipients, so a number typed in groups falls apart: "0532 123 45 67" is
        // four entries and the international number is the fifth.
        QCOMPARE(controller->recipientCount(), 5);
        QVERIFY(controller->canSubmit());
        QCOMPARE(controller->invalidRecipientsWarning().key, QString("sendSmsInvalidRecipients"));
        // Four entries are counted as odd, but just the first three are named, which keeps the
        // warning short for long lists.
        QCOMPARE(controller->invalidRecipientsWarning().args, (QStringList{"4", "0532, 123, 45"}));
    }

    // What was half-written comes back when the section is opened again, until the session ends.
    void draftOutlivesTheScreenButNotTheSession()
    {
        f->server.on("GET", balancePath, PanelFixture::balance(100));
        // The assignment builds the new controller before it destroys the old one, and start()
        // runs after both. The draft has to come through that order. Tests that want a composer
        // without a draft's help call load() instead.
        const auto reopen = [&] {
            controller = std::make_unique<SendSmsController>(f->services.get());
            controller->start();
            QVERIFY(waitUntil([&] { return !controller->balanceLoading(); }));
        };
        reopen();
        fill("Yarım kalan", "5551112233");
        controller->setSender("ACME");
        reopen();
        QCOMPARE(controller->body(), QString("Yarım kalan"));
        QCOMPARE(controller->recipientsText(), QString("5551112233"));
        QCOMPARE(controller->sender(), QString("ACME"));

        // The signal is emitted by hand in place of a real logout. The open controller still holds
        // the text at this moment, and closing it afterwards must not bring the draft back.
        emit f->services->sessionController()->sessionEnded();
        reopen();
        QCOMPARE(controller->body(), QString());
        QCOMPARE(controller->recipientsText(), QString());
        QCOMPARE(controller->sender(), QString());
    }

    void optOutNoticeIsAddedOnce()
    {
        openWithBalance(100);
        controller->setBody("Kampanya");
        QVERIFY(!controller->legalNoticeAdded());
        // Called twice on purpose: the second call finds the notice in the body and must leave the
        // text alone.
        controller->appendLegalNotice();
        controller->appendLegalNotice();
        QCOMPARE(controller->body(), QString("Kampanya\n\nCikis: {{LEGAL_OPTOUT_LINK}}"));
        QVERIFY(controller->legalNoticeAdded());
        // The notice is spelled with plain letters and its braces exist in GSM7 too. A letter such
        // as ş would turn the whole message into UCS2, with far fewer characters per part.
        QCOMPARE(controller->encoding(), QString("GSM7"));
    }

    void recipientsFieldDropsOtherCharacters()
    {
        openWithBalance(100);
        controller->setRecipientsText("0555 abc 123-45,+90;x");
        // Digits, blanks, commas, semicolons and plus signs stay. The blanks on both sides of
        // "abc" remain as two, and "123-45" closes up to one number, which leaves three
        // recipients.
        QCOMPARE(controller->recipientsText(), QString("0555  12345,+90;"));
        QCOMPARE(controller->recipientCount(), 3);
        // Moves the cursor along with the filtered text: of the four characters before it, "5a5b",
        // the two digits stay, so it lands at 2.
        QCOMPARE(SendSmsController::filteredCursorPosition("5a5b5", 4), 2);
    }

    void pickersStartFromTheChosenTime()
    {
        openWithBalance(100);
        // With no time chosen the pickers start five minutes from now, at 10:05. The last date is
        // 730 days ahead, 15 January 2032.
        QVariantMap start = controller->schedulePickerStart();
        QCOMPARE(start["minimumDate"].toDate(), QDate(2030, 1, 15));
        QCOMPARE(start["maximumDate"].toDate(), QDate(2032, 1, 15));
        QCOMPARE(start["initialDate"].toDate(), QDate(2030, 1, 15));
        QCOMPARE(start["hour"].toInt(), 10);
        QCOMPARE(start["minute"].toInt(), 5);

        controller->setSendLater(true);
        // Once a time is chosen, the pickers open on it instead of on the default.
        controller->chooseScheduledAt(QDate(2030, 3, 2), 23, 59);
        start = controller->schedulePickerStart();
        QCOMPARE(start["initialDate"].toDate(), QDate(2030, 3, 2));
        QCOMPARE(start["hour"].toInt(), 23);
        QCOMPARE(start["minute"].toInt(), 59);

        // A chosen time already past starts the calendar a minute from now.
        controller->setClock([] { return QDateTime(QDate(2030, 3, 2), QTime(23, 59, 30)); });
        // The clock is half a minute past the chosen 23:59. One minute later is 00:00:30 on the
        // next day, so the calendar opens on 3 March.
        QCOMPARE(controller->schedulePickerStart()["initialDate"].toDate(), QDate(2030, 3, 3));
    }

    // A success, a rate limit and a failure each lead to different follow-up work, and none of it
    // may run once the controller is gone.
    void screenClosedWhileWaiting_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("success") << 200;
        QTest::newRow("rate limited") << 429;
        QTest::newRow("failure") << 500;
    }

    void screenClosedWhileWaiting()
    {
        QFETCH(int, status);
        openWithBalance(100);
        ScriptedAnswer slow = ScriptedAnswer::json(status, status == 200 ? queued(1) : QJsonObject{});
        // The delay keeps the answer back until the controller has been destroyed.
        slow.delay = std::chrono::milliseconds(200);
        f->server.on("POST", sendPath, slow);

        fill("Hi", "5551112233");
        controller->submit();
        QVERIFY(controller->sending());
        // Closes the screen during the call. The request itself still reaches the server, as the
        // next wait shows.
        controller.reset();
        QVERIFY(waitUntil([&] { return f->requestsTo(sendPath).size() == 1; }));
        // Twice the delay of the answer, so it has arrived by the time of the checks.
        QTest::qWait(400);
        QVERIFY(!f->snackBars()->visible());
        // Just the request from opening: a late success must not start a balance reload.
        QCOMPARE(f->requestsTo(balancePath).size(), 1);
    }

    void balanceAnswerAfterCloseIsDropped()
    {
        ScriptedAnswer slow = PanelFixture::balance(5);
        slow.delay = std::chrono::milliseconds(150);
        f->server.on("GET", balancePath, slow);
        controller = std::make_unique<SendSmsController>(f->services.get());
        controller->load();
        // Destroys the controller while its first balance call is still open.
        controller.reset();
        QVERIFY(waitUntil([&] { return f->requestsTo(balancePath).size() == 1; }));
        // Outlasts the 150 ms delay with the event loop running, so the answer arrives with no
        // controller to take it. There is no value left to compare: the test passes if the late
        // answer does no harm.
        QTest::qWait(300);
    }
};

// Needs no display either, since the controller is tested without its view.
QTEST_GUILESS_MAIN(SendSmsControllerTest)
#include "tst_send_sms_controller.moc"
