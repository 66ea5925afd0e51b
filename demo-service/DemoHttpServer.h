#pragma once

#include "HttpTypes.h"

#include <QAbstractHttpServer>

#include <functional>

namespace kalvento::demo {

// An answer together with how the fault switches want it delivered.
struct Outgoing {
    HttpReply reply;
    int delayMs = 0;
    bool dropMidway = false;
};

// The HTTP frame: parses requests with Qt HTTP Server, hands each to one dispatch function and writes
// the answer itself when it comes, so that it can wait for a commit or a workbook's reader, be delayed
// or be cut off half-way.
class DemoHttpServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    // Takes the answer; may be called later than the dispatch returns. Answers on one connection are
    // given in the order of its requests.
    using Respond = std::function<void(const Outgoing&)>;
    using Dispatch = std::function<void(const HttpRequest&, Respond)>;

    explicit DemoHttpServer(Dispatch dispatch, QObject* parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    static HttpRequest convert(const QHttpServerRequest& request, QTcpSocket* socket);
    static void deliver(QTcpSocket* socket, const Outgoing& outgoing, bool closeAfter);

    Dispatch m_dispatch;
};

} // namespace kalvento::demo
