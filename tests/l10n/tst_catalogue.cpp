/*
 * Checks the app's translations: keys have text, languages agree on placeholders and plural forms,
 * and chosen texts come out word for word. initTestCase reads the key list once into a member that
 * the text and placeholder tests then walk. The plural form test parses the .ts sources instead,
 * since a lookup yields one form for one count. The remaining tests ask AppLocalizations directly
 * and compare with fixed tables or word rules. KALVENTO_SOURCE_DIR must name the source tree for
 * the file reads. Several tests gather their faults before checking, because a failed check leaves
 * the function at once.
 */
#include "AppLocalizations.h"

#include <QFile>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <stdexcept>

using kalvento::AppLocalizations;

namespace {

// The canonical key list; comment and blank lines are skipped.
QStringList readKeyList(QString* error)
{
    // With the variable unset the path begins at /src, and the error text below then shows that
    // path.
    QFile file(qEnvironmentVariable("KALVENTO_SOURCE_DIR") + QStringLiteral("/src/l10n/keys.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(file.fileName());
        return {};
    }
    QStringList keys;
    // A final newline leaves an empty last piece, which the test for empty lines drops.
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // The line is already trimmed, so an indented # starts a comment too.
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            keys << line;
    }
    return keys;
}

// Gives the distinct numbered markers with their percent sign: "%2 of %1, %2" gives {"%1", "%2"}.
// Order and repeats are lost on purpose, since a translation may move or repeat an argument. The
// plural marker %n has no digits and is not collected.
QSet<QString> placeholdersOf(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(0));
    return found;
}

// A lookup that hands back the key itself counts as no text, so a text spelled exactly like its
// key would be reported as missing too. The temporary UTF-8 bytes live until the call has
// returned.
bool hasText(const AppLocalizations& catalogue, const QString& key)
{
    const QString text = catalogue.text(key.toUtf8().constData());
    return !text.isEmpty() && text != key;
}

// Goes through the same variadic path that screens use.
QString filled(const AppLocalizations& catalogue, const char* key, const QStringList& args)
{
    // The number of variadic arguments is fixed at compile time, so each list length needs its own
    // call. A table row with four arguments needs a new case here.
    switch (args.size()) {
    case 0:
        return catalogue.text(key);
    case 1:
        return catalogue.text(key, args[0]);
    case 2:
        return catalogue.text(key, args[0], args[1]);
    case 3:
        return catalogue.text(key, args[0], args[1], args[2]);
    }
    // Ends the whole run, so a row that is too long cannot pass unnoticed, and no return value is
    // needed after it.
    qFatal("too many arguments in the test table");
}

// The forms of every counting message of one language's source catalogue, by key.
QMap<QString, QStringList> numerusMessages(const QString& language, QString* error)
{
    // The .ts source is read because it holds the forms side by side. The error text is written
    // only on failure, so the caller passes in an empty string and checks it before using the
    // result.
    QFile file(qEnvironmentVariable("KALVENTO_SOURCE_DIR") +
               QStringLiteral("/src/l10n/kalvento_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(file.fileName());
        return {};
    }
    QMap<QString, QStringList> found;
    QXmlStreamReader xml(&file);
    // Id of the counting message being read, or empty inside a plain message. Each new message
    // element sets it again, so forms are never added to the message before.
    QString current;
    while (!xml.atEnd()) {
        // A counting message without any numerusform gets no entry at all, and the caller then
        // sees it as not a counting text in this language. Two messages with the same id would add
        // their forms to one list and so fail the form count.
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message"))
            current = xml.attributes().value("numerus") == QLatin1String("yes")
                          ? xml.attributes().value("id").toString()
                          : QString();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform") && !current.isEmpty())
            found[current].append(xml.readElementText());
    }
    // Malformed XML also ends the loop above, so without this check a file broken halfway would
    // look like a short catalogue. What was read up to then is still returned.
    if (xml.hasError())
        *error = QStringLiteral("%1: %2").arg(file.fileName(), xml.errorString());
    return found;
}

QString sortedList(QSet<QString> set)
{
    // A QSet has no fixed order, so equal sets could be joined differently without the sort. The
    // order is by text, with "%10" before "%2", which is enough for comparing.
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(QLatin1Char(','));
}

} // namespace

