/*
 * Checks how the interface language is read from the secure store, changed and written back, and
 * that the message catalogue, qtTrId and Qt's own texts follow it. Each test layers a LocaleState
 * over a TokenStorage over an in-memory store, and keeps its own pointer to that store to seed it,
 * read it or make its writes fail.
 */
#include "ApiMessages.h"
#include "LocaleState.h"
#include "MemorySecureStore.h"
#include "TestSupport.h"
#include "TokenStorage.h"

#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// The interface language: Turkish first, then the stored one; a choice is persisted before it applies.
class LocaleTest : public QObject {
    Q_OBJECT
private slots:
    void storedLanguageAppliesAfterStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("english") << "en"
                                 << "en";
        QTest::newRow("nothing stored") << ""
                                        << "tr";
        QTest::newRow("unsupported") << "es"
                                     << "tr";
    }

    void storedLanguageAppliesAfterStart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        auto store = std::make_shared<MemorySecureStore>();
        if (!stored.isEmpty())
            store->values.insert("kalvento_locale", stored);
        TokenStorage storage(store);
        // A leftover language that no row expects, so the ApiMessages check below passes only if
        // LocaleState has set it.
        ApiMessages::setLocale("ru");
        LocaleState locale(&storage);
        // The stored value arrives later through the event loop; right after construction even the
        // "en" row still shows Turkish.
        QCOMPARE(locale.locale(), QString("tr"));
        QVERIFY(waitUntil([&] { return locale.locale() == shown; }));
        // Rows that expect "tr" pass the wait above at once, so this pause gives a late, wrong
        // change time to show.
        QTest::qWait(20);
        QCOMPARE(locale.locale(), shown);
        QCOMPARE(ApiMessages::locale(), shown);
        QCOMPARE(ApiMessages::text("commonRetry"), shown == "en" ? QString("Retry") : QString("Tekrar dene"));
    }

    void choicePersistsFirstAndFailureKeepsTheLanguage()
    {
        auto store = std::make_shared<MemorySecureStore>();
        TokenStorage storage(store);
        LocaleState locale(&storage);
        waitForTask(locale.setLocale("de"));
        QCOMPARE(store->values.value("kalvento_locale"), QString("de"));
        QCOMPARE(locale.locale(), QString("de"));

        store->failWrites = true;
        QSignalSpy failed(&locale, &LocaleState::chooseFailed);
        locale.choose("fr");
        // choose() hands back no result to wait on; a failed write is known only by this signal.
        QVERIFY(failed.wait(2000));
        QCOMPARE(locale.locale(), QString("de"));
        QCOMPARE(qtTrId("commonRetry"), AppLocalizations::lookup("de").text("commonRetry"));
    }

    // The toolkit's own texts (the file dialog's buttons) follow the chosen language, and leave with it.
    void toolkitTextsFollowTheLanguage()
    {
        auto store = std::make_shared<MemorySecureStore>();
        TokenStorage storage(store);
        LocaleState locale(&storage);
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        waitForTask(locale.setLocale("ru"));
        QCOMPARE(cancel(), QString("Отмена"));
        waitForTask(locale.setLocale("tr"));
        QCOMPARE(cancel(), QString("İptal"));
        waitForTask(locale.setLocale("en"));
        QCOMPARE(cancel(), QString("Cancel"));
    }
};

QTEST_GUILESS_MAIN(LocaleTest)
#include "tst_locale.moc"
