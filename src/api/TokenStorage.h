#pragma once

#include "AsyncMutex.h"
#include "SecureStore.h"
#include "SessionKeys.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <vector>

namespace kalvento {

// The session token and its expiry, the interface language and the queue of tokens still to be
// revoked, kept in the secure store. Store failures reach the caller. The session values (token,
// expiry, queue, acting-as tenant) are kept under the names of one service; the language is shared.
class TokenStorage {
public:
    static constexpr const char* tokenKey = "kalvento_token";
    static constexpr const char* tokenExpiresAtKey = "kalvento_token_expires_at";
    static constexpr const char* localeKey = "kalvento_locale";
    static constexpr const char* pendingRevokesKey = "kalvento_pending_revokes";
    static constexpr const char* actingAsTenantIdKey = "kalvento_acting_as_tenant_id";
    static constexpr qsizetype maxPendingRevokes = 5;

    // The key constants above are the build's own service's names; `keys` may name another service's.
    explicit TokenStorage(std::shared_ptr<SecureStore> store, SessionKeys keys = SessionKeys::own());

    const SessionKeys& keys() const { return _keys; }

    // From now on the values live in `store`; the one before is kept until the end, so that calls still
    // waiting on it finish safely. Nothing is carried over.
    void switchStore(std::shared_ptr<SecureStore> store);

    QCoro::Task<std::optional<QString>> getToken();
    QCoro::Task<void> setToken(QString token);
    QCoro::Task<void> setSession(QString token, std::optional<QDateTime> expiry);
    QCoro::Task<std::optional<QDateTime>> getTokenExpiresAt();
    QCoro::Task<void> clearToken();
    QCoro::Task<void> clearAll();

    // "tr" when no language is stored.
    QCoro::Task<QString> getLocale();
    QCoro::Task<void> setLocale(QString code);

    QCoro::Task<QStringList> getPendingRevokes();
    QCoro::Task<void> addPendingRevoke(QString token);
    QCoro::Task<void> removePendingRevoke(QString token);

private:
    QCoro::Task<void> _delete(QString key);
    QCoro::Task<QStringList> _readQueue();
    QCoro::Task<void> _writeQueue(QStringList queue);

    std::shared_ptr<SecureStore> _store;
    std::vector<std::shared_ptr<SecureStore>> _formerStores;
    SessionKeys _keys;
    // Queue updates read, change and write back the whole queue; without this two of them lose one.
    AsyncMutex _queueMutex;
};

} // namespace kalvento
