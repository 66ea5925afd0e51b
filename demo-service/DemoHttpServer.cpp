#include "DemoHttpServer.h"

#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace kalvento::demo {
namespace {

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "UNKNOWN";
    }
}

} // namespace

DemoHttpServer::DemoHttpServer(Dispatch dispatch, QObject* parent)
    : QAbstractHttpServer(parent), m_dispatch(std::move(dispatch))
{}

HttpRequest DemoHttpServer::convert(const QHttpServerRequest& request, QTcpSocket* socket)
{
    HttpRequest r;
    r.method = methodName(request.method());
    r.path = request.url().path();
    r.query = request.query();
    for (const auto& header : request.headers())
        r.headers.insert(header.first.toLower(), header.second);
    r.body = request.body();
    r.peer = socket->peerAddress();
    return r;
}

bool DemoHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const HttpRequest converted = convert(request, socket);
    const bool closeAfter = converted.header("connection").toLower() == "close";
    // The client may hang up before the answer is ready; the pointer then turns null and it is dropped.
    QPointer<QTcpSocket> guarded(socket);
    m_dispatch(converted, [this, guarded, closeAfter](const Outgoing& outgoing) {
        if (!guarded)
            return;
        if (outgoing.delayMs <= 0) {
            deliver(guarded, outgoing, closeAfter);
            return;
        }
        QTimer::singleShot(outgoing.delayMs, this, [guarded, outgoing, closeAfter] {
            if (guarded)
                deliver(guarded, outgoing, closeAfter);
        });
    });
    return true;
}

void DemoHttpServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket)
{
    // Unreachable: every request is handled by dispatch.
    socket->disconnectFromHost();
}

void DemoHttpServer::deliver(QTcpSocket* socket, const Outgoing& outgoing, bool closeAfter)
{
    const QByteArray bytes = serializeReply(outgoing.reply);
    if (outgoing.dropMidway) {
        socket->write(bytes.left(bytes.size() / 2));
        socket->disconnectFromHost();
        return;
    }
    socket->write(bytes);
    if (closeAfter)
        socket->disconnectFromHost();
}

} // namespace kalvento::demo
