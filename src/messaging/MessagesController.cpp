/*
 * Joins the history list and its CSV export to one service call, with one status filter shared
 * between them. The constructor sets both up with callbacks, so afterwards a screen only has to
 * change the filter, reload or start an export. The list looks at the filter each time it loads a
 * page, while an export keeps the value it began with. Both read messages through messageRecord,
 * so a missing originator or status falls back to the same value on screen and in the file.
 */
#include "MessagesController.h"

#include "ApiDates.h"
#include "MessageRecord.h"
#include "PanelApi.h"
#include "SnackBarHost.h"
#include "StatusTable.h"

#include <QDate>
#include <QJsonArray>

namespace kalvento {

namespace {
// The order of the chips after "all"; each entry is also the status value sent to the service.
constexpr const char* filterOrder[] = {"queued", "sending", "sent",     "delivered",
                                       "failed", "expired", "cancelled"};

// Spreadsheets read a full date and time with seconds; shown in the user's local time.
QString exportTime(const QJsonValue& value)
{
    // A text that does not parse is exported as it came; a value that is not a string gives an
    // empty cell.
    const std::optional<QDateTime> time = value.isString() ? apiLocalTime(value.toString()) : std::nullopt;
    return time ? time->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : value.toString();
}
} // namespace

MessagesController::MessagesController(AppServices* services, QObject* parent)
    : ScreenController(services, parent),
      _export(QStringLiteral("messages"), UiText::fromKey(QStringLiteral("activityExportMessagesTitle")))
{
    _messages.setEndless(true);
    _messages.setRoles({"messageId", "canOpen", "originator", "body", "statusKey", "statusText", "statusTone",
                        "created", "recipients", "parts", "encoding"},
                       &messageRecord::presentListRow);
    // The history can hold many thousands of rows, shown only through their presented values.
    _messages.setKeepsRecords(false);
    // The first callback says whether a filter is on, the second takes it off again by way of
    // selectStatus(), which also reloads.
    _messages.setFilters([this] { return _statusFilter != QLatin1String(allStatuses); },
                         [this] { selectStatus(QString::fromLatin1(allStatuses)); });
    // The filter is read at each call, so pages of two filters would mix if it changed without a
    // reload.
    _messages.setLoader([this](std::optional<QString> cursor) {
        return this->services()->panelApi()->listSms(cursor, _statusParameter());
    });
    // The filter as it was when the export started, for all of its pages; the export outlives the screen.
    _export.setLoaderMaker([this] {
        // The inner function holds a copy of the status and is handed the api, so it does not need
        // this controller once it is made. Capturing `this` there would tie the export to the
        // screen's lifetime.
        return ExportOrigin::servicePages(
            this->services(), [status = _statusParameter()](PanelApi* api, std::optional<QString> cursor) {
                return api->listSms(cursor, status);
            });
    });
    _export.setHeader(&MessagesController::exportHeader);
    _export.setFormatter(&MessagesController::exportRow);
    _export.setSavedText([](int rows) { return qtTrId("messagesExportDone").arg(rows); });
    _export.setServices(services);
    // The services may be null at construction, so the export is given them again whenever they
    // change.
    connect(this, &ScreenController::servicesChanged, this,
            [this] { _export.setServices(this->services()); });
}

QVariantList MessagesController::statusFilters() const
{
    QVariantList chips{
        QVariantMap{{"key", QString::fromLatin1(allStatuses)}, {"labelKey", "messagesStatusAll"}}};
    for (const char* status : filterOrder)
        chips.append(QVariantMap{{"key", QString::fromLatin1(status)},
                                 {"labelKey", statusTables::messageStatuses().labelKey(status)}});
    return chips;
}

std::optional<QString> MessagesController::_statusParameter() const
{
    // "all" is a key of this screen only; the service is asked for everything by leaving the
    // status out.
    if (_statusFilter == QLatin1String(allStatuses))
        return std::nullopt;
    return _statusFilter;
}

void MessagesController::selectStatus(const QString& key)
{
    if (key == _statusFilter)
        return;
    // The new filter must be stored before reload(), because the loader reads it from the field.
    _statusFilter = key;
    emit filterChanged();
    reload();
}

QUrl MessagesController::suggestedExportFile() const
{
    // With the filter "failed" the name ends in "-failed.csv", after the date in ISO form.
    return CsvExport::suggestedFile(QStringLiteral("kalvento-messages-%1-%2.csv")
                                        .arg(QDate::currentDate().toString(Qt::ISODate), _statusFilter));
}

QStringList MessagesController::exportHeader()
{
    // The nine titles stand in the order of the cells in exportRow(); a column added, moved or
    // removed here needs the same change there.
    return {qtTrId("messagesExportId"),
            qtTrId("smsDetailCreated"),
            qtTrId("messagesExportOriginator"),
            qtTrId("messagesExportStatus"),
            qtTrId("messagesExportRecipientCount"),
            qtTrId("messagesExportRecipients"),
            qtTrId("messagesExportParts"),
            qtTrId("smsDetailEncoding"),
            qtTrId("messagesExportBody")};
}

QStringList MessagesController::exportRow(const QJsonObject& message)
{
    const std::optional<qint64> id = messageRecord::id(message);
    QStringList sample;
    // An entry that is not a string adds an empty text, so it still takes its place between the
    // commas.
    for (const QJsonValue& number : message.value("recipients_sample").toArray())
        sample.append(number.toString());
    // A missing id leaves the cell empty, unlike the list row with its -1.
    return {id ? QString::number(*id) : QString(),
            exportTime(message.value("created_at")),
            messageRecord::originator(message),
            messageRecord::status(message),
            QString::number(messageRecord::recipientsCount(message)),
            sample.join(QStringLiteral(", ")),
            QString::number(messageRecord::listParts(message)),
            messageRecord::encoding(message),
            message.value("body").toString()};
}

} // namespace kalvento
