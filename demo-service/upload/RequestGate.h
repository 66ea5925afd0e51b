#pragma once

#include <QByteArray>
#include <QTcpServer>

#include <optional>

class QTcpSocket;

namespace kalvento::demo {

// The largest uploaded file, and the largest request body: such a file and the form fields around it.
constexpr qint64 maxUploadBytes = 10ll * 1024 * 1024;
constexpr qint64 maxRequestBodyBytes = maxUploadBytes + 1024 * 1024;

// Follows the requests on one connection through the bytes as they arrive, without taking them, and
// says when one must be refused before its body is kept: a declared length over the limit, a chunked
// body (its length is not known in advance), or a head that grows past its own limit.
class RequestStreamGuard {
public:
    enum class Verdict { pass, tooLarge, badHead };

    explicit RequestStreamGuard(qint64 maxBody, qint64 maxHead = 64 * 1024)
        : m_maxBody(maxBody), m_maxHead(maxHead)
    {}

    // Looks at bytes that follow the ones seen before.
    Verdict feed(const char* data, qint64 size);
    // The head being read, or the one refused.
    const QByteArray& head() const { return m_head; }
    // The declared body length of the refused request; -1 when it declared none or was chunked.
    qint64 refusedLength() const { return m_refusedLength; }

private:
    Verdict endOfHead();

    qint64 m_maxBody;
    qint64 m_maxHead;
    QByteArray m_head;
    qint64 m_bodyLeft = 0;
    qint64 m_refusedLength = -1;
};

// A listening socket for the HTTP server that watches every connection's requests before the server
// reads them: Qt HTTP Server keeps a whole body in memory before any handler can look at it, so an
// over-long body is answered 413 here and the connection closed.
class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    explicit GuardedTcpServer(qint64 maxBody, QObject* parent = nullptr);

    qint64 maxBody() const { return m_maxBody; }

protected:
    void incomingConnection(qintptr handle) override;

private:
    qint64 m_maxBody;
};

} // namespace kalvento::demo
