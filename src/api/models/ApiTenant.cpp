/*
 * Builds a tenant from JSON, replacing absent members with defaults: id 0, status "unknown", no
 * name or slug.
 */
#include "ApiTenant.h"

#include "JsonValues.h"

#include <cmath>

namespace kalvento {

namespace {
std::optional<QString> optionalText(const QJsonValue& value)
{
    if (isAbsent(value))
        return std::nullopt;
    return jsonTextForm(value);
}
} // namespace

ApiTenant ApiTenant::fromJson(const QJsonObject& json)
{
    ApiTenant tenant;
    const QJsonValue id = json.value("id");
    if (!isAbsent(id)) {
        // An id that is not a number is tried through its text form; without a whole number it
        // becomes 0.
        const QJsonValue asNumber = id.isDouble() ? id : QJsonValue(jsonTextForm(id));
        tenant.id = jsonWholeNumber(asNumber).value_or(0);
    }
    tenant.name = optionalText(json.value("name"));
    tenant.slug = optionalText(json.value("slug"));
    tenant.status = optionalText(json.value("status")).value_or(QStringLiteral("unknown"));
    return tenant;
}

} // namespace kalvento
