#include "BoundedReplyBody.h"

#include <QNetworkReply>

#include <utility>

namespace kalvento {

BoundedReplyBody::BoundedReplyBody(QNetworkReply* reply, qint64 limit)
    : QObject(reply), _reply(reply), _limit(limit)
{
    connect(reply, &QNetworkReply::metaDataChanged, this, &BoundedReplyBody::_checkDeclaredLength);
    connect(reply, &QNetworkReply::readyRead, this, &BoundedReplyBody::_read);
}

QByteArray BoundedReplyBody::take()
{
    _read();
    if (_exceeded)
        return {};
    return std::exchange(_body, {});
}

void BoundedReplyBody::_checkDeclaredLength()
{
    const QVariant declared = _reply->header(QNetworkRequest::ContentLengthHeader);
    if (declared.isValid() && declared.toLongLong() > _limit)
        _refuse();
}

void BoundedReplyBody::_read()
{
    if (_exceeded) {
        // Whatever still comes until the abort takes effect is dropped, not kept.
        _reply->skip(_reply->bytesAvailable());
        return;
    }
    // Counted after decompression, so a small compressed answer cannot unpack past the limit.
    if (_body.size() + _reply->bytesAvailable() > _limit) {
        _reply->skip(_reply->bytesAvailable());
        _refuse();
        return;
    }
    _body += _reply->readAll();
}

void BoundedReplyBody::_refuse()
{
    if (_exceeded)
        return;
    _exceeded = true;
    _body = QByteArray();
    // Queued: aborting inside the reply's own signal would let an awaiting coroutine finish under it.
    QMetaObject::invokeMethod(_reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

} // namespace kalvento
