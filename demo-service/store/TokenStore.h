#pragma once

#include "Database.h"
#include "Records.h"

#include <optional>

namespace kalvento::demo {

// Bearer tokens, by the hash of the token.
class TokenStore {
public:
    explicit TokenStore(Database& db) : m_db(db) {}

    void insert(const TokenRecord& token);
    // The record of a known token that has not expired at `now`.
    std::optional<TokenRecord> findValid(const QString& tokenHash, const QDateTime& now);
    bool remove(const QString& tokenHash);
    // Every token of the user but the one kept; how many went.
    int removeOthersOf(qint64 userId, const QString& keptHash);
    void removeExpired(const QDateTime& now);

private:
    Database& m_db;
};

} // namespace kalvento::demo
