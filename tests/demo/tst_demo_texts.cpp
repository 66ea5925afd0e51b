/*
 * Sends the demo service a table of requests it has to refuse, first in English and then in four
 * more languages, and compares the answers text by text. One service is started before the first
 * row and shared by all of them, together with a map of session tokens; a row names the user whose
 * token goes with its request. The English answer is the baseline: its texts must be filled, and
 * those of the other languages must be equal in number and differ from it. This shows that a text
 * changes with the language, not that a translation is right.
 */
#include "DemoFixture.h"

#include <QJsonArray>
#include <QTest>

#include <memory>

// What the service answers when it refuses a request is in the caller's language, on every route: a
// route that built a text of its own, or passed on the wrong language, answers the same in all five.
class TestDemoTexts : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoFixture> demo;
    // Session tokens by the short user name of the data rows. A name that was not signed in yields
    // a default-constructed token, which is how rows without a user go out without a session.
    QMap<QString, QString> tokens;

    // Every text of a problem answer: its title, its detail and each field error, in a fixed order.
    static QStringList problemTexts(const Answer& answer)
    {
        // A title or detail missing from the JSON becomes an empty entry instead of being left
        // out, so positions stay the same and the test can report the gap.
        QStringList texts{answer.json.value("title").toString(), answer.json.value("detail").toString()};
        const QJsonObject errors = answer.json.value("errors").toObject();
        // QJsonObject iterates in key order, so the same fields land at the same index in every
        // language, which the comparison by index needs. The field name in front is not
        // translated; an empty message therefore ends in ": ", and the test looks for exactly
        // that.
        for (auto it = errors.begin(); it != errors.end(); ++it)
            for (const QJsonValue message : it.value().toArray())
                texts.append(it.key() + ": " + message.toString());
        return texts;
    }

