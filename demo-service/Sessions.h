#pragma once

#include "store/TokenStore.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

namespace kalvento::demo {

// Bearer tokens (kept in the database as hashes) and the short-lived tokens of the pending
// two-factor and consent steps (kept in memory only).
class Sessions {
public:
    Sessions(TokenStore& tokens, qint64 tokenTtlSeconds);

    struct Issued {
        QString token;
        QDateTime expiresAt;
    };
    Issued issue(const User& user, const QString& deviceName, const QDateTime& now);
    // The record of a known, unexpired token.
    std::optional<TokenRecord> find(const QString& token, const QDateTime& now);
    bool revoke(const QString& token);
    // Ends every session of the user but the one of `keptToken`, pending sign-in steps included:
    // they were opened with credentials that may no longer hold.
    void revokeOthers(qint64 userId, const QString& keptToken);

    enum class Step { TwoFactor, Consent };
    QString beginStep(Step step, qint64 userId, const QDateTime& now);
    // The user of a pending, unexpired step token.
    std::optional<qint64> stepUser(Step step, const QString& token, const QDateTime& now);
    void endStep(Step step, const QString& token);

private:
    struct Pending {
        Step step;
        qint64 userId;
        QDateTime expiresAt;
    };

    TokenStore& m_tokens;
    qint64 m_ttlSeconds;
    QHash<QString, Pending> m_steps; // by token hash
};

} // namespace kalvento::demo
