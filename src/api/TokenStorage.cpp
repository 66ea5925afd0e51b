/*
 * Keeps the session, the locale and a queue of tokens awaiting revocation as texts in a secure
 * store. Session and queue names come from the SessionKeys given at construction, so they differ
 * by service, while the locale has one fixed name. Queue changes read the whole list, edit it and
 * write it back under a mutex. Store failures pass through to the caller.
 */
#include "TokenStorage.h"

#include "ApiDates.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kalvento {

namespace {
QString key(const char* name)
{
    return QString::fromLatin1(name);
}
} // namespace

TokenStorage::TokenStorage(std::shared_ptr<SecureStore> store, SessionKeys keys)
    : _store(std::move(store)), _keys(std::move(keys))
{}

void TokenStorage::switchStore(std::shared_ptr<SecureStore> store)
{
    // The old store stays alive because a coroutine suspended inside one of its operations may
    // still use it.
    _formerStores.push_back(std::move(_store));
    _store = std::move(store);
}

QCoro::Task<std::optional<QString>> TokenStorage::getToken()
{
    co_return co_await _store->read(_keys.token);
}

// Leaves any stored expiry as it is; setSession replaces both.
QCoro::Task<void> TokenStorage::setToken(QString token)
{
    co_await _store->write(_keys.token, token);
}

QCoro::Task<void> TokenStorage::setSession(QString token, std::optional<QDateTime> expiry)
{
    co_await setToken(token);
    // Without a new expiry the old one is deleted, or it would be taken for that of the new token.
    if (expiry)
        co_await _store->write(_keys.tokenExpiresAt, apiInstant(*expiry));
    else
        co_await _delete(_keys.tokenExpiresAt);
}

QCoro::Task<std::optional<QDateTime>> TokenStorage::getTokenExpiresAt()
{
    const auto stored = co_await _store->read(_keys.tokenExpiresAt);
    if (!stored)
        co_return std::nullopt;
    co_return parseIso8601(stored->trimmed());
}

QCoro::Task<void> TokenStorage::clearToken()
{
    co_await _delete(_keys.token);
    co_await _delete(_keys.tokenExpiresAt);
}

// The locale and the pending revokes survive, so queued tokens can still be revoked after the
// session is gone.
QCoro::Task<void> TokenStorage::clearAll()
{
    co_await clearToken();
    co_await _delete(_keys.actingAsTenantId);
}

QCoro::Task<QString> TokenStorage::getLocale()
{
    const auto stored = co_await _store->read(key(localeKey));
    co_return stored.value_or(QStringLiteral("tr"));
}

QCoro::Task<void> TokenStorage::setLocale(QString code)
{
    co_await _store->write(key(localeKey), code);
}

QCoro::Task<QStringList> TokenStorage::getPendingRevokes()
{
    co_return co_await _readQueue();
}

QCoro::Task<void> TokenStorage::addPendingRevoke(QString token)
{
    if (token.isEmpty())
        co_return;
    // Held until the coroutine ends. Two changes could otherwise both read the same list while
    // suspended, and the later write would drop the earlier one's entry.
    const auto guard = co_await _queueMutex.lock();
    QStringList queue = co_await _readQueue();
    if (queue.contains(token))
        co_return;
    queue.append(token);
    // Drops the oldest entries: one over the limit makes mid start at index 1, keeping the token
    // just added.
    if (queue.size() > maxPendingRevokes)
        queue = queue.mid(queue.size() - maxPendingRevokes);
    co_await _writeQueue(queue);
}

QCoro::Task<void> TokenStorage::removePendingRevoke(QString token)
{
    const auto guard = co_await _queueMutex.lock();
    QStringList queue = co_await _readQueue();
    queue.removeAll(token);
    // An empty queue is stored as no entry at all, which _readQueue reads back as an empty list.
    if (queue.isEmpty())
        co_await _delete(_keys.pendingRevokes);
    else
        co_await _writeQueue(queue);
}

QCoro::Task<void> TokenStorage::_delete(QString name)
{
    co_await _store->remove(name);
}

QCoro::Task<QStringList> TokenStorage::_readQueue()
{
    const auto stored = co_await _store->read(_keys.pendingRevokes);
    if (!stored || stored->isEmpty())
        co_return QStringList();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8(), &error);
    // Text that is not a JSON array counts as an empty queue, so the next add overwrites it.
    // Within an array, entries that are not texts or are empty are skipped.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        co_return QStringList();
    QStringList queue;
    for (const QJsonValue& entry : document.array())
        if (entry.isString() && !entry.toString().isEmpty())
            queue.append(entry.toString());
    co_return queue;
}

QCoro::Task<void> TokenStorage::_writeQueue(QStringList queue)
{
    const QJsonArray array = QJsonArray::fromStringList(queue);
    co_await _store->write(_keys.pendingRevokes,
                           QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

} // namespace kalvento
