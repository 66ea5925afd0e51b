#pragma once

#include "ApiTenant.h"

#include <QDateTime>

namespace kalvento {

// The signed-in user, read from the who-am-I answer. Reading throws RecordReadError without a usable id.
struct ApiUser {
    qint64 id = 0;
    std::optional<qint64> tenantId;
    QString name;
    QString email;
    QString role = QStringLiteral("viewer");
    bool isSuperAdmin = false;
    bool twoFactorEnabled = false;
    bool twoFactorSetupRequired = false;
    std::optional<QDateTime> kvkkConsentAt;
    std::optional<ApiTenant> tenant;

    // Accepts the user and tenant wrapped in `data` or at the top level.
    static ApiUser fromMeResponse(const QJsonObject& body);
    static ApiUser fromJson(const QJsonObject& json, std::optional<ApiTenant> tenant = std::nullopt,
                            bool envelopeTwoFactorSetupRequired = false);
};

} // namespace kalvento
