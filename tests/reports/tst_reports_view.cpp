/*
 * Opens the dashboard and the reports screen against a scripted server and checks what is visible,
 * which texts are shown and which requests went out. init() scripts a balance and a full report
 * before a screen exists; a test may replace an answer, and open() then builds the screen on the
 * fixture's services. Answers arrive through the event loop, so the tests wait for the content or
 * the state item to show before they read from it. Items are looked up by name through the
 * harness, which has to go before the fixture it was built on.
 */
#include "PanelFixture.h"
#include "ScreenHarness.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString reportsPath = QStringLiteral("/v1/panel/reports");
const QString dashboard = QStringLiteral("qrc:/Kalvento/Reports/DashboardScreen.qml");
const QString reports = QStringLiteral("qrc:/Kalvento/Reports/ReportsScreen.qml");

// The answer the tests start from. The states add up to 3 and the encodings to 4, one recipient
// has no number and the originators are empty, so shares, dashes and empty texts all have a case.
QJsonObject reportAnswer()
{
    return {{"data",
             QJsonObject{{"cards", QJsonObject{{"sent_this_month", 42},
                                               {"failed_count", 3},
                                               {"active_contacts", 250},
                                               {"delivery_rate", 97.5}}},
                         {"monthly_chart", QJsonArray{QJsonObject{{"label", "Kas 25"}, {"count", 5}},
                                                      QJsonObject{{"label", "Ara 25"}, {"count", 0}}}},
                         {"status_breakdown", QJsonObject{{"queued", 1}, {"delivered", 2}}},
                         {"encoding_dist", QJsonObject{{"gsm7", 3}, {"ucs2", QJsonObject{{"count", 1}}}}},
                         {"top_recipients", QJsonArray{QJsonObject{{"msisdn", "905321112233"}, {"count", 4}},
                                                       QJsonObject{{"count", 1}}}},
                         {"top_originators", QJsonArray{}}}}};
}
} // namespace

// The dashboard and the reports as a person sees them: cards by width, states, filters and quick actions.
class ReportsViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    // Declared after f and so destroyed before it: the screen was built on f's services and must
    // not outlive them.
    std::unique_ptr<ScreenHarness> ui;

    // Replaces the screen of an earlier call. The height is fixed at 900, so the width is the one
    // dimension a test varies.
    void open(const QString& screen, int width, const QVariantMap& properties = {})
    {
        ui = std::make_unique<ScreenHarness>(f->services.get(), screen, properties, QSize(width, 900));
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
    }

    // Searches inside the given grid only. A card that is not found and one that is hidden are
    // both left out, and the names come back in the order of this list, not in their order on the
    // screen.
    QStringList visibleCards(const QString& grid)
    {
        QStringList names;
        for (const char* name :
             {"cardBalance", "cardSentThisMonth", "cardDeliveryRate", "cardFailed", "cardActiveContacts"}) {
            QQuickItem* card = ui->find(name, ui->find(grid));
            if (card && card->isVisible())
                names.append(name);
        }
        return names;
    }

    // Collects the text of the visible items that share a name; hidden ones are skipped, so an
    // empty list means that none is on show.
    QStringList shown(const QString& name)
    {
        QStringList texts;
        for (QQuickItem* item : ui->findAll(name))
            if (item->isVisible())
                texts.append(item->property("text").toString());
        return texts;
    }

