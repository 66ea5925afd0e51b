#pragma once

#include "store/AuditStore.h"

#include <QDateTime>
#include <QList>

namespace kalvento::demo {

struct AuditActor {
    qint64 id = 0;
    QString name;
};

// A few months of a tenant's audit trail: sign-ins, sends, contact and template changes, consent,
// tokens and the odd event type the client does not know, from a handful of addresses.
void seedAuditTrail(AuditStore& audit, qint64 tenantId, const QList<AuditActor>& actors,
                    const QDateTime& now);

} // namespace kalvento::demo
