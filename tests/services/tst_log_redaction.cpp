/*
 * Checks that secrets are cut out of log lines while the text around them survives. Table rows
 * feed redactSecrets() a line, a piece of the secret that must vanish and a piece of text that
 * must stay; a second list holds lines that must come back untouched. The last test goes through
 * Qt's logging instead: capture() plays the handler that was there first, the redaction is
 * installed on top of it, and the lines that reach the shared list are examined.
 */
#include "LogRedaction.h"

#include <QTest>

using kalvento::redactSecrets;

namespace {
// A Qt message handler is a plain function pointer and can carry no state, so the lines land in a
// global. Nothing empties it; the count of 2 below relies on capture() being installed in one test
// only.
QStringList captured;
void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    captured.append(message);
}
} // namespace

// What the program logs never holds a token or a password, whatever form it takes in the line. (Slot
// bodies stay outside the class: moc cannot read the raw strings in them.)
class LogRedactionTest : public QObject {
    Q_OBJECT

private slots:
    void secretsAreReplacedNamesKept_data();
    void secretsAreReplacedNamesKept();
    void plainLinesPassUnchanged();
    // The installed handler redacts what qWarning and qDebug carry before the earlier handler sees it.
    void installedHandlerRedactsEveryMessage();
};

// "secret" is often just a part of the value, chosen where a pattern that stops too early would
// leave it standing. "kept" is text next to the value and shows that the redaction does not run
// too far.
void LogRedactionTest::secretsAreReplacedNamesKept_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("kept");
    // The secret lies behind the bar in 12|abcDEF.ghi, so a match that ended at the bar would
    // leave abcDEF in the line and fail.
    QTest::newRow("header line") << "Authorization: Bearer 12|abcDEF.ghi"
                                 << "abcDEF"
                                 << "Authorization: ";
    QTest::newRow("header in JSON") << R"({"Authorization":"Bearer s3cr3t-tok"})"
                                    << "s3cr3t"
                                    << "Authorization";
    // No header name here and a lower-case scheme: the word "bearer" alone must trigger the
    // redaction, which has to end at the blank before "now".
    QTest::newRow("bare bearer") << "retrying with bearer zXy987+/= now"
                                 << "zXy987"
                                 << "now";
    // The value contains an escaped quote, and the member before it must come through whole.
    QTest::newRow("password member") << R"({"email":"a@b.c","password":"hunter2 \" x"})"
                                     << "hunter2"
                                     << R"("email":"a@b.c")";
    // A row can name one secret only, so this line appears twice: here for Old#1, in the next row
    // for New#2. "password" ends one field name and begins the other.
    QTest::newRow("password change") << R"({"current_password":"Old#1","password_confirmation":"New#2"})"
                                     << "Old#1"
                                     << "current_password";
    QTest::newRow("confirmation too") << R"({"current_password":"Old#1","password_confirmation":"New#2"})"
                                      << "New#2"
                                      << "password_confirmation";
    QTest::newRow("access token") << R"({"access_token":"7|Zq","token_type":"Bearer"})"
                                  << "7|Zq"
                                  << "token_type";
    // An unquoted value ends at the ampersand, so the following parameter stays; in the next row a
    // semicolon ends it.
    QTest::newRow("channel token") << "saving telegram bot_token=123456:AAE-xyz&x=1"
                                   << "AAE-xyz"
                                   << "&x=1";
    QTest::newRow("query secret") << "GET /cb?client_secret=abc123;next"
                                  << "abc123"
                                  << ";next";
    // The quoted value has a blank inside, so here the closing quote must end it and not the
    // blank.
    QTest::newRow("single quotes") << "{'api_token': 'qwe rty'}"
                                   << "qwe rty"
                                   << "api_token";
    // One-time codes: only fields named exactly so.
    QTest::newRow("two-factor code") << R"({"challenge_token":"ch","code":"481516"})"
                                     << "481516"
                                     << R"("code":")";
    QTest::newRow("recovery code") << R"({"recovery_code":"abcd-2342"})"
                                   << "abcd-2342"
                                   << "recovery_code";
    QTest::newRow("otp form field") << "verify otp=654321&remember=1"
                                    << "654321"
                                    << "&remember=1";
    // The name is in capitals, with a colon and a blank before an unquoted value.
    QTest::newRow("totp name and value") << "TOTP: 112233 accepted"
                                         << "112233"
                                         << "accepted";
    // Both names end in "code", but only the field named exactly that is redacted; E1001 must
    // remain readable.
    QTest::newRow("code beside error_code") << R"({"error_code":"E1001","code":"908172"})"
                                            << "908172"
                                            << R"("error_code":"E1001")";
    QTest::newRow("code in a query") << "GET /cb?country_code=TR&code=77aa1"
                                     << "77aa1"
                                     << "country_code=TR&";
}
void LogRedactionTest::secretsAreReplacedNamesKept()
{
    QFETCH(QString, line);
    QFETCH(QString, secret);
    QFETCH(QString, kept);
    const QString safe = redactSecrets(line);
    QVERIFY2(!safe.contains(secret), qPrintable(safe));
    QVERIFY2(safe.contains(kept), qPrintable(safe));
    // Without this check, a line whose secret was silently dropped would pass.
    QVERIFY2(safe.contains("[redacted]"), qPrintable(safe));
    // The marker now stands where a value stood, so a second pass matches the same names again and
    // must leave the marker as it is.
    QCOMPARE(redactSecrets(safe), safe); // a second pass changes nothing
}

void LogRedactionTest::plainLinesPassUnchanged()
{
    // Each line comes close to a pattern: "Tokenizer" starts like a token name, the QML error has
    // colons before its text, and otp_length=6 looks like a code field with a number.
    for (const QString& line :
         {QStringLiteral("GET /v1/balance 200 in 35 ms"),
          QStringLiteral("qrc:/Kalvento/Ui/AppDialog.qml:12: TypeError"), QStringLiteral("Tokenizer ready"),
          // Names that merely hold "code" or "otp" are not one-time codes.
          QStringLiteral(R"({"error_code":"E1001","country_code":"TR"})"),
          QStringLiteral("country_code=90&zipcode=34000&otp_length=6"),
          QStringLiteral(R"({"codes":["a"],"code_sent_at":"12:00","barcode":"869"})")})
        QCOMPARE(redactSecrets(line), line);
}

void LogRedactionTest::installedHandlerRedactsEveryMessage()
{
    // capture() goes in first, so that installLogRedaction() finds it as the earlier handler and
    // passes the redacted lines on to it.
    const QtMessageHandler original = qInstallMessageHandler(capture);
    kalvento::installLogRedaction();
    // The token arrives through %s, so the redaction has to work on the formatted message and not
    // on the format string. The qDebug line below differs again: Qt prints a streamed QString in
    // quotes.
    qWarning("login answered {\"access_token\":\"%s\"}", "9|secretvalue");
    qDebug() << "request headers" << QStringLiteral("Authorization: Bearer 9|secretvalue");
    // Put back before the first check, because a failing QCOMPARE returns at once and would leave
    // capture() swallowing later messages.
    qInstallMessageHandler(original);
    // Exactly two also shows that the redacting handler neither drops a message nor passes it on
    // twice.
    QCOMPARE(captured.size(), 2);
    for (const QString& line : std::as_const(captured)) {
        QVERIFY2(!line.contains("secretvalue"), qPrintable(line));
        QVERIFY2(line.contains("[redacted]"), qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(LogRedactionTest)
#include "tst_log_redaction.moc"
