/*
 * Builds the paths and query parameters of service calls; the builder's adders return the builder
 * for chaining and end in the text overload, which appends without looking for an earlier entry.
 */
#include "ApiPaths.h"

#include <QUrl>

namespace kalvento {

QString panelPath(const QString& resource)
{
    return QStringLiteral("/v1/panel") + resource;
}

// The action is joined unencoded: "/contacts", 7 and "notes" give "/contacts/7/notes".
QString withId(const QString& path, qint64 id, const std::optional<QString>& action)
{
    QString result = path + '/' + QString::number(id);
    if (action)
        result += '/' + *action;
    return result;
}

// "a b/c" becomes "a%20b%2Fc".
QString segment(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QueryBuilder& QueryBuilder::add(const QString& key, const QString& value)
{
    _items.append({key, value});
    return *this;
}

QueryBuilder& QueryBuilder::add(const QString& key, qint64 value)
{
    return add(key, QString::number(value));
}

QueryBuilder& QueryBuilder::add(const QString& key, const std::optional<QString>& value)
{
    if (value)
        add(key, *value);
    return *this;
}

QueryBuilder& QueryBuilder::add(const QString& key, const std::optional<qint64>& value)
{
    if (value)
        add(key, *value);
    return *this;
}

QueryBuilder& QueryBuilder::addNonEmpty(const QString& key, const std::optional<QString>& value)
{
    // An empty text is dropped here, whereas add would send the key with an empty value.
    if (value && !value->isEmpty())
        add(key, *value);
    return *this;
}

} // namespace kalvento
