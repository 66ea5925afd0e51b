#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

class QTcpSocket;

namespace kalvento::test {

// One canned answer of the scripted server.
struct ScriptedAnswer {
    int status = 200;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::chrono::milliseconds delay{0};
    // Close the connection without writing anything.
    bool closeWithoutAnswer = false;
    // Keep the connection open and never answer.
    bool neverAnswer = false;
    // Write only this many bytes of the answer, then close the connection in order (0: close at once).
    std::optional<qsizetype> closeAfterBytes;
    // Announce this Content-Length in place of the body's own size; after the body the connection
    // stays open, waiting for bytes that never come.
    std::optional<qint64> declaredLength;
    // Above 0: send the body chunked (no Content-Length), this many bytes a chunk, a chunk every
    // millisecond or so.
    qsizetype chunkSize = 0;
    // With chunkSize: send the body again and again, never ending it, until the client hangs up.
    bool endlessChunks = false;

    // A JSON body with the JSON content type.
    static ScriptedAnswer json(int status, const QJsonValue& body,
                               QList<std::pair<QByteArray, QByteArray>> headers = {});
    static ScriptedAnswer raw(int status, QByteArray body, QByteArray contentType,
                              QList<std::pair<QByteArray, QByteArray>> headers = {});
    static ScriptedAnswer empty(int status, QList<std::pair<QByteArray, QByteArray>> headers = {});
};

struct MultipartPart {
    QMap<QByteArray, QByteArray> headers; // lower-case names
    QByteArray name;
    QByteArray fileName;
    QByteArray body;
};

// What the server received, as it came over the wire.
struct ReceivedRequest {
    QByteArray method;
    // The path as sent, still percent-encoded.
    QString path;
    // Decoded the way web services decode them ("+" is a blank).
    QList<std::pair<QString, QString>> query;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
    // Which connection carried it, counted from 1, to tell reused connections apart.
    int connection = 0;

    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    bool hasHeader(const QByteArray& name) const { return headers.contains(name.toLower()); }
    QString queryValue(const QString& key) const;
    QJsonValue json() const;
    QList<MultipartPart> multipartParts() const;
};

// A throwaway certificate for 127.0.0.1, made with the openssl command; none when that is unavailable.
struct LocalCertificate {
    QSslCertificate certificate;
    QSslKey key;
    static std::optional<LocalCertificate> generate();
    // The same, and trusted by every TLS connection of this process from now on.
    static std::optional<LocalCertificate> generateTrusted();
};

// A small HTTP/1.1 server on 127.0.0.1 with canned answers per method and path, or from a queue, and a
// log of every request. Unscripted requests get 404 with the body "no scripted answer".
class ScriptedServer : public QObject {
    Q_OBJECT
public:
    explicit ScriptedServer(QObject* parent = nullptr);
    ~ScriptedServer() override;

    // Listens on a free port; false when that fails.
    bool listen();
    // The same over TLS with the given certificate.
    bool listenTls(const LocalCertificate& certificate);
    QUrl url() const;
    quint16 port() const;

    // Answers every request to this method and path (path without query) the same way.
    void on(const QByteArray& method, const QString& path, ScriptedAnswer answer);
    // Answers requests to this method and path whose query holds each given parameter with that value.
    // Such a route wins over one without a query; among several, the one naming the most parameters,
    // and among equals the one set last. An empty value matches a parameter that is absent.
    void on(const QByteArray& method, const QString& path, const QList<std::pair<QString, QString>>& query,
            ScriptedAnswer answer);
    // Answers the next request that matches no route; queued answers are used in order.
    void enqueue(ScriptedAnswer answer);
    // Keeps connections open for further requests instead of closing after each answer.
    void setKeepAlive(bool keepAlive) { _keepAlive = keepAlive; }

    const QList<ReceivedRequest>& requests() const { return _requests; }
    ReceivedRequest lastRequest() const { return _requests.isEmpty() ? ReceivedRequest() : _requests.last(); }
    void clearLog() { _requests.clear(); }

signals:
    void requestReceived();
    // An answer goes out (after its delay); with requestReceived it tells how many wait at the server.
    void answerSent();

private:
    void _onNewConnection();
    void _onReadyRead(QTcpSocket* socket);
    void _answer(QTcpSocket* socket, const ReceivedRequest& request, bool close);

    std::unique_ptr<QTcpServer> _server;
    bool _tls = false;
    bool _keepAlive = false;
    int _connectionCount = 0;
    QHash<QString, ScriptedAnswer> _routes;
    struct QueryRoute {
        QString route;
        QList<std::pair<QString, QString>> query;
        ScriptedAnswer answer;
    };
    QList<QueryRoute> _queryRoutes;
    std::deque<ScriptedAnswer> _queue;
    QList<ReceivedRequest> _requests;
    QHash<QTcpSocket*, QByteArray> _buffers;
    QHash<QTcpSocket*, int> _connectionNumbers;
};

} // namespace kalvento::test
