/*
 * Turns a list answer into a ListPage, checking the type of each member before storing it. The
 * rows come first, then meta, and the cursor, flag and page numbers are read from the stored meta.
 * When meta is missing that object is empty, so those lookups simply find nothing.
 */
#include "ListPage.h"

#include "RecordReadError.h"

#include <QJsonArray>

namespace kalvento {

namespace {
bool absent(const QJsonValue& value)
{
    return value.isNull() || value.isUndefined();
}

std::optional<qint64> wholeNumber(const QJsonValue& value)
{
    // toInteger gives 0 for a fraction, so 2.5 is compared with 0 and rejected, while 3.0 equals 3
    // and passes.
    if (!value.isDouble() || value.toDouble() != double(value.toInteger()))
        return std::nullopt;
    return value.toInteger();
}
} // namespace

ListPage ListPage::fromBody(const QJsonObject& body, Rows rowRule)
{
    ListPage page;
    page.body = body;

    const QJsonValue data = body.value("data");
    // One element that is not an object rejects the whole page, so a caller never receives a
    // partly read list.
    if (data.isArray()) {
        const QJsonArray list = data.toArray();
        page.rows.reserve(list.size());
        for (const QJsonValue& element : list) {
            if (!element.isObject())
                throw RecordReadError(QStringLiteral("list: an element of data is not an object"));
            page.rows.append(element.toObject());
        }
    } else if (!absent(data) || rowRule == Rows::required) {
        throw RecordReadError(QStringLiteral("list: data is not a list"));
    }

    const QJsonValue meta = body.value("meta");
    if (meta.isObject())
        page.meta = meta.toObject();
    else if (!absent(meta))
        throw RecordReadError(QStringLiteral("list: meta is not an object"));

    const QJsonValue cursor = page.meta.value("next_cursor");
    if (cursor.isString()) {
        if (!cursor.toString().isEmpty())
            page.nextCursor = cursor.toString();
    } else if (!absent(cursor)) {
        throw RecordReadError(QStringLiteral("list: meta.next_cursor is not a text"));
    }

    const QJsonValue hasMore = page.meta.value("has_more");
    if (hasMore.isBool())
        page.hasMore = hasMore.toBool();
    else if (!absent(hasMore))
        throw RecordReadError(QStringLiteral("list: meta.has_more is not a flag"));

    // Page numbers are read leniently: a text or a fraction here becomes absent instead of
    // throwing.
    page.pageNumber = wholeNumber(page.meta.value("current_page"));
    page.lastPage = wholeNumber(page.meta.value("last_page"));
    return page;
}

} // namespace kalvento
