#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <memory>

namespace kalvento::demo {

// Languages of the service's own texts. Turkish without an Accept-Language header, English when none
// of the header's languages is known.
enum class Lang { Tr, En, De, Fr, Ru };
constexpr int languageCount = 5;

// The language's tag: "tr", "en", "de", "fr", "ru".
QLatin1String languageCode(Lang lang);

struct PreparedUpload;

struct HttpRequest {
    QByteArray method; // upper case
    QString path;
    QUrlQuery query;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    QHostAddress peer;
    // An upload read before routing (its form and workbook), when there was one.
    std::shared_ptr<const PreparedUpload> upload;

    QByteArray header(const QByteArray& lowerName) const { return headers.value(lowerName); }
    // The token of an "Authorization: Bearer ..." header, empty without one.
    QString bearerToken() const;
    // The best-liked known language of the Accept-Language header (q weights honoured).
    Lang language() const;
};

struct HttpReply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    void setHeader(const QByteArray& name, const QByteArray& value);
    QByteArray headerValue(const QByteArray& name) const;
};

HttpReply jsonReply(int status, const QJsonObject& object);
HttpReply htmlReply(int status, const QString& html);
HttpReply emptyReply(int status);

// The bytes of a whole HTTP/1.1 answer.
QByteArray serializeReply(const HttpReply& reply);

} // namespace kalvento::demo
