/*
 * Feeds an endless list of templates and three counters from the same page answers. _search and
 * _activity form the query: the chips, the search and the reset callback change them, emit
 * queryChanged() and reload, and the loader reads them afresh for each page it requests. Deleting
 * runs under its own busy mark and reloads after success.
 */
#include "TemplatesController.h"

#include "JsonValues.h"
#include "PanelApi.h"
#include "SnackBarHost.h"

#include <QJsonArray>

namespace kalvento {

namespace {
qint64 wholeOrZero(const QJsonValue& value)
{
    // Anything but a JSON number gives 0, text such as "12" included.
    return value.isDouble() ? jsonWholeNumber(value).value_or(0) : 0;
}
} // namespace

TemplatesController::TemplatesController(AppServices* services, QObject* parent)
    : ScreenController(services, parent)
{
    _templates.setEndless(true);
    _templates.setRoles({"templateId", "name", "body", "active", "encoding", "variables"},
                        &TemplatesController::presentCard);
    // The first callback tells whether the query narrows the list, the second undoes the
    // narrowing. It resets both fields before the signal and the reload, so neither works with
    // half of the old query.
    _templates.setFilters([this] { return !_search.isEmpty() || _activity != QLatin1String("all"); },
                          [this] {
                              _search.clear();
                              _activity = QStringLiteral("all");
                              emit queryChanged();
                              reload();
                          });
    _templates.setLoader([this](std::optional<QString> cursor) {
        // "all" exists only as a chip key and is sent as no filter. The other keys go to the
        // service unchanged, so renaming a key in activityFilters() would change the request.
        const std::optional<QString> active =
            _activity == QLatin1String("all") ? std::nullopt : std::optional<QString>(_activity);
        return listPageOf(this->services()->panelApi()->listTemplatesRaw(pageSize, cursor, _search, active),
                          ListPage::Rows::required);
    });
    _templates.setPageObserver([this](const ListPage& page, bool) {
        // An answer without `stats` reads as an empty object and sets the counters to 0 instead of
        // keeping the old ones.
        const QJsonObject stats = page.body.value("stats").toObject();
        _total = wholeOrZero(stats.value("total"));
        _active = wholeOrZero(stats.value("active"));
        _inactive = wholeOrZero(stats.value("inactive"));
        emit countersChanged();
    });
}

QVariantList TemplatesController::activityFilters() const
{
    return {
        QVariantMap{{"key", "all"}, {"labelKey", "messagesStatusAll"}},
        QVariantMap{{"key", "active"}, {"labelKey", "templatesStatusActive"}},
        QVariantMap{{"key", "inactive"}, {"labelKey", "templatesStatusInactive"}},
    };
}

QVariantList TemplatesController::counters() const
{
    return {
        QVariantMap{{"labelKey", "templatesStatTotal"}, {"value", _total}, {"tone", "neutral"}},
        QVariantMap{{"labelKey", "templatesStatActive"}, {"value", _active}, {"tone", "success"}},
        QVariantMap{{"labelKey", "templatesStatInactive"}, {"value", _inactive}, {"tone", "neutral"}},
    };
}

void TemplatesController::selectActivity(const QString& key)
{
    if (key == _activity)
        return;
    _activity = key;
    emit queryChanged();
    reload();
}

void TemplatesController::applySearch(const QString& text)
{
    // The text is not compared with the previous one, so confirming the same search again fetches
    // the list anew.
    _search = text.trimmed();
    emit queryChanged();
    reload();
}

QVariantMap TemplatesController::presentCard(const QJsonObject& record)
{
    QStringList variables;
    // Entries that are not text are skipped; the rest keep their order.
    for (const QJsonValue& name : record.value("variables").toArray())
        if (name.isString())
            variables.append(name.toString());
    const QJsonValue name = record.value("name");
    const QJsonValue encoding = record.value("encoding");
    // Only a name that is not text becomes "-"; an empty one stays empty. A record without
    // `encoding` shows "GSM7", and one without a boolean `is_active` counts as active.
    return {
        {"templateId", wholeOrZero(record.value("id"))},
        {"name", name.isString() ? name.toString() : QStringLiteral("-")},
        {"body", record.value("body").toString()},
        {"active", record.value("is_active").toBool(true)},
        {"encoding", (encoding.isString() ? encoding.toString() : QStringLiteral("gsm7")).toUpper()},
        {"variables", variables},
    };
}

void TemplatesController::deleteTemplate(qint64 id)
{
    if (services())
        _delete(id);
}

QCoro::Task<void> TemplatesController::_delete(qint64 id)
{
    QCoro::Task<void> request = services()->panelApi()->deleteTemplate(id);
    // The reload is handed over as a callback, so showListChangeFailure() decides whether a failed
    // delete also refreshes the list.
    const FailureHandler onFailure = [this](const Failure& failure) {
        showListChangeFailure(failure, [this] { reload(); });
    };
    if (!co_await attempt(_deleting, std::move(request), onFailure))
        co_return;
    services()->snackBarHost()->showSuccess(qtTrId("templatesDeletedSnack"));
    // The counters come with the page answer, so this refreshes them along with the rows.
    reload();
}

} // namespace kalvento
