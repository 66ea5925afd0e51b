/*
 * Stores and looks up login tokens by a hash that the caller has already computed, and deletes
 * them singly, per user or by age. An expired row stays in the table until removeExpired runs, but
 * findValid already ignores it.
 */
#include "TokenStore.h"

namespace kalvento::demo {

void TokenStore::insert(const TokenRecord& t)
{
    Sql(m_db,
        "INSERT INTO tokens (token_hash, user_id, device_name, created_at, expires_at) VALUES (?, ?, ?, ?, "
        "?)",
        {t.tokenHash, t.userId, t.deviceName, timeValue(t.createdAt), timeValue(t.expiresAt)});
}

std::optional<TokenRecord> TokenStore::findValid(const QString& tokenHash, const QDateTime& now)
{
    // A token that expires exactly at `now` is no longer valid, matching the <= in removeExpired:
    // each row is either valid or due for removal.
    Sql row(m_db,
            "SELECT token_hash, user_id, device_name, created_at, expires_at FROM tokens"
            " WHERE token_hash = ? AND expires_at > ?",
            {tokenHash, timeValue(now)});
    if (!row.next())
        return std::nullopt;
    return TokenRecord{row.text(0), row.integer(1), row.text(2), row.time(3), row.time(4)};
}

bool TokenStore::remove(const QString& tokenHash)
{
    Sql removed(m_db, "DELETE FROM tokens WHERE token_hash = ?", {tokenHash});
    // False means that no such token was stored.
    return removed.rowsAffected() > 0;
}

int TokenStore::removeOthersOf(qint64 userId, const QString& keptHash)
{
    // If keptHash matches none of the user's tokens, all of them go.
    Sql removed(m_db, "DELETE FROM tokens WHERE user_id = ? AND token_hash <> ?", {userId, keptHash});
    return int(removed.rowsAffected());
}

void TokenStore::removeExpired(const QDateTime& now)
{
    Sql(m_db, "DELETE FROM tokens WHERE expires_at <= ?", {timeValue(now)});
}

} // namespace kalvento::demo
