/*
 * Times recipient parsing, recipient counting and body measurement separately, then the last two
 * together as one keystroke. Inputs are built before each QBENCHMARK block, so only the call under
 * test is timed. Each result is kept outside the block and checked afterwards, so a fast but wrong
 * answer fails the run.
 */
#include "Recipients.h"
#include "SmsParts.h"

#include <QTest>

using namespace kalvento;

// What the composer recomputes on each keystroke, measured on the largest inputs it accepts.
class BenchSms : public QObject {
    Q_OBJECT

private slots:
    void parseRecipients1000();
    void countRecipients1000();
    void measureBody_data();
    void measureBody();
    void keystroke();

private:
    // Numbers differ because the index is zero-padded to seven digits: 0 gives +905320000000, 1
    // gives +905320000001. A newline follows indexes 0, 3, 6 and so on, a comma and space the
    // others, so both separators are exercised.
    static QString recipientsText(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text +=
                QStringLiteral("+90532%1%2").arg(i, 7, 10, QLatin1Char('0')).arg(i % 3 == 0 ? "\n" : ", ");
        return text;
    }
};

void BenchSms::parseRecipients1000()
{
    const QString text = recipientsText(1000);
    QStringList result;
    QBENCHMARK
    {
        result = parseRecipients(text);
    }
    QCOMPARE(result.size(), 1000);
}

void BenchSms::countRecipients1000()
{
    const QString text = recipientsText(1000);
    qsizetype count = 0;
    QBENCHMARK
    {
        count = countRecipients(text);
    }
    QCOMPARE(count, 1000);
}

void BenchSms::measureBody_data()
{
    QTest::addColumn<QString>("body");
    const QString gsm = QStringLiteral("Sayin musteri, siparisiniz yola cikti {kod} 10€. ");
    const QString ucs2 = QStringLiteral("Sayın müşteri, siparişiniz yola çıktı 😀 ");
    // Integer division rounds down, so one extra repeat guarantees at least n UTF-16 units before
    // the cut.
    for (int n : {160, 1071, 5000}) {
        QTest::addRow("gsm7 %d", n) << gsm.repeated(n / gsm.size() + 1).left(n);
        QTest::addRow("ucs2 %d", n) << ucs2.repeated(n / ucs2.size() + 1).left(n);
    }
}

void BenchSms::measureBody()
{
    QFETCH(QString, body);
    SmsMetrics m;
    QBENCHMARK
    {
        m = measureSms(body);
    }
    QVERIFY(m.parts >= 1);
}

void BenchSms::keystroke()
{
    // One keystroke of the largest accepted send: a 1071-character body and 1000 recipients.
    const QString body = QStringLiteral("Kampanya {kod} 10€ ").repeated(60).left(1071);
    const QString recipients = recipientsText(1000);
    qint64 credit = 0;
    QBENCHMARK
    {
        const SmsMetrics m = measureSms(body);
        credit = neededCredit(m.parts, countRecipients(recipients));
    }
    QCOMPARE(credit, 7000);
}

QTEST_APPLESS_MAIN(BenchSms)
#include "bench_sms.moc"
