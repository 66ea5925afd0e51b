/*
 * Builds the values that pass through an HTTP exchange: requests with their headers and JSON body,
 * responses with their decoded content, and errors with a printable text. The request factories
 * share one helper, and jsonBytes() later turns the stored object into the bytes to send.
 * Responses built by make() are decoded there, so callers read json and isJson without parsing
 * again. The interceptor hooks do nothing by default, so a subclass overrides just those it needs.
 */
#include "ApiTransport.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kalvento {

namespace {
ApiRequest makeRequest(QByteArray method, QString path, std::optional<QJsonObject> body)
{
    ApiRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.json = std::move(body);
    return request;
}

bool isJsonContentType(const QByteArray& contentType)
{
    // Parameters are cut off first, so "Application/JSON; charset=utf-8" is compared as
    // "application/json". An empty value still splits into one empty part, which keeps first()
    // valid and ends in false.
    const QByteArray mime = contentType.split(';').first().trimmed().toLower();
    return mime == "application/json" || mime == "text/json" || mime.endsWith("+json");
}

// QJsonDocument takes only objects and arrays; a bare value is read as the one element of a list.
std::optional<QJsonValue> decodeJson(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError)
        return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    // The brackets turn a bare true into [true]. The size check rejects text that is valid only
    // inside them: "1,2" gives two elements and an empty body gives none.
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + body + "]", &error);
    if (error.error == QJsonParseError::NoError && wrapped.array().size() == 1)
        return wrapped.array().first();
    return std::nullopt;
}
} // namespace

ApiRequest ApiRequest::get(QString path, QueryItems query)
{
    ApiRequest request = makeRequest("GET", std::move(path), std::nullopt);
    request.query = std::move(query);
    return request;
}

ApiRequest ApiRequest::post(QString path, std::optional<QJsonObject> body)
{
    return makeRequest("POST", std::move(path), std::move(body));
}

ApiRequest ApiRequest::put(QString path, std::optional<QJsonObject> body)
{
    return makeRequest("PUT", std::move(path), std::move(body));
}

ApiRequest ApiRequest::patch(QString path, std::optional<QJsonObject> body)
{
    return makeRequest("PATCH", std::move(path), std::move(body));
}

ApiRequest ApiRequest::del(QString path, std::optional<QJsonObject> body)
{
    return makeRequest("DELETE", std::move(path), std::move(body));
}

std::optional<QByteArray> ApiRequest::header(QByteArrayView name) const
{
    // The map compares its keys byte by byte, so a direct lookup would miss another spelling;
    // hence the scan.
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return std::nullopt;
}

void ApiRequest::setHeader(const QByteArray& name, const QByteArray& value)
{
    // "authorization" and "Authorization" would be two separate keys, so every spelling is removed
    // before the insert. erase() returns the next position, which is why the loop advances only in
    // the other branch.
    for (auto it = headers.begin(); it != headers.end();) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            it = headers.erase(it);
        else
            ++it;
    }
    headers.insert(name, value);
}

bool ApiRequest::skipsAuth() const
{
    const QVariant mark = extras.value(QString::fromLatin1(kSkipAuthExtra));
    // The type is tested because toBool() would also convert a string or a number. A missing mark
    // is an invalid variant and gives false.
    return mark.typeId() == QMetaType::Bool && mark.toBool();
}

std::optional<QByteArray> ApiResponse::header(QByteArrayView name) const
{
    // Only the asked name is lowered here; the stored keys must already be lower case or they are
    // not found.
    const auto it = headers.constFind(name.toByteArray().toLower());
    if (it == headers.constEnd())
        return std::nullopt;
    return *it;
}

ApiResponse ApiResponse::make(int status, QHash<QByteArray, QByteArray> headers, QByteArray body)
{
    ApiResponse response;
    response.status = status;
    response.headers = std::move(headers);
    response.body = std::move(body);
    if (isJsonContentType(response.headers.value("content-type"))) {
        // A body that fails to decode raises no error: it stays in body and isJson remains false.
        // The flag is also what tells a decoded null from no JSON at all, since json is null in
        // both cases.
        if (const auto decoded = decodeJson(response.body)) {
            response.json = *decoded;
            response.isJson = true;
        }
    }
    return response;
}

TransportError::TransportError(Kind kind, std::optional<ApiResponse> response, QString message)
    : kind(kind), response(std::move(response)), message(std::move(message))
{
    // The parameter was moved from above, so the text must come from the member. The bytes are
    // kept in _what because what() hands out a pointer into them.
    _what = (this->message.isEmpty() ? kindName(kind) : this->message).toUtf8();
}

QString TransportError::kindName(Kind kind)
{
    switch (kind) {
    case Kind::connectTimeout:
        return QStringLiteral("connectTimeout");
    case Kind::sendTimeout:
        return QStringLiteral("sendTimeout");
    case Kind::receiveTimeout:
        return QStringLiteral("receiveTimeout");
    case Kind::badCertificate:
        return QStringLiteral("badCertificate");
    case Kind::connectionError:
        return QStringLiteral("connectionError");
    case Kind::cancelled:
        return QStringLiteral("cancelled");
    case Kind::badResponse:
        return QStringLiteral("badResponse");
    case Kind::interruptedSend:
        return QStringLiteral("interruptedSend");
    case Kind::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

// Completes at once and leaves the request unchanged; the co_return makes the body a coroutine,
// which the Task return type needs.
QCoro::Task<void> Interceptor::onRequest(ApiRequest&)
{
    co_return;
}

QCoro::Task<void> Interceptor::onResponse(const ApiRequest&, const ApiResponse&)
{
    co_return;
}

QCoro::Task<void> Interceptor::onError(const ApiRequest&, const TransportError&)
{
    co_return;
}

namespace {
// One JSON value in its compact text form (QJsonDocument only writes arrays and objects whole).
QByteArray compactJson(const QJsonValue& value)
{
    // The value is written as a one-element array and the outer brackets are cut off, so the text
    // "a" goes through ["a"] and comes out quoted and escaped.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}
} // namespace

QByteArray ApiRequest::jsonBytes() const
{
    // No body gives no bytes, while an empty object still gives {}.
    if (!json)
        return {};
    if (jsonKeyOrder.isEmpty())
        return QJsonDocument(*json).toJson(QJsonDocument::Compact);
    // Names missing from the body are skipped and repeats dropped, so each member is written once.
    // With the order b, x, b and a body of a, b, c, the result is b, a, c.
    QStringList keys;
    for (const QString& key : jsonKeyOrder)
        if (json->contains(key) && !keys.contains(key))
            keys.append(key);
    for (const QString& key : json->keys())
        if (!keys.contains(key))
            keys.append(key);
    QByteArray bytes = "{";
    for (const QString& key : keys) {
        if (bytes.size() > 1)
            bytes += ',';
        bytes += compactJson(key) + ':' + compactJson(json->value(key));
    }
    return bytes + '}';
}

} // namespace kalvento
