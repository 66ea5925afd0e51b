#pragma once

#include "ApiTransport.h"
#include "ListPage.h"
#include "PaginatedResponse.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>

namespace kalvento {

// How an operation unwraps the service's answer. A value of the wrong type (a missing key included)
// throws ApiException::unexpectedResponse.

// The body's `data` object.
QJsonObject record(const ApiResponse& response);
// The body object itself, for callers that read `data`, `meta` and further keys.
QJsonObject wholeBody(const ApiResponse& response);
// The objects of the body's `data` list; one element of another type fails the whole list.
QList<QJsonObject> recordList(const ApiResponse& response);
// As recordList, but a `data` that is not a list gives an empty list.
QList<QJsonObject> lenientRecordList(const ApiResponse& response);
// The object under `key` inside the `data` object; an empty object when that is not an object.
QJsonObject nestedRecord(const ApiResponse& response, const QString& key);
// The body read as one page of records.
PaginatedResponse<QJsonObject> page(const ApiResponse& response);
// The body read as one page of a list, with the members beside the rows kept for the caller.
ListPage listPage(const ApiResponse& response, ListPage::Rows rows = ListPage::Rows::optional);
// A whole body already read (an operation that returns the body) taken as one page of a list.
ListPage listPageOfBody(const QJsonObject& body, ListPage::Rows rows = ListPage::Rows::optional);
// The same for an operation still on its way, for list models that page through a whole-body call.
QCoro::Task<ListPage> listPageOf(QCoro::Task<QJsonObject> wholeBodyCall,
                                 ListPage::Rows rows = ListPage::Rows::optional);
// Never fails: `data` when it is an object, else the body when it is an object, else an empty object.
QJsonObject tolerantRecord(const ApiResponse& response);

} // namespace kalvento
