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

    // Message history: GET /v1/sms, 30 a page; `cursor` and `status` only when given.
    static constexpr qint64 smsPageSize = 30;
    QCoro::Task<ListPage> listSms(std::optional<QString> cursor = std::nullopt,
                                  std::optional<QString> status = std::nullopt);
    // GET /v1/panel/sms/{id}, the whole body (`data` and `meta`).
    QCoro::Task<QJsonObject> getSmsDetail(qint64 id);

    // Scheduled messages: GET /v1/panel/scheduled-messages, 30 a page, the whole body (with `stats`).
    static constexpr qint64 scheduledPageSize = 30;
    QCoro::Task<QJsonObject> listScheduledMessages(std::optional<QString> cursor = std::nullopt,
                                                   std::optional<QString> status = std::nullopt);
    // PATCH /v1/panel/scheduled-messages/{id}: `run_at` only when given, `body` only when given and not
    // empty. The answer's `data`.
    QCoro::Task<QJsonObject> updateScheduledMessage(qint64 id, std::optional<QString> body,
                                                    std::optional<QDateTime> runAt);
    // DELETE /v1/panel/scheduled-messages/{id}; the answer's `data` (`released_credits`).
    QCoro::Task<QJsonObject> cancelScheduledMessage(qint64 id);

    // Templates: GET /v1/panel/templates, the whole body (with `stats`); `search` and `active` only when
    // given and not empty. Also the source of template drop-downs elsewhere.
    QCoro::Task<QJsonObject> listTemplatesRaw(qint64 perPage, std::optional<QString> cursor = std::nullopt,
                                              std::optional<QString> search = std::nullopt,
                                              std::optional<QString> active = std::nullopt);
    // POST /v1/panel/templates {name, body, is_active}; the answer's `data`.
    QCoro::Task<QJsonObject> createTemplate(QString body, bool isActive, QString name);
    // PUT /v1/panel/templates/{id} with the same keys; the answer's `data`.
    QCoro::Task<QJsonObject> updateTemplate(qint64 id, QString body, bool isActive, QString name);
    // DELETE /v1/panel/templates/{id}; nothing is read from the answer.
    QCoro::Task<void> deleteTemplate(qint64 id);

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
