/*
 * Checks the text rules around message cost: swapping typographic characters for GSM ones, listing
 * the characters that force UCS-2, and reading {{name}} placeholders. Slots with a _data twin run
 * once per row and compare the whole result. The swap is also passed through detectEncoding() and
 * measureSms(), which ties the table to the parts it saves.
 */
#include "LookAlikes.h"
#include "SmsEncoding.h"
#include "SmsParts.h"
#include "TemplateVariables.h"

#include <QTest>

using namespace kalvento;

// The cost saver's table: which characters it puts into GSM form and which it never touches.
class LookAlikesTest : public QObject {
    Q_OBJECT

private slots:
    void replacesTypographicLookAlikes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("curly single quotes") << QString::fromUtf8("‘a’ b‚ c‛") << "'a' b' c'";
        QTest::newRow("curly double quotes") << QString::fromUtf8("“a” „b‟") << "\"a\" \"b\"";
        QTest::newRow("dashes and minus") << QString::fromUtf8("a–b—c―d−e‒f‐g‑h") << "a-b-c-d-e-f-g-h";
        // One character becomes three here, so a replaced text can be longer than the original.
        QTest::newRow("ellipsis") << QString::fromUtf8("Bekleyin…") << "Bekleyin...";
        QTest::newRow("no-break and thin spaces")
            << QString::fromUtf8("a\u00a0b\u2009c\u202fd\u3000e\u2002f") << "a b c d e f";
        // Three of the seven characters vanish without leaving a blank, so the word stays whole.
        QTest::newRow("invisible characters dropped")
            << QString::fromUtf8("a\u200bb\ufeffc\u00add") << "abcd";
        QTest::newRow("primes and backtick") << QString::fromUtf8("5′ 6″ `x`") << "5' 6\" 'x'";
        // Letters whose meaning changes without their marks are never replaced.
        QTest::newRow("Turkish letters kept")
            << QString::fromUtf8("şığŞİĞ çÇ öü") << QString::fromUtf8("şığŞİĞ çÇ öü");
        QTest::newRow("emoji kept") << QString::fromUtf8("ok 👍") << QString::fromUtf8("ok 👍");
        QTest::newRow("mixed") << QString::fromUtf8("“Şubat” fırsatı…")
                               << QString::fromUtf8("\"Şubat\" fırsatı...");
        QTest::newRow("plain GSM untouched") << "Merhaba {x} [y] ~ | ^ €"
                                             << "Merhaba {x} [y] ~ | ^ €";
    }

    void replacesTypographicLookAlikes()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(replaceLookAlikes(text), expected);
    }

    void replacementOfPureLookAlikesGivesGsm()
    {
        // The ü belongs to the GSM alphabet, so only the quotes, the dash and the ellipsis force
        // UCS-2.
        const QString text = QString::fromUtf8("“Kampanya” – son gün… %20 indirim");
        QCOMPARE(detectEncoding(text), SmsEncoding::Ucs2);
        QCOMPARE(detectEncoding(replaceLookAlikes(text)), SmsEncoding::Gsm7);
        // 80 characters: two UCS-2 parts before, one GSM part after.
        const QString longer = text + QString(80 - text.size(), 'x');
        // The text has 33 characters and gets 47 more. 80 is over the 70 of a single UCS-2 part;
        // after replacement the ellipsis makes it 82, well under 160.
        QCOMPARE(measureSms(longer).parts, 2);
        QCOMPARE(measureSms(replaceLookAlikes(longer)).parts, 1);
    }

    void listsTheCharactersThatForceUnicodeOnce()
    {
        // Order is that of first appearance, and the emoji comes back whole although it is two
        // UTF-16 units.
        QCOMPARE(nonGsmCharacters(QString::fromUtf8("şaş “x” ş👍👍")),
                 QStringList({QString::fromUtf8("ş"), QString::fromUtf8("“"), QString::fromUtf8("”"),
                              QString::fromUtf8("👍")}));
        QCOMPARE(nonGsmCharacters(QStringLiteral("plain text")), QStringList());
    }

    void templateVariables_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("lower-cased and de-duplicated") << "{{ Ad }} ve {{ad}}" << QStringList{"ad"};
        QTest::newRow("order of first appearance") << "{{b}} {{a}} {{B}}" << QStringList{"b", "a"};
        QTest::newRow("underscore and hyphen")
            << "{{siparis_no}} {{kod-1}}" << QStringList{"siparis_no", "kod-1"};
        QTest::newRow("single braces are text") << "{ad} {{}} {{ a b }}" << QStringList{};
        // A name over the limit is ignored altogether, not cut to 50.
        QTest::newRow("name longer than 50") << "{{" + QString(51, 'x') + "}}" << QStringList{};
        QTest::newRow("name of 50") << "{{" + QString(50, 'x') + "}}" << QStringList{QString(50, 'x')};
    }

    void templateVariables()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, expected);
        // The qualifier is needed: inside the class the plain name means this slot, which hides
        // the function.
        QCOMPARE(kalvento::templateVariables(body), expected);
    }
};

QTEST_GUILESS_MAIN(LookAlikesTest)
#include "tst_look_alikes.moc"
