/*
 * Turns the JSON of an audit event into the texts, catalogue keys and hue names that the views
 * show. presentRow builds the map of a list row; presentDetail starts from that same map and adds
 * the entity and the payload, so the two cannot disagree on a shared value. Fields that are
 * missing or of the wrong type become fallbacks rather than errors, and nothing is kept between
 * calls.
 */
#include "AuditEvents.h"

#include "ApiDates.h"
#include "JsonValues.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <utility>

namespace kalvento::auditEvents {

namespace {
// A key cannot be derived from its value: "scheduled_message.cancelled" goes with
// "auditActionScheduledCancelled". Each new event type therefore needs its own line.
constexpr std::pair<const char*, const char*> labels[] = {
    {"sms.sent", "auditActionSmsSent"},
    {"sms.cancelled", "auditActionSmsCancelled"},
    {"contact.created", "auditActionContactCreated"},
    {"contact.updated", "auditActionContactUpdated"},
    {"contact.deleted", "auditActionContactDeleted"},
    {"template.created", "auditActionTemplateCreated"},
    {"template.updated", "auditActionTemplateUpdated"},
    {"template.deleted", "auditActionTemplateDeleted"},
    {"kvkk.consent", "auditActionKvkkConsent"},
    {"kvkk.revoked", "auditActionKvkkRevoked"},
    {"token.created", "auditActionTokenCreated"},
    {"token.revoked", "auditActionTokenRevoked"},
    {"webhook.updated", "auditActionWebhookUpdated"},
    {"2fa.enabled", "auditAction2faEnabled"},
    {"2fa.disabled", "auditAction2faDisabled"},
    {"user.invited", "auditActionUserInvited"},
    {"user.removed", "auditActionUserRemoved"},
    {"tenant_switcher.acting_as", "auditActionTenantSwitcherActingAs"},
    {"scheduled_message.cancelled", "auditActionScheduledCancelled"},
    {"login", "auditActionLogin"},
    {"logout", "auditActionLogout"},
    {"export.downloaded", "auditActionExportDownloaded"},
};

// The first prefix that fits wins, so a longer one would have to stand before a shorter one that
// it begins with. The dot keeps "user." from catching a value such as "users.x".
constexpr std::pair<const char*, const char*> huesByPrefix[] = {
    {"sms.", "blue"},          {"contact.", "teal"},    {"template.", "purple"}, {"kvkk.", "deepOrange"},
    {"token.", "indigo"},      {"webhook.", "cyan"},    {"2fa.", "green"},       {"user.", "brown"},
    {"tenant_", "deepPurple"}, {"scheduled_", "amber"},
};

QString textOr(const QJsonValue& value, const QString& fallback)
{
    // An empty string counts as missing, and so does a number or any other type.
    return value.isString() && !value.toString().isEmpty() ? value.toString() : fallback;
}

QString actionOf(const QJsonObject& event)
{
    // An event without an action runs on as "unknown", which has no label key and gets the plain
    // grey hue.
    return textOr(event.value("action"), QStringLiteral("unknown"));
}

QString timeText(const QJsonValue& value)
{
    if (!value.isString() || value.toString().isEmpty())
        return QStringLiteral("-");
    // A time that cannot be read is shown as it came.
    return formatApiTime(value).value_or(value.toString());
}
} // namespace

QString labelKey(const QString& action)
{
    for (const auto& [value, key] : labels)
        if (action == QLatin1String(value))
            return QString::fromLatin1(key);
    return {};
}

QString hue(const QString& action)
{
    // Compared whole, unlike the prefixes below: "login.failed" would fall through to "grey".
    if (action == QLatin1String("login") || action == QLatin1String("logout"))
        return QStringLiteral("greyDark");
    for (const auto& [prefix, name] : huesByPrefix)
        if (action.startsWith(QLatin1String(prefix)))
            return QString::fromLatin1(name);
    return QStringLiteral("grey");
}

QString entityShortName(const QString& entityType)
{
    // split() returns at least one part even for an empty name, so last() always has something to
    // return; a name without a backslash comes back whole.
    return entityType.split(QLatin1Char('\\')).last();
}

QString prettyPayload(const QJsonValue& payload)
{
    if (payload.isUndefined() || payload.isNull())
        return QStringLiteral("-");
    if (payload.isObject() || payload.isArray()) {
        const QJsonDocument document =
            payload.isObject() ? QJsonDocument(payload.toObject()) : QJsonDocument(payload.toArray());
        // Qt indents by four blanks; the payload reads better, and as other tools print it, with two.
        QString indented;
        for (const QString& line : QString::fromUtf8(document.toJson(QJsonDocument::Indented)).split('\n')) {
            // Only leading blanks are halved, so eight become four while blanks inside a string
            // value stay. JSON escapes line breaks within strings, so each split falls between
            // layout lines.
            qsizetype blanks = 0;
            while (blanks < line.size() && line[blanks] == ' ')
                ++blanks;
            indented += QString(blanks / 2, ' ') + line.mid(blanks) + '\n';
        }
        // Each pass adds a line break, the last included; trimming removes the surplus at the end.
        return indented.trimmed();
    }
    // A single value is written as JSON writes it.
    const QByteArray wrapped = QJsonDocument(QJsonArray{payload}).toJson(QJsonDocument::Compact);
    // QJsonDocument is built from an object or an array, so the value travels in a one-element
    // array whose brackets are cut off here: [true] gives true, and ["a"] gives "a" with its
    // quotes.
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

QString valueText(const QJsonValue& value)
{
    if (isAbsent(value))
        return {};
    return value.isObject() || value.isArray() ? prettyPayload(value) : jsonTextForm(value);
}

QVariantMap presentRow(const QJsonObject& event)
{
    const QString action = actionOf(event);
    const QString entityType = textOr(event.value("entity_type"), QString());
    return {{"labelKey", labelKey(action)},
            {"labelText", action},
            {"hue", hue(action)},
            {"user", textOr(event.value("user_name"), QString())},
            {"time", timeText(event.value("created_at"))},
            {"entityShort", entityType.isEmpty() ? QString() : entityShortName(entityType)},
            {"ip", textOr(event.value("ip"), QStringLiteral("-"))}};
}

QVariantMap presentDetail(const QJsonObject& event)
{
    QVariantMap detail = presentRow(event);
    const QJsonValue entityId = event.value("entity_id");
    detail.insert("action", actionOf(event));
    detail.insert("entityType", textOr(event.value("entity_type"), QStringLiteral("-")));
    // Decided from the JSON rather than from the text, so an id of 0 or an empty string still
    // counts as present.
    detail.insert("hasEntityId", !entityId.isUndefined() && !entityId.isNull());
    detail.insert("entityId", valueText(entityId));
    detail.insert("payload", prettyPayload(event.value("payload")));
    return detail;
}

} // namespace kalvento::auditEvents
