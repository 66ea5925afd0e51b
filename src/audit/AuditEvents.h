#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariantMap>

namespace kalvento::auditEvents {

// The catalogue key of an event type's label, chosen by the exact value; empty for an unlisted one,
// which shows the value itself.
QString labelKey(const QString& action);
// The hue of an event type (a Theme hue name), chosen by how the value begins.
QString hue(const QString& action);
// The last part of a backslash-separated type name ("App\\Models\\Contact" gives "Contact").
QString entityShortName(const QString& entityType);
// The payload as JSON indented by two blanks per level; "-" when there is none.
QString prettyPayload(const QJsonValue& payload);
// A value of any type as text (numbers without decimals stay so); empty for null or missing.
QString valueText(const QJsonValue& value);

// One event as the list shows it: labelKey, labelText (the raw value), hue, user (empty: "System"),
// time, entityShort, ip.
QVariantMap presentRow(const QJsonObject& event);
// One event as the detail sheet shows it: the row's values and action, entityType ("-" when none),
// entityId, hasEntityId, ip ("-" when none), payload.
QVariantMap presentDetail(const QJsonObject& event);

} // namespace kalvento::auditEvents
