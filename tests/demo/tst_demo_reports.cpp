/*
 * Checks the demo service's report at three depths: date parsing and period arithmetic as direct
 * calls, the rate and chart builders on hand-written input, and the whole route through a running
 * fixture. Before each test, init() builds a new DemoFixture and signs the admin in; report() then
 * fetches the route's data with that token. The tests that send messages take one report before
 * the action and one after it and compare the two, because the seeded totals are not spelled out
 * here. What they pin is the difference and the agreement between the report's sections.
 */
#include "DemoFixture.h"
#include "reports/ReportBuilder.h"
#include "reports/ReportPeriods.h"

#include <QJsonArray>
#include <QTest>

using namespace kalvento::demo;

// The demo service's reports: the periods they cover, the figures computed from the tenant's history,
// and the route with its date filters.
class DemoReportsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoFixture> demo;
    // Access token of the admin account, renewed by init() for each test. report() falls back to
    // it when the caller passes no token.
    QString admin;

    // The query is appended to the path as it stands, so it must bring its own question mark. An
    // answer other than 200 becomes an object holding just the status; the sections a caller then
    // looks up are absent and read as zero or as empty lists. An empty token means the admin, so
    // this helper cannot make an anonymous request.
    QJsonObject report(const QString& query = {}, const QString& token = {})
    {
        const Answer a = demo->call("GET", "/v1/panel/reports" + query, {}, token.isEmpty() ? admin : token);
        return a.status == 200 ? a.data() : QJsonObject{{"status", a.status}};
    }

    // Takes counts in either of two shapes: a plain number per key, or an object with a count
    // member. A 2 next to an object whose count is 3 gives 5. An empty or absent object gives 0,
    // so a caller that needs real data must also check that the sum is above zero.
    static qint64 sumOf(const QJsonObject& counts)
    {
        qint64 sum = 0;
        // A range-for over a QJsonObject yields the values, not the keys.
        for (const QJsonValue& v : counts)
            sum += v.isObject() ? v.toObject().value("count").toInteger() : v.toInteger();
        return sum;
    }

