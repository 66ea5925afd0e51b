#pragma once

#include "ApiTransport.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace kalvento {

// "/v1/panel" followed by the resource, for example "/contacts".
QString panelPath(const QString& resource);
// The path, a slash and the identifier in decimal (sign included), then an optional action.
QString withId(const QString& path, qint64 id, const std::optional<QString>& action = std::nullopt);
// A text as one path segment: everything but letters, digits, "-", "_", "." and "~" is percent-encoded,
// so "/", "?" or "#" inside it cannot change the path.
QString segment(const QString& text);

// Query parameters in order; absent optional values are left out.
class QueryBuilder {
public:
    QueryBuilder& add(const QString& key, const QString& value);
    QueryBuilder& add(const QString& key, qint64 value);
    QueryBuilder& add(const QString& key, const std::optional<QString>& value);
    QueryBuilder& add(const QString& key, const std::optional<qint64>& value);
    // For filters where an empty text means "no filter" as well.
    QueryBuilder& addNonEmpty(const QString& key, const std::optional<QString>& value);

    QueryItems items() const { return _items; }
    operator QueryItems() const { return _items; }

private:
    QueryItems _items;
};

// Sets a body key only when the value is present.
template <typename T> void putOptional(QJsonObject& body, const QString& key, const std::optional<T>& value)
{
    if (value)
        body.insert(key, *value);
}

} // namespace kalvento
