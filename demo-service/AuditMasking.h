#pragma once

#include "store/Records.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace kalvento::demo {

// Whether the user may read the audit log unmasked (administrators); others see IP addresses and the
// personal data inside payloads partly hidden.
bool canSeeFullAudit(const User& user);
// "85.105.12.34" as "85.105.*.*"; an IPv6 address keeps its first two groups; anything else is hidden.
QString maskedIp(const QString& ip);
// The payload with phone numbers, e-mail addresses and addresses of the network partly hidden, at any
// depth; other values unchanged.
QJsonValue maskedPayload(const QJsonValue& payload);
// One event as this user may see it.
QJsonObject auditEventFor(const User& viewer, QJsonObject event);

} // namespace kalvento::demo
