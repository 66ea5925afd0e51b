/*
 * Builds the JSON envelopes of record and list answers and reads the paging parameters of list
 * requests. A list route calls readPageRequest first, reads rows below before() up to
 * fetchLimit(), and hands them to pageReply, which turns the extra row into has_more and a cursor.
 * The client sends that cursor back, and decodeCursor makes it the upper bound of the next page.
 */
#include "Envelope.h"

#include "Problems.h"

#include <QByteArray>

namespace kalvento::demo {

HttpReply dataReply(const QJsonObject& data, int status)
{
    return jsonReply(status, {{"data", data}});
}

std::optional<PageRequest> readPageRequest(const HttpRequest& request, Lang lang, QJsonObject* fieldErrors)
{
    PageRequest page;
    if (request.query.hasQueryItem("per_page")) {
        bool ok = false;
        const int perPage = request.query.queryItemValue("per_page").toInt(&ok);
        if (!ok || perPage < 1 || perPage > PageRequest::maxPerPage) {
            fieldErrors->insert(
                "per_page", QJsonArray{demoText(lang, "perPageInvalid").arg(1).arg(PageRequest::maxPerPage)});
            return std::nullopt;
        }
        page.perPage = perPage;
    }
    // A missing or empty cursor means the first page, so beforeId stays unset.
    const QString cursor = request.query.queryItemValue("cursor", QUrl::FullyDecoded);
    if (!cursor.isEmpty()) {
        page.beforeId = decodeCursor(cursor);
        if (!page.beforeId) {
            fieldErrors->insert("cursor", QJsonArray{demoText(lang, "cursorInvalid")});
            return std::nullopt;
        }
    }
    return page;
}

HttpReply pageReply(const QList<ListRow>& rows, const PageRequest& page, const QJsonObject& extra)
{
    QJsonArray data;
    const qsizetype shown = qMin<qsizetype>(rows.size(), page.perPage);
    for (qsizetype i = 0; i < shown; ++i)
        data.append(rows[i].record);
    // With per_page 30, 31 rows give 30 shown and a cursor with the id of the 30th, so the 31st
    // opens the next page. More rows than perPage also means that shown is at least 1, which keeps
    // the index shown - 1 valid.
    const bool hasMore = rows.size() > page.perPage;
    QJsonObject meta{{"next_cursor",
                      hasMore ? QJsonValue(encodeCursor(rows[shown - 1].id)) : QJsonValue(QJsonValue::Null)},
                     {"prev_cursor", QJsonValue::Null},
                     {"has_more", hasMore},
                     {"per_page", page.perPage}};
    // A `meta` of `extra` adds to the page's own.
    const QJsonObject extraMeta = extra.value("meta").toObject();
    for (auto it = extraMeta.begin(); it != extraMeta.end(); ++it)
        meta.insert(it.key(), it.value());
    QJsonObject body{{"data", data}, {"meta", meta}};
    // The meta object is merged above; inserting it here would replace the page's own.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        if (it.key() != QLatin1String("meta"))
            body.insert(it.key(), it.value());
    return jsonReply(200, body);
}

QString encodeCursor(qint64 lastId)
{
    return QString::fromLatin1(QByteArray("before:" + QByteArray::number(lastId))
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<qint64> decodeCursor(const QString& cursor)
{
    // Characters outside the alphabet make the decoding fail instead of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(
        cursor.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || !decoded.decoded.startsWith("before:"))
        return std::nullopt;
    bool ok = false;
    // Skips the 7 characters of "before:"; text that isn't a number, or one too large for 64 bits,
    // clears ok.
    const qint64 id = decoded.decoded.mid(7).toLongLong(&ok);
    if (!ok || id <= 0)
        return std::nullopt;
    return id;
}

} // namespace kalvento::demo