// Qt Test runs the private slots in the order declared, initTestCase before the others, and calls
// a slot with the _data suffix first to fill the rows of the test it is named after. A new test
// must be a private slot to be run.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKeyHasText_data();
    void everyKeyHasText();
    void placeholdersMatchAcrossLanguages();
    void countingTextsHaveTheLanguagesForms();
    void countingTextsPickTheirForm_data();
    void countingTextsPickTheirForm();
    void quotedTexts_data();
    void quotedTexts();
    void integersAreInsertedWithoutGrouping();
    void languageCodes_data();
    void languageCodes();
    void confirmQuestionsReadApartFromTheirDismiss_data();
    void confirmQuestionsReadApartFromTheirDismiss();

private:
    // Filled by initTestCase in file order and only read afterwards; the loops use std::as_const
    // so that walking the list does not detach it.
    QStringList _keys;
};

// A failure here keeps Qt Test from running the other tests, so an unreadable or empty key list
// cannot make the loops over it pass with nothing checked.
void TestCatalogue::initTestCase()
{
    QString error;
    _keys = readKeyList(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!_keys.isEmpty());
    QStringList duplicates;
    QSet<QString> seen;
    for (const QString& key : std::as_const(_keys)) {
        // Each repeat after the first is noted, so a key listed three times appears twice in the
        // report.
        if (seen.contains(key))
            duplicates << key;
        seen.insert(key);
    }
    QVERIFY2(duplicates.isEmpty(), qPrintable("listed twice: " + duplicates.join(", ")));
}

void TestCatalogue::everyKeyHasText_data()
{
    QTest::addColumn<QString>("language");
    // The rows come from the supported languages themselves, so a language added there is tested
    // without a change here.
    for (const QString& language : AppLocalizations::supportedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestCatalogue::everyKeyHasText()
{
    QFETCH(QString, language);
    const AppLocalizations& catalogue = AppLocalizations::lookup(language);
    QStringList missing;
    for (const QString& key : std::as_const(_keys)) {
        if (!hasText(catalogue, key))
            missing << key;
    }
    // The total is given in full but only the first 20 keys are named, to keep the report readable
    // for a language that has barely been started. The key names go in last, so no later arg()
    // call can fill anything inside them.
    const QString report = QStringLiteral("%1: %2 of %3 keys without text; first: %4")
                               .arg(language)
                               .arg(missing.size())
                               .arg(_keys.size())
                               .arg(missing.mid(0, 20).join(", "));
    QVERIFY2(missing.isEmpty(), qPrintable(report));
}

void TestCatalogue::placeholdersMatchAcrossLanguages()
{
    // Missing texts are reported above; here only the languages that have the key are compared.
    QStringList mismatches;
    for (const QString& key : std::as_const(_keys)) {
        // Kept in a variable because its bytes are used again for each language below.
        const QByteArray id = key.toUtf8();
        QMap<QString, QString> byLanguage;
        for (const QString& language : AppLocalizations::supportedLanguages()) {
            const AppLocalizations& catalogue = AppLocalizations::lookup(language);
            if (hasText(catalogue, key))
                byLanguage.insert(language, sortedList(placeholdersOf(catalogue.text(id.constData()))));
        }
        const QStringList sets = byLanguage.values();
        // The sets are compared as sorted text. "%1 %2" in one language and "%2 %1" in another
        // both give "%1,%2", one distinct value, and pass; a third language with only "%1" makes
        // it two, a mismatch. A key with text in fewer than two languages has nothing to differ
        // from.
        if (QSet<QString>(sets.begin(), sets.end()).size() > 1) {
            QStringList detail;
            for (auto it = byLanguage.cbegin(); it != byLanguage.cend(); ++it)
                detail << it.key() + "={" + it.value() + "}";
            mismatches << key + " " + detail.join(' ');
        }
    }
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join("\n")));
}

