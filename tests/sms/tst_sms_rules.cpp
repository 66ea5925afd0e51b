/*
 * Pins how SMS bodies are measured and how recipient lists are read. Body rows go through
 * measureSms(), and its part count must match calcParts() called on its own; further slots take
 * calcParts() to the end of its range and check the alphabet that decides the encoding. Recipient
 * text is filtered, split, counted, checked and merged by separate functions, each tested
 * directly. Slots with a _data twin run once per row, and the class has no fields, so no slot
 * depends on another.
 */
#include "Recipients.h"
#include "SmsParts.h"

#include <QTest>

using namespace kalvento;

namespace {

const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, a surrogate pair

QString repeated(const QString& unit, int times)
{
    return unit.repeated(times);
}

} // namespace

class TestSmsRules : public QObject {
    Q_OBJECT

private slots:
    void partCountBoundaries_data();
    void partCountBoundaries();
    void partCountAtTheEndOfTheRange_data();
    void partCountAtTheEndOfTheRange();
    void encodingDetection_data();
    void encodingDetection();
    void everyGsmCharacterStaysGsm();
    void recipientParsing_data();
    void recipientParsing();
    void recipientInputFilter();
    void invalidRecipientsAreFlagged_data();
    void invalidRecipientsAreFlagged();
    void mergeKeepsFirstOccurrence();
};

// A single part holds 160 GSM or 70 UCS-2 characters. From two parts on, each holds only 153 or
// 67, and the limit is the part count times that: 2 × 153 = 306, 2 × 67 = 134. Seven parts are the
// most allowed, so 1071 (7 × 153) and 469 (7 × 67) still pass and one character more is too long.
void TestSmsRules::partCountBoundaries_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("tooLong");

    const QString a = QStringLiteral("a");
    // One "ş" forces UCS-2; the rest are plain letters.
    auto ucs2Body = [a](int n) { return QStringLiteral("ş") + repeated(a, n - 1); };

    // An empty body costs no part, yet the limit shown is already that of the first one.
    QTest::newRow("empty") << QString() << "gsm7" << 0 << 0 << 160 << false;
    QTest::newRow("gsm 1") << repeated(a, 1) << "gsm7" << 1 << 1 << 160 << false;
    QTest::newRow("gsm 160") << repeated(a, 160) << "gsm7" << 160 << 1 << 160 << false;
    QTest::newRow("gsm 161") << repeated(a, 161) << "gsm7" << 161 << 2 << 306 << false;
    QTest::newRow("gsm 306") << repeated(a, 306) << "gsm7" << 306 << 2 << 306 << false;
    QTest::newRow("gsm 307") << repeated(a, 307) << "gsm7" << 307 << 3 << 459 << false;
    QTest::newRow("gsm 1071") << repeated(a, 1071) << "gsm7" << 1071 << 7 << 1071 << false;
    // A body that is too long is still measured in full: eight parts, with a limit of 8 × 153 =
    // 1224.
    QTest::newRow("gsm 1072") << repeated(a, 1072) << "gsm7" << 1072 << 8 << 1224 << true;
    QTest::newRow("ucs2 1") << ucs2Body(1) << "ucs2" << 1 << 1 << 70 << false;
    QTest::newRow("ucs2 70") << ucs2Body(70) << "ucs2" << 70 << 1 << 70 << false;
    QTest::newRow("ucs2 71") << ucs2Body(71) << "ucs2" << 71 << 2 << 134 << false;
    QTest::newRow("ucs2 134") << ucs2Body(134) << "ucs2" << 134 << 2 << 134 << false;
    QTest::newRow("ucs2 135") << ucs2Body(135) << "ucs2" << 135 << 3 << 201 << false;
    QTest::newRow("ucs2 469") << ucs2Body(469) << "ucs2" << 469 << 7 << 469 << false;
    QTest::newRow("ucs2 470") << ucs2Body(470) << "ucs2" << 470 << 8 << 536 << true;
    // Extension characters take two septets on the air but count as one here.
    QTest::newRow("euro 160") << repeated(QStringLiteral("€"), 160) << "gsm7" << 160 << 1 << 160 << false;
    QTest::newRow("braces 161") << repeated(QStringLiteral("{"), 161) << "gsm7" << 161 << 2 << 306 << false;
    // An emoji is one character of two UTF-16 units.
    QTest::newRow("emoji 70") << repeated(emoji, 70) << "ucs2" << 70 << 1 << 70 << false;
    // These are 142 UTF-16 units; counting units would exceed 134 and give three parts instead of
    // two.
    QTest::newRow("emoji 71") << repeated(emoji, 71) << "ucs2" << 71 << 2 << 134 << false;
    QTest::newRow("emoji in text") << QStringLiteral("ok ") + emoji << "ucs2" << 4 << 1 << 70 << false;
}

