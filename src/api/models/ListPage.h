#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace kalvento {

// One page of a list as a screen reads it: the rows, where the next page starts, and the whole answer
// for the members beside the rows (stats, actions, meta flags such as can_see_full_msisdn).
struct ListPage {
    // Whether an answer without `data` (or with a null one) is an empty page or a broken answer.
    enum class Rows { optional, required };

    QList<QJsonObject> rows;
    // The opaque cursor of the next page; absent at the end. An empty text counts as the end, since
    // sending it back would start the list again.
    std::optional<QString> nextCursor;
    std::optional<bool> hasMore;
    // Lists paged by number: the page this is and the last page (`meta.current_page`, `last_page`).
    std::optional<qint64> pageNumber;
    std::optional<qint64> lastPage;
    // `meta`, an empty object when the answer has none.
    QJsonObject meta;
    QJsonObject body;

    // Reads `data` (a list of objects), `meta` (an object) and the cursor and flag in it. A member
    // of the wrong type throws RecordReadError; missing or null members count as absent.
    static ListPage fromBody(const QJsonObject& body, Rows rows = Rows::optional);

    // Whether a further page exists: the cursor decides; has_more false ends the list even with one.
    bool hasNext() const { return nextCursor.has_value() && hasMore.value_or(true); }
};

} // namespace kalvento
