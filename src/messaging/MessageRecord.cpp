/*
 * Reads single fields out of a message's JSON and builds the rows that the history and the detail
 * show. Two small helpers check the JSON type first, so a value of the wrong type takes the same
 * fallback as a missing one. The row builders put the plain fields in a map and then let the
 * status table add the status roles.
 */
#include "MessageRecord.h"

#include "ApiDates.h"
#include "JsonValues.h"
#include "StatusTable.h"

namespace kalvento::messageRecord {

namespace {
QString textOr(const QJsonValue& value, const QString& fallback)
{
    // An empty string is still a string and is returned as it is, without the fallback.
    return value.isString() ? value.toString() : fallback;
}

std::optional<qint64> number(const QJsonValue& value)
{
    // A number sent as text, such as "12", counts as none.
    return value.isDouble() ? jsonWholeNumber(value) : std::nullopt;
}
} // namespace

std::optional<qint64> id(const QJsonObject& message)
{
    return number(message.value("id"));
}

QString originator(const QJsonObject& message)
{
    return textOr(message.value("originator"), QStringLiteral("-"));
}

QString status(const QJsonObject& message)
{
    return textOr(message.value("status"), QStringLiteral("queued"));
}

int listParts(const QJsonObject& message)
{
    // The fallback depends on type, not on size: a `parts_count` of 0 stays 0, while {"parts": 3}
    // gives 3 and {} gives 1.
    return int(number(message.value("parts_count")).value_or(number(message.value("parts")).value_or(1)));
}

int detailParts(const QJsonObject& detail)
{
    return int(number(detail.value("parts_count")).value_or(1));
}

QString encoding(const QJsonObject& message)
{
    return textOr(message.value("encoding"), QStringLiteral("GSM7"));
}

qint64 recipientsCount(const QJsonObject& message)
{
    return number(message.value("recipients_count")).value_or(1);
}

QString shownTime(const QJsonValue& value)
{
    if (!value.isString())
        return QStringLiteral("-");
    return formatApiTime(value).value_or(value.toString());
}

QString cost(const QJsonObject& detail)
{
    const QJsonValue value = detail.value("cost");
    // A cost of 0.05 becomes "0.0500".
    return QString::number(value.isDouble() ? value.toDouble() : 0.0, 'f', 4);
}

QVariantMap presentListRow(const QJsonObject& message)
{
    // A message without an id still gets a row; its messageId is then -1 and canOpen is false, so
    // check canOpen before using the id.
    const std::optional<qint64> messageId = id(message);
    QVariantMap row{
        {"messageId", messageId.value_or(-1)},
        {"canOpen", messageId.has_value()},
        {"originator", originator(message)},
        {"body", message.value("body").toString()},
        {"created", shownTime(message.value("created_at"))},
        {"recipients", recipientsCount(message)},
        {"parts", listParts(message)},
        {"encoding", encoding(message)},
    };
    statusTables::messageStatuses().present(status(message), row);
    return row;
}

QVariantMap presentRecipient(const QJsonObject& recipient)
{
    const QJsonValue deliveredAt = recipient.value("delivered_at");
    const QJsonValue errorCode = recipient.value("error_code");
    const QString errorText = recipient.value("error_text").toString();
    // hasError follows the text alone: a recipient with a code but no text has hasError false and
    // errorCode filled. deliveredAt is tested here because shownTime() would give "-" where an
    // empty text is wanted.
    QVariantMap row{
        {"msisdn", textOr(recipient.value("msisdn"), QStringLiteral("-"))},
        {"deliveredAt", deliveredAt.isString() ? shownTime(deliveredAt) : QString()},
        {"hasError", !errorText.isEmpty()},
        {"errorCode", isAbsent(errorCode) ? QString() : jsonTextForm(errorCode)},
        {"errorText", errorText},
    };
    statusTables::messageStatuses().present(status(recipient), row);
    return row;
}

} // namespace kalvento::messageRecord
