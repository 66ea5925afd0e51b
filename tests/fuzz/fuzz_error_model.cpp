// The error model from a whole answer. Input: the status on the first line, header lines up to a blank
// line, then the body. Every answer gives a text to show; field errors follow the decoded object and
// the written order.

#include "ApiException.h"
#include "ApiMessages.h"
#include "ApiTransport.h"
#include "FuzzSupport.h"
#include "JsonKeyOrder.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

using namespace kalvento;

namespace {

struct Answer {
    int status = 0;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
};

Answer answerOf(const QByteArray& input)
{
    Answer answer;
    const qsizetype headEnd = input.indexOf("\n\n");
    const QByteArray head = headEnd < 0 ? input : input.left(headEnd);
    answer.body = headEnd < 0 ? QByteArray() : input.mid(headEnd + 2);
    QByteArrayList lines = head.split('\n');
    answer.status = lines.takeFirst().trimmed().toInt();
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            answer.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return answer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool localeSet = (ApiMessages::setLocale(QStringLiteral("en")), true);
    Q_UNUSED(localeSet);

    const Answer answer = answerOf(fuzz::bytesOf(data, size));
    const ApiResponse response = ApiResponse::make(answer.status, answer.headers, answer.body);
    const ApiException error = ApiException::fromTransportError(
        TransportError(TransportError::Kind::badResponse, response, QStringLiteral("HTTP error")));

    FUZZ_CHECK(error.status == answer.status);
    FUZZ_CHECK(!error.message().trimmed().isEmpty());
    FUZZ_CHECK(ApiException::describe(error) == error.message());
    FUZZ_CHECK(error.debugMessage && !error.debugMessage->isEmpty());
    if (error.detailKey)
        FUZZ_CHECK(!error.detailKey->isEmpty());

    const QJsonValue errors = response.json.toObject().value(QLatin1String("errors"));
    if (error.fieldErrors) {
        FUZZ_CHECK(response.isJson && errors.isObject());
        QStringList fields;
        for (const auto& entry : error.fieldErrors->entries())
            fields.append(entry.first);
        // Every member once, in the order the body wrote them.
        QStringList keys = errors.toObject().keys();
        FUZZ_CHECK(fields.size() == keys.size());
        std::sort(keys.begin(), keys.end());
        QStringList sortedFields = fields;
        std::sort(sortedFields.begin(), sortedFields.end());
        FUZZ_CHECK(sortedFields == keys);
        // Each member keeps its messages, however its name reads back (one led by U+FEFF loses it).
        QHash<QString, QJsonValue> values;
        const QJsonObject members = errors.toObject();
        for (auto it = members.begin(); it != members.end(); ++it)
            values.insert(it.key(), it.value());
        for (const auto& [field, messages] : error.fieldErrors->entries()) {
            const QJsonValue value = values.value(field);
            FUZZ_CHECK(messages.size() == (value.isArray()  ? value.toArray().size()
                                           : value.isNull() ? 0
                                                            : 1));
        }
        const QStringList written = objectMemberKeysInOrder(answer.body, u"errors");
        if (written.size() == fields.size())
            FUZZ_CHECK(written == fields);
    } else {
        FUZZ_CHECK(!errors.isObject() || errors.toObject().isEmpty());
    }
    return 0;
}
