#include "Envelope.h"
#include "Totp.h"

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
};

void TestDemoRules::totpMatchesPublishedVectors_data()
{
    // RFC 6238 appendix B, SHA-1, eight digits; the six-digit code is the last six of them.
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QString>("code");
    QTest::newRow("59") << qint64(59) << "94287082";
    QTest::newRow("1111111109") << qint64(1111111109) << "07081804";
    QTest::newRow("1111111111") << qint64(1111111111) << "14050471";
    QTest::newRow("1234567890") << qint64(1234567890) << "89005924";
    QTest::newRow("2000000000") << qint64(2000000000) << "69279037";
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
    QCOMPARE(totpCode(*key, totpStep(time)), code.right(6));
}

void TestDemoRules::totpAcceptsOneStepOfDrift()
{
    const QByteArray key("12345678901234567890");
    const qint64 now = 1234567890;
    const qint64 step = totpStep(now);
    QCOMPARE(matchTotp(key, totpCode(key, step - 1), now), std::optional<qint64>(step - 1));
    QCOMPARE(matchTotp(key, totpCode(key, step + 1), now), std::optional<qint64>(step + 1));
    QCOMPARE(matchTotp(key, totpCode(key, step - 2), now), std::nullopt);
}

void TestDemoRules::base32RejectsForeignCharacters()
{
    QVERIFY(!base32Decode(u"KALVENTO0DEMO")); // 0 is not in the alphabet
    QVERIFY(!base32Decode(u""));
    QCOMPARE(base32Decode(u"mzxw6===").value_or(QByteArray()), QByteArray("foo"));
}

void TestDemoRules::cursorsRoundTripAndRejectGarbage()
{
    QCOMPARE(decodeCursor(encodeCursor(707)), std::optional<qint64>(707));
    for (const QString& bad :
         {QStringLiteral("zzz"), QStringLiteral("!!"), encodeCursor(0), QStringLiteral("MTIz")})
        QVERIFY2(!decodeCursor(bad), qPrintable(bad));
}

QTEST_APPLESS_MAIN(TestDemoRules)
#include "tst_demo_rules.moc"
