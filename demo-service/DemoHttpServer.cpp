#include "DemoHttpServer.h"

#include <QHttpServerRequest>
#include <QMap>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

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

namespace {

// The answers of one connection in the order of its requests: one that is ready waits for those
// before it (an upload's workbook is read while later requests are answered).
class AnswerOrder : public QObject {
public:
    explicit AnswerOrder(QTcpSocket* socket) : QObject(socket) { setObjectName(name); }

    static AnswerOrder* of(QTcpSocket* socket)
    {
        // Found by its name: only this class gives a socket's child that name.
        if (auto* order = socket->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
            return static_cast<AnswerOrder*>(order);
        return new AnswerOrder(socket);
    }

    quint64 next() { return m_next++; }

    // Gives the ready answers that no earlier one holds back, in order.
    void ready(quint64 sequence, std::function<void()> send)
    {
        m_ready.insert(sequence, std::move(send));
        while (!m_ready.isEmpty() && m_ready.firstKey() == m_sent) {
            const auto send = m_ready.take(m_sent);
            ++m_sent;
            send();
        }
    }

private:
    static constexpr QLatin1StringView name{"kalvento-answer-order"};

    quint64 m_next = 0;
    quint64 m_sent = 0;
    QMap<quint64, std::function<void()>> m_ready;
};

} // namespace

bool DemoHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const HttpRequest converted = convert(request, socket);
    const bool closeAfter = converted.header("connection").toLower() == "close";
    // The client may hang up before the answer is ready; the pointer then turns null and it is dropped.
    QPointer<QTcpSocket> guarded(socket);
    QPointer<AnswerOrder> order(AnswerOrder::of(socket));
    const quint64 sequence = order->next();
    const auto inTurn = [guarded, order, sequence, closeAfter](const Outgoing& outgoing) {
        if (guarded && order)
            order->ready(sequence, [guarded, outgoing, closeAfter] {
                if (guarded)
                    deliver(guarded, outgoing, closeAfter);
            });
    };
    m_dispatch(converted, [this, inTurn](const Outgoing& outgoing) {
        if (outgoing.delayMs <= 0) {
            inTurn(outgoing);
            return;
        }
        QTimer::singleShot(outgoing.delayMs, this, [inTurn, outgoing] { inTurn(outgoing); });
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
