/*
 * Drives the balance screen through its QML item names while a scripted server answers, and checks
 * the texts, column counts and visible states it ends up with. Each test first registers its
 * answers for the history address, then calls openAt(), which loads the screen on the fixture's
 * services. Results arrive asynchronously, so the first check after an opening or a click waits
 * with a QTRY macro and the plain checks rely on that wait.
 */
#include "PanelFixture.h"
#include "ScreenHarness.h"
#include "TestData.h"

#include <QJsonArray>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString historyPath = QStringLiteral("/v1/panel/balance/history");
const QString screen = QStringLiteral("qrc:/Kalvento/Account/BalanceScreen.qml");
} // namespace

// The balance section as a person sees it: the cards, the chips, the rows and the states.
class BalanceViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    // Runs on the services owned by f and so must be destroyed before it; cleanup() keeps that
    // order.
    std::unique_ptr<ScreenHarness> ui;

    void openAt(int width)
    {
        ui = std::make_unique<ScreenHarness>(f->services.get(), screen, QVariantMap{}, QSize(width, 900));
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
    }

    // Returns the texts sorted by character code, so expected lists must be written in that order
    // and not in screen order: "+500 SMS" comes before "-2 SMS" because plus sorts before minus.
    QStringList shown(const QString& name)
    {
        QStringList texts;
        for (QQuickItem* item : ui->findAll(name))
            texts.append(item->property("text").toString());
        texts.sort();
        return texts;
    }

private slots:
    void init()
    {
        // POSIX zone names turn the sign round: Etc/GMT-3 lies three hours ahead of UTC. A fixed
        // zone keeps the expected row times independent of the machine.
        useTimeZone("Etc/GMT-3");
        f = std::make_unique<PanelFixture>();
        f->server.on("GET", "/v1/balance", ScriptedAnswer::json(200, testData("balance/balance.json")));
    }

    void cleanup()
    {
        ui.reset();
        f.reset();
    }

    void cleanupTestCase() { qunsetenv("TZ"); }

    void cardsFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("narrow") << 480 << 1;
        QTest::newRow("medium") << 700 << 2;
        QTest::newRow("wide") << 1100 << 4;
    }

    void cardsFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        // An empty history still leaves the list visible, with a placeholder text, so this test
        // covers the empty state as well as the cards.
        f->server.on("GET", historyPath, ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray{}}}));
        openAt(width);
        QTRY_VERIFY(ui->find("balanceList")->isVisible());

        QCOMPARE(ui->find("balanceCards")->property("columns").toInt(), columns);
        QCOMPARE(ui->text("statCardValue", ui->find("balanceCardCurrent")), QString("120"));
        QCOMPARE(ui->text("statCardValue", ui->find("balanceCardReserved")), QString("20"));
        QCOMPARE(ui->text("statCardValue", ui->find("balanceCardAvailable")), QString("100"));
        QCOMPARE(ui->text("statCardValue", ui->find("balanceCardLifetime")), QString("5000"));
        QCOMPARE(ui->text("statCardUnit", ui->find("balanceCardLifetime")), QString("SMS"));
        QCOMPARE(ui->text("placeholderText", ui->find("listPlaceholder")),
                 QString("No balance transactions yet"));
        QVERIFY(ui->findAll("listLoadMore").isEmpty());
    }

    void rowsChipsAndLoadMore()
    {
        // Three answers share one path and are told apart by a query pair: an empty cursor gives
        // the first page, c2 the page after it, and reason the filtered list.
        f->server.on("GET", historyPath, {{"cursor", ""}},
                     ScriptedAnswer::json(200, testData("balance/history-page1.json")));
        f->server.on("GET", historyPath, {{"cursor", "c2"}},
                     ScriptedAnswer::json(200, testData("balance/history-page2.json")));
        f->server.on("GET", historyPath, {{"reason", "topup"}},
                     ScriptedAnswer::json(200, testData("balance/history-topup.json")));
        openAt(1000);
        QTRY_COMPARE(ui->findAll("balanceRowDelta").size(), 3);
        QCOMPARE(shown("balanceRowDelta"), QStringList({"+500 SMS", "-2 SMS", "-3 SMS"}));
        QCOMPARE(shown("badgeLabel"), QStringList({"Reserve", "Send", "Top-up"}));
        QVERIFY(shown("balanceRowTime").contains("05.03.2025 09:07"));
        // Each row says what it was for, as the service wrote it; a row without one shows none.
        QCOMPARE(shown("balanceRowDescription"), QStringList({"Bulk #3", "Payment K-17"}));
        QVERIFY(ui->findAll("listPlaceholder").isEmpty());

        ui->click("listLoadMore");
        // The second page is added to the rows already there: 3 + 2 = 5.
        QTRY_COMPARE(ui->findAll("balanceRowDelta").size(), 5);
        QCOMPARE(f->server.lastRequest().queryValue("cursor"), QString("c2"));
        QVERIFY(shown("badgeLabel").contains("bonus")); // an unknown reason shows itself
        QVERIFY(shown("balanceRowTime").contains("not a date"));
        QTRY_VERIFY(ui->findAll("listLoadMore").isEmpty());

        ui->click("balanceFilter_topup");
        QTRY_COMPARE(ui->findAll("balanceRowDelta").size(), 1);
        QCOMPARE(f->server.lastRequest().queryValue("reason"), QString("topup"));
        QVERIFY(ui->find("balanceFilter_topup")->property("checked").toBool());
        QVERIFY(!ui->find("balanceFilter_all")->property("checked").toBool());
    }

    void errorViewRetries()
    {
        f->server.on("GET", historyPath, ScriptedAnswer::json(503, QJsonObject{{"detail", "Bakımdayız"}}));
        openAt(800);
        // The service's own detail text becomes the message, while the title is a general one.
        QTRY_VERIFY(ui->find("balanceState")->isVisible() && ui->text("placeholderText") == "Bakımdayız");
        QCOMPARE(ui->text("placeholderTitle"), QString("Something went wrong"));
        QVERIFY(!ui->find("balanceList")->isVisible());

        // Scripting the address again changes what the retry receives; the click then has to swap
        // the error view for the list.
        f->server.on("GET", historyPath, ScriptedAnswer::json(200, testData("balance/history-topup.json")));
        ui->click("placeholderAction");
        QTRY_VERIFY(ui->find("balanceList")->isVisible());
        QVERIFY(!ui->find("balanceState")->isVisible());
        QTRY_COMPARE(ui->findAll("balanceRowDelta").size(), 1);
    }

    void textsFollowTheLanguage()
    {
        f->server.on("GET", historyPath, ScriptedAnswer::json(200, testData("balance/history-topup.json")));
        openAt(1000);
        QTRY_COMPARE(shown("badgeLabel"), QStringList{"Top-up"});
        waitForTask(f->services->localeState()->setLocale("tr"));
        QTRY_COMPARE(shown("badgeLabel"), QStringList{qtTrId("balanceReasonTopup")});
        // Without this, the check above would also pass if both sides had stayed in English.
        QVERIFY(shown("badgeLabel").first() != "Top-up");
    }
};

QTEST_MAIN(BalanceViewTest)
#include "tst_balance_view.moc"
