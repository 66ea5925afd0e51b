/*
 * Checks the demo service's stand-alone rules without starting the service: one-time codes, base32
 * keys, paging cursors, the choice of language, the translated texts and the rate limiter. Each
 * rule is called directly with fixed input, and where time matters it is passed in as a number, so
 * no clock, network or database takes part. The two language sweeps walk all listed keys and
 * problems, which means that a new text without its translations fails here.
 */
#include "DemoTexts.h"
#include "Envelope.h"
#include "Problems.h"
#include "RateLimiter.h"
#include "Totp.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <QTest>

using namespace kalvento::demo;

class TestDemoRules : public QObject {
    Q_OBJECT

private slots:
    void totpMatchesPublishedVectors_data();
    void totpMatchesPublishedVectors();
    void totpAcceptsOneStepOfDrift();
    void base32RejectsForeignCharacters();
    void cursorsRoundTripAndRejectGarbage();
    void acceptLanguagePicksTheBestKnownLanguage_data();
    void acceptLanguagePicksTheBestKnownLanguage();
    void everyTextExistsInEveryLanguage();
    void everyProblemAnswersInEveryLanguage();
    void rateLimiterEvictsTheOldestWindowPastItsCap();
};

void TestDemoRules::totpMatchesPublishedVectors_data()
{
    // RFC 6238 appendix B, SHA-1, eight digits; the six-digit code is the last six of them.
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QString>("code");
    QTest::newRow("59") << qint64(59) << "94287082";
    // This row and the next are two seconds apart but on either side of a step border at
    // 1111111110, so they fall into steps 37037036 and 37037037 and have different codes.
    QTest::newRow("1111111109") << qint64(1111111109) << "07081804";
    QTest::newRow("1111111111") << qint64(1111111111) << "14050471";
    QTest::newRow("1234567890") << qint64(1234567890) << "89005924";
    QTest::newRow("2000000000") << qint64(2000000000) << "69279037";
    // This time no longer fits in 32 bits, so the row fails if a time is narrowed on its way to
    // the step.
    QTest::newRow("20000000000") << qint64(20000000000) << "65353130";
}

void TestDemoRules::totpMatchesPublishedVectors()
{
    QFETCH(qint64, time);
    QFETCH(QString, code);
    // The RFC's key "12345678901234567890", written in base32.
    const auto key = base32Decode(u"GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ");
    QVERIFY(key);
    QCOMPARE(*key, QByteArray("12345678901234567890"));
    QCOMPARE(totpCode(*key, totpStep(time), 8), code);
    // Leading zeros belong to the code: 07081804 must shorten to 081804, not to 81804.
    QCOMPARE(totpCode(*key, totpStep(time)), code.right(6));
}

void TestDemoRules::totpAcceptsOneStepOfDrift()
{
    const QByteArray key("12345678901234567890");
    const qint64 now = 1234567890;
    const qint64 step = totpStep(now);
    // The result is the step that matched, not a mere yes, so a caller can tell which code was
    // used. Now is the start of step 41152263; its neighbours 41152262 and 41152264 match, while
    // 41152261 is too old.
    QCOMPARE(matchTotp(key, totpCode(key, step - 1), now), std::optional<qint64>(step - 1));
    QCOMPARE(matchTotp(key, totpCode(key, step + 1), now), std::optional<qint64>(step + 1));
    QCOMPARE(matchTotp(key, totpCode(key, step - 2), now), std::nullopt);
}

void TestDemoRules::base32RejectsForeignCharacters()
{
    QVERIFY(!base32Decode(u"KALVENTO0DEMO")); // 0 is not in the alphabet
    QVERIFY(!base32Decode(u""));
    // Lower case and padding are both accepted. value_or() turns a refused key into a failed
    // comparison instead of a read from an empty optional.
    QCOMPARE(base32Decode(u"mzxw6===").value_or(QByteArray()), QByteArray("foo"));
}

void TestDemoRules::cursorsRoundTripAndRejectGarbage()
{
    QCOMPARE(decodeCursor(encodeCursor(707)), std::optional<qint64>(707));
    // The cursor made from 0 is well formed and still refused, because 0 is not an accepted
    // position.
    for (const QString& bad :
         {QStringLiteral("zzz"), QStringLiteral("!!"), encodeCursor(0), QStringLiteral("MTIz")})
        QVERIFY2(!decodeCursor(bad), qPrintable(bad));
}

void TestDemoRules::acceptLanguagePicksTheBestKnownLanguage_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("lang");
    // A missing header means Turkish, while a header that names no known language means English,
    // as the last row shows.
    QTest::newRow("none") << QByteArray() << int(Lang::Tr);
    QTest::newRow("tr-TR") << QByteArray("tr-TR") << int(Lang::Tr);
    QTest::newRow("en-US") << QByteArray("en-US") << int(Lang::En);
    QTest::newRow("upper case") << QByteArray("RU") << int(Lang::Ru);
    QTest::newRow("first of equals") << QByteArray("de-CH, fr") << int(Lang::De);
    // The unknown da is passed over although it has the full weight of 1; then 0.9 beats 0.8,
    // whatever the order in the list.
    QTest::newRow("weights") << QByteArray("da, fr;q=0.8, ru;q=0.9") << int(Lang::Ru);
    QTest::newRow("q=0 refuses") << QByteArray("fr;q=0, de;q=0.1") << int(Lang::De);
    QTest::newRow("unknown") << QByteArray("ja, *;q=0.5") << int(Lang::En);
}