private slots:
    void init()
    {
        // A new fixture for each test, so that replaced answers and recorded requests do not carry
        // over to the next one.
        f = std::make_unique<PanelFixture>();
        f->server.on("GET", "/v1/balance", PanelFixture::balance(1234.9));
        f->server.on("GET", reportsPath, ScriptedAnswer::json(200, reportAnswer()));
    }

    void cleanup()
    {
        ui.reset();
        f.reset();
    }

    void dashboardCardsByWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("cards");
        QTest::newRow("wide") << 1000 << 4 << 5;
        QTest::newRow("medium") << 600 << 2 << 5;
        QTest::newRow("narrow") << 400 << 1 << 4; // active contacts left out
    }

    void dashboardCardsByWidth()
    {
        // These are widths of the grid, not of the window: 400 is opened as a window of 448.
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(int, cards);
        // The grid's own width is the window's less the page margins.
        open(dashboard, width + 48, {{"user", QVariantMap{{"name", "Ayşe"}, {"role", "operator"}}}});
        QTRY_VERIFY(ui->find("dashboardContent")->isVisible());
        QCOMPARE(ui->find("dashboardCards")->property("columns").toInt(), columns);
        QCOMPARE(visibleCards("dashboardCards").size(), cards);
        // The card that goes missing in a single column must be this one, which the count of 4
        // alone would not prove.
        QCOMPARE(visibleCards("dashboardCards").contains("cardActiveContacts"), columns > 1);

        // The scripted balance is 1234.9, which rounding would show as 1235.
        QCOMPARE(ui->text("statCardValue", ui->find("cardBalance")), QString("1234")); // truncated
        QCOMPARE(ui->text("statCardValue", ui->find("cardSentThisMonth")), QString("42"));
        QCOMPARE(ui->text("statCardValue", ui->find("cardDeliveryRate")), QString("97.5"));
        QCOMPARE(ui->text("statCardHint", ui->find("cardDeliveryRate")), QString("Last 30 days"));
        QCOMPARE(ui->text("dashboardWelcome"), QString("Hello Ayşe"));
        QCOMPARE(ui->text("dashboardRole"), QString("Role: Operator"));
        // Both calls went out side by side, the reports without dates.
        for (const ReceivedRequest& request : f->server.requests())
            if (request.path == reportsPath)
                QVERIFY(request.query.isEmpty());
    }

    void dashboardWithoutCardsOrRate()
    {
        // Scripted before open(), because the screen sends its first requests when it loads.
        f->server.on("GET", reportsPath, ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
        open(dashboard, 1100, {{"user", QVariantMap{{"name", "Ali"}, {"role", "reseller_admin"}}}});
        QTRY_VERIFY(ui->find("dashboardContent")->isVisible());
        // Missing counts fall back to 0, but a rate cannot be made up, so its card shows a dash
        // and says why in the hint.
        QCOMPARE(ui->text("statCardValue", ui->find("cardSentThisMonth")), QString("0"));
        QCOMPARE(ui->text("statCardValue", ui->find("cardDeliveryRate")), QString("-"));
        QCOMPARE(ui->text("statCardHint", ui->find("cardDeliveryRate")), QString("Insufficient data"));
        // "reseller_admin" has no label of its own and gets the viewer's.
        QCOMPARE(ui->text("dashboardRole"), QString("Role: Viewer"));
        QVERIFY(ui->find("chartEmptyText", ui->find("dashboardChart"))->isVisible());
    }

    // Either call failing shows the error alone; Retry loads both again.
    void dashboardFailsWithEitherCall()
    {
        // Only the balance fails; the reports answer from init() stays good, and still the content
        // must not show. The text expected below is the "detail" of the server's answer.
        f->server.on("GET", "/v1/balance", ScriptedAnswer::json(503, QJsonObject{{"detail", "Bakımdayız"}}));
        open(dashboard, 1000);
        QTRY_VERIFY(ui->find("dashboardState")->isVisible() && ui->text("placeholderText") == "Bakımdayız");
        QVERIFY(!ui->find("dashboardContent")->isVisible());

        // Mended before the click, since Retry sends the request again. The new value 7 shows that
        // the second answer is the one read.
        f->server.on("GET", "/v1/balance", PanelFixture::balance(7));
        ui->click("placeholderAction");
        QTRY_VERIFY(ui->find("dashboardContent")->isVisible());
        QCOMPARE(ui->text("statCardValue", ui->find("cardBalance")), QString("7"));
    }

    void quickActionsAskForTheirSections()
    {
        open(dashboard, 1000);
        QTRY_VERIFY(ui->find("dashboardContent")->isVisible());
        // The actions sit below the chart: scroll them into view.
        QQuickItem* content = ui->find("dashboardContent");
        // The content's height less the height of the view is the lowest scroll position, which
        // brings the end of the page into view.
        content->setProperty("contentY", content->property("contentHeight").toReal() - content->height());
        QStringList asked;
        // Connecting by signature looks the slot up in the meta-object, which is why noteSection()
        // has to be declared as a slot.
        QObject::connect(ui->root(), SIGNAL(sectionRequested(QString)), this, SLOT(noteSection(QString)));
        // noteSection() writes through this pointer into the local list, so it is set before the
        // clicks and cleared before the list goes out of scope.
        _asked = &asked;
        for (const char* action : {"actionSendSms", "actionAddContact", "actionViewReports"})
            ui->click(action);
        // One entry for each click, in click order: a request sent twice would fail here as well
        // as a missing one.
        QCOMPARE(asked, QStringList({"sendSms", "contacts", "reports"}));
        _asked = nullptr;

        // A viewer is not invited to send or to add contacts; the reports stay.
        f->services->roles()->setUser(QStringLiteral("viewer"));
        // The role changes while the screen is open, and the checks do not wait: visibility has to
        // follow setUser() directly, without a reload.
        QVERIFY(!ui->find("actionSendSms")->isVisible());
        QVERIFY(!ui->find("actionAddContact")->isVisible());
        QVERIFY(ui->find("actionViewReports")->isVisible());
    }

    void reportsShowsEverySection()
    {
        open(reports, 400 + 48);
        QTRY_VERIFY(ui->find("reportsContent")->isVisible());
        // All four cards even in one column, no balance card.
        QCOMPARE(visibleCards("reportsCards"),
                 QStringList({"cardSentThisMonth", "cardDeliveryRate", "cardFailed", "cardActiveContacts"}));
        // The answer names only queued and delivered, 1 and 2 of 3; the five other states still
        // get a row.
        QCOMPARE(shown("statusRowText"), QStringList({"1 (33.3%)", "0 (0.0%)", "0 (0.0%)", "2 (66.7%)",
                                                      "0 (0.0%)", "0 (0.0%)", "0 (0.0%)"}));
        // gsm7 is a plain 3 and ucs2 an object with count 1, so the shares are 3/4 and 1/4.
        QCOMPARE(shown("encodingPercent"), QStringList({"75.0%", "25.0%"}));
        QCOMPARE(shown("topListText"), QStringList({"905321112233", "-"}));
        QCOMPARE(ui->text("topListEmpty", ui->find("reportsTopOriginators")),
                 QString("No sender ID data for this period"));
        QVERIFY(ui->find("topListEmpty", ui->find("reportsTopOriginators"))->isVisible());
        QVERIFY(!ui->find("statusNoData")->isVisible());
        QVERIFY(!ui->find("reportsClearDates")->isVisible());
    }

    void reportsNoDataWhenAllZero()
    {
        // The gsm7 count is a string and counts 0, so the encodings have a total of 0 just like
        // the empty states.
        f->server.on(
            "GET", reportsPath,
            ScriptedAnswer::json(
                200, QJsonObject{{"data", QJsonObject{{"status_breakdown", QJsonObject{}},
                                                      {"encoding_dist", QJsonObject{{"gsm7", "12"}}}}}}));
        open(reports, 1000);
        QTRY_VERIFY(ui->find("reportsContent")->isVisible());
        QVERIFY(ui->find("statusNoData")->isVisible());
        QVERIFY(ui->find("encodingNoData")->isVisible());
        // The rows exist even for a total of 0, so this checks that the view hides them in favour
        // of the message.
        QVERIFY(shown("statusRowText").isEmpty());
    }

    // Days are sent as the local calendar days chosen, each only when chosen; Clear sends neither.
    void dateFiltersAreLocalDays()
    {
        useTimeZone("Pacific/Kiritimati"); // UTC+14: a UTC conversion would move the day
        open(reports, 1000);
        QTRY_VERIFY(ui->find("reportsContent")->isVisible());
        // The picker hands over the start of the chosen local day, as the calendar does.
        QObject* picker = ui->findObject("reportsDatePicker");
        // The picker serves both ends of the range, and this flag says which one the day is for,
        // so it must be set before the signal.
        QVERIFY(picker->setProperty("pickingFrom", true));
        QVERIFY(QMetaObject::invokeMethod(picker, "datePicked",
                                          Q_ARG(QDateTime, QDate(2025, 3, 5).startOfDay(Qt::LocalTime))));
        QTRY_VERIFY(ui->find("reportsContent")->isVisible());
        // Midnight of 5 March at UTC+14 is 10:00 on 4 March in UTC, so a converted day would
        // arrive as 2025-03-04.
        QCOMPARE(f->server.lastRequest().queryValue("date_from"), QString("2025-03-05"));
        // Null is stricter than empty: an end that was not chosen must be absent from the query,
        // not sent without a value.
        QVERIFY(f->server.lastRequest().queryValue("date_to").isNull());
        QCOMPARE(ui->find("reportsFromButton")->property("text").toString(), QString("2025-03-05"));
        QCOMPARE(ui->find("reportsToButton")->property("text").toString(), QString("To"));
        QVERIFY(ui->find("reportsClearDates")->isVisible());

        ui->click("reportsClearDates");
        QTRY_VERIFY(ui->find("reportsContent")->isVisible() && !ui->find("reportsClearDates")->isVisible());
        QVERIFY(f->server.lastRequest().query.isEmpty());
        // TZ belongs to the whole process and would otherwise carry over into the tests that run
        // after this one.
        qunsetenv("TZ");
    }

    // Keeps one place for each card, empty where the hint is missing or hidden, so the position in
    // the list tells which card it belongs to. Although it stands among the private slots it is
    // not run as a test, since Qt Test takes only slots that return void and have no parameters.
    QStringList cardHints()
    {
        QStringList hints;
        for (const char* card :
             {"cardSentThisMonth", "cardDeliveryRate", "cardFailed", "cardActiveContacts"}) {
            QQuickItem* hint = ui->find("statCardHint", ui->find(card));
            hints.append(hint && hint->isVisible() ? hint->property("text").toString() : QString());
        }
        return hints;
    }

    // Chooses one end of the range the way the calendar does, flag first and then the signal; the
    // other end keeps its day. Its parameters keep Qt Test from running it as a test.
    void pickDay(bool from, QDate day)
    {
        QObject* picker = ui->findObject("reportsDatePicker");
        QVERIFY(picker->setProperty("pickingFrom", from));
        QVERIFY(
            QMetaObject::invokeMethod(picker, "datePicked", Q_ARG(QDateTime, day.startOfDay(Qt::LocalTime))));
        QTRY_VERIFY(ui->find("reportsContent")->isVisible());
    }

    // With a range chosen, the cards name that range instead of a period they do not show; an open end
    // reads "…"; cleared, they have their own hints again. A rate that is missing still says so.
    void cardHintsNameTheChosenRange()
    {
        open(reports, 1000);
        QTRY_VERIFY(ui->find("reportsContent")->isVisible());
        // In the order of cardHints(): sent, rate, failed, contacts. The first and the last have
        // no hint without a range.
        const QStringList own{"", "Last 30 days", "This month", ""};
        QCOMPARE(cardHints(), own);

        // The end is picked first, which leaves the start open and gives the "…" on the left.
        pickDay(false, QDate(2025, 3, 31));
        const QString openStart = QStringLiteral("… – 31.03.2025");
        QCOMPARE(cardHints(), QStringList({openStart, openStart, openStart, openStart}));
        pickDay(true, QDate(2025, 3, 5));
        // The cards write days as 05.03.2025, while the filter buttons and the query use
        // 2025-03-05.
        const QString range = QStringLiteral("05.03.2025 – 31.03.2025");
        QCOMPARE(cardHints(), QStringList({range, range, range, range}));
        // The title must drop "This Month" too, as the number now covers the chosen range.
        QCOMPARE(ui->text("statCardTitle", ui->find("cardSentThisMonth")), QString("Sent"));

        // Swapped before the next pick, because the pick is what loads the report again.
        f->server.on("GET", reportsPath, ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
        pickDay(true, QDate(2025, 3, 6));
        const QString later = QStringLiteral("06.03.2025 – 31.03.2025");
        // Counts that are missing show 0 and still belong to the range; only the rate has nothing
        // to show, and saying so wins over naming the range.
        QCOMPARE(cardHints(), QStringList({later, "Insufficient data", later, later}));

        // The full answer has to be back before Clear reloads, or the rate card would go on saying
        // "Insufficient data" instead of its own hint.
        f->server.on("GET", reportsPath, ScriptedAnswer::json(200, reportAnswer()));
        ui->click("reportsClearDates");
        QTRY_VERIFY(ui->find("reportsContent")->isVisible() && !ui->find("reportsClearDates")->isVisible());
        QCOMPARE(cardHints(), own);
        QCOMPARE(ui->text("statCardTitle", ui->find("cardSentThisMonth")), QString("Sent This Month"));
    }

    void reportsFailureRetries()
    {
        f->server.on("GET", reportsPath, ScriptedAnswer::json(500, QJsonObject{{"detail", "Sunucu hatası"}}));
        open(reports, 1000);
        // Waited for together: the item being visible would not yet prove that it carries the
        // server's text.
        QTRY_VERIFY(ui->find("reportsState")->isVisible() && ui->text("placeholderText") == "Sunucu hatası");
        f->server.on("GET", reportsPath, ScriptedAnswer::json(200, reportAnswer()));
        ui->click("placeholderAction");
        QTRY_VERIFY(ui->find("reportsContent")->isVisible());
    }

public slots:
    void noteSection(const QString& name)
    {
        if (_asked)
            _asked->append(name);
    }

private:
    // Not owned. It points at a list local to quickActionsAskForTheirSections() and is null
    // otherwise, in which case noteSection() ignores the signal.
    QStringList* _asked = nullptr;
};

// Showing Qt Quick screens needs a GUI application, so the guiless main would not do here.
QTEST_MAIN(ReportsViewTest)
#include "tst_reports_view.moc"
