/*
 * Hides personal data in audit events from viewers who may not see full numbers. An event's
 * address is masked directly, while its payload is walked recursively and each string judged by
 * its shape first, then by its key.
 */
#include "AuditMasking.h"

#include "Masking.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QRegularExpression>

namespace kalvento::demo {

namespace {
bool looksLikePhoneNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\+?[0-9]{10,15}$"));
    return number.match(text).hasMatch();
}

bool looksLikeEmail(const QString& text)
{
    static const QRegularExpression email(QStringLiteral("^[^@\\s]+@[^@\\s]+$"));
    return email.match(text).hasMatch();
}

QString maskedEmail(const QString& email)
{
    const qsizetype at = email.indexOf('@');
    return email.left(1) + QStringLiteral("***") + email.mid(at);
}

QString maskedText(const QString& key, const QString& text)
{
    if (looksLikePhoneNumber(text))
        return maskedNumber(text);
    if (looksLikeEmail(text))
        return maskedEmail(text);
    if (key == QLatin1String("ip") || key.endsWith(QLatin1String("_ip")))
        return maskedIp(text);
    return text;
}

// Array items inherit the array's key, so addresses listed under "ip" are still recognised.
// Numbers, booleans and null pass unchanged.
QJsonValue masked(const QString& key, const QJsonValue& value)
{
    if (value.isString())
        return maskedText(key, value.toString());
    if (value.isArray()) {
        QJsonArray items;
        for (const QJsonValue& item : value.toArray())
            items.append(masked(key, item));
        return items;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = masked(it.key(), it.value());
        return object;
    }
    return value;
}
} // namespace

bool canSeeFullAudit(const User& user)
{
    return canSeeFullNumbers(user);
}

QString maskedIp(const QString& ip)
{
    const QHostAddress address(ip);
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        const QStringList parts = address.toString().split('.');
        return parts[0] + '.' + parts[1] + QStringLiteral(".*.*");
    }
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        const QStringList groups = address.toString().split(':');
        return groups.mid(0, 2).join(':') + QStringLiteral(":*");
    }
    return ip.isEmpty() ? ip : QStringLiteral("*");
}

QJsonValue maskedPayload(const QJsonValue& payload)
{
    return masked(QString(), payload);
}

// The event is taken by value, so the caller's object keeps its full data.
QJsonObject auditEventFor(const User& viewer, QJsonObject event)
{
    if (canSeeFullAudit(viewer))
        return event;
    if (event.value("ip").isString())
        event.insert("ip", maskedIp(event.value("ip").toString()));
    // Without this check, an event lacking a payload would be handed an undefined one to mask.
    if (event.contains("payload"))
        event.insert("payload", maskedPayload(event.value("payload")));
    return event;
}

} // namespace kalvento::demo