private slots:
    // Qt Test runs this once before the first row. If a check in here fails, the rows are not run
    // at all.
    void initTestCase()
    {
        kalvento::demo::DemoOptions options = DemoFixture::testOptions();
        options.loginMaxFailures = 100; // the refused sign-in is asked in five languages
        demo = std::make_unique<DemoFixture>(options);
        QVERIFY(demo->started());
        for (const QString user : {"admin", "reseller", "viewer"}) {
            tokens.insert(user, demo->signIn(user + "@kalvento.test"));
            // Without this check a failed sign-in would surface much later, as wrong statuses in
            // the rows of that user.
            QVERIFY(!tokens.value(user).isEmpty());
        }
    }
    void cleanupTestCase() { demo.reset(); }

    // A row is one request and the status it must get in all five languages. The status tells
    // which refusal is meant, so a row that starts failing for another reason is noticed before
    // its texts are compared.
    void refusalsComeInTheCallersLanguage_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("status");

        const QJsonObject none;
        QTest::newRow("sign-in") << QByteArray("POST") << "/v1/auth/login"
                                 << QJsonObject{{"email", "nobody@kalvento.test"}, {"password", "x"}} << ""
                                 << 401;
        QTest::newRow("two-factor") << QByteArray("POST") << "/v1/auth/two-factor/challenge"
                                    << QJsonObject{{"challenge_token", "none"}, {"code", "000000"}} << ""
                                    << 401;
        QTest::newRow("unknown address")
            << QByteArray("GET") << "/v1/panel/nothing" << none << "admin" << 404;
        QTest::newRow("no session") << QByteArray("GET") << "/v1/balance" << none << "" << 401;
        // Refused for who asks, not for what is asked: recipient and body are filled in and 403 is
        // expected, while the next row gets 422 on the same route as admin.
        QTest::newRow("viewer sends")
            << QByteArray("POST") << "/v1/sms/send"
            << QJsonObject{{"recipients", QJsonArray{"905321112233"}}, {"body", "x"}} << "viewer" << 403;
        // Four bad values in one request, so that several field errors can come back together and
        // be compared one by one.
        QTest::newRow("send") << QByteArray("POST") << "/v1/sms/send"
                              << QJsonObject{{"recipients", QJsonArray{"12"}},
                                             {"body", ""},
                                             {"originator", "!"},
                                             {"scheduled_at", "soon"}}
                              << "admin" << 422;
        QTest::newRow("scheduled") << QByteArray("PATCH") << "/v1/panel/scheduled-messages/999999"
                                   << QJsonObject{{"body", "x"}} << "admin" << 404;
        QTest::newRow("template") << QByteArray("POST") << "/v1/panel/templates" << none << "admin" << 422;
        QTest::newRow("bulk campaign")
            << QByteArray("POST") << "/v1/panel/bulk-sms" << none << "admin" << 400;
        QTest::newRow("contact") << QByteArray("POST") << "/v1/panel/contacts"
                                 << QJsonObject{{"msisdn", "12"}, {"gender", "x"}} << "admin" << 422;
        QTest::newRow("birthday") << QByteArray("PUT") << "/v1/panel/birthday"
                                  << QJsonObject{{"is_active", true}, {"send_time", "23:00"}} << "admin"
                                  << 422;
        QTest::newRow("SMS rule") << QByteArray("POST") << "/v1/panel/rules" << none << "admin" << 422;
        QTest::newRow("doctor") << QByteArray("POST") << "/v1/panel/doctors" << none << "admin" << 422;
        QTest::newRow("doctor campaign")
            << QByteArray("POST") << "/v1/panel/campaigns" << none << "admin" << 422;
        QTest::newRow("channel message") << QByteArray("POST") << "/v1/panel/channels/whatsapp/send"
                                         << QJsonObject{{"recipient", "1"}} << "admin" << 422;
        QTest::newRow("channel settings") << QByteArray("PUT") << "/v1/panel/channels/settings/telegram"
                                          << QJsonObject{{"bot_token", "x"}} << "admin" << 422;
        QTest::newRow("invoice") << QByteArray("PUT") << "/v1/panel/payments/invoice-info" << none << "admin"
                                 << 422;
        QTest::newRow("sub-customer")
            << QByteArray("POST") << "/v1/panel/reseller/children" << none << "reseller" << 422;
        // Same path as the row above, but with the admin's token: the expected answer changes from
        // 422 to 403.
        QTest::newRow("not a reseller")
            << QByteArray("GET") << "/v1/panel/reseller/children" << none << "admin" << 403;
        QTest::newRow("transfer") << QByteArray("POST") << "/v1/panel/reseller/transfers"
                                  << QJsonObject{{"amount", -1}} << "reseller" << 422;
        QTest::newRow("password") << QByteArray("PUT") << "/v1/panel/settings/password"
                                  << QJsonObject{{"current_password", "x"}, {"new_password", "short"}}
                                  << "admin" << 422;
        QTest::newRow("balance alert")
            << QByteArray("PUT") << "/v1/panel/balance-alert"
            << QJsonObject{{"thresholds", QJsonArray{-1}}, {"emails", QJsonArray{"x"}}} << "admin" << 422;
        QTest::newRow("report dates")
            << QByteArray("GET") << "/v1/panel/reports?date_from=someday" << none << "admin" << 422;
        // This row and the next name no user and still expect 422, not 401: these routes judge the
        // values without a session.
        QTest::newRow("fault switches")
            << QByteArray("POST") << "/__demo/faults" << QJsonObject{{"latency_ms", -1}} << "" << 422;
        QTest::newRow("clock") << QByteArray("POST") << "/__demo/clock"
                               << QJsonObject{{"advance_seconds", -1}} << "" << 422;
    }

    void refusalsComeInTheCallersLanguage()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QFETCH(QString, user);
        QFETCH(int, status);

        const QString token = tokens.value(user);
        const Answer english = demo->call(method, path, body, token, "en");
        QCOMPARE(english.status, status);
        const QStringList englishTexts = problemTexts(english);
        // An empty English text would differ from any filled translation and so pass the
        // comparison below; it has to be ruled out first.
        for (const QString& text : englishTexts)
            QVERIFY2(!text.isEmpty() && !text.endsWith(": "), qPrintable(english.body));

        for (const QByteArray language : {"tr", "de", "fr", "ru"}) {
            const Answer answer = demo->call(method, path, body, token, language);
            QCOMPARE(answer.status, status);
            const QStringList texts = problemTexts(answer);
            // Keeps the index below within both lists, and catches a language that reports more or
            // fewer errors. A title, a detail and two field errors make four texts in each.
            QCOMPARE(texts.size(), englishTexts.size());
            // Compared by position. A new text that happens to be spelled the same in English and
            // one of the other languages fails here, so wordings must differ.
            for (qsizetype i = 0; i < texts.size(); ++i)
                QVERIFY2(
                    texts[i] != englishTexts[i],
                    qPrintable(QStringLiteral("%1: \"%2\" is the English text").arg(language, texts[i])));
        }
    }
};

// Provides main() with a QCoreApplication, so no display is needed. The moc output has to be
// included after it because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestDemoTexts)
#include "tst_demo_texts.moc"
