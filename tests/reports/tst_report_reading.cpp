/*
 * Feeds hand-built JSON answers to the reportReading functions, to
 * DashboardController::roleLabelKey and to ReportsController::exportRows, and compares what comes
 * back with literal values. No server or window takes part, so a failure here points at the
 * reading of an answer and not at a screen. Small helpers wrap one member in the "data" object the
 * functions read from, and pull one key out of the returned rows. The slots share no state, and
 * those with a _data partner run once for each row of its table.
 */
#include "DashboardController.h"
#include "ReportReading.h"
#include "ReportsController.h"

#include <QJsonArray>
#include <QTest>

using namespace kalvento;

namespace {
// Puts a single member under "data", so a test names just the section it is about; the other
// sections are then absent, not empty.
QJsonObject answerWith(const QString& member, const QJsonValue& value)
{
    return {{"data", QJsonObject{{member, value}}}};
}

// Flattens one key of the row maps into text, in row order. A row without the key still gives an
// empty entry, so a mismatch shows at its own position. Numbers become text as well: a count of 9
// compares as "9".
QStringList texts(const QVariantList& rows, const char* key)
{
    QStringList values;
    for (const QVariant& row : rows)
        values.append(row.toMap().value(key).toString());
    return values;
}
} // namespace

// How the dashboard and the reports read the reports answer into what they show.
class ReportReadingTest : public QObject {
    Q_OBJECT

private slots:
    void statusSharesHaveOneDecimal()
    {
        // Only three states are given, and failed is null, which has to count as 0 just like a
        // state that is absent.
        const QJsonObject answer = answerWith(
            "status_breakdown", QJsonObject{{"queued", 1}, {"delivered", 2}, {"failed", QJsonValue()}});
        const QVariantList rows = reportReading::statusRows(answer);
        // QJsonObject keeps its keys sorted, so this order cannot come from the answer; it is the
        // fixed order of the rows.
        QCOMPARE(texts(rows, "key"),
                 QStringList({"queued", "sending", "sent", "delivered", "failed", "expired", "cancelled"}));
        // The total is 1 + 2 = 3, so queued has 1/3 = 33.3% and delivered 2/3 = 66.7%.
        QCOMPARE(texts(rows, "text"), QStringList({"1 (33.3%)", "0 (0.0%)", "0 (0.0%)", "2 (66.7%)",
                                                   "0 (0.0%)", "0 (0.0%)", "0 (0.0%)"}));
        // The share stays an unrounded fraction of 1; the rounding to one decimal is in the text
        // alone.
        QCOMPARE(rows[3].toMap().value("share").toDouble(), 2.0 / 3.0);
        QCOMPARE(reportReading::totalOf(rows), 3);
    }

    void allZeroStatesAreNoData()
    {
        // An answer without data and one whose only state is 0 must read alike. The total is 0 in
        // both, so the share has to avoid a division by zero and come out as 0.0%.
        for (const QJsonObject& answer :
             {QJsonObject{}, answerWith("status_breakdown", QJsonObject{{"sent", 0}})}) {
            const QVariantList rows = reportReading::statusRows(answer);
            QCOMPARE(rows.size(), 7); // the rows exist; the view shows "No data" by the total
            QCOMPARE(reportReading::totalOf(rows), 0);
            QCOMPARE(rows.first().toMap().value("text").toString(), QString("0 (0.0%)"));
        }
    }

    void encodingValueForms_data()
    {
        QTest::addColumn<QJsonValue>("gsm7");
        QTest::addColumn<QJsonValue>("ucs2");
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QStringList>("percents");
        // A plain number and an object with a count are both accepted: 3 of 3 + 1 is 75.0%.
        QTest::newRow("number and object") << QJsonValue(3) << QJsonValue(QJsonObject{{"count", 1}})
                                           << QStringList{"3", "1"} << QStringList{"75.0%", "25.0%"};
        // Truncation comes before the percentages: 2.9 and 2.2 both become 2, hence an even split.
        // The raw values would give 2.9 / 5.1 = 56.9%.
        QTest::newRow("fraction truncated") << QJsonValue(2.9) << QJsonValue(QJsonObject{{"count", 2.2}})
                                            << QStringList{"2", "2"} << QStringList{"50.0%", "50.0%"};
        // A string is not parsed as a number, so "7" adds nothing and the other encoding holds 4
        // of 4.
        QTest::newRow("text counts 0")
            << QJsonValue("7") << QJsonValue(4) << QStringList{"0", "4"} << QStringList{"0.0%", "100.0%"};
        QTest::newRow("object with a text count") << QJsonValue(QJsonObject{{"count", "5"}}) << QJsonValue()
                                                  << QStringList{"0", "0"} << QStringList{"0.0%", "0.0%"};
    }

    void encodingValueForms()
    {
        QFETCH(QJsonValue, gsm7);
        QFETCH(QJsonValue, ucs2);
        QFETCH(QStringList, counts);
        QFETCH(QStringList, percents);
        const QVariantList tiles = reportReading::encodingTiles(
            answerWith("encoding_dist", QJsonObject{{"gsm7", gsm7}, {"ucs2", ucs2}}));
        QCOMPARE(texts(tiles, "count"), counts);
        QCOMPARE(texts(tiles, "percent"), percents);
    }

