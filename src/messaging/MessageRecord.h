#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kalvento::messageRecord {

// How the history and the detail read a message of the service, each key with its fallback.

// `id` truncated to a whole number; none when missing (the row cannot be opened).
std::optional<qint64> id(const QJsonObject& message);
// `originator`, "-" when missing.
QString originator(const QJsonObject& message);
// `status`, "queued" when missing.
QString status(const QJsonObject& message);
// List rows: `parts_count`, then `parts`, then 1. The detail reads `parts_count` alone.
int listParts(const QJsonObject& message);
int detailParts(const QJsonObject& detail);
// `encoding` as the service wrote it, "GSM7" when missing.
QString encoding(const QJsonObject& message);
// `recipients_count`, 1 when missing.
qint64 recipientsCount(const QJsonObject& message);
// A service time as DD.MM.YYYY HH:mm in local time; "-" when missing, the raw text when it does not parse.
QString shownTime(const QJsonValue& value);
// The cost with exactly four decimals, "0.0000" when missing.
QString cost(const QJsonObject& detail);

// A history row's roles: messageId, canOpen, originator, body, statusKey, statusText, statusTone, created,
// recipients, parts, encoding.
QVariantMap presentListRow(const QJsonObject& message);
// A recipient of the detail: msisdn, statusKey, statusText, statusTone, deliveredAt (empty for none),
// hasError, errorCode (empty for none), errorText.
QVariantMap presentRecipient(const QJsonObject& recipient);

} // namespace kalvento::messageRecord