// A counting text has exactly as many forms as the language's plural rules tell apart, each with the
// count in it, and is a counting text in every language.
void TestCatalogue::countingTextsHaveTheLanguagesForms()
{
    // A supported language absent from this table reads as 0 forms, so its counting messages fail
    // until its number is entered here.
    const QMap<QString, int> formsOf{{"de", 2}, {"en", 2}, {"fr", 2}, {"ru", 3}, {"tr", 1}};
    QStringList faults;
    QSet<QString> countingKeys;
    QMap<QString, QMap<QString, QStringList>> byLanguage;
    for (const QString& language : AppLocalizations::supportedLanguages()) {
        QString error;
        byLanguage[language] = numerusMessages(language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (auto it = byLanguage[language].cbegin(); it != byLanguage[language].cend(); ++it) {
            countingKeys.insert(it.key());
            // Too many forms is as much a fault as too few: a Turkish message with two forms fails
            // just like a Russian one with two.
            if (it.value().size() != formsOf.value(language))
                faults << QStringLiteral("%1/%2: %3 forms, not %4")
                              .arg(language, it.key())
                              .arg(it.value().size())
                              .arg(formsOf.value(language));
            // arg() leaves %n alone, as it fills only numbered markers. The three values go in
            // through one call, so a "%1" within the quoted form is not filled in turn.
            for (const QString& form : it.value())
                if (!form.contains(QLatin1String("%n")))
                    faults
                        << QStringLiteral("%1/%2: a form without %n: \"%3\"").arg(language, it.key(), form);
        }
    }
    QVERIFY2(!countingKeys.isEmpty(), "no counting text found; the reader is broken");
    // This needs a second pass, since a key may turn up first in the last language read. Only when
    // the set of keys is complete can each language be asked for every one of them.
    for (const QString& key : std::as_const(countingKeys))
        for (const QString& language : AppLocalizations::supportedLanguages())
            if (!byLanguage[language].contains(key))
                faults << QStringLiteral("%1/%2: not a counting text").arg(language, key);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

void TestCatalogue::countingTextsPickTheirForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // The Russian rows cover the three forms and their exceptions. 1 and 21 end in 1 and take the
    // singular, 3 takes the form for 2 to 4, and 5 takes the plural. 11 also ends in 1, but the
    // last two digits decide first, so it goes with 5. A rule looking at the last digit alone
    // would fail that row.
    QTest::newRow("ru 1") << "ru" << 1 << "1 операция ещё выполняется.";
    QTest::newRow("ru 3") << "ru" << 3 << "3 операции ещё выполняются.";
    QTest::newRow("ru 5") << "ru" << 5 << "5 операций ещё выполняются.";
    QTest::newRow("ru 11") << "ru" << 11 << "11 операций ещё выполняются.";
    QTest::newRow("ru 21") << "ru" << 21 << "21 операция ещё выполняется.";
    QTest::newRow("en 1") << "en" << 1 << "1 activity is still running.";
    QTest::newRow("en 2") << "en" << 2 << "2 activities are still running.";
    // French uses the singular for 0 as well as 1, where English would take the plural for 0.
    QTest::newRow("fr 0 counts as one") << "fr" << 0 << "0 activité est encore en cours.";
    QTest::newRow("fr 2") << "fr" << 2 << "2 activités sont encore en cours.";
    // German would group this number as 1.000; the count must go in as bare digits.
    QTest::newRow("de 1000 without grouping") << "de" << 1000 << "1000 Vorgänge laufen noch.";
    // Turkish keeps the noun in the singular after a number, so its single form serves for every
    // count.
    QTest::newRow("tr 4") << "tr" << 4 << "4 işlem hâlâ sürüyor.";
}

void TestCatalogue::countingTextsPickTheirForm()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(AppLocalizations::lookup(language).plural("activitiesStillRunning", count), expected);
}

