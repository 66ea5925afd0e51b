/*
 * Reads one page of a list into typed records together with its cursors, flag and page size.
 * fromJson checks `data` first and passes each element through `convert`, then takes the remaining
 * values from `meta`. Missing or null members stay absent, or leave the list empty, while a wrong
 * type throws and no page is returned.
 */
#pragma once

#include "RecordReadError.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <functional>
#include <optional>

namespace kalvento {

// One page of a list and the cursors around it. Members of the wrong type throw RecordReadError.
template <typename T = QJsonObject> struct PaginatedResponse {
    QList<T> data;
    // An empty text is kept as a present cursor here, unlike in ListPage, where it means the end.
    std::optional<QString> nextCursor;
    std::optional<QString> prevCursor;
    std::optional<bool> hasMore;
    std::optional<qint64> perPage;

    // The default conversion builds T directly from the object. A T without such a constructor
    // needs its own `convert`; the default is only compiled where it is used. Whatever `convert`
    // throws ends the whole read.
    static PaginatedResponse fromJson(
        const QJsonObject& json,
        const std::function<T(const QJsonObject&)>& convert = [](const QJsonObject& o) { return T(o); })
    {
        PaginatedResponse page;
        const QJsonValue data = json.value("data");
        if (data.isArray()) {
            for (const QJsonValue& element : data.toArray()) {
                if (!element.isObject())
                    throw RecordReadError(QStringLiteral("page: an element of data is not an object"));
                page.data.append(convert(element.toObject()));
            }
        } else if (!data.isNull() && !data.isUndefined()) {
            throw RecordReadError(QStringLiteral("page: data is not a list"));
        }

        const QJsonValue metaValue = json.value("meta");
        if (!metaValue.isObject() && !metaValue.isNull() && !metaValue.isUndefined())
            throw RecordReadError(QStringLiteral("page: meta is not an object"));
        // toObject on a missing or null meta gives an empty object, so the lookups below find
        // nothing and the fields stay absent.
        const QJsonObject meta = metaValue.toObject();
        page.nextCursor = _text(meta, "next_cursor");
        page.prevCursor = _text(meta, "prev_cursor");
        const QJsonValue hasMore = meta.value("has_more");
        if (hasMore.isBool())
            page.hasMore = hasMore.toBool();
        else if (!hasMore.isNull() && !hasMore.isUndefined())
            throw RecordReadError(QStringLiteral("page: meta.has_more is not a flag"));
        const QJsonValue perPage = meta.value("per_page");
        // A fraction fails the comparison: for 2.5 toInteger gives 0, so the value is refused,
        // while 20.0 is stored as 20.
        if (perPage.isDouble() && perPage.toDouble() == static_cast<double>(perPage.toInteger()))
            page.perPage = perPage.toInteger();
        else if (!perPage.isNull() && !perPage.isUndefined())
            throw RecordReadError(QStringLiteral("page: meta.per_page is not a whole number"));
        return page;
    }

private:
    // Shared by both cursors; the key goes into the error text, so a failure names the member that
    // was wrong.
    static std::optional<QString> _text(const QJsonObject& meta, const char* key)
    {
        const QJsonValue value = meta.value(QLatin1String(key));
        if (value.isString())
            return value.toString();
        if (value.isNull() || value.isUndefined())
            return std::nullopt;
        throw RecordReadError(QStringLiteral("page: meta.%1 is not a text").arg(QLatin1String(key)));
    }
};

} // namespace kalvento
