/*
 * Signs users in and out and tells them who they are. A sign-in starts with the password, goes
 * through a second factor if the user has one and through consent if none is recorded, and ends
 * with an access token. Between requests the state lives in the service's sessions: each
 * unfinished step gives the client a token to send back with the next request. Wrong passwords and
 * wrong codes are counted in separate throttles.
 */
#include "Audit.h"
#include "Credentials.h"
#include "DemoService.h"
#include "Envelope.h"
#include "Problems.h"
#include "Totp.h"

#include <QJsonArray>

namespace kalvento::demo {
namespace {

QJsonObject userJson(const User& u)
{
    // A tenant id of 0 or less means no tenant and goes out as null, as does a missing consent
    // date.
    return {
        {"id", u.id},
        {"tenant_id", u.tenantId > 0 ? QJsonValue(u.tenantId) : QJsonValue()},
        {"name", u.name},
        {"email", u.email},
        {"role", u.role},
        {"is_super_admin", u.isSuperAdmin()},
        {"two_factor_enabled", u.twoFactorEnabled},
        {"two_factor_setup_required", u.twoFactorSetupRequired},
        {"kvkk_consent_at", u.kvkkConsentAt.isValid() ? QJsonValue(isoTime(u.kvkkConsentAt)) : QJsonValue()}};
}

QJsonObject tenantJson(const Tenant& t)
{
    return {{"id", t.id},
            {"name", t.name},
            {"slug", t.slug},
            {"status", t.status},
            {"is_reseller", t.isReseller}};
}

// Reads a required text member; records a field error when it is missing or blank.
QString requiredText(const RouteContext& ctx, const char* key, QJsonObject* errors)
{
    // A missing, null or blank value is reported as required, another type such as 5 as not being
    // text. The text is returned untrimmed, so that a password keeps its spaces; callers trim the
    // other fields themselves.
    const QJsonValue value = ctx.json.value(QLatin1String(key));
    if (!value.isString() || value.toString().trimmed().isEmpty()) {
        errors->insert(QLatin1String(key),
                       QJsonArray{demoText(ctx.lang, value.isUndefined() || value.isNull() || value.isString()
                                                         ? TextKey("fieldRequired")
                                                         : TextKey("fieldText"))});
        return {};
    }
    return value.toString();
}

// One instance serves all the routes and keeps only a reference, so the service must outlive the
// router's handlers.
class AuthRoutes {
public:
    explicit AuthRoutes(DemoService& service) : m_service(service) {}

    // The last steps of every sign-in: consent when missing, then a token.
    HttpReply finishSignIn(const RouteContext& ctx, const User& user, const QString& deviceName)
    {
        // Without consent no access token is issued and no login is recorded; kvkkConsent comes
        // back here once consent is stored.
        if (!user.kvkkConsentAt.isValid()) {
            const QString consentToken =
                m_service.sessions().beginStep(Sessions::Step::Consent, user.id, m_service.now());
            return problemReply(ctx.lang, Problem::KvkkRequired, {{"consent_token", consentToken}});
        }
        const Sessions::Issued issued = m_service.sessions().issue(user, deviceName, m_service.now());
        recordAudit(m_service, ctx.request, user,
                    {"login", auditEntity::user, user.id, QJsonObject{{"device_name", deviceName}}});
        return jsonReply(200, {{"access_token", issued.token},
                               {"token_type", "Bearer"},
                               {"expires_at", isoTime(issued.expiresAt)}});
    }

    std::optional<HttpReply> throttled(const RouteContext& ctx, LoginThrottle& throttle, const QString& key)
    {
        // An empty result means the caller may go on; otherwise it must return the reply at once,
        // which carries the remaining wait.
        if (const auto wait = throttle.lockedFor(key, m_service.now().toMSecsSinceEpoch()))
            return tooManyReply(ctx.lang, Problem::TooManyAttempts, *wait);
        return std::nullopt;
    }

