#pragma once

#include "HttpTypes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <limits>
#include <optional>

namespace kalvento::demo {

// A record answer: {"data": record}.
HttpReply dataReply(const QJsonObject& data, int status = 200);

// What a list request asks for: the page size and where the previous page ended.
struct PageRequest {
    static constexpr int maxPerPage = 100;

    int perPage = 30;
    std::optional<qint64> beforeId; // rows with a smaller id come next

    // Lists are read newest first by id: a page is the rows below `before()`, one more than asked
    // for, which tells whether another page follows.
    qint64 before() const { return beforeId.value_or(std::numeric_limits<qint64>::max()); }
    int fetchLimit() const { return perPage + 1; }
};

// Reads `per_page` (1 to 100, default 30) and `cursor`; on bad input fills `fieldErrors`.
std::optional<PageRequest> readPageRequest(const HttpRequest& request, Lang lang, QJsonObject* fieldErrors);

// One row of a list with the id its cursor continues from.
struct ListRow {
    qint64 id;
    QJsonObject record;
};

// The answer for `rows` as read with `page.fetchLimit()`, newest first:
// {"data": [...], "meta": {"next_cursor", "prev_cursor", "has_more", "per_page"}} plus `extra` members
// (a `meta` object among them adds its members to the page's `meta`).
HttpReply pageReply(const QList<ListRow>& rows, const PageRequest& page, const QJsonObject& extra = {});

// Cursors are opaque to clients; they carry the last id of the page.
QString encodeCursor(qint64 lastId);
std::optional<qint64> decodeCursor(const QString& cursor);

} // namespace kalvento::demo
