/*
 * Reads the signed-in user from an answer whose parts may be nested. fromMeResponse finds the
 * user, the tenant and the two-factor flag, then fromJson fills the record from them.
 */
#include "ApiUser.h"

#include "ApiDates.h"
#include "JsonValues.h"
#include "RecordReadError.h"

namespace kalvento {

namespace {
QString textOr(const QJsonValue& value, const QString& fallback)
{
    return isAbsent(value) ? fallback : jsonTextForm(value);
}
} // namespace

ApiUser ApiUser::fromMeResponse(const QJsonObject& body)
{
    const QJsonValue data = body.value("data");
    // Each level falls back to the one around it: {"data":{"user":{"id":7}}} is unwrapped twice,
    // while a bare {"id":7} serves as both envelope and user.
    const QJsonObject envelope = data.isObject() ? data.toObject() : body;
    const QJsonValue user = envelope.value("user");
    const QJsonObject userJson = user.isObject() ? user.toObject() : envelope;
    const QJsonValue tenant = envelope.value("tenant");
    std::optional<ApiTenant> tenantRecord;
    if (tenant.isObject())
        tenantRecord = ApiTenant::fromJson(tenant.toObject());
    const bool envelopeFlag = envelope.value("two_factor_setup_required") == QJsonValue(true);
    return fromJson(userJson, std::move(tenantRecord), envelopeFlag);
}

ApiUser ApiUser::fromJson(const QJsonObject& json, std::optional<ApiTenant> tenant,
                          bool envelopeTwoFactorSetupRequired)
{
    ApiUser user;
    // The id is the one member that must be present; the others fall back to a default or stay
    // absent.
    const auto id = jsonWholeNumber(json.value("id"));
    if (!id)
        throw RecordReadError(QStringLiteral("Kullanıcı yanıtında id alanı yok."));
    user.id = *id;
    user.tenantId = jsonWholeNumber(json.value("tenant_id"));
    user.name = textOr(json.value("name"), QString());
    user.email = textOr(json.value("email"), QString());
    user.role = textOr(json.value("role"), QStringLiteral("viewer"));
    const QJsonValue superAdmin = json.value("is_super_admin");
    // An explicit flag wins over the role, so false with role "super_admin" gives false; the role
    // decides only when the flag is not a boolean.
    user.isSuperAdmin = superAdmin.isBool() ? superAdmin.toBool() : user.role == u"super_admin";
    user.twoFactorEnabled = json.value("two_factor_enabled") == QJsonValue(true);
    // Either place can demand the setup, and only a JSON true counts, not 1 or "true".
    user.twoFactorSetupRequired =
        envelopeTwoFactorSetupRequired || json.value("two_factor_setup_required") == QJsonValue(true);
    const QJsonValue consent = json.value("kvkk_consent_at");
    if (!isAbsent(consent))
        user.kvkkConsentAt = apiLocalTime(jsonTextForm(consent));
    user.tenant = std::move(tenant);
    return user;
}

} // namespace kalvento
