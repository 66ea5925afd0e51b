/*
 * Unwraps JSON answers into records, lists and pages. The strict readers pass through bodyObject
 * first, and a wrong shape leaves as an ApiException with status 0 and the general text;
 * tolerantRecord goes around that check.
 */
#include "ApiShapes.h"

#include "ApiException.h"

#include <QJsonArray>

namespace kalvento {

namespace {
QJsonObject bodyObject(const ApiResponse& response)
{
    if (!response.isJson || !response.json.isObject())
        throw ApiException::unexpectedResponse(QStringLiteral("the body is not an object"));
    return response.json.toObject();
}

QList<QJsonObject> objectsOf(const QJsonArray& list)
{
    QList<QJsonObject> records;
    records.reserve(list.size());
    for (const QJsonValue& element : list) {
        // One bad element discards the records gathered so far, so a caller never gets a partial
        // list.
        if (!element.isObject())
            throw ApiException::unexpectedResponse(QStringLiteral("an element of data is not an object"));
        records.append(element.toObject());
    }
    return records;
}
} // namespace

QJsonObject record(const ApiResponse& response)
{
    // A missing key reads as undefined, which fails the type test like a wrong type does.
    const QJsonValue data = bodyObject(response).value("data");
    if (!data.isObject())
        throw ApiException::unexpectedResponse(QStringLiteral("data is not an object"));
    return data.toObject();
}

QJsonObject wholeBody(const ApiResponse& response)
{
    return bodyObject(response);
}

QList<QJsonObject> recordList(const ApiResponse& response)
{
    const QJsonValue data = bodyObject(response).value("data");
    if (!data.isArray())
        throw ApiException::unexpectedResponse(QStringLiteral("data is not a list"));
    return objectsOf(data.toArray());
}

QList<QJsonObject> lenientRecordList(const ApiResponse& response)
{
    const QJsonValue data = bodyObject(response).value("data");
    // The leniency covers "data" alone: a body that is not an object, or a list element that is
    // not one, still throws.
    if (!data.isArray())
        return {};
    return objectsOf(data.toArray());
}

QJsonObject nestedRecord(const ApiResponse& response, const QString& key)
{
    // {"data":{"user":5}} with key "user" gives an empty object, but a missing "data" throws in
    // record.
    return record(response).value(key).toObject();
}

PaginatedResponse<QJsonObject> page(const ApiResponse& response)
{
    const QJsonObject body = bodyObject(response);
    // The reader's own error type is translated here, so callers handle ApiException for a
    // malformed page too.
    try {
        return PaginatedResponse<QJsonObject>::fromJson(body);
    } catch (const RecordReadError& error) {
        throw ApiException::unexpectedResponse(QString::fromUtf8(error.what()));
    }
}

ListPage listPage(const ApiResponse& response, ListPage::Rows rows)
{
    const QJsonObject body = bodyObject(response);
    try {
        return ListPage::fromBody(body, rows);
    } catch (const RecordReadError& error) {
        throw ApiException::unexpectedResponse(QString::fromUtf8(error.what()));
    }
}

ListPage listPageOfBody(const QJsonObject& body, ListPage::Rows rows)
{
    try {
        return ListPage::fromBody(body, rows);
    } catch (const RecordReadError& error) {
        throw ApiException::unexpectedResponse(QString::fromUtf8(error.what()));
    }
}

QCoro::Task<ListPage> listPageOf(QCoro::Task<QJsonObject> wholeBodyCall, ListPage::Rows rows)
{
    // A failure of the awaited call passes through unchanged; the page is read only after the body
    // has arrived.
    const QJsonObject body = co_await std::move(wholeBodyCall);
    co_return listPageOfBody(body, rows);
}

QJsonObject tolerantRecord(const ApiResponse& response)
{
    if (!response.isJson || !response.json.isObject())
        return {};
    const QJsonObject body = response.json.toObject();
    const QJsonValue data = body.value("data");
    // {"data":{"id":1}} gives {"id":1}, while {"id":1} and {"data":[]} come back whole.
    return data.isObject() ? data.toObject() : body;
}

} // namespace kalvento
