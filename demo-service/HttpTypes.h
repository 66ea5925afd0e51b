#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

namespace kalvento::demo {

// Languages of the service's own texts; anything but Turkish is answered in English.
enum class Lang { Tr, En };

struct HttpRequest {
    QByteArray method; // upper case
    QString path;
    QUrlQuery query;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    QHostAddress peer;

    QByteArray header(const QByteArray& lowerName) const { return headers.value(lowerName); }
    // The token of an "Authorization: Bearer ..." header, empty without one.
    QString bearerToken() const;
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
