/*
 * Drives the audit log screen: it holds the event type and day filters and builds from them the
 * page loader that the list and the CSV export share. A filter setter stores its value and calls
 * reload(), which asks for the first page again. The page observer then takes the offered event
 * types, the total and the full-access flag from the answer. filtersChanged announces the filters
 * and these results alike.
 */
#include "AuditLogController.h"

#include "ApiDates.h"
#include "ApiShapes.h"
#include "AuditEvents.h"
#include "JsonValues.h"
#include "PanelApi.h"
#include "SnackBarHost.h"

#include <QJsonArray>

namespace kalvento {

AuditLogController::AuditLogController(AppServices* services, QObject* parent)
    : ScreenController(services, parent),
      _export(QStringLiteral("audit"), UiText::fromKey(QStringLiteral("activityExportAuditTitle")))
{
    _events.setEndless(true);
    _events.setRoles({"labelKey", "labelText", "hue", "user", "time", "entityShort", "ip"},
                     &auditEvents::presentRow);
    // Read when the page is asked for, so a reload after a filter change asks for the new filters.
    _events.setLoader([this](std::optional<QString> cursor) { return _query()(cursor); });
    _events.setFilters([this] { return hasFilters(); }, [this] { clearFilters(); });
    _events.setPageObserver([this](const ListPage& page, bool first) {
        // Later pages leave the offered types and the total as the first page set them; only the
        // full-access flag follows each page.
        if (first) {
            _offeredActions.clear();
            for (const QJsonValue& action : page.body.value("actions").toArray())
                if (action.isString())
                    _offeredActions.append(action.toString());
            _total = jsonWholeNumber(page.body.value("stats").toObject().value("total")).value_or(0);
        }
        // Anything but a JSON true counts as masked, so a missing flag shows the notice.
        _canSeeFull = page.meta.value("can_see_full").toBool(false);
        emit filtersChanged();
    });
    // A failed first page also counts as loaded: the notice then shows above the error.
    connect(&_events, &PagedListModel::stateChanged, this, &AuditLogController::filtersChanged);

    // A maker rather than a finished loader, so the filters are read when the export calls it.
    _export.setLoaderMaker([this] { return _query(); });
    _export.setHeader(&AuditLogController::exportHeader);
    _export.setFormatter(&AuditLogController::exportRow);
    _export.setSavedText([](int rows) { return qtTrId("auditExportDone").arg(rows); });
    _export.setServices(services);
    // The screen can be built without services, so the exporter has to be handed those that come
    // later.
    connect(this, &ScreenController::servicesChanged, this,
            [this] { _export.setServices(this->services()); });
}

PagedListModel::PageLoader AuditLogController::_query() const
{
    // An unset day travels as no value, not as the empty text of _dayText(). The loader captures
    // copies, so one already handed out keeps its filters when the user changes them here.
    const std::optional<QString> from = _from ? std::optional(fromDate()) : std::nullopt;
    const std::optional<QString> to = _to ? std::optional(toDate()) : std::nullopt;
    // Through the services, not this screen: an export keeps asking after the screen went.
    return ExportOrigin::servicePages(
        services(), [action = _action, from, to](PanelApi* api, std::optional<QString> cursor) {
            return listPageOf(api->listAuditLogs(action, cursor, from, to));
        });
}

QString AuditLogController::_dayText(const std::optional<QDate>& day)
{
    return day ? day->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QVariantList AuditLogController::actionChoices() const
{
    QVariantList choices{
        QVariantMap{{"key", QString()}, {"labelKey", "auditFilterAllActions"}, {"text", ""}}};
    for (const QString& action : _offeredActions)
        choices.append(
            QVariantMap{{"key", action}, {"labelKey", auditEvents::labelKey(action)}, {"text", action}});
    return choices;
}

int AuditLogController::actionIndex() const
{
    // Entry 0 of actionChoices() is "all actions", which shifts the offered types by one: the
    // second has index 1 and gives 2. A chosen type that the last first page did not offer gives
    // -1.
    if (!_action)
        return 0;
    const qsizetype index = _offeredActions.indexOf(*_action);
    return index < 0 ? -1 : int(index) + 1;
}

void AuditLogController::reload()
{
    if (!services())
        return;
    _events.reload();
    // The filter texts have changed already, so the views are told now and not only when a page
    // arrives.
    emit filtersChanged();
}

void AuditLogController::selectAction(const QString& action)
{
    // The empty key becomes no value, so that hasFilters() and the query both see no event type.
    // Choosing the current type again asks for nothing.
    const std::optional<QString> chosen = action.isEmpty() ? std::nullopt : std::optional(action);
    if (chosen == _action)
        return;
    _action = chosen;
    reload();
}

void AuditLogController::setFromDate(const QDate& day)
{
    // An invalid day is ignored and does not clear the filter; clearFilters() does that.
    if (!day.isValid())
        return;
    _from = day;
    reload();
}

void AuditLogController::setToDate(const QDate& day)
{
    if (!day.isValid())
        return;
    _to = day;
    reload();
}

void AuditLogController::clearFilters()
{
    // All three go before the single reload, so no half-cleared filter is ever asked for.
    _action.reset();
    _from.reset();
    _to.reset();
    reload();
}

QDate AuditLogController::fromPickerStart()
{
    // Must come first: _today may still be yesterday if the screen stayed open past midnight. When
    // today is the 10th, the picker opens on the 3rd.
    _followClock();
    return _from.value_or(_today.addDays(-7));
}

QDate AuditLogController::toPickerStart()
{
    _followClock();
    return _to.value_or(_today);
}

void AuditLogController::setClock(std::function<QDate()> today)
{
    _clock = std::move(today);
    _followClock();
}

void AuditLogController::_followClock()
{
    const QDate today = _clock();
    // Both pickable limits derive from _today, so they are announced only when the day has really
    // changed.
    if (today == _today)
        return;
    _today = today;
    emit pickableDaysChanged();
}

QVariantMap AuditLogController::detail(int row) const
{
    // A reload can shorten the list, so a row that no longer exists gives an empty map.
    if (row < 0 || row >= _events.count())
        return {};
    return auditEvents::presentDetail(_events.recordAt(row));
}

QUrl AuditLogController::suggestedExportFile() const
{
    return CsvExport::suggestedFile(
        QStringLiteral("kalvento-audit-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
}

QStringList AuditLogController::exportHeader()
{
    // The eight columns must keep the order of the cells in exportRow().
    return {qtTrId("auditDetailDate"), qtTrId("auditExportEvent"),      qtTrId("auditExportEventType"),
            qtTrId("auditDetailUser"), qtTrId("auditDetailEntityType"), qtTrId("auditDetailEntityId"),
            qtTrId("auditDetailIp"),   qtTrId("auditDetailPayload")};
}

QStringList AuditLogController::exportRow(const QJsonObject& event)
{
    const QVariantMap detail = auditEvents::presentDetail(event);
    const QString labelKey = detail.value("labelKey").toString();
    const QJsonValue createdAt = event.value("created_at");
    const std::optional<QDateTime> time =
        createdAt.isString() ? apiLocalTime(createdAt.toString()) : std::nullopt;
    // One line per event: the payload compact, whatever its kind.
    const QJsonValue payload = event.value("payload");
    const QString payloadText = isAbsent(payload) ? QString() : jsonTextForm(payload);
    const QString user = detail.value("user").toString();
    // An unreadable time goes out as it came. Entity type and IP are read from the event and not
    // from the detail map, whose "-" is meant for the screen; in the file a missing one is an
    // empty cell.
    return {time ? time->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : createdAt.toString(),
            labelKey.isEmpty() ? detail.value("action").toString() : qtTrId(labelKey.toLatin1().constData()),
            detail.value("action").toString(),
            user.isEmpty() ? qtTrId("auditUserSystem") : user,
            event.value("entity_type").toString(),
            auditEvents::valueText(event.value("entity_id")),
            event.value("ip").toString(),
            payloadText};
}

} // namespace kalvento
