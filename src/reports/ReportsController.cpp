/*
 * Turns a report answer from the panel API into the properties the reports page reads, and into
 * rows for a CSV export. Changing either day emits datesChanged and loads again; _load clears the
 * error, asks for the chosen range, then stores the answer in _report or the failure text in
 * _error, announcing each step through stateChanged. The display getters keep no copies: each
 * derives its value from _report through reportReading when asked. The export is built from that
 * same _report, so it needs no request of its own, but it does nothing until a first answer has
 * arrived.
 */
#include "ReportsController.h"

#include "ApiDates.h"
#include "ApiMessages.h"
#include "MonthlyBarLayout.h"
#include "PanelApi.h"
#include "ReportReading.h"
#include "SnackBarHost.h"

namespace kalvento {

namespace {
// The whole report as one page: the export writes what is already shown, so it asks nothing more.
QCoro::Task<ListPage> reportPage(QList<QJsonObject> rows)
{
    // The rows come in by value because a coroutine keeps its own copy of such parameters, so they
    // don't depend on the caller's list.
    ListPage page;
    page.rows = std::move(rows);
    co_return page;
}
} // namespace

ReportsController::ReportsController(AppServices* services, QObject* parent)
    : ScreenController(services, parent),
      _export(QStringLiteral("reports"), UiText::fromKey(QStringLiteral("activityExportReportTitle")))
{
    // loading is computed from _loading but notified through stateChanged, so the base class's
    // busyChanged is passed on; otherwise bindings would not read loading again when only the busy
    // state changes.
    connect(this, &ScreenController::busyChanged, this, &ReportsController::stateChanged);
    _export.setHeader(&ReportsController::exportHeader);
    // The keys here must match those exportTo puts into each record, and their order must match
    // exportHeader, or values land under the wrong heading.
    _export.setFormatter([](const QJsonObject& record) {
        return QStringList{record.value("section").toString(), record.value("item").toString(),
                           record.value("count").toString(), record.value("share").toString()};
    });
    _export.setSavedText([](int) { return qtTrId("reportsExportDone"); });
    _export.setServices(services);
    // The constructor may run with no services, so the exporter is given the new ones whenever
    // they change.
    connect(this, &ScreenController::servicesChanged, this,
            [this] { _export.setServices(this->services()); });
}

QString ReportsController::_dayText(const std::optional<QDate>& day)
{
    return day ? day->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QVariantMap ReportsController::periodHint() const
{
    if (!hasDates())
        return {};
    const auto shown = [](const std::optional<QDate>& day) {
        return day ? formatLocalDate(*day) : QStringLiteral("…");
    };
    return UiText::fromKey(QStringLiteral("reportsCardsPeriodHint"), {shown(_from), shown(_to)}).toMap();
}

// Before the first answer the reader gets an empty object instead of a missing one; the other
// display getters below do the same.
QVariantMap ReportsController::cards() const
{
    return reportReading::cardValues(reportReading::cards(_report.value_or(QJsonObject())));
}

QVariantList ReportsController::monthlyChart() const
{
    return reportReading::monthlyChart(_report.value_or(QJsonObject()));
}

QVariantList ReportsController::statusRows() const
{
    return reportReading::statusRows(_report.value_or(QJsonObject()));
}

// Judged by the sum of the counts, not by the number of rows, so a list whose rows all count zero
// is empty too.
bool ReportsController::statusEmpty() const
{
    return reportReading::totalOf(statusRows()) == 0;
}

QVariantList ReportsController::encodingTiles() const
{
    return reportReading::encodingTiles(_report.value_or(QJsonObject()));
}

bool ReportsController::encodingEmpty() const
{
    return reportReading::totalOf(encodingTiles()) == 0;
}

QVariantList ReportsController::topRecipients() const
{
    return reportReading::topList(_report.value_or(QJsonObject()), QStringLiteral("top_recipients"),
                                  QStringLiteral("msisdn"));
}

QVariantList ReportsController::topOriginators() const
{
    return reportReading::topList(_report.value_or(QJsonObject()), QStringLiteral("top_originators"),
                                  QStringLiteral("originator"));
}

void ReportsController::load()
{
    if (!services())
        return;
    _load();
}

QCoro::Task<void> ReportsController::_load()
{
    // Dropping the old error also makes loading() true again while there is no report yet, since
    // that needs both an absent report and an empty error.
    _error = {};
    // A day not chosen is passed as no value at all, not as the empty text that fromDate() would
    // give. Both days are read before the first wait, so a later choice can't alter this request.
    const std::optional<QString> from = _from ? std::optional(fromDate()) : std::nullopt;
    const std::optional<QString> to = _to ? std::optional(toDate()) : std::nullopt;
    QCoro::Task<QJsonObject> request = services()->panelApi()->getReports(from, to);
    // Lets the page drop the old error now instead of when the answer comes.
    emit stateChanged();
    // Has to emit by itself, because the path without an answer below returns before the last
    // stateChanged.
    const FailureHandler onFailure = [this](const Failure& failure) {
        _error = failure.text;
        emit stateChanged();
    };
    const std::optional<QJsonObject> answer = co_await attempt(_loading, std::move(request), onFailure);
    // The previous _report stays in place after a failure, so the page can have an error and older
    // figures at the same time.
    if (!answer)
        co_return;
    _report = *answer;
    emit stateChanged();
}

void ReportsController::setFromDate(const QDate& day)
{
    // An invalid day is ignored and does not clear the choice; clearDates is the way to do that.
    if (!day.isValid())
        return;
    _from = day;
    // Emitted before loading, so the date fields and the period hint follow the choice without
    // waiting for the answer.
    emit datesChanged();
    load();
}

void ReportsController::setToDate(const QDate& day)
{
    if (!day.isValid())
        return;
    _to = day;
    emit datesChanged();
    load();
}

void ReportsController::clearDates()
{
    // Both days are reset before the signal, so listeners don't see a half-cleared range and one
    // load covers both.
    _from.reset();
    _to.reset();
    emit datesChanged();
    load();
}

QDate ReportsController::fromPickerStart() const
{
    // On 31 March with nothing chosen this gives 1 March. It is only a starting point for the
    // picker: _from stays unset and the report unfiltered.
    return _from.value_or(QDate::currentDate().addDays(-30));
}

QDate ReportsController::toPickerStart() const
{
    return _to.value_or(QDate::currentDate());
}

QStringList ReportsController::exportHeader()
{
    return {qtTrId("reportsExportSection"), qtTrId("reportsExportItem"), qtTrId("reportsExportCount"),
            qtTrId("reportsExportShare")};
}

// Builds the rows section by section in a fixed order: figures, months, states, encodings,
// recipients, originators. Sections without a share pass an empty one, so each row has the four
// cells that exportTo indexes.
QList<QStringList> ReportsController::exportRows(const QJsonObject& report)
{
    QList<QStringList> rows;
    const auto add = [&rows](const QString& section, const QString& item, const QString& count,
                             const QString& share) {
        rows.append({section, item, count, share});
    };
    const QString figures = qtTrId("reportsExportFigures");
    const reportReading::Cards cards = reportReading::cards(report);
    add(figures, qtTrId("cardSentThisMonthTitle"), QString::number(cards.sentThisMonth), {});
    add(figures, qtTrId("cardDeliveryRateTitle"), reportReading::rateText(cards.deliveryRate), {});
    add(figures, qtTrId("cardFailedCountTitle"), QString::number(cards.failed), {});
    add(figures, qtTrId("cardActiveContactsTitle"), QString::number(cards.activeContacts), {});
    const QString months = qtTrId("sectionMonthlyChartTitle");
    for (const QVariant& month : reportReading::monthlyChart(report))
        add(months,
            MonthlyBarLayout::monthLabel(QJsonObject::fromVariantMap(month.toMap()), ApiMessages::locale()),
            month.toMap().value("count").toString(), {});
    const QString states = qtTrId("sectionStatusBreakdownTitle");
    const QVariantList statusRows = reportReading::statusRows(report);
    // Shares need the sum over all states first: counts of 30 and 10 give 40, so the rows are
    // computed as 30 of 40 and 10 of 40.
    const qint64 statusTotal = reportReading::totalOf(statusRows);
    for (const QVariant& value : statusRows) {
        const QVariantMap row = value.toMap();
        const qint64 count = row.value("count").toLongLong();
        // The temporary byte array lives until the end of this statement, which is what keeps the
        // pointer given to qtTrId valid.
        add(states, qtTrId(row.value("labelKey").toByteArray().constData()), QString::number(count),
            reportReading::percentText(count, statusTotal) + '%');
    }
    const QString encodings = qtTrId("reportsEncodingTitle");
    for (const QVariant& value : reportReading::encodingTiles(report)) {
        // Unlike the states above, a tile brings its own percent, which is written as it stands.
        const QVariantMap tile = value.toMap();
        add(encodings, qtTrId(tile.value("labelKey").toByteArray().constData()),
            tile.value("count").toString(), tile.value("percent").toString());
    }
    const auto addTop = [&](const QString& section, const QVariantList& list) {
        for (const QVariant& value : list)
            add(section, value.toMap().value("text").toString(), value.toMap().value("count").toString(), {});
    };
    addTop(qtTrId("reportsTopRecipientsTitle"),
           reportReading::topList(report, QStringLiteral("top_recipients"), QStringLiteral("msisdn")));
    addTop(qtTrId("reportsTopOriginatorsTitle"),
           reportReading::topList(report, QStringLiteral("top_originators"), QStringLiteral("originator")));
    return rows;
}

void ReportsController::exportTo(const QUrl& file)
{
    if (!_report)
        return;
    // Each row becomes an object because the exporter's formatter reads records by key.
    QList<QJsonObject> records;
    for (const QStringList& row : exportRows(*_report))
        records.append({{"section", row[0]}, {"item", row[1]}, {"count", row[2]}, {"share", row[3]}});
    // The loader holds its own copy of the records, so a report loaded during the export doesn't
    // change the file. Its argument is ignored, as the whole report is one page. It must be set
    // before start, or the export would not use these rows.
    _export.setLoaderMaker(
        [records] { return [records](std::optional<QString>) { return reportPage(records); }; });
    _export.start(file);
}

QUrl ReportsController::suggestedExportFile() const
{
    QString name = QStringLiteral("kalvento-report-%1").arg(QDate::currentDate().toString(Qt::ISODate));
    // One chosen day is enough for the range form; the side of an open end stays blank around the
    // underscore. Without a range the name carries today's date.
    if (hasDates())
        name = QStringLiteral("kalvento-report-%1_%2").arg(fromDate(), toDate());
    return CsvExport::suggestedFile(name + QStringLiteral(".csv"));
}

} // namespace kalvento
