#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace kalvento {

// The account that the signed-in user belongs to.
struct ApiTenant {
    qint64 id = 0;
    std::optional<QString> name;
    std::optional<QString> slug;
    QString status = QStringLiteral("unknown");

    static ApiTenant fromJson(const QJsonObject& json);

    bool isSuspendedOrClosed() const { return status == u"suspended" || status == u"closed"; }
    bool isPendingApproval() const { return status == u"pending_approval"; }
};

} // namespace kalvento