void TestCatalogue::quotedTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");

    // Names the row after language and key, such as "en/navMessages", so a failure points to the
    // text at once. The arguments are strings already in the form a screen would pass, and an
    // empty list asks for the text without filling.
    const auto row = [](const char* language, const char* key, const QStringList& args,
                        const QString& expected) {
        QTest::addRow("%s/%s", language, key)
            << QString::fromLatin1(language) << QByteArray(key) << args << expected;
    };

    // English
    row("en", "apiErrorTooManyRequestsWait", {"12"},
        "Too many requests in a short time. Please try again in 12 seconds.");
    row("en", "apiErrorSupportRef", {"REF-42"}, "Support code: REF-42");
    row("en", "signInStorageFailed", {},
        "Sign-in could not be completed because your session details could not be stored on this device. "
        "Please check your device's security settings (screen lock, storage permission) and try again.");
    row("en", "twoFactorSetupNotice", {},
        "Two-step verification is required for your account and has not been set up yet. You can set it up "
        "on the web panel in a few minutes, then sign in to the app again.");
    row("en", "contactPickerMaskedNotice", {},
        "Your role does not allow viewing full phone numbers in the contacts, so recipients cannot be added "
        "from here. You can type the number into the recipients field yourself or ask your company "
        "administrator for help.");
    row("en", "navChannelsSend", {}, "Channels — Send");
    row("en", "navMessages", {}, "Messages");
    row("en", "weekdaySat", {}, "Sat");
    row("en", "loginTitle", {}, "Kalvento - Sign in");
    row("en", "authWaitSeconds", {"45"}, "Please wait (45s)");
    row("en", "updateAvailableBody", {"2.1.0"},
        "Kalvento 2.1.0 is out. We recommend updating to get the latest features and fixes.");
    row("en", "linkOpenFailed", {"https://kalvento.com/indir"},
        "The page could not be opened. You can open this address in your browser: "
        "https://kalvento.com/indir");
    row("en", "sendSmsBalanceWarning", {"10", "15"},
        "Insufficient balance. Available: 10 parts, needed: 15 parts");
    row("en", "sendSmsTooManyRecipients", {"1000"},
        "A single send can include up to 1000 recipients. Use Bulk SMS for larger lists.");
    // The line break is part of the text and is compared like any other character.
    row("en", "sendSmsRecipientsPlaceholder", {}, "5xxxxxxxxx\n5xxxxxxxxx, 5xxxxxxxxx");
    row("en", "bulkCharCount", {"161", "2", "GSM-7"}, "161 chars - 2 parts (GSM-7)");
    row("en", "bulkRowProgress", {"40", "20"}, "40 sent - 20%");
    row("en", "contactsDeleteBody", {"Ayşe"},
        "\"Ayşe\" will be removed from your contacts. This cannot be undone.");
    row("en", "templatesDeleteBody", {"Welcome"},
        "Template \"Welcome\" will be deleted. This cannot be undone.");
    row("en", "campaignsScheduleWeekly", {"Mon, Sun", "09:00"}, "Mon, Sun 09:00");
    row("en", "campaignsScheduleMonthly", {"5", "09:00"}, "Day 5 of every month 09:00");
    row("en", "channelsMediaHelp", {},
        "Send media by URL: Meta/Telegram fetch from your URL — no upload needed. HTTPS required.");
    row("en", "paymentsPackageSubtitle", {"1000", "150"}, "1000 SMS - 150 TL");
    // An argument that itself looks like a placeholder must not be filled again.
    row("en", "paymentsPaidBody", {"Promo %2", "150"},
        "Your Promo %2 package payment of 150 TL was received. Balance updated.");
    row("en", "scheduledCancelSuccessWithCredits", {"3"},
        "Scheduled message cancelled. 3 credit(s) returned.");
    row("en", "smsRulesLinesLabel", {"2", "3"}, "Outer: 2 | Inner: 3");
    row("en", "waQrErrorLoggedOut", {},
        "WhatsApp session was closed from your phone or the account was suspended. Please scan the QR code "
        "again.");
    row("en", "auditKvkkBanner", {},
        "GDPR/KVKK: IP and sensitive fields are partially masked. You do not have full view permission.");
    row("en", "resellerTransferSheetTitle", {"ABC"}, "ABC - Balance Transfer");
    row("en", "cardBalanceUnit", {}, "SMS");

    // Turkish
    row("tr", "apiErrorTooManyRequestsWait", {"12"},
        "Kısa sürede çok sayıda istek gönderildi. Lütfen 12 saniye sonra yeniden deneyin.");
    row("tr", "commonCancel", {}, "Vazgeç");
    row("tr", "commonOptional", {}, "İsteğe bağlı");
    row("tr", "loginTitle", {}, "Kalvento - Giriş");
    row("tr", "authWaitSeconds", {"45"}, "Lütfen bekleyin (45 sn)");
    // Turkish writes the percent sign before the number, so filling in 40 and 20 leaves "%20" in
    // the finished text. That looks like a placeholder but must stay as it is.
    row("tr", "bulkRowProgress", {"40", "20"}, "40 gönderildi - %20");
    row("tr", "campaignsScheduleMonthly", {"5", "09:00"}, "Her ayın 5. günü 09:00");
    row("tr", "campaignsDeleteBody", {"Yaz"}, "'Yaz' kampanyası silinecek.");
    row("tr", "contactsDeleteBody", {"Ayşe"}, "\"Ayşe\" rehberden silinecek. Bu işlem geri alınamaz.");
    row("tr", "templatesDeleteBody", {"Hoş geldin"},
        "\"Hoş geldin\" şablonu silinecek. Bu işlem geri alınamaz.");
    row("tr", "sendSmsTooManyRecipients", {"1000"},
        "Tek gönderimde en fazla 1000 alıcı olabilir. Daha büyük listeler için Toplu SMS bölümünü kullanın.");
    row("tr", "scheduleQueuedSnack", {"3"}, "3 mesaj ileri tarihe planlandı");
    row("tr", "paymentsWaiting", {"ORD-7"}, "Ödeme bekleniyor: ORD-7. Tarayıcıdaki işlemi tamamlayın.");
    row("tr", "paymentsHistoryItem", {"Gold", "150"}, "Gold - 150 TL");
    row("tr", "linkOpenFailed", {"https://kalvento.com/kvkk"},
        "Sayfa açılamadı. Tarayıcınızda şu adresi açabilirsiniz: https://kalvento.com/kvkk");
    row("tr", "smsRulesDeleteBody", {"Sabah"}, "'Sabah' kuralı silinecek. Bu işlem geri alınamaz.");
    row("tr", "updateAvailableBody", {"2.1.0"},
        "Kalvento 2.1.0 yayınlandı. Yeni özellikler ve düzeltmeler için güncellemenizi öneririz.");
    row("tr", "resellerHistoryPageInfo", {"1", "3"}, "Sayfa 1 / 3");
    row("tr", "navContacts", {}, "Kontaklar");
    row("tr", "weekdaySat", {}, "Cmt");
    row("tr", "bulkDetailSentLabel", {}, "Gönderilen");
    row("tr", "scheduledCancelTooltip", {}, "İptal Et");
    row("tr", "templatesFieldBody", {}, "Mesaj Metni");
    row("tr", "auditFilterFrom", {}, "Baş");
    row("tr", "birthdaysActiveSwitch", {}, "Etkin");
    row("tr", "channelsMediaTypeDocument", {}, "Belge (PDF/DOCX)");
    row("tr", "sendSmsSenderPlaceholder", {}, "Örnek: KALVENTO");
}