void TestSmsRules::partCountBoundaries()
{
    QFETCH(QString, body);
    QFETCH(QString, encoding);
    QFETCH(int, characters);
    QFETCH(int, parts);
    QFETCH(int, limit);
    QFETCH(bool, tooLong);

    const SmsMetrics m = measureSms(body);
    QCOMPARE(encodingName(m.encoding), encoding);
    // The columns hold int, so the expected counts are widened to the type of the measured fields.
    QCOMPARE(m.characters, qsizetype(characters));
    QCOMPARE(m.parts, parts);
    QCOMPARE(m.limit, qsizetype(limit));
    QCOMPARE(m.tooLong, tooLong);
    // The editor-style measure and the bare calculation must never disagree on the same count.
    QCOMPARE(calcParts(characters, m.encoding), parts);
}

void TestSmsRules::partCountAtTheEndOfTheRange_data()
{
    QTest::addColumn<qsizetype>("characters");
    QTest::addColumn<bool>("ucs2");
    QTest::addColumn<int>("parts");

    // Held as qsizetype so that adding one in a row below goes past the int range without
    // overflowing int.
    constexpr qsizetype intMax = std::numeric_limits<int>::max();
    // 14035840 parts of 153 hold 2147483520 characters, 127 short of INT_MAX, so one more part is
    // needed.
    QTest::newRow("INT_MAX gsm7") << intMax << false << 14035841;
    QTest::newRow("past INT_MAX ucs2") << intMax + 1 << true << 32051995;
    // The true quotient does not fit an int, so the result stops at INT_MAX.
    QTest::newRow("parts past INT_MAX stay there")
        << std::numeric_limits<qsizetype>::max() << true << int(intMax);
}

void TestSmsRules::partCountAtTheEndOfTheRange()
{
    QFETCH(qsizetype, characters);
    QFETCH(bool, ucs2);
    QFETCH(int, parts);
    const SmsEncoding encoding = ucs2 ? SmsEncoding::Ucs2 : SmsEncoding::Gsm7;

    // In the first row the limit is 14035841 × 153 = 2147483673, which no longer fits an int. The
    // row capped at INT_MAX skips the limit check, because a capped part count cannot cover its
    // body.
    QCOMPARE(calcParts(characters, encoding), parts);
    // The limit shown for those parts holds the body instead of wrapping round to a negative count.
    if (parts < std::numeric_limits<int>::max())
        QVERIFY(partsCharacterLimit(parts, encoding) >= characters);
}

void TestSmsRules::encodingDetection_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("characters");

    QTest::newRow("euro sign") << QStringLiteral("10 €") << "gsm7" << 4;
    QTest::newRow("curly braces") << QStringLiteral("{x}") << "gsm7" << 3;
    QTest::newRow("extension table") << QStringLiteral("^{}\\[~]|€") << "gsm7" << 9;
    QTest::newRow("greek capitals") << QStringLiteral("ΔΦΓΛΩΠΨΣΘΞ") << "gsm7" << 10;
    QTest::newRow("capital C cedilla") << QStringLiteral("Ç") << "gsm7" << 1;
    // Only the capital Ç is in the GSM alphabet, so a single small ç turns the whole body into
    // UCS-2.
    QTest::newRow("small c cedilla") << QStringLiteral("ç") << "ucs2" << 1;
    QTest::newRow("s cedilla") << QStringLiteral("Merhaba ş") << "ucs2" << 9;
    QTest::newRow("dotless i") << QStringLiteral("ı") << "ucs2" << 1;
    QTest::newRow("emoji") << QStringLiteral("Hi ") + emoji << "ucs2" << 4;
    // On the air the escape code introduces an extension character; as text in a body it counts as
    // outside the alphabet.
    QTest::newRow("escape control") << QString(QChar(0x1B)) << "ucs2" << 1;
    QTest::newRow("form feed") << QStringLiteral("\f") << "ucs2" << 1;
    QTest::newRow("backtick") << QStringLiteral("`") << "ucs2" << 1;
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) << "ucs2" << 1;
    // Only a high surrogate followed by a low one makes a single character; in the wrong order
    // each counts alone.
    QTest::newRow("reversed surrogates") << QString(QChar(0xDE00)) + QChar(0xD83D) << "ucs2" << 2;
    // The placeholder is counted as typed: two line breaks, seven characters up to the blank and
    // 21 for the braces and name make 30.
    QTest::newRow("opt-out notice") << QStringLiteral("\n\nCikis: {{LEGAL_OPTOUT_LINK}}") << "gsm7" << 30;
}

void TestSmsRules::encodingDetection()
{
    QFETCH(QString, body);
    QFETCH(QString, encoding);
    QFETCH(int, characters);

    QCOMPARE(encodingName(detectEncoding(body)), encoding);
    QCOMPARE(countCharacters(body), qsizetype(characters));
}

