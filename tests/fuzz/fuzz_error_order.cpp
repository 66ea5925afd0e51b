// The written order of the members of an error body's `errors` object: whenever Qt's JSON parser
// reads the body, the order names exactly the members the decoded object has, each once.

#include "FuzzSupport.h"
#include "JsonKeyOrder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using namespace kalvento;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = fuzz::bytesOf(data, size);
    const QStringList order = objectMemberKeysInOrder(body, u"errors");
    const QSet<QString> written(order.begin(), order.end());
    FUZZ_CHECK(written.size() == order.size());

    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue errors = document.object().value(QLatin1String("errors"));
    if (document.isObject() && errors.isObject()) {
        const QStringList keys = errors.toObject().keys();
        FUZZ_CHECK(written == QSet<QString>(keys.begin(), keys.end()));
    } else if (document.isObject()) {
        FUZZ_CHECK(order.isEmpty());
    }
    return 0;
}
