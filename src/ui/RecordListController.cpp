/*
 * Loads a screen's records with their side lists and turns each record into a card map for QML. A
 * load replaces records, lists and cards together, then sends one listsChanged. Deletes run under
 * a counting busy mark of their own, and a successful one ends in a fresh load rather than in
 * editing the held rows.
 */
#include "RecordListController.h"

#include "JsonValues.h"
#include "SnackBarHost.h"

namespace kalvento {

QVariantList recordsForQml(const QList<QJsonObject>& records)
{
    QVariantList list;
    list.reserve(records.size());
    for (const QJsonObject& record : records)
        list.append(record.toVariantMap());
    return list;
}

QVariantList RecordListController::listForQml(const QString& name) const
{
    return recordsForQml(_lists.value(name));
}

void RecordListController::reload()
{
    if (services())
        _load();
}

QCoro::Task<void> RecordListController::_load()
{
    _error = {};
    emit errorChanged();
    QCoro::Task<Loaded> loads = fetch(services()->panelApi());
    const FailureHandler onFailure = [this](const Failure& failure) {
        _error = failure.text;
        emit errorChanged();
    };
    std::optional<Loaded> loaded = co_await attempt(_loading, std::move(loads), onFailure);
    // Empty after a failure, after a newer reload took over the mark, or once the controller is
    // destroyed. In that last case even a member read would be invalid, so leave at once.
    if (!loaded)
        co_return;
    _records = std::move(loaded->records);
    _lists = std::move(loaded->lists);
    // Cards are built only after both members are replaced, so a presentCard that looks up list()
    // sees the lists of the same load.
    _cards.clear();
    for (const QJsonObject& record : std::as_const(_records))
        _cards.append(presentCard(record));
    emit listsChanged();
}

QVariantMap RecordListController::record(qint64 id) const
{
    for (const QJsonObject& record : _records)
        if (jsonWholeNumber(record.value("id")) == id)
            return record.toVariantMap();
    return {};
}

QVariantMap RecordListController::deleteNote(qint64 id) const
{
    for (const QJsonObject& record : _records)
        if (jsonWholeNumber(record.value("id")) == id)
            return deleteNoteFor(record).toMap();
    return {};
}

void RecordListController::remove(qint64 id)
{
    if (services())
        _remove(id);
}

QCoro::Task<void> RecordListController::_remove(qint64 id)
{
    QCoro::Task<void> request = removeCall(services()->panelApi(), id);
    const FailureHandler onFailure = [this](const Failure& failure) {
        // Capturing `this` holds because attempt calls the handler only while the controller
        // exists.
        showListChangeFailure(failure, [this] { reload(); });
    };
    // Several deletes can wait here at once, and each one that succeeds shows its own snack bar
    // and reloads; a newer reload replaces an older one.
    if (!co_await attempt(_deleting, std::move(request), onFailure))
        co_return;
    services()->snackBarHost()->showSuccess(qtTrId(deletedKey().toUtf8().constData()));
    reload();
}

QVariantMap RecordListController::line(const QString& key, const QStringList& args, const QString& tone,
                                       int maxLines)
{
    return {{"key", key}, {"args", args}, {"tone", tone}, {"maxLines", maxLines}};
}

QVariantMap RecordListController::plainLine(const QString& text, const QString& tone)
{
    return {{"text", text}, {"tone", tone}, {"maxLines", 1}};
}

QVariantMap RecordListController::badge(const QString& key, const QString& tone)
{
    return {{"key", key}, {"tone", tone}};
}

QVariantMap RecordListController::card(const QJsonObject& record, const QString& title,
                                       const QVariantList& lines, const QVariantList& badges)
{
    const bool active = record.value("is_active").toBool();
    QVariantList allBadges = badges;
    // The active badge comes last, after the caller's: one extra badge gives two in total. A
    // record without is_active counts as inactive.
    allBadges.append(badge(active ? QStringLiteral("commonActive") : QStringLiteral("commonInactive"),
                           active ? QStringLiteral("success") : QStringLiteral("neutral")));
    return {{"id", jsonWholeNumber(record.value("id")).value_or(0)},
            {"title", title},
            {"active", active},
            {"badges", allBadges},
            {"lines", lines}};
}

} // namespace kalvento