void TestCatalogue::quotedTexts()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, key);
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    QCOMPARE(filled(AppLocalizations::lookup(language), key.constData(), args), expected);
}

void TestCatalogue::confirmQuestionsReadApartFromTheirDismiss_data()
{
    QTest::addColumn<QString>("language");
    // The English and Turkish wording is the product's own and stays as it is.
    for (const char* language : {"de", "fr", "ru"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Every confirmation dialog offers Cancel beside its own button. Where the question or its button
// shares a word stem with Cancel ("Отмена" beside "Отменить"), a reader cannot tell which one stops.
void TestCatalogue::confirmQuestionsReadApartFromTheirDismiss()
{
    QFETCH(QString, language);
    const AppLocalizations& catalogue = AppLocalizations::lookup(language);
    // Each pair holds the question and the button that accepts it. The list is kept by hand, so a
    // new dialog is checked only once it is added here. A clash in commonDelete is reported for
    // each of the five dialogs that use it.
    const std::pair<const char*, const char*> dialogs[] = {
        {"bulkCancelConfirmTitle", "bulkCancelConfirmYes"},
        {"scheduledCancelConfirmTitle", "scheduledCancelConfirmYes"},
        {"resellerConfirmReverseTitle", "resellerActionReverse"},
        {"settingsKvkkConfirmTitle", "settingsKvkkConfirmYes"},
        {"waQrTitle", "waQrDisconnect"},
        {"logoutConfirmTitle", "navLogout"},
        {"quitConfirmTitle", "quitConfirmYes"},
        {"sendSmsConfirmLargeTitle", "sendSmsConfirmLargeAccept"},
        {"contactsDeleteTitle", "commonDelete"},
        {"templatesDeleteTitle", "commonDelete"},
        {"smsRulesDeleteTitle", "commonDelete"},
        {"campaignsDeleteTitle", "commonDelete"},
        {"doctorsDeleteTitle", "commonDelete"},
    };
    // Splits at anything that is not a letter in some script, so Cyrillic and accented words stay
    // whole while digits, punctuation and markers such as %1 fall away.
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    const auto words = [](const QString& text) {
        return text.toLower().split(nonLetters, Qt::SkipEmptyParts);
    };
    // Two words count as alike when their first five letters agree: "отмена" and "отменить" share
    // "отмен". Shorter words never match, even when equal, so that little words do not raise false
    // alarms. Case is already gone, as words() lowers the text.
    const auto sameStem = [](const QString& a, const QString& b) {
        constexpr int stem = 5;
        return a.size() >= stem && b.size() >= stem && a.left(stem) == b.left(stem);
    };
    // Cancel may be more than one word in a language, so each of its words is compared with each
    // word of the dialog.
    const QStringList dismiss = words(catalogue.text("commonCancel"));
    QStringList alike;
    for (const auto& [title, confirm] : dialogs) {
        for (const char* key : {title, confirm}) {
            const QString text = catalogue.text(key);
            for (const QString& word : words(text))
                for (const QString& cancel : dismiss)
                    if (sameStem(word, cancel))
                        alike << QStringLiteral("%1 (\"%2\")").arg(QString::fromLatin1(key), text);
        }
    }
    QVERIFY2(alike.isEmpty(), qPrintable("reads like Cancel: " + alike.join(", ")));
}

void TestCatalogue::integersAreInsertedWithoutGrouping()
{
    // A grouping locale as default must not leak into the digits.
    const QLocale previous;
    // The default locale holds for the whole process. German would write 1000 as 1.000, so
    // grouping taken from the default would show in both texts, whatever language was looked up.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString en = AppLocalizations::lookup("en").text("sendSmsRecipientsCount", 1000);
    const QString tr = AppLocalizations::lookup("tr").text("sendSmsRecipientsCount", 1000);
    // Put back before the comparisons, because a failed QCOMPARE returns at once and would leave
    // the German default to the tests that follow.
    QLocale::setDefault(previous);
    QCOMPARE(en, QStringLiteral("1000 recipients detected"));
    QCOMPARE(tr, QStringLiteral("1000 alıcı bulundu"));
}

void TestCatalogue::languageCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("canonical");
    QTest::addColumn<bool>("supported");
    // The old codes iw and in are turned into today's he and id even though neither language is
    // supported: the canonical form and the support for it are separate answers.
    QTest::newRow("deprecated iw") << "iw"
                                   << "he" << false;
    QTest::newRow("deprecated in") << "in"
                                   << "id" << false;
    // This row and the next show that the region is dropped after an underscore or a hyphen, and
    // that letter case does not matter.
    QTest::newRow("tr_TR") << "tr_TR"
                           << "tr" << true;
    QTest::newRow("EN-us") << "EN-us"
                           << "en" << true;
    QTest::newRow("ru") << "ru"
                        << "ru" << true;
    QTest::newRow("es") << "es"
                        << "es" << false;
}

void TestCatalogue::languageCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, canonical);
    QFETCH(bool, supported);
    QCOMPARE(AppLocalizations::canonicalLanguage(code), canonical);
    QCOMPARE(AppLocalizations::isSupported(code), supported);
    // A supported code with a region must find the catalogue of its base language, so "tr_TR"
    // gives "tr". An unsupported one must throw rather than quietly fall back to another language.
    if (supported)
        QCOMPARE(AppLocalizations::lookup(code).language(), canonical);
    else
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, AppLocalizations::lookup(code));
}

// Provides main() with a QCoreApplication, so the tests run without a display. The moc output is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
