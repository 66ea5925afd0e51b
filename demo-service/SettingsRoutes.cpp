/*
 * Serves a panel user's own settings and those of the tenant: profile, password, consent
 * withdrawal and balance alert. The handlers that write follow one order: read the JSON, check it,
 * return the errors by field, and only then touch the store, so a refused request changes nothing.
 * Changing the password also reaches into the sessions, to end the user's other ones. The class
 * keeps no state of its own beyond the service reference.
 */
#include "Audit.h"
#include "Credentials.h"
#include "DemoService.h"
#include "Envelope.h"
#include "Problems.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>

namespace kalvento::demo {
namespace {

constexpr int minPasswordLength = 12;
constexpr int maxAlertValues = 5;

// The roles are compared exactly, case included; a new role has no admin rights here until it is
// added.
bool isAdmin(const User& user)
{
    return user.role == QLatin1String("admin") || user.role == QLatin1String("super_admin");
}

// A rough check of the shape: one @ with text before it, and a domain with a dot inside; spaces
// are refused. Callers trim the text first.
bool isEmailAddress(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return pattern.match(text).hasMatch();
}

// Delivery events carry message data: they go only to an encrypted address.
bool isWebhookAddress(const QString& text)
{
    // Strict mode refuses malformed text that the tolerant mode would repair. The host test
    // catches text such as "https:/path", which has the right scheme but names no server.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// Letters and digits are judged by Unicode rules, so Ş counts as upper case. The length is left to
// the caller.
bool isStrongPassword(const QString& password)
{
    bool upper = false;
    bool lower = false;
    bool digit = false;
    for (const QChar c : password) {
        upper = upper || c.isUpper();
        lower = lower || c.isLower();
        digit = digit || c.isDigit();
    }
    return upper && lower && digit;
}

class SettingsRoutes {
public:
    explicit SettingsRoutes(DemoService& service) : m_service(service) {}

    HttpReply settings(RouteContext& ctx)
    {
        const User& u = *ctx.user;
        const TenantSettings s = m_service.store().settings().tenantSettings(ctx.tenant->id);
        // Without a consent date the reply carries null, not an empty text.
        const QJsonValue consentAt =
            u.kvkkConsentAt.isValid() ? QJsonValue(isoTime(u.kvkkConsentAt)) : QJsonValue();
        return dataReply(
            {{"user",
              QJsonObject{
                  {"name", u.name}, {"email", u.email}, {"role", u.role}, {"kvkk_consent_at", consentAt}}},
             {"tenant", QJsonObject{{"name", ctx.tenant->name}}},
             {"settings",
              QJsonObject{{"default_originator", s.defaultOriginator}, {"webhook_url", s.webhookUrl}}}});
    }

    HttpReply updateProfile(RouteContext& ctx)
    {
        const QJsonObject& j = ctx.json;
        // What counts is that a field is present, not that it changes: a user who is not an admin
        // is refused even when sending the tenant's current name.
        const bool touchesTenant =
            j.contains("tenant_name") || j.contains("default_originator") || j.contains("webhook_url");
        if (touchesTenant && !isAdmin(*ctx.user))
            return problemReply(ctx.lang, Problem::Forbidden);

        // The name has no fallback: when it is missing it reads as empty and fails the length
        // check below. The tenant fields start from the stored values instead, so a missing one
        // stays as it was.
        const QString name = j.value("name").toString().trimmed();
        TenantSettings next = m_service.store().settings().tenantSettings(ctx.tenant->id);
        const TenantSettings before = next;
        QString tenantName = ctx.tenant->name;
        if (j.contains("tenant_name"))
            tenantName = j.value("tenant_name").toString().trimmed();
        if (j.contains("default_originator"))
            next.defaultOriginator = j.value("default_originator").toString().trimmed();
        if (j.contains("webhook_url"))
            next.webhookUrl = j.value("webhook_url").toString().trimmed();

        QJsonObject errors;
        if (name.size() < 2)
            errors.insert("name", QJsonArray{demoText(ctx.lang, "fieldTooShort").arg(2)});
        if (tenantName.size() < 2)
            errors.insert("tenant_name", QJsonArray{demoText(ctx.lang, "fieldTooShort").arg(2)});
        // One to eleven letters, digits, spaces, dots or hyphens: "SHOP 24" passes, "SHOP_24" does
        // not.
        static const QRegularExpression sender(QStringLiteral("^[A-Za-z0-9 .-]{1,11}$"));
        // An empty sender or webhook address skips its check, which is how a setting is cleared.
        if (!next.defaultOriginator.isEmpty() && !sender.match(next.defaultOriginator).hasMatch())
            errors.insert("default_originator", QJsonArray{demoText(ctx.lang, "originatorInvalid")});
        if (!next.webhookUrl.isEmpty() && !isWebhookAddress(next.webhookUrl))
            errors.insert("webhook_url", QJsonArray{demoText(ctx.lang, "webhookInvalid")});
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors);

        m_service.store().settings().setUserName(ctx.user->id, name);
        // When no tenant field was sent, this writes back the values read above.
        m_service.store().settings().saveTenant(ctx.tenant->id, tenantName, next);
        // Compared with the copy taken before the edits, so sending the same address again leaves
        // no audit entry.
        if (before.webhookUrl != next.webhookUrl)
            recordAudit(m_service, ctx,
                        {QStringLiteral("webhook.updated"), QString::fromLatin1(auditEntity::tenant),
                         ctx.tenant->id, QJsonObject{{"webhook_url", next.webhookUrl}}});
        return dataReply({{"name", name}, {"webhook_changed", before.webhookUrl != next.webhookUrl}});
    }

    HttpReply updatePassword(RouteContext& ctx)
    {
        const QString current = ctx.json.value("current_password").toString();
        const QString next = ctx.json.value("new_password").toString();
        const QString confirmation = ctx.json.value("new_password_confirmation").toString();
        QJsonObject errors;
        // The current password is asked for although the caller is signed in, so a token alone is
        // not enough to change it.
        if (!passwordMatches(ctx.user->passwordSalt, ctx.user->passwordHash, current))
            errors.insert("current_password", QJsonArray{demoText(ctx.lang, "currentPasswordWrong")});
        // A new password gets one message at most: too short comes before weak, and reusing the
        // current password counts as weak.
        if (next.size() < minPasswordLength)
            errors.insert("new_password",
                          QJsonArray{demoText(ctx.lang, "fieldTooShort").arg(minPasswordLength)});
        else if (!isStrongPassword(next) || next == current)
            errors.insert("new_password", QJsonArray{demoText(ctx.lang, "passwordWeak")});
        if (confirmation != next)
            errors.insert("new_password_confirmation", QJsonArray{demoText(ctx.lang, "passwordMismatch")});
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors);
        // The hash is made with this new salt, so the two must be stored together.
        const QString salt = newSalt();
        m_service.store().settings().setPassword(ctx.user->id, salt, hashPassword(salt, next));
        // The token of this call is kept, so the user stays signed in here while the other
        // sessions end.
        m_service.sessions().revokeOthers(ctx.user->id, ctx.token);
        return dataReply({{"updated", true}});
    }

