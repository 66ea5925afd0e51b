#pragma once

#include "ApiClient.h"
#include "ApiPaths.h"
#include "ApiShapes.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <optional>

namespace kalvento {

// The calls of the panel screens. Each operation builds its request, sends it through the shared client
// and unwraps the answer with one of the shapes; its definition lives in panel_api_<area>.cpp.
class PanelApi : public QObject {
    Q_OBJECT
public:
    explicit PanelApi(ApiClient* client, QObject* parent = nullptr);

    ApiClient* client() const { return _client; }

    // Messaging
    // POST /v1/sms/send; `originator` only when given and not empty, `scheduled_at` only when given.
    QCoro::Task<QJsonObject> sendSms(QString body, std::optional<QString> originator, QStringList recipients,
                                     std::optional<QDateTime> scheduledAt);

    // Balance
    // GET /v1/balance, the whole body.
    QCoro::Task<QJsonObject> getBalance();
    // GET /v1/panel/balance/history, one page of 30.
    QCoro::Task<ListPage> getBalanceHistory(std::optional<QString> reason = std::nullopt,
                                            std::optional<QString> cursor = std::nullopt);

private:
    ApiClient* _client;
};

} // namespace kalvento