private slots:
    void init()
    {
        demo = std::make_unique<DemoFixture>();
        // A failed check in init() makes QTest skip the test function, so no test body runs
        // without a started service and a token.
        QVERIFY(demo->started());
        admin = demo->signIn("admin@kalvento.test");
        QVERIFY(!admin.isEmpty());
    }
    void cleanup() { demo.reset(); }

    // QTest pairs this slot with reportDays() by its name and runs that test once for each row, so
    // the two names must stay in step.
    void reportDays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("day") << "2025-03-05" << true;
        QTest::newRow("leap day") << "2024-02-29" << true;
        QTest::newRow("no leap day") << "2025-02-29" << false;
        // The format is strict: the month needs both digits, and in the next row an appended time
        // is refused although the day in front of it is valid.
        QTest::newRow("short month") << "2025-3-05" << false;
        QTest::newRow("time attached") << "2025-03-05T00:00:00" << false;
        QTest::newRow("words") << "yesterday" << false;
    }

    void reportDays()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(parseReportDate(text).has_value(), valid);
    }

    // Both chosen days are whole local days; without days the cards keep their own periods.
    void periods()
    {
        // The moment is handed in rather than read from the clock, so the expected days below hold
        // whenever the test runs.
        const QDateTime now(QDate(2026, 3, 15), QTime(10, 30), Qt::LocalTime);
        const ReportPeriods none(std::nullopt, std::nullopt, now);
        // With no days chosen both ends are invalid QDateTime values, which is how an open range
        // is told from a real one.
        QVERIFY(!none.range().from.isValid() && !none.range().to.isValid());
        QCOMPARE(none.cardPeriod().from, QDate(2026, 3, 1).startOfDay(Qt::LocalTime));
        // The two cards look back differently: the first starts at midnight on the first of the
        // month, the rate exactly thirty days before now, here 13 February at 10:30.
        QCOMPARE(none.deliveryRatePeriod().from, now.addDays(-30));
        QCOMPARE(none.chartMonths().size(), 12);
        // Twelve months including the current one, so the first is April of the year before and
        // not March.
        QCOMPARE(none.chartMonths().first(), QDate(2025, 4, 1));
        QCOMPARE(none.chartMonths().last(), QDate(2026, 3, 1));

        // The same day at both ends is a valid choice of one whole day. The range's end is the
        // start of the following day, so 10 January runs from midnight to midnight.
        const ReportPeriods chosen(QDate(2025, 1, 10), QDate(2025, 1, 10), now);
        QCOMPARE(chosen.range().from, QDate(2025, 1, 10).startOfDay(Qt::LocalTime));
        QCOMPARE(chosen.range().to, QDate(2025, 1, 11).startOfDay(Qt::LocalTime));
        QCOMPARE(chosen.cardPeriod().from, chosen.range().from);
        // The chart ends with the month of the chosen end day, not with the month of now.
        QCOMPARE(chosen.chartMonths().last(), QDate(2025, 1, 1));
    }

    void deliveryRateAndChart()
    {
        // Only final outcomes enter the rate. Sent and queued messages have none yet, so here
        // there is nothing to divide by and the result is empty rather than 0.
        QVERIFY(!ReportBuilder::deliveryRate({{"sent", 4}, {"queued", 1}}).has_value());
        // 2 delivered of 2 + 1 finished is 66.67, rounded to one decimal. Counting the nine sent
        // ones as well would give 2 of 12, or 16.7.
        QCOMPARE(*ReportBuilder::deliveryRate({{"delivered", 2}, {"failed", 1}, {"sent", 9}}), 66.7);
        QCOMPARE(*ReportBuilder::deliveryRate({{"delivered", 5}}), 100.0);

        const QList<QDate> months{QDate(2026, 1, 1), QDate(2026, 2, 1)};
        // The times sit on the borders of the months: the last second of 31 January, the first
        // moment of February, and a day in December that belongs to neither listed month and is
        // left out.
        const QJsonArray chart = ReportBuilder::monthlyChart(
            months,
            {QDate(2026, 1, 31).startOfDay(Qt::LocalTime).addSecs(86399),
             QDate(2026, 2, 1).startOfDay(Qt::LocalTime), QDate(2025, 12, 31).startOfDay(Qt::LocalTime)},
            Lang::En);
        QCOMPARE(chart.size(), 2);
        QCOMPARE(chart[0].toObject().value("label").toString(), QString("Jan 2026"));
        QCOMPARE(chart[0].toObject().value("count").toInteger(), 1);
        QCOMPARE(chart[1].toObject().value("month").toString(), QString("2026-02"));
        QCOMPARE(chart[1].toObject().value("count").toInteger(), 1);
    }

    // The seeded history adds up the same way in every part of the report.
    void figuresAgreeWithTheHistory()
    {
        const QJsonObject all = report();
        const QJsonObject breakdown = all.value("status_breakdown").toObject();
        // A cancelled send is a state of its own but was never sent.
        QVERIFY(breakdown.value("cancelled").toInteger() > 0);
        // The breakdown includes cancelled sends, the encoding figures and the chart do not, so
        // they are taken off before the totals are compared.
        const qint64 sent = sumOf(breakdown) - breakdown.value("cancelled").toInteger();
        QVERIFY(sent > 0);
        QCOMPARE(sumOf(all.value("encoding_dist").toObject()), sent);
        qint64 charted = 0;
        for (const QJsonValue& month : all.value("monthly_chart").toArray())
            charted += month.toObject().value("count").toInteger();
        QCOMPARE(all.value("monthly_chart").toArray().size(), 12);
        QCOMPARE(charted, sent); // the seeded history is younger than a year
        const QJsonObject cards = all.value("cards").toObject();
        QVERIFY(cards.value("active_contacts").toInteger() > 0);
        // An absent rate would read as 0, so the lower bound also proves that the card is there.
        QVERIFY(cards.value("delivery_rate").toDouble() > 0 &&
                cards.value("delivery_rate").toDouble() <= 100);
        QCOMPARE(all.value("top_originators").toArray().first().toObject().value("originator").toString(),
                 QString("KALVENTO"));
        const QJsonArray top = all.value("top_recipients").toArray();
        // The check for an empty list matters: without it the comparison below would hold for 0
        // against 0.
        QVERIFY(top.size() <= ReportBuilder::topListLength && !top.isEmpty());
        QVERIFY(top.first().toObject().value("count").toInteger() >=
                top.last().toObject().value("count").toInteger());
    }

    // A send cancelled before it went counts in no figure of the dashboard, the report or the chart;
    // the three agree on this month's messages.
    void aCancelledSendCountsNowhere()
    {
        // Without chosen days the last chart entry is the current month, which makes it comparable
        // with the card sent_this_month.
        const auto thisMonth = [](const QJsonObject& r) {
            return r.value("monthly_chart").toArray().last().toObject().value("count").toInteger();
        };
        const auto sentThisMonth = [](const QJsonObject& r) {
            return r.value("cards").toObject().value("sent_this_month").toInteger();
        };
        const QJsonObject before = report();
        // Scheduled two hours ahead by the service's own clock, so the message is still waiting
        // when it is deleted. The sender name is a marker: if it turns up in a list below, the
        // cancelled send was counted.
        const Answer queued = demo->call(
            "POST", "/v1/sms/send",
            {{"recipients", QJsonArray{"905559998877"}},
             {"body", "Vazgeçildi"},
             {"originator", "IPTALTEST"},
             {"scheduled_at", demo->service().now().addSecs(7200).toUTC().toString(Qt::ISODateWithMs)}},
            admin);
        QCOMPARE(queued.status, 200);
        const qint64 id = queued.data().value("id").toInteger();
        QCOMPARE(
            demo->call("DELETE", QStringLiteral("/v1/panel/scheduled-messages/%1").arg(id), {}, admin).status,
            200);

        const QJsonObject after = report();
        QCOMPARE(after.value("status_breakdown").toObject().value("cancelled").toInteger(),
                 before.value("status_breakdown").toObject().value("cancelled").toInteger() + 1);
        QCOMPARE(sentThisMonth(after), sentThisMonth(before));
        QCOMPARE(thisMonth(after), thisMonth(before));
        QCOMPARE(thisMonth(after), sentThisMonth(after));
        QCOMPARE(after.value("encoding_dist"), before.value("encoding_dist"));
        QCOMPARE(after.value("top_originators"), before.value("top_originators"));
        const QString today = demo->service().now().toLocalTime().date().toString(Qt::ISODate);
        // Over the whole history a single send could fall below the cut of the top lists. Narrowed
        // to today, its absence says more.
        const QJsonObject onlyToday = report("?date_from=" + today + "&date_to=" + today);
        for (const QJsonValue& entry : onlyToday.value("top_originators").toArray())
            QVERIFY(entry.toObject().value("originator").toString() != QLatin1String("IPTALTEST"));
        QVERIFY(!onlyToday.value("top_recipients")
                     .toArray()
                     .contains(QJsonObject{{"msisdn", "905559998877"}, {"count", 1}}));
    }

    // Sends count at once in this month's cards, the states and the top lists; a viewer sees numbers masked.
    void aSendIsCounted()
    {
        const QJsonObject before = report();
        // Two sends, the first to two numbers and the second to one of them again. Cards, states
        // and senders count messages and grow by 2; the recipient list counts per number, so the
        // shared number reaches 2. The letter Ş forces UCS-2, hence the 2 more under ucs2.
        for (const QJsonArray& recipients :
             {QJsonArray{"905559998877", "905559998866"}, QJsonArray{"905559998877"}}) {
            const Answer sent = demo->call(
                "POST", "/v1/sms/send",
                {{"recipients", recipients}, {"body", "Şubat kampanyası"}, {"originator", "RAPORTEST"}},
                admin);
            QCOMPARE(sent.status, 200);
        }
        const QJsonObject after = report();
        const auto card = [](const QJsonObject& r, const char* key) {
            return r.value("cards").toObject().value(key).toInteger();
        };
        QCOMPARE(card(after, "sent_this_month"), card(before, "sent_this_month") + 2);
        QVERIFY(card(after, "credits_used") > card(before, "credits_used"));
        QCOMPARE(sumOf(after.value("status_breakdown").toObject()),
                 sumOf(before.value("status_breakdown").toObject()) + 2);
        QCOMPARE(
            after.value("encoding_dist").toObject().value("ucs2").toObject().value("count").toInteger(),
            before.value("encoding_dist").toObject().value("ucs2").toObject().value("count").toInteger() + 2);

        const QString today = demo->service().now().toLocalTime().date().toString(Qt::ISODate);
        const QJsonObject onlyToday = report("?date_from=" + today + "&date_to=" + today);
        QVERIFY(onlyToday.value("top_originators")
                    .toArray()
                    .contains(QJsonObject{{"originator", "RAPORTEST"}, {"count", 2}}));
        QVERIFY(onlyToday.value("top_recipients")
                    .toArray()
                    .contains(QJsonObject{{"msisdn", "905559998877"}, {"count", 2}}));

        const QString viewer = demo->signIn("viewer@kalvento.test");
        // For a viewer the first five and the last two digits stay and the five between them
        // become stars. The end day is left out here, so one bound alone is accepted too.
        const QJsonArray masked = report("?date_from=" + today, viewer).value("top_recipients").toArray();
        QVERIFY(masked.contains(QJsonObject{{"msisdn", "90555*****77"}, {"count", 2}}));
    }

    void daysFilterAndRefuseNonsense()
    {
        const QJsonObject empty = report("?date_from=2024-01-01&date_to=2024-01-31");
        QCOMPARE(sumOf(empty.value("status_breakdown").toObject()), 0);
        QVERIFY(empty.value("top_recipients").toArray().isEmpty());
        // Without finished messages the rate is missing from the cards altogether, so a client can
        // tell no data from a rate of 0.
        QVERIFY(!empty.value("cards").toObject().contains("delivery_rate"));
        QCOMPARE(empty.value("monthly_chart").toArray().last().toObject().value("month").toString(),
                 QString("2024-01"));

        // Both dates are wrong, one in its format and one in its month, and one answer must name
        // both fields instead of stopping at the first.
        const Answer bad =
            demo->call("GET", "/v1/panel/reports?date_from=05.03.2025&date_to=2025-13-01", {}, admin);
        QCOMPARE(bad.status, 422);
        const QJsonObject errors = bad.json.value("errors").toObject();
        QVERIFY(errors.contains("date_from") && errors.contains("date_to"));
        // Called on the fixture directly, because report() would put the admin's token in.
        QCOMPARE(demo->call("GET", "/v1/panel/reports").status, 401);
    }
};

// Runs with an application object and event loop but without a display. The .moc include that
// follows is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(DemoReportsTest)
#include "tst_demo_reports.moc"