    void recordFailure(LoginThrottle& throttle, const QString& key)
    {
        // Uses the same clock and unit as throttled, so that counts and locks are measured alike.
        throttle.recordFailure(key, m_service.now().toMSecsSinceEpoch());
    }

    static QString codeKey(const User& user) { return QString::number(user.id); }

    HttpReply login(RouteContext& ctx)
    {
        QJsonObject errors;
        const QString email = requiredText(ctx, "email", &errors).trimmed();
        const QString password = requiredText(ctx, "password", &errors);
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors);
        // The throttle counts by this key, for unknown addresses as well, since the check comes
        // before the user is looked up. While a key is locked, even the right password is refused.
        const QString emailKey = UserStore::emailKey(email);
        if (auto reply = throttled(ctx, m_service.loginThrottle(), emailKey))
            return *reply;

        const auto user = m_service.store().users().findByEmail(email);
        // An unknown address and a wrong password give the same answer and both count as a
        // failure.
        if (!user || !passwordMatches(user->passwordSalt, user->passwordHash, password)) {
            recordFailure(m_service.loginThrottle(), emailKey);
            return problemReply(ctx.lang, Problem::InvalidCredentials);
        }
        // Only the password count: wrong codes stay counted until a code is right.
        m_service.loginThrottle().reset(emailKey);
        // No access token yet: the client gets a challenge and must send it with a code to
        // twoFactorChallenge. The device name is not kept in between, so it is read from that
        // later request.
        if (user->twoFactorEnabled) {
            const QString challenge =
                m_service.sessions().beginStep(Sessions::Step::TwoFactor, user->id, m_service.now());
            // In verbose mode the code for the current time step is printed, made from the same
            // setting that useTotpCode checks against.
            if (m_service.options().verbose) {
                const auto key = base32Decode(m_service.options().totpSecret);
                const qint64 step = totpStep(m_service.now().toSecsSinceEpoch());
                m_service.printLine(QStringLiteral("two-factor code for %1: %2")
                                        .arg(user->email, totpCode(key.value_or(QByteArray()), step)));
            }
            return jsonReply(
                200,
                {{"status", "two_factor_required"}, {"requires_2fa", true}, {"challenge_token", challenge}});
        }
        return finishSignIn(ctx, *user, ctx.json.value("device_name").toString());
    }

    HttpReply twoFactorChallenge(RouteContext& ctx)
    {
        QJsonObject errors;
        const QString challenge = requiredText(ctx, "challenge_token", &errors).trimmed();
        const QString code = ctx.json.value("code").toString().trimmed();
        const QString recovery = ctx.json.value("recovery_code").toString().trimmed();
        // One of the two is enough; when both are sent, the code is tried and the recovery code is
        // ignored.
        if (code.isEmpty() && recovery.isEmpty())
            errors.insert("code", QJsonArray{demoText(ctx.lang, "codeRequired")});
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors);

        const auto userId =
            m_service.sessions().stepUser(Sessions::Step::TwoFactor, challenge, m_service.now());
        // A user who no longer exists gets the same answer as an expired challenge.
        const auto user = userId ? m_service.store().users().find(*userId) : std::nullopt;
        if (!user)
            return problemReply(ctx.lang, Problem::StepExpired);
        // Counted per user, not per challenge: a fresh challenge buys no further guesses.
        if (auto reply = throttled(ctx, m_service.codeThrottle(), codeKey(*user)))
            return *reply;

        // A wrong entry of either kind counts against the same limit. The step is ended only
        // further down, after a right one, so the user can try again with the same challenge.
        if (!(code.isEmpty() ? useRecoveryCode(*user, recovery) : useTotpCode(*user, code))) {
            recordFailure(m_service.codeThrottle(), codeKey(*user));
            return problemReply(ctx.lang, Problem::InvalidCode);
        }
        m_service.codeThrottle().reset(codeKey(*user));
        m_service.sessions().endStep(Sessions::Step::TwoFactor, challenge);
        return finishSignIn(ctx, *user, ctx.json.value("device_name").toString());
    }