void TestDemoRules::acceptLanguagePicksTheBestKnownLanguage()
{
    QFETCH(QByteArray, header);
    QFETCH(int, lang);
    HttpRequest request;
    // The header name is written in lower case here because no HTTP parser runs in this test to
    // normalise it.
    if (!header.isEmpty())
        request.headers.insert("accept-language", header);
    QCOMPARE(int(request.language()), lang);
}

void TestDemoRules::everyTextExistsInEveryLanguage()
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    // The result is sorted so that a translation may change the word order: "%2 of %1" and "%1 of
    // %2" give the same list. A dropped or doubled placeholder still gives a different one.
    auto placeholders = [](const QString& text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found.append(it.next().captured());
        found.sort();
        return found;
    };
    const QList<TextKey> keys = demoTextKeys();
    // Guards against a short or empty key list, with which the loop below would pass without
    // checking much.
    QVERIFY(keys.size() > 40);
    for (const TextKey key : keys) {
        const QString english = demoText(Lang::En, key);
        QVERIFY2(!english.isEmpty() && english != QLatin1String(key.name()), key.name());
        for (Lang lang : {Lang::Tr, Lang::De, Lang::Fr, Lang::Ru}) {
            const QString text = demoText(lang, key);
            const QString where = QStringLiteral("%1 in %2").arg(key.name(), languageCode(lang));
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(where));
            // Equality with the English text counts as an untranslated entry, so a wording that
            // happens to be the same in both languages must be changed to pass.
            QVERIFY2(text != english, qPrintable(where + " is the English text"));
            QVERIFY2(placeholders(text) == placeholders(english),
                     qPrintable(where + " has other placeholders"));
        }
    }
}

void TestDemoRules::everyProblemAnswersInEveryLanguage()
{
    // Walks the enum by number, which needs consecutive values with these two as first and last. A
    // problem added outside them is not covered.
    for (int kind = int(Problem::BadRequest); kind <= int(Problem::ServiceUnavailable); ++kind) {
        const Problem problem = Problem(kind);
        const QJsonObject english = QJsonDocument::fromJson(problemReply(Lang::En, problem).body).object();
        for (Lang lang : {Lang::Tr, Lang::En, Lang::De, Lang::Fr, Lang::Ru}) {
            const QJsonObject body = QJsonDocument::fromJson(problemReply(lang, problem).body).object();
            for (const char* member : {"title", "detail"}) {
                const QString text = body.value(QLatin1String(member)).toString();
                const QString where =
                    QStringLiteral("problem %1, %2 in %3").arg(kind).arg(member, languageCode(lang));
                // A missing text would come back as its key.
                static const QRegularExpression key(QStringLiteral("^[a-z][A-Za-z]*$"));
                // A key is a single word such as notFound, with a small first letter and nothing
                // but letters. Texts that start with a capital or contain a space do not match.
                QVERIFY2(!text.isEmpty() && !key.match(text).hasMatch(), qPrintable(where + ": " + text));
                if (lang != Lang::En)
                    QVERIFY2(text != english.value(QLatin1String(member)).toString(),
                             qPrintable(where + " is the English text"));
            }
        }
    }
}

void TestDemoRules::rateLimiterEvictsTheOldestWindowPastItsCap()
{
    constexpr int cap = 10000;
    RateLimiter limiter(1, 60); // one request a minute: a kept key is refused, an evicted one is not
    // Each hit moves the time on by one millisecond. The whole test takes about ten thousand of
    // them, some ten seconds, so no sixty-second window ends by itself and eviction alone explains
    // a key that is let in again.
    qint64 now = 0;
    QVERIFY(limiter.hit("oldest", now).allowed);
    QVERIFY(!limiter.hit("oldest", ++now).allowed);
    // The key "oldest" and key1 to key9999 make exactly 10000, so the limiter is full but nothing
    // has been evicted yet.
    for (int i = 1; i < cap; ++i)
        QVERIFY(limiter.hit("key" + QByteArray::number(i), ++now).allowed);
    QCOMPARE(limiter.keyCount(), cap);

    QVERIFY(limiter.hit("newcomer", ++now).allowed);
    QCOMPARE(limiter.keyCount(), cap);
    // The newest keys keep their count; only the one whose window began first made room.
    QVERIFY(!limiter.hit("newcomer", ++now).allowed);
    QVERIFY(!limiter.hit("key" + QByteArray::number(cap - 1), ++now).allowed);
    QVERIFY(!limiter.hit("key2", ++now).allowed);
    // This must come last: taking the key back in evicts the next oldest one, key1, and would
    // disturb checks made after it.
    QVERIFY(limiter.hit("oldest", ++now).allowed);
    QCOMPARE(limiter.keyCount(), cap);
}

// No application object is created, since nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestDemoRules)
#include "tst_demo_rules.moc"
