#pragma once

#include "Database.h"
#include "Records.h"

#include <QList>

namespace kalvento::demo {

// A tenant's credit after a movement.
struct Credit {
    qint64 balance = 0; // reserved credit included
    qint64 reserved = 0;

    qint64 available() const { return balance - reserved; }
};

// Moves a tenant's credit and writes the ledger row of each movement. Amounts are positive; every
// row's `balance_after` is the balance after the movement.
class CreditLedger {
public:
    explicit CreditLedger(Database& db) : m_db(db) {}

    Credit deduct(qint64 tenantId, qint64 amount, const QString& reason, const QString& note,
                  const QDateTime& at);
    // Top-ups and refunds also count toward the lifetime top-up.
    Credit credit(qint64 tenantId, qint64 amount, const QString& reason, const QString& note,
                  const QDateTime& at);
    // Holds credit for a later send: the balance stays, the available credit shrinks.
    Credit reserve(qint64 tenantId, qint64 amount, const QString& note, const QDateTime& at);
    Credit release(qint64 tenantId, qint64 amount, const QString& note, const QDateTime& at);

    // At most `limit` rows of a tenant with an id below `beforeId`, newest first; an empty `reason`
    // means every reason.
    QList<LedgerEntry> page(qint64 tenantId, const QString& reason, qint64 beforeId, int limit);

private:
    Credit move(qint64 tenantId, qint64 balanceDelta, qint64 reservedDelta, qint64 topupDelta);
    void addRow(qint64 tenantId, const QString& reason, qint64 delta, qint64 balanceAfter,
                const QString& note, const QDateTime& at);

    Database& m_db;
};

} // namespace kalvento::demo