    // A code is good once: a replay of the same or an older step is refused. The secret is the
    // service's setting, so the database never holds it.
    bool useTotpCode(const User& user, const QString& code)
    {
        // With a secret that cannot be decoded, every code is refused.
        const auto key = base32Decode(m_service.options().totpSecret);
        if (!key)
            return false;
        // The match yields the time step the code belongs to, and useTotpStep must accept that
        // step as well. A matching code whose step was already used therefore fails.
        const auto step = matchTotp(*key, code, m_service.now().toSecsSinceEpoch());
        return step && m_service.store().users().useTotpStep(user.id, *step);
    }

    bool useRecoveryCode(const User& user, const QString& code)
    {
        // Normalized before hashing, because a differently typed form of the same code would give
        // another hash.
        return m_service.store().users().useRecoveryCode(user.id, secretHash(normalizedRecoveryCode(code)));
    }

    HttpReply kvkkConsent(RouteContext& ctx)
    {
        QJsonObject errors;
        const QString consentToken = requiredText(ctx, "consent_token", &errors).trimmed();
        // Only the JSON value true counts as consent; 1 or the text "true" is refused.
        if (ctx.json.value("kvkk_consent") != QJsonValue(true))
            errors.insert("kvkk_consent", QJsonArray{demoText(ctx.lang, "kvkkConsentRequired")});
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors);

        const auto userId =
            m_service.sessions().stepUser(Sessions::Step::Consent, consentToken, m_service.now());
        auto user = userId ? m_service.store().users().find(*userId) : std::nullopt;
        if (!user)
            return problemReply(ctx.lang, Problem::StepExpired);
        m_service.sessions().endStep(Sessions::Step::Consent, consentToken);
        // The local copy needs the date as well as the store: finishSignIn looks at this copy and
        // would otherwise ask for consent again.
        user->kvkkConsentAt = m_service.now();
        m_service.store().users().setKvkkConsent(user->id, user->kvkkConsentAt);
        recordAudit(m_service, ctx.request, *user,
                    {"kvkk.consent", auditEntity::user, user->id,
                     QJsonObject{{"consented_at", isoTime(user->kvkkConsentAt)}}});
        return finishSignIn(ctx, *user, ctx.json.value("device_name").toString());
    }

    HttpReply me(RouteContext& ctx)
    {
        QJsonObject data{{"user", userJson(*ctx.user)},
                         {"two_factor_setup_required", ctx.user->twoFactorSetupRequired}};
        // A user without a tenant gets an explicit null, so the member is there in both cases.
        data.insert("tenant", ctx.tenant ? QJsonValue(tenantJson(*ctx.tenant)) : QJsonValue());
        return dataReply(data);
    }

    HttpReply logout(RouteContext& ctx)
    {
        // Ends the session of the token sent with this request. The user was already put into the
        // context, so the audit entry can still name them.
        m_service.sessions().revoke(ctx.token);
        recordAudit(m_service, ctx, {"logout", auditEntity::user, ctx.user->id});
        return emptyReply(204);
    }

private:
    DemoService& m_service;
};

} // namespace

void addAuthRoutes(Router& router, DemoService& service)
{
    // Each handler holds a share of the object, which keeps it alive as long as one of them
    // exists.
    auto routes = std::make_shared<AuthRoutes>(service);
    router.add("POST", "/v1/auth/login", Access::Public,
               [routes](RouteContext& c) { return routes->login(c); });
    router.add("POST", "/v1/auth/two-factor/challenge", Access::Public,
               [routes](RouteContext& c) { return routes->twoFactorChallenge(c); });
    router.add("POST", "/v1/auth/kvkk-consent", Access::Public,
               [routes](RouteContext& c) { return routes->kvkkConsent(c); });
    router.add("GET", "/v1/auth/me", Access::SignedIn, [routes](RouteContext& c) { return routes->me(c); });
    router.add("POST", "/v1/auth/logout", Access::SignedIn,
               [routes](RouteContext& c) { return routes->logout(c); });
}

} // namespace kalvento::demo