void TestSmsRules::everyGsmCharacterStaysGsm()
{
    // Typed independently of the library's own table, so a wrong entry there shows up here.
    const QString basic = QStringLiteral("@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ !\"#¤%&'()*+,-./0123456789:;<=>?"
                                         "¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿abcdefghijklmnopqrstuvwxyzäöñüà");
    const QString gsm = basic + QStringLiteral("^{}\\[~]|€");
    // The basic table has 128 positions, one of them the escape code. The check guards the
    // hand-typed string against a lost character.
    QCOMPARE(basic.size(), 127);
    // The range runs past €, U+20AC, the highest character in the list, and stays within 16 bits,
    // so the cast loses nothing. Both a missing and a surplus entry fail.
    for (char32_t cp = 0; cp < 0x2100; ++cp) {
        const bool expected = gsm.contains(QChar(static_cast<char16_t>(cp)));
        if (isGsm7CodePoint(cp) != expected)
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(quint32(cp), 4, 16, QLatin1Char('0'))));
    }
    QVERIFY(!isGsm7CodePoint(0x1F600));
}

// Runs of separators give no empty entries, and entries come back as typed: duplicates stay and
// number formats are not unified.
void TestSmsRules::recipientParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("recipients");

    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("only separators") << QStringLiteral(" ,;\n\t ;;") << QStringList();
    QTest::newRow("one") << QStringLiteral("  5321234567  ") << QStringList{"5321234567"};
    QTest::newRow("comma blank and semicolon") << QStringLiteral("5321234567, 5321234567;+905551112233")
                                               << QStringList{"5321234567", "5321234567", "+905551112233"};
    QTest::newRow("new lines and runs")
        << QStringLiteral("532\r\n\n  533 ,, ;\t534\n") << QStringList{"532", "533", "534"};
    // Blanks always separate, so one number typed in groups becomes four recipients;
    // findInvalidRecipients() is what reports such pieces.
    QTest::newRow("groups split by blanks")
        << QStringLiteral("532 123 45 67") << QStringList{"532", "123", "45", "67"};
    // The escape takes exactly four hex digits, so the first one is a no-break space followed by
    // 533.
    QTest::newRow("unicode blanks") << QStringLiteral("532\u00A0533\u2028534")
                                    << QStringList{"532", "533", "534"};
    QTest::newRow("not normalised") << QStringLiteral("05321234567 +905321234567")
                                    << QStringList{"05321234567", "+905321234567"};
}

void TestSmsRules::recipientParsing()
{
    QFETCH(QString, text);
    QFETCH(QStringList, recipients);

    QCOMPARE(parseRecipients(text), recipients);
    QCOMPARE(countRecipients(text), recipients.size());
}

// An entry is valid with 10 to 15 digits and at most one plus, in front. The count covers every
// invalid entry, while the list stops at three: "0532 123 45 67" gives 4 but leaves out "67".
void TestSmsRules::invalidRecipientsAreFlagged_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("first");

    QTest::newRow("all valid") << "905321112233 +905321112244,5321112233" << 0 << QStringList();
    QTest::newRow("typed with blanks") << "0532 123 45 67" << 4 << QStringList{"0532", "123", "45"};
    QTest::newRow("boundaries") << "123456789 1234567890 123456789012345 1234567890123456" << 2
                                << QStringList{"123456789", "1234567890123456"};
    QTest::newRow("plus only in front") << "+905321112233 90532+1112233 ++905321112233" << 2
                                        << QStringList{"90532+1112233", "++905321112233"};
    QTest::newRow("lone plus") << "+" << 1 << QStringList{"+"};
    QTest::newRow("empty") << "" << 0 << QStringList();
}

void TestSmsRules::invalidRecipientsAreFlagged()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QStringList, first);
    const InvalidRecipients invalid = findInvalidRecipients(text);
    QCOMPARE(invalid.count, count);
    QCOMPARE(invalid.first, first);
}

void TestSmsRules::recipientInputFilter()
{
    // Separators survive because parseRecipients() splits on them. Other characters are dropped
    // without leaving a blank, so 0532-123 joins up as 0532123.
    QCOMPARE(filterRecipientInput(u"abc0532-123 45;x+90,\n9\u00A0"),
             QStringLiteral("0532123 45;+90,\n9\u00A0"));
    QCOMPARE(filterRecipientInput(u"٣٤"), QString()); // digits of other scripts are refused
}

void TestSmsRules::mergeKeepsFirstOccurrence()
{
    // The current list comes first and loses its own repeat too: the second 111 goes, then 333 and
    // 444 are added once each and 222 is already there.
    const QStringList current{"111", "222", "111"};
    QCOMPARE(mergeRecipients(current, {"333", "222", "444", "333"}),
             (QStringList{"111", "222", "333", "444"}));
}

QTEST_APPLESS_MAIN(TestSmsRules)
#include "tst_sms_rules.moc"
