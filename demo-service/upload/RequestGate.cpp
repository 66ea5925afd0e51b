#include "RequestGate.h"

#include "DemoTexts.h"
#include "HttpTypes.h"
#include "Problems.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace kalvento::demo {

RequestStreamGuard::Verdict RequestStreamGuard::feed(const char* data, qint64 size)
{
    while (size > 0) {
        if (m_bodyLeft > 0) {
            const qint64 skipped = std::min(size, m_bodyLeft);
            m_bodyLeft -= skipped;
            data += skipped;
            size -= skipped;
            continue;
        }
        // Bytes of a head, up to its blank line.
        const qsizetype before = m_head.size();
        m_head.append(data, qsizetype(std::min<qint64>(size, m_maxHead + 4)));
        const qsizetype end = m_head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_head.size() > m_maxHead)
                return Verdict::badHead;
            return Verdict::pass;
        }
        const qint64 used = end + 4 - before;
        m_head.truncate(end + 4);
        if (const Verdict v = endOfHead(); v != Verdict::pass)
            return v;
        m_head.clear();
        data += used;
        size -= used;
    }
    return Verdict::pass;
}

RequestStreamGuard::Verdict RequestStreamGuard::endOfHead()
{
    // Blank lines between requests are allowed and carry nothing.
    const QList<QByteArray> lines = m_head.trimmed().split('\n');
    m_bodyLeft = 0;
    bool lengthSeen = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed().toLower();
        if (name == "transfer-encoding" && !value.isEmpty() && value != "identity") {
            m_refusedLength = -1;
            return Verdict::tooLarge;
        }
        if (name == "content-length") {
            bool ok = false;
            const qint64 length = value.toLongLong(&ok);
            // Two different lengths would let the server and this guard disagree about the body.
            if (!ok || length < 0 || (lengthSeen && length != m_bodyLeft))
                return Verdict::badHead;
            if (length > m_maxBody) {
                m_refusedLength = length;
                return Verdict::tooLarge;
            }
            lengthSeen = true;
            m_bodyLeft = length;
        }
    }
    return Verdict::pass;
}

namespace {

// The guard of one connection. It sees the bytes before the HTTP server takes them (its slot is
// connected first) and notes afterwards how many the server left unread, so that each byte is looked
// at once.
class ConnectionWatch : public QObject {
public:
    ConnectionWatch(QTcpSocket* socket, qint64 maxBody) : QObject(socket), m_socket(socket), m_guard(maxBody)
    {
        connect(socket, &QTcpSocket::readyRead, this, &ConnectionWatch::look);
    }

    // After the server has connected its own slot.
    void followServer()
    {
        connect(m_socket, &QTcpSocket::readyRead, this,
                [this] { m_seenUnread = m_socket->bytesAvailable(); });
    }

    void look()
    {
        if (m_refused)
            return;
        const QByteArray buffered = m_socket->peek(m_socket->bytesAvailable());
        const qint64 fresh = buffered.size() - std::min<qint64>(m_seenUnread, buffered.size());
        m_seenUnread = buffered.size();
        const auto verdict = m_guard.feed(buffered.constData() + buffered.size() - fresh, fresh);
        if (verdict == RequestStreamGuard::Verdict::pass)
            return;
        refuse(verdict);
    }

private:
    void refuse(RequestStreamGuard::Verdict verdict)
    {
        m_refused = true;
        HttpRequest head;
        for (const QByteArray& line : m_guard.head().split('\n')) {
            if (line.toLower().startsWith("accept-language:"))
                head.headers.insert("accept-language", line.mid(16).trimmed());
        }
        const Lang lang = head.language();
        HttpReply reply =
            verdict == RequestStreamGuard::Verdict::tooLarge
                ? problemReply(
                      lang, Problem::PayloadTooLarge,
                      {{"detail", demoText(lang, "fileTooLarge").arg(maxUploadBytes / (1024 * 1024))},
                       {"max_bytes", maxRequestBodyBytes}})
                : problemReply(lang, Problem::BadRequest);
        reply.setHeader("connection", "close");
        m_socket->write(serializeReply(reply));
        // Closing with the client's body still arriving would reset the connection, and the client
        // could lose the answer: the body is read and thrown away (up to its declared length, while it
        // keeps coming, for a bounded time), then the connection is closed.
        // Neither the server nor this watch reads requests here any more.
        disconnect(m_socket, &QTcpSocket::readyRead, nullptr, nullptr);
        m_discardLeft =
            m_guard.refusedLength() < 0 ? maxDiscard : std::min(m_guard.refusedLength(), maxDiscard);
        m_idle.setSingleShot(true);
        m_idle.setInterval(idleMs);
        connect(&m_idle, &QTimer::timeout, m_socket, &QTcpSocket::disconnectFromHost);
        connect(m_socket, &QTcpSocket::readyRead, this, &ConnectionWatch::discard);
        QTimer::singleShot(lingerMs, m_socket, [socket = m_socket] { socket->abort(); });
        // What is buffered beyond the head belongs to the body.
        if (const qsizetype end = m_socket->peek(m_socket->bytesAvailable()).indexOf("\r\n\r\n"); end >= 0)
            m_socket->read(end + 4);
        discard();
    }

    void discard()
    {
        m_discardLeft -= m_socket->read(m_socket->bytesAvailable()).size();
        if (m_discardLeft <= 0)
            m_socket->disconnectFromHost();
        else
            m_idle.start();
    }

    static constexpr qint64 maxDiscard = 64ll * 1024 * 1024;
    static constexpr int idleMs = 2000;
    static constexpr int lingerMs = 30000;

    QTcpSocket* m_socket;
    RequestStreamGuard m_guard;
    qint64 m_seenUnread = 0;
    bool m_refused = false;
    qint64 m_discardLeft = 0;
    QTimer m_idle;
};

} // namespace

GuardedTcpServer::GuardedTcpServer(qint64 maxBody, QObject* parent) : QTcpServer(parent), m_maxBody(maxBody)
{}

void GuardedTcpServer::incomingConnection(qintptr handle)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    auto* watch = new ConnectionWatch(socket, m_maxBody);
    // The server connects its slots while this call runs.
    addPendingConnection(socket);
    watch->followServer();
}

} // namespace kalvento::demo