    HttpReply kvkkRevoke(RouteContext& ctx)
    {
        // The reason is optional: a missing one, or one that is not text, reads as empty, and the
        // audit entry then gets an undefined value for its details. The limit applies after
        // trimming: 500 characters pass, 501 do not.
        const QString reason = ctx.json.value("reason").toString().trimmed();
        if (reason.size() > 500)
            return validationReply(ctx.lang,
                                   {{"reason", QJsonArray{demoText(ctx.lang, "fieldTooLong").arg(500)}}});
        m_service.store().settings().addKvkkRevokeRequest(ctx.user->id, reason, m_service.now());
        recordAudit(m_service, ctx,
                    {QStringLiteral("kvkk.revoked"), QString::fromLatin1(auditEntity::user), ctx.user->id,
                     reason.isEmpty() ? QJsonValue(QJsonValue::Undefined)
                                      : QJsonValue(QJsonObject{{"reason", reason}})});
        return dataReply({{"message", demoText(ctx.lang, "kvkkRevokeReceived")}});
    }

    HttpReply balanceAlert(RouteContext& ctx)
    {
        const BalanceAlert alert = m_service.store().settings().balanceAlert(ctx.tenant->id);
        QJsonArray thresholds;
        for (qint64 t : alert.thresholds)
            thresholds.append(t);
        return dataReply({{"current_balance", ctx.tenant->balance},
                          {"available_balance", ctx.tenant->available()},
                          {"thresholds", thresholds},
                          {"emails", QJsonArray::fromStringList(alert.emails)}});
    }

