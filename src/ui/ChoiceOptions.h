#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace kalvento {

// The entries of a drop-down over records: {value, key, args, text} for Texts.show(). An optional
// "none" entry (value null) comes first. A stored value that is none of the records (a deleted
// template, an unapproved sender) keeps an entry of its own marked unavailable, so the form shows it
// and sends it back unchanged instead of silently emptying the choice.
struct ChoiceOptions {
    // The record member shown as the entry's text; "-" when it is missing.
    QString labelMember = QStringLiteral("name");
    // The catalogue key of the "none" entry; none when empty.
    QString noneKey;

    QVariantList build(const QList<QJsonObject>& records, const QVariant& stored) const;
};

// A whole number from a form value (int, double or text); nothing for null, blank or another value.
std::optional<qint64> choiceId(const QVariant& value);
// The same as a form value: the id, or null.
QVariant choiceValue(const QVariant& value);

} // namespace kalvento
