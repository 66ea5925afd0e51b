/*
 * Sends the requests for birthday messages, SMS rules, doctors, doctor campaigns and sender names.
 * Rules, doctors and campaigns go through four shared helpers that differ only in the collection
 * path they are given. The birthday setting is a single record without an id, so it has its own
 * get and put on one path. Failures thrown while a request is sent reach whoever awaits the
 * returned task.
 */
#include "PanelApi.h"

namespace kalvento {

namespace {
QString birthdayPath(const QString& rest = {})
{
    // Without an argument this is the path of the setting itself; "/today" turns "/birthday" into
    // "/birthday/today" before panelPath is applied.
    return panelPath(QStringLiteral("/birthday") + rest);
}

// The four automation collections share one shape: list, create, update by id, delete by id.
QCoro::Task<QList<QJsonObject>> listAll(ApiClient* client, QString path)
{
    ApiRequest request = ApiRequest::get(panelPath(path));
    const ApiResponse response = co_await client->send(std::move(request));
    co_return recordList(response);
}

// `sendLike` marks a creation whose repetition would do harm. It is off by default, so a new
// collection that sends messages by itself has to ask for it.
QCoro::Task<QJsonObject> createIn(ApiClient* client, QString path, QJsonObject body, bool sendLike = false)
{
    ApiRequest request = ApiRequest::post(panelPath(path), body);
    request.sendLike = sendLike;
    const ApiResponse response = co_await client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QJsonObject> updateIn(ApiClient* client, QString path, qint64 id, QJsonObject body)
{
    // withId is applied to the finished panel path, so `path` must name the collection alone,
    // without an id.
    ApiRequest request = ApiRequest::put(withId(panelPath(path), id), body);
    const ApiResponse response = co_await client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<void> deleteIn(ApiClient* client, QString path, qint64 id)
{
    ApiRequest request = ApiRequest::del(withId(panelPath(path), id));
    // The answer is dropped: finishing without an exception is the only sign of success the caller
    // gets.
    co_await client->send(std::move(request));
}

// Kept without the panel prefix because the helpers call panelPath themselves.
const QString rulesPath = QStringLiteral("/rules");
const QString doctorsPath = QStringLiteral("/doctors");
const QString campaignsPath = QStringLiteral("/campaigns");
} // namespace

QCoro::Task<QJsonObject> PanelApi::getBirthdaySetting()
{
    ApiRequest request = ApiRequest::get(birthdayPath());
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QList<QJsonObject>> PanelApi::birthdayToday()
{
    ApiRequest request = ApiRequest::get(birthdayPath(QStringLiteral("/today")));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return recordList(response);
}

QCoro::Task<QList<QJsonObject>> PanelApi::birthdayUpcoming(int days)
{
    // `days` is forwarded without a range check, so the caller chooses a sensible window.
    const QueryItems query = QueryBuilder().add("days", qint64(days));
    ApiRequest request = ApiRequest::get(birthdayPath(QStringLiteral("/upcoming")), query);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return recordList(response);
}

QCoro::Task<QJsonObject> PanelApi::updateBirthdaySetting(QJsonObject body)
{
    ApiRequest request = ApiRequest::put(birthdayPath(), body);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QList<QJsonObject>> PanelApi::listSmsRules()
{
    return listAll(_client, rulesPath);
}

QCoro::Task<QJsonObject> PanelApi::createSmsRule(QJsonObject body)
{
    // Not a coroutine itself: it hands on the helper's task, and the body is moved into that
    // task's own parameter.
    return createIn(_client, rulesPath, std::move(body));
}

QCoro::Task<QJsonObject> PanelApi::updateSmsRule(qint64 id, QJsonObject body)
{
    return updateIn(_client, rulesPath, id, std::move(body));
}

QCoro::Task<void> PanelApi::deleteSmsRule(qint64 id)
{
    return deleteIn(_client, rulesPath, id);
}

QCoro::Task<QList<QJsonObject>> PanelApi::listDoctors()
{
    return listAll(_client, doctorsPath);
}

QCoro::Task<QJsonObject> PanelApi::createDoctor(QJsonObject body)
{
    return createIn(_client, doctorsPath, std::move(body));
}

QCoro::Task<QJsonObject> PanelApi::updateDoctor(qint64 id, QJsonObject body)
{
    return updateIn(_client, doctorsPath, id, std::move(body));
}

QCoro::Task<void> PanelApi::deleteDoctor(qint64 id)
{
    return deleteIn(_client, doctorsPath, id);
}

QCoro::Task<QList<QJsonObject>> PanelApi::listDoctorCampaigns()
{
    return listAll(_client, campaignsPath);
}

QCoro::Task<QJsonObject> PanelApi::createDoctorCampaign(QJsonObject body)
{
    // A campaign sends to the doctor's patients on its own: a second one made by a retry would send twice.
    return createIn(_client, campaignsPath, std::move(body), true);
}

QCoro::Task<QJsonObject> PanelApi::updateDoctorCampaign(qint64 id, QJsonObject body)
{
    // Updates do not carry the send-like mark; only the creation of a campaign does.
    return updateIn(_client, campaignsPath, id, std::move(body));
}

QCoro::Task<void> PanelApi::deleteDoctorCampaign(qint64 id)
{
    return deleteIn(_client, campaignsPath, id);
}

QCoro::Task<QList<QJsonObject>> PanelApi::listSenderIds()
{
    // Does not use listAll because that reads the answer with recordList, while this list is read
    // with lenientRecordList.
    ApiRequest request = ApiRequest::get(panelPath(QStringLiteral("/sender-ids")));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return lenientRecordList(response);
}

} // namespace kalvento
