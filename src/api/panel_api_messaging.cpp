/*
 * Sends one SMS text to a list of recipients, now or at a given time.
 */
#include "ApiDates.h"
#include "PanelApi.h"

#include <QJsonArray>

namespace kalvento {

QCoro::Task<QJsonObject> PanelApi::sendSms(QString body, std::optional<QString> originator,
                                           QStringList recipients, std::optional<QDateTime> scheduledAt)
{
    QJsonObject json{{"recipients", QJsonArray::fromStringList(recipients)}, {"body", body}};
    // An empty originator is left out, just like a missing one.
    if (originator && !originator->isEmpty())
        json.insert("originator", *originator);
    // Without a time the key is absent; with one, apiInstant() writes the moment in the API's
    // form.
    if (scheduledAt)
        json.insert("scheduled_at", apiInstant(*scheduledAt));
    ApiRequest request = ApiRequest::post(QStringLiteral("/v1/sms/send"), json);
    request.jsonKeyOrder = {"recipients", "body", "originator", "scheduled_at"};
    request.sendLike = true;
    const ApiResponse response = co_await _client->send(std::move(request));
    // Read with tolerantRecord(), not the record() used by the channel sends.
    co_return tolerantRecord(response);
}

} // namespace kalvento