    void cardsAndRate_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("shown"); // sent, failed, contacts, rate
        QTest::addColumn<bool>("hasRate");
        // A missing count shows "0" but a missing rate shows "-", since having no rate is not the
        // same as a rate of 0.
        QTest::newRow("no cards") << QJsonObject{{"data", QJsonObject{}}} << QStringList{"0", "0", "0", "-"}
                                  << false;
        QTest::newRow("no data") << QJsonObject{} << QStringList{"0", "0", "0", "-"} << false;
        QTest::newRow("fraction") << answerWith("cards", QJsonObject{{"sent_this_month", 12},
                                                                     {"failed_count", 3},
                                                                     {"active_contacts", 250},
                                                                     {"delivery_rate", 97.5}})
                                  << QStringList{"12", "3", "250", "97.5"} << true;
        // A whole rate is shown without a decimal, unlike the shares, which keep ".0".
        QTest::newRow("whole rate") << answerWith("cards", QJsonObject{{"delivery_rate", 100}})
                                    << QStringList{"0", "0", "0", "100"} << true;
        QTest::newRow("null rate") << answerWith("cards", QJsonObject{{"delivery_rate", QJsonValue()}})
                                   << QStringList{"0", "0", "0", "-"} << false;
    }

    void cardsAndRate()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QStringList, shown);
        QFETCH(bool, hasRate);
        const QVariantMap cards = reportReading::cardValues(reportReading::cards(answer));
        QCOMPARE(QStringList({cards["sentThisMonth"].toString(), cards["failed"].toString(),
                              cards["activeContacts"].toString(), cards["rate"].toString()}),
                 shown);
        QCOMPARE(cards["hasRate"].toBool(), hasRate);
    }

    void topListsKeepOrderAndShowDashForMissing()
    {
        // The second entry lacks the number and the third has it as null; both keep their place
        // with a dash. The count given as text comes through as "2", where the encoding tiles
        // would count 0.
        const QJsonArray list{QJsonObject{{"msisdn", "905321112233"}, {"count", 9}},
                              QJsonObject{{"count", 4}},
                              QJsonObject{{"msisdn", QJsonValue()}, {"count", "2"}}};
        const QVariantList rows =
            reportReading::topList(answerWith("top_recipients", list), "top_recipients", "msisdn");
        QCOMPARE(texts(rows, "text"), QStringList({"905321112233", "-", "-"}));
        QCOMPARE(texts(rows, "count"), QStringList({"9", "4", "2"}));
        QVERIFY(reportReading::topList({}, "top_originators", "originator").isEmpty());
    }

    void roleLabels_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("key");
        QTest::newRow("super admin") << "super_admin"
                                     << "dashboardRoleSuperAdmin";
        QTest::newRow("admin") << "admin"
                               << "dashboardRoleAdmin";
        QTest::newRow("operator") << "operator"
                                  << "dashboardRoleOperator";
        QTest::newRow("viewer") << "viewer"
                                << "dashboardRoleViewer";
        // A role outside the table's first three gets the viewer's label, and the match is exact,
        // so "Admin" is not "admin".
        QTest::newRow("reseller") << "reseller"
                                  << "dashboardRoleViewer";
        QTest::newRow("case differs") << "Admin"
                                      << "dashboardRoleViewer";
        QTest::newRow("none") << ""
                              << "dashboardRoleViewer";
    }

    void roleLabels()
    {
        QFETCH(QString, role);
        QFETCH(QString, key);
        QCOMPARE(DashboardController::roleLabelKey(role), key);
    }

    // The export holds what the screen shows, section by section.
    void exportRowsFollowTheReport()
    {
        // The months come in two forms: the first brings a ready label, the second only "2026-12",
        // from which the export must make a name itself.
        const QJsonObject answer{
            {"data",
             QJsonObject{
                 {"cards", QJsonObject{{"sent_this_month", 5}, {"delivery_rate", 80}}},
                 {"monthly_chart", QJsonArray{QJsonObject{{"label", "Oca 26"}, {"count", 5}},
                                              QJsonObject{{"month", "2026-12"}, {"count", 2}}}},
                 {"status_breakdown", QJsonObject{{"delivered", 4}, {"failed", 1}}},
                 {"encoding_dist", QJsonObject{{"gsm7", 5}, {"ucs2", 0}}},
                 {"top_recipients", QJsonArray{QJsonObject{{"msisdn", "+905321112233"}, {"count", 2}}}},
                 {"top_originators", QJsonArray{}}}}};
        const QList<QStringList> rows = ReportsController::exportRows(answer);
        // Cards, months, states, encodings and recipients in turn; the empty originators add no
        // row. The sections therefore start at rows 0, 4, 6, 13 and 15.
        QCOMPARE(rows.size(), 4 + 2 + 7 + 2 + 1);
        QCOMPARE(rows[1].mid(2), QStringList({"80", ""}));
        QCOMPARE(rows[4].mid(1), QStringList({"Oca 26", "5", ""}));
        QCOMPARE(rows[5].mid(1), QStringList({"Ara 2026", "2", ""})); // named as the chart names it
        // States start at row 6 and delivered is the fourth of them, so 6 + 3 = 9; its share is 4
        // / (4 + 1).
        QCOMPARE(rows[9].mid(2), QStringList({"4", "80.0%"}));        // delivered
        QCOMPARE(rows[13].mid(2), QStringList({"5", "100.0%"}));
        QCOMPARE(rows.last().mid(1), QStringList({"+905321112233", "2", ""}));
    }
};

QTEST_GUILESS_MAIN(ReportReadingTest)
#include "tst_report_reading.moc"
