/*
 * Lists, shows, creates and cancels bulk SMS campaigns. Creating one checks the chosen file, turns
 * the campaign into a multipart upload and sends it with an optional watch for progress and
 * cancelling. Creating and cancelling are both marked send-like, since their outcome is uncertain
 * when the connection breaks midway.
 */
#include "ApiDates.h"
#include "PanelApi.h"

namespace kalvento {

namespace {

constexpr qint64 bulkPageSize = 20;

// Both list methods build their request here, so they ask for the same page and differ only in how
// they return the answer.
ApiRequest bulkListRequest(const std::optional<QString>& cursor, const std::optional<QString>& status)
{
    const QueryItems query = QueryBuilder()
                                 .addNonEmpty("status", status)
                                 .addNonEmpty("cursor", cursor)
                                 .add("per_page", bulkPageSize);
    return ApiRequest::get(panelPath(QStringLiteral("/bulk-sms")), query);
}

QString campaignPath(qint64 id, const QString& tail = {})
{
    // Id 12 with "/progress" gives "/bulk-sms/12/progress". Both values are filled in by one arg
    // call, so a percent sign in the tail is not taken for a placeholder.
    return panelPath(QStringLiteral("/bulk-sms/%1%2").arg(QString::number(id), tail));
}

} // namespace

QCoro::Task<QJsonObject> PanelApi::listBulkSms(std::optional<QString> cursor, std::optional<QString> status)
{
    ApiRequest request = bulkListRequest(cursor, status);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return wholeBody(response);
}

QCoro::Task<ListPage> PanelApi::listBulkSmsPage(std::optional<QString> cursor, std::optional<QString> status)
{
    ApiRequest request = bulkListRequest(cursor, status);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return listPage(response);
}

QCoro::Task<QJsonObject> PanelApi::getBulkSms(qint64 id)
{
    ApiRequest request = ApiRequest::get(campaignPath(id));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QJsonObject> PanelApi::getBulkSmsProgress(qint64 id)
{
    ApiRequest request = ApiRequest::get(campaignPath(id, QStringLiteral("/progress")));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return wholeBody(response);
}

QCoro::Task<QJsonObject> PanelApi::cancelBulkSms(qint64 id)
{
    ApiRequest request = ApiRequest::post(campaignPath(id, QStringLiteral("/cancel")));
    // Cancelling refunds credit: a broken connection must not read as "not done".
    request.sendLike = true;
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

MultipartUpload PanelApi::bulkUpload(const BulkCampaignRequest& c)
{
    // Recipients come from one source only: a "file" campaign attaches the file and leaves out
    // manual_recipients, and any other type sends the text and no file. An absent or empty
    // originator and an absent schedule are left out instead of being sent blank.
    MultipartUpload upload;
    upload.fields = {{"name", c.name}, {"body", c.body}, {"source_type", c.sourceType}};
    if (c.originator && !c.originator->isEmpty())
        upload.fields.append({"originator", *c.originator});
    if (c.scheduledAt)
        upload.fields.append({"scheduled_at", apiInstant(*c.scheduledAt)});
    if (c.sourceType == u"file") {
        upload.fileField = QStringLiteral("file");
        upload.filePath = c.filePath;
        upload.fileName = c.fileName;
    } else {
        upload.fields.append({"manual_recipients", c.manualRecipients});
    }
    return upload;
}

QCoro::Task<QJsonObject> PanelApi::createBulkSms(BulkCampaignRequest campaign, TransferWatch* watch)
{
    // Checked before the request is built, so nothing is sent. Status 0 is not an HTTP status: the
    // failure arose here, not in an answer.
    if (campaign.sourceType == u"file" && campaign.filePath.isEmpty())
        throw ApiException({.status = 0,
                            .title = QStringLiteral("Dosya gerekli"),
                            .detail = QStringLiteral("Dosya secilmemis.")});
    ApiRequest request = ApiRequest::post(panelPath(QStringLiteral("/bulk-sms")));
    request.upload = bulkUpload(campaign);
    // With this mark, a cancel through `watch` after some bytes went out fails as "may have been
    // sent", because the campaign may already exist.
    request.sendLike = true;
    request.watch = watch;
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

} // namespace kalvento
