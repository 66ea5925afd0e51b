/*
 * Builds drop-down entries from records and compares ids as whole numbers, so a stored form value
 * matches a record's id whether it is held as an int, a double or text. build() appends the "none"
 * entry, then the records in their given order, then a stored id found in none of them.
 */
#include "ChoiceOptions.h"

#include "JsonValues.h"

namespace kalvento {

std::optional<qint64> choiceId(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // The round trip through qint64 drops fractions: "7" gives 7, while 2.5 becomes 2, differs and
    // yields nothing.
    if (!ok || number != qint64(number))
        return std::nullopt;
    return qint64(number);
}

QVariant choiceValue(const QVariant& value)
{
    const std::optional<qint64> id = choiceId(value);
    return id ? QVariant(*id) : QVariant::fromValue(nullptr);
}

QVariantList ChoiceOptions::build(const QList<QJsonObject>& records, const QVariant& stored) const
{
    QVariantList entries;
    if (!noneKey.isEmpty())
        entries.append(QVariantMap{{"value", QVariant::fromValue(nullptr)}, {"key", noneKey}});
    const std::optional<qint64> storedId = choiceId(stored);
    // Starts true without a stored id, which keeps the loop from dereferencing the empty optional
    // and adds no unavailable entry.
    bool storedListed = !storedId;
    for (const QJsonObject& record : records) {
        const std::optional<qint64> id = jsonWholeNumber(record.value("id"));
        if (!id)
            continue;
        const QJsonValue label = record.value(labelMember);
        entries.append(
            QVariantMap{{"value", *id}, {"text", label.isString() ? label.toString() : QStringLiteral("-")}});
        storedListed = storedListed || *id == *storedId;
    }
    if (!storedListed)
        entries.append(QVariantMap{{"value", *storedId},
                                   {"key", QStringLiteral("commonChoiceUnavailable")},
                                   {"args", QStringList{QString::number(*storedId)}},
                                   {"unavailable", true}});
    return entries;
}

} // namespace kalvento