    HttpReply updateBalanceAlert(RouteContext& ctx)
    {
        BalanceAlert alert;
        bool thresholdsOk = ctx.json.value("thresholds").isArray();
        for (const QJsonValue& v : ctx.json.value("thresholds").toArray()) {
            // toInteger(0) gives 0 for text and for fractions, so 2.5 fails the test for t > 0.
            // One bad value spoils the whole list; it is still appended, but the list is then not
            // saved.
            const qint64 t = v.toInteger(0);
            thresholdsOk = thresholdsOk && v.isDouble() && t > 0 && double(t) == v.toDouble();
            alert.thresholds.append(t);
        }
        // There must be one to five thresholds, whereas the list of emails below may be empty.
        thresholdsOk =
            thresholdsOk && !alert.thresholds.isEmpty() && alert.thresholds.size() <= maxAlertValues;
        // toArray() turns a value of another type into an empty array, so without this test a
        // missing "emails" would pass as an empty list.
        bool emailsOk = ctx.json.value("emails").isArray();
        for (const QJsonValue& v : ctx.json.value("emails").toArray()) {
            emailsOk = emailsOk && v.isString() && isEmailAddress(v.toString().trimmed());
            alert.emails.append(v.toString().trimmed());
        }
        emailsOk = emailsOk && alert.emails.size() <= maxAlertValues;
        QJsonObject errors;
        if (!thresholdsOk)
            errors.insert("thresholds", QJsonArray{demoText(ctx.lang, "thresholdsInvalid")});
        if (!emailsOk)
            errors.insert("emails", QJsonArray{demoText(ctx.lang, "emailsInvalid")});
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors);
        m_service.store().settings().saveBalanceAlert(ctx.tenant->id, alert);
        // Answers through the GET handler, so the client sees the alert as read back from the
        // store.
        return balanceAlert(ctx);
    }

    HttpReply testBalanceAlert(RouteContext& ctx)
    {
        const BalanceAlert alert = m_service.store().settings().balanceAlert(ctx.tenant->id);
        // An alert can be saved without addresses, so a test has to check for them.
        if (alert.emails.isEmpty())
            return problemReply(ctx.lang, Problem::Validation,
                                {{"detail", demoText(ctx.lang, "alertNoEmails")}});
        if (m_service.options().verbose)
            m_service.printLine(QStringLiteral("balance alert test for %1 to %2")
                                    .arg(ctx.tenant->name, alert.emails.join(QStringLiteral(", "))));
        return dataReply({{"queued", true}});
    }

private:
    DemoService& m_service;
};

} // namespace

void addSettingsRoutes(Router& router, DemoService& service)
{
    // The lambdas share this one object and keep it alive; the service it refers to must outlive
    // the router.
    auto routes = std::make_shared<SettingsRoutes>(service);
    router.add("GET", "/v1/panel/settings", Access::Panel,
               [routes](RouteContext& c) { return routes->settings(c); });
    router.add("PUT", "/v1/panel/settings/profile", Access::Panel,
               [routes](RouteContext& c) { return routes->updateProfile(c); });
    router.add("PUT", "/v1/panel/settings/password", Access::Panel,
               [routes](RouteContext& c) { return routes->updatePassword(c); });
    router.add("POST", "/v1/panel/settings/kvkk-revoke", Access::Panel,
               [routes](RouteContext& c) { return routes->kvkkRevoke(c); });
    router.add("GET", "/v1/panel/balance-alert", Access::Panel,
               [routes](RouteContext& c) { return routes->balanceAlert(c); });
    router.add("PUT", "/v1/panel/balance-alert", Access::Panel,
               [routes](RouteContext& c) { return routes->updateBalanceAlert(c); });
    router.add("POST", "/v1/panel/balance-alert/test", Access::Panel,
               [routes](RouteContext& c) { return routes->testBalanceAlert(c); });
}

} // namespace kalvento::demo
