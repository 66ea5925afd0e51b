/*
 * Reads the token and the language out of request headers, builds replies and turns a reply into
 * the bytes to send. A route makes its reply with one of the builders and may add headers with
 * setHeader; serializeReply then writes status line, headers and body. The content type lives in a
 * field of its own, so setHeader and headerValue don't reach it.
 */
#include "HttpTypes.h"

#include <QJsonDocument>

#include <optional>

namespace kalvento::demo {

QString HttpRequest::bearerToken() const
{
    const QByteArray value = header("authorization").trimmed();
    // The value is trimmed first, so "Bearer" with nothing after it lacks the space and counts as
    // no token. The case of the scheme must match.
    if (!value.startsWith("Bearer "))
        return {};
    return QString::fromUtf8(value.mid(7).trimmed());
}

namespace {

constexpr Lang allLanguages[] = {Lang::Tr, Lang::En, Lang::De, Lang::Fr, Lang::Ru};

std::optional<Lang> knownLanguage(const QByteArray& tag)
{
    // Only the part before the first hyphen counts: "de-AT" becomes "de".
    const QByteArray primary = tag.split('-').value(0).trimmed().toLower();
    for (Lang lang : allLanguages)
        if (primary == QByteArray(languageCode(lang).data()))
            return lang;
    return std::nullopt;
}

} // namespace

QLatin1String languageCode(Lang lang)
{
    switch (lang) {
    case Lang::Tr:
        return QLatin1String("tr");
    case Lang::En:
        return QLatin1String("en");
    case Lang::De:
        return QLatin1String("de");
    case Lang::Fr:
        return QLatin1String("fr");
    case Lang::Ru:
        return QLatin1String("ru");
    }
    return QLatin1String("tr");
}

Lang HttpRequest::language() const
{
    const QByteArray value = header("accept-language").trimmed();
    if (value.isEmpty())
        return Lang::Tr;
    // "fr-CH, fr;q=0.9, en;q=0.8": the known tag with the highest weight, the first of equal weights.
    std::optional<Lang> best;
    // Starting at 0 with a strict comparison means that a language with q=0, or with an unreadable
    // weight, is never chosen.
    double bestWeight = 0.0;
    for (const QByteArray& item : value.split(',')) {
        const QList<QByteArray> parts = item.split(';');
        double weight = 1.0;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QByteArray parameter = parts[i].trimmed();
            if (parameter.startsWith("q=")) {
                bool ok = false;
                weight = parameter.mid(2).toDouble(&ok);
                if (!ok)
                    weight = 0.0;
            }
        }
        // In "de;q=0.5, fr-CH, en;q=0.8", de is taken at 0.5, fr replaces it at 1.0, and en at 0.8
        // changes nothing.
        const auto lang = knownLanguage(parts[0]);
        if (lang && weight > bestWeight) {
            best = lang;
            bestWeight = weight;
        }
    }
    return best.value_or(Lang::En);
}

void HttpReply::setHeader(const QByteArray& name, const QByteArray& value)
{
    // Names compare without case, so setting "retry-after" replaces an earlier "Retry-After"
    // instead of sending the header twice.
    for (auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    headers.append({name, value});
}

QByteArray HttpReply::headerValue(const QByteArray& name) const
{
    for (const auto& header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    return {};
}

HttpReply jsonReply(int status, const QJsonObject& object)
{
    HttpReply reply;
    reply.status = status;
    reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return reply;
}

HttpReply htmlReply(int status, const QString& html)
{
    HttpReply reply;
    reply.status = status;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = html.toUtf8();
    return reply;
}

HttpReply emptyReply(int status)
{
    HttpReply reply;
    reply.status = status;
    // An empty content type makes serializeReply leave out the Content-Type line.
    reply.contentType.clear();
    return reply;
}

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 422:
        return "Unprocessable Content";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        // The phrase is for human readers only; clients go by the number.
        return "Status";
    }
}

} // namespace

QByteArray serializeReply(const HttpReply& reply)
{
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty())
        out += "Content-Type: " + reply.contentType + "\r\n";
    // HTTP forbids Content-Length on a 204 answer. For other statuses it counts the bytes of the
    // body, and an empty body gets 0.
    if (reply.status != 204)
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto& header : reply.headers)
        out += header.first + ": " + header.second + "\r\n";
    // The blank line ends the headers, so it is needed even when no body follows.
    out += "\r\n";
    out += reply.body;
    return out;
}

} // namespace kalvento::demo
