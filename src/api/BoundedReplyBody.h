#pragma once

#include <QByteArray>
#include <QObject>

class QNetworkReply;

namespace kalvento {

// Reads a reply's body as it arrives and stops the reply once the body would pass a limit: a declared
// Content-Length over it is refused when the headers arrive, a body without one (chunked, streamed)
// when the bytes received pass it. Qt keeps a whole answer in memory and has no limit of its own.
// Owned by the reply; read it only while the reply lives.
class BoundedReplyBody : public QObject {
    Q_OBJECT
public:
    BoundedReplyBody(QNetworkReply* reply, qint64 limit);

    // The answer was larger than the limit; the reply was aborted and the body is incomplete.
    bool exceeded() const { return _exceeded; }
    qint64 limit() const { return _limit; }
    // The whole body once the reply has finished; empty when it was exceeded.
    QByteArray take();

private:
    void _checkDeclaredLength();
    void _read();
    void _refuse();

    QNetworkReply* _reply;
    qint64 _limit;
    QByteArray _body;
    bool _exceeded = false;
};

} // namespace kalvento
