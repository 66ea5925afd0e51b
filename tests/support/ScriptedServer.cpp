/*
 * Runs a small HTTP/1.1 server on the loopback address, with or without TLS, that records requests
 * and plays back prepared answers. Bytes from a socket gather in its entry of _buffers until
 * parseRequest finds a whole request; _onReadyRead then records it, signals it and hands it to
 * _answer. Answers come from query routes, plain routes, the queue or a 404, in that order. An
 * answer may be delayed, cut short, streamed or withheld, so that a client's error handling can be
 * tested. Call listen() or listenTls() before using url().
 */
#include "ScriptedServer.h"

#include <algorithm>
#include <memory>

#include <QJsonArray>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace kalvento::test {

namespace {

// The method is upper-cased both on registration and on lookup, so "get" and "GET" share the key
// "GET /path".
QString routeKey(const QByteArray& method, const QString& path)
{
    return QString::fromLatin1(method.toUpper()) + ' ' + path;
}

QString decodeQueryPart(QByteArray part)
{
    // Plus signs must be replaced before percent-decoding, or an encoded plus would become a space
    // as well: "a+b%2Bc" gives "a b+c".
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 422:
        return "Unprocessable Content";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// A parameter of a header such as Content-Disposition, for example name="file".
QByteArray headerParameter(const QByteArray& header, const QByteArray& parameter)
{
    for (const QByteArray& piece : header.split(';')) {
        const QByteArray trimmed = piece.trimmed();
        if (trimmed.startsWith(parameter + '=')) {
            QByteArray value = trimmed.mid(parameter.size() + 1);
            // Strips one pair of quotes, so "file" in quotes (6 bytes) becomes the 4 bytes inside.
            // The size check keeps a lone quote from counting as both ends.
            if (value.startsWith('"') && value.endsWith('"') && value.size() >= 2)
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

// Parses the head; returns how many bytes of the buffer the whole request takes, or 0 when incomplete.
qsizetype parseRequest(const QByteArray& buffer, ReceivedRequest& out)
{
    // Parsing starts at the front of the buffer on every call, so nothing is remembered between
    // partial reads. A result of -1 means the request is malformed and more bytes will not help.
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return 0;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() < 2)
        return -1;
    out.method = requestLine[0];
    const QByteArray target = requestLine[1];
    const qsizetype questionMark = target.indexOf('?');
    out.path = QString::fromLatin1(questionMark < 0 ? target : target.left(questionMark));
    out.query.clear();
    if (questionMark >= 0) {
        for (const QByteArray& pair : target.mid(questionMark + 1).split('&')) {
            if (pair.isEmpty())
                continue;
            const qsizetype eq = pair.indexOf('=');
            // Pairs keep their order and duplicates. "a=1&b" gives (a, 1) and (b, empty).
            out.query.append({decodeQueryPart(eq < 0 ? pair : pair.left(eq)),
                              decodeQueryPart(eq < 0 ? QByteArray() : pair.mid(eq + 1))});
        }
    }
    out.headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        // Names are stored in lower case, so lookups such as "content-length" must use lower case
        // too.
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // A repeated header is joined with a comma, in order of arrival: "a" then "b" is kept as
        // "a, b".
        out.headers[name] = out.headers.contains(name) ? out.headers[name] + ", " + value : value;
    }
    qsizetype pos = headEnd + 4;
    // Checked before Content-Length, since a chunked body carries its own lengths.
    if (out.headers.value("transfer-encoding").toLower().contains("chunked")) {
        out.body.clear();
        while (true) {
            const qsizetype lineEnd = buffer.indexOf("\r\n", pos);
            if (lineEnd < 0)
                return 0;
            bool ok = false;
            // The size is hexadecimal and may be followed by an extension after a semicolon:
            // "1a;x" means 26 bytes.
            const qsizetype size =
                buffer.mid(pos, lineEnd - pos).split(';').first().trimmed().toLongLong(&ok, 16);
            if (!ok)
                return -1;
            pos = lineEnd + 2;
            // The zero-size chunk ends the body. With no trailers the next CRLF sits right at pos,
            // and the 2 added takes it out of the buffer with the request.
            if (size == 0) {
                const qsizetype trailerEnd = buffer.indexOf("\r\n", pos);
                return trailerEnd < 0 ? 0 : trailerEnd + 2;
            }
            // The data and its closing CRLF must both have arrived: a chunk of 5 bytes needs 7
            // from pos.
            if (buffer.size() < pos + size + 2)
                return 0;
            out.body += buffer.mid(pos, size);
            pos += size + 2;
        }
    }
    // Without the header the body counts as empty. With headEnd at 100 and a length of 20, the
    // body starts at 104 and the request takes 124 bytes; anything beyond belongs to the next
    // request.
    const qsizetype length = out.headers.value("content-length", "0").toLongLong();
    if (buffer.size() < pos + length)
        return 0;
    out.body = buffer.mid(pos, length);
    return pos + length;
}

} // namespace

ScriptedAnswer ScriptedAnswer::json(int status, const QJsonValue& body,
                                    QList<std::pair<QByteArray, QByteArray>> headers)
{
    QByteArray bytes;
    // QJsonDocument holds just an object or an array. Any other value is wrapped in an array and
    // the brackets are cut off again: 42 becomes [42], then 42.
    if (body.isObject())
        bytes = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    else if (body.isArray())
        bytes = QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
    else
        bytes = QJsonDocument(QJsonArray{body}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    return raw(status, bytes, "application/json", std::move(headers));
}

ScriptedAnswer ScriptedAnswer::raw(int status, QByteArray body, QByteArray contentType,
                                   QList<std::pair<QByteArray, QByteArray>> headers)
{
    ScriptedAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.headers = std::move(headers);
    // An empty type adds no header, which is how empty() sends an answer without Content-Type.
    if (!contentType.isEmpty())
        answer.headers.prepend({"Content-Type", contentType});
    return answer;
}

ScriptedAnswer ScriptedAnswer::empty(int status, QList<std::pair<QByteArray, QByteArray>> headers)
{
    return raw(status, {}, {}, std::move(headers));
}

QString ReceivedRequest::queryValue(const QString& key) const
{
    // The first of several equal keys wins. A missing key gives an empty string, the same as a key
    // sent without a value.
    for (const auto& [k, v] : query)
        if (k == key)
            return v;
    return {};
}

QJsonValue ReceivedRequest::json() const
{
    // Text that is not a JSON object or array, malformed text included, comes back as a null
    // value.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    return {};
}

QList<MultipartPart> ReceivedRequest::multipartParts() const
{
    // Without a boundary the body cannot be divided, so the result is an empty list.
    const QByteArray boundary = headerParameter(header("content-type"), "boundary");
    if (boundary.isEmpty())
        return {};
    QList<MultipartPart> parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        // The closing delimiter has two more dashes: with boundary X, parts start at "--X" and the
        // list ends at "--X--".
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF after the delimiter
        // The CRLF before a delimiter belongs to the delimiter, so searching for both together
        // keeps it out of the part's body. A last part with no delimiter after it is dropped.
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            break;
        const QByteArray chunk = body.mid(pos, next - pos);
        const qsizetype headEnd = chunk.indexOf("\r\n\r\n");
        MultipartPart part;
        for (const QByteArray& line : chunk.left(headEnd < 0 ? 0 : headEnd).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                part.headers[line.left(colon).trimmed().toLower()] = line.mid(colon + 1).trimmed();
        }
        // A part without an empty line after its headers gets neither headers nor a body.
        part.body = headEnd < 0 ? QByteArray() : chunk.mid(headEnd + 4);
        const QByteArray disposition = part.headers.value("content-disposition");
        part.name = headerParameter(disposition, "name");
        part.fileName = headerParameter(disposition, "filename");
        parts.append(part);
        // Steps over the CRLF, so pos is at the next delimiter as the loop expects.
        pos = next + 2;
    }
    return parts;
}

std::optional<LocalCertificate> LocalCertificate::generate()
{
    // The directory and both files are deleted on return, so certificate and key have to be loaded
    // into memory before that.
    QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                              "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                              dir.filePath("key.pem"), "-out", dir.filePath("cert.pem")});
    // Also false when openssl could not be started; callers get nullopt for each kind of failure.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0)
        return std::nullopt;
    QFile certFile(dir.filePath("cert.pem"));
    QFile keyFile(dir.filePath("key.pem"));
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    LocalCertificate result{QSslCertificate(&certFile), QSslKey(&keyFile, QSsl::Rsa)};
    if (result.certificate.isNull() || result.key.isNull())
        return std::nullopt;
    return result;
}

std::optional<LocalCertificate> LocalCertificate::generateTrusted()
{
    auto certificate = generate();
    if (certificate) {
        // Changes the default for the whole process, so connections set up later from the default
        // configuration accept this certificate. Nothing here takes it out again.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificate(certificate->certificate);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
    return certificate;
}

ScriptedServer::ScriptedServer(QObject* parent) : QObject(parent) {}

ScriptedServer::~ScriptedServer() = default;

bool ScriptedServer::listen()
{
    _server = std::make_unique<QTcpServer>();
    connect(_server.get(), &QTcpServer::pendingConnectionAvailable, this, &ScriptedServer::_onNewConnection);
    // Port 0 lets the system choose a free one, which port() and url() report afterwards.
    return _server->listen(QHostAddress::LocalHost, 0);
}

bool ScriptedServer::listenTls(const LocalCertificate& certificate)
{
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate.certificate);
    configuration.setPrivateKey(certificate.key);
    // Set while the pointer still has the QSslServer type, because _server is a plain QTcpServer
    // pointer without this method.
    server->setSslConfiguration(configuration);
    _server = std::move(server);
    _tls = true;
    connect(_server.get(), &QTcpServer::pendingConnectionAvailable, this, &ScriptedServer::_onNewConnection);
    return _server->listen(QHostAddress::LocalHost, 0);
}

QUrl ScriptedServer::url() const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(_tls ? "https" : "http").arg(port()));
}

quint16 ScriptedServer::port() const
{
    return _server ? _server->serverPort() : 0;
}

void ScriptedServer::on(const QByteArray& method, const QString& path, ScriptedAnswer answer)
{
    // A later call for the same method and path takes over from the earlier one. The answer is
    // copied out on each request, so it can be used again and again.
    _routes.insert(routeKey(method, path), std::move(answer));
}

void ScriptedServer::on(const QByteArray& method, const QString& path,
                        const QList<std::pair<QString, QString>>& query, ScriptedAnswer answer)
{
    _queryRoutes.append({routeKey(method, path), query, std::move(answer)});
}

void ScriptedServer::enqueue(ScriptedAnswer answer)
{
    // Queued answers serve one request each, first in, first out, and just those that no route
    // matches.
    _queue.push_back(std::move(answer));
}

void ScriptedServer::_onNewConnection()
{
    // Takes every connection that is waiting, as several may have arrived by the time the signal
    // is handled.
    while (QTcpSocket* socket = _server->nextPendingConnection()) {
        socket->setParent(this);
        _connectionNumbers.insert(socket, ++_connectionCount);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { _onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The socket's address is the key in both maps. A later socket may be given the same
        // address, so the old entries must go or it would inherit leftover bytes.
        connect(socket, &QObject::destroyed, this, [this, socket] {
            _buffers.remove(socket);
            _connectionNumbers.remove(socket);
        });
        // A TLS connection may bring its request together with the end of the handshake.
        if (socket->bytesAvailable() > 0)
            _onReadyRead(socket);
    }
}

void ScriptedServer::_onReadyRead(QTcpSocket* socket)
{
    QByteArray& buffer = _buffers[socket];
    buffer += socket->readAll();
    while (true) {
        ReceivedRequest request;
        const qsizetype used = parseRequest(buffer, request);
        // An incomplete request stays in the buffer until the next readyRead adds to it.
        if (used == 0)
            return;
        if (used < 0) {
            buffer.clear();
            socket->abort();
            return;
        }
        // Takes out just this request; bytes of a following one remain for the next turn of the
        // loop.
        buffer.remove(0, used);
        request.connection = _connectionNumbers.value(socket);
        const bool close = !_keepAlive;
        // A connection about to close serves one request, so later data on it must not start
        // another.
        if (close)
            disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        // Recorded and signalled before answering, so requests whose answer is withheld can be
        // checked too.
        _requests.append(request);
        emit requestReceived();
        _answer(socket, request, close);
        if (close)
            return;
    }
}

namespace {
// Writes the body in chunks of the given size, one a timer tick, without letting unsent bytes pile up;
// an endless stream starts over at the end of the body and stops only when the client hangs up.
void streamChunks(const QPointer<QTcpSocket>& target, const QByteArray& body, qsizetype chunkSize,
                  bool endless, bool close)
{
    // As a child of the socket, the timer is deleted with it, even after it has been stopped.
    auto* timer = new QTimer(target);
    timer->setInterval(1);
    // Shared so that the position outlives this function and is kept from tick to tick.
    auto offset = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, target,
                     [target, timer, body, chunkSize, endless, close, offset] {
                         if (!target || target->state() != QAbstractSocket::ConnectedState) {
                             timer->stop();
                             return;
                         }
                         // Skips the tick while the client lags behind: with chunks of 1000 bytes,
                         // it waits once more than 4000 are unsent.
                         if (target->bytesToWrite() > 4 * chunkSize)
                             return;
                         if (*offset >= body.size()) {
                             // An empty body ends even an endless stream, since a chunk of size
                             // zero is itself the end mark.
                             if (!endless || body.isEmpty()) {
                                 timer->stop();
                                 target->write("0\r\n\r\n");
                                 if (close)
                                     target->disconnectFromHost();
                                 return;
                             }
                             *offset = 0;
                         }
                         const QByteArray chunk = body.mid(*offset, chunkSize);
                         *offset += chunk.size();
                         // The last chunk may be shorter: 10 bytes in chunks of 4 go out as 4, 4
                         // and 2, then the zero chunk on the next free tick. Sizes are written in
                         // hexadecimal, without the CRLF after the data.
                         target->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
                     });
    timer->start();
}
} // namespace

void ScriptedServer::_answer(QTcpSocket* socket, const ReceivedRequest& request, bool close)
{
    ScriptedAnswer answer;
    const QString key = routeKey(request.method, request.path);
    const QueryRoute* best = nullptr;
    // The route naming the most parameters wins. Walking backwards with a strict comparison lets
    // the latest win a tie: of two routes with one matching parameter, the one added second is
    // used. Parameters that a route does not name do not stop a match.
    for (auto it = _queryRoutes.crbegin(); it != _queryRoutes.crend(); ++it) {
        const bool matches =
            it->route == key && std::all_of(it->query.cbegin(), it->query.cend(), [&](const auto& p) {
                return request.queryValue(p.first) == p.second;
            });
        if (matches && (!best || it->query.size() > best->query.size()))
            best = &*it;
    }
    const auto route = _routes.constFind(key);
    if (best) {
        answer = best->answer;
    } else if (route != _routes.constEnd()) {
        answer = *route;
    } else if (!_queue.empty()) {
        answer = _queue.front();
        _queue.pop_front();
    } else {
        answer = ScriptedAnswer::raw(404, "no scripted answer", "text/plain");
    }
    // Leaves the connection open and emits no answerSent. An answer from the queue is used up all
    // the same.
    if (answer.neverAnswer)
        return;
    QPointer<QTcpSocket> target(socket);
    // May run after a delay, when the server or the socket is gone, so both are held through
    // QPointer and the answer by value.
    auto respond = [self = QPointer<ScriptedServer>(this), target, answer, close] {
        if (!target)
            return;
        // Emitted before any byte is written, and also when the connection is about to be aborted.
        if (self)
            emit self->answerSent();
        if (answer.closeWithoutAnswer) {
            target->abort();
            return;
        }
        QByteArray head =
            "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) + "\r\n";
        for (const auto& [name, value] : answer.headers)
            head += name + ": " + value + "\r\n";
        // The body is framed either by chunks or by a length. A declared length may differ from
        // the real one: with 100 declared and 10 sent, the client goes on waiting for 90 bytes.
        if (answer.chunkSize > 0)
            head += "Transfer-Encoding: chunked\r\n";
        else
            head +=
                "Content-Length: " + QByteArray::number(answer.declaredLength.value_or(answer.body.size())) +
                "\r\n";
        head += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
        if (answer.chunkSize > 0) {
            target->write(head);
            streamChunks(target, answer.body, answer.chunkSize, answer.endlessChunks, close);
            return;
        }
        // Leaves the socket open even when close is set, so that a client promised more bytes sees
        // a stall rather than a hang-up.
        if (answer.declaredLength) {
            target->write(head + answer.body);
            return;
        }
        // The count includes the head, so a small value cuts the answer off within the status line
        // or headers.
        if (answer.closeAfterBytes) {
            target->write((head + answer.body).left(*answer.closeAfterBytes));
            target->disconnectFromHost();
            return;
        }
        target->write(head + answer.body);
        if (close)
            target->disconnectFromHost();
    };
    // The socket is the timer's context, so a delayed answer is dropped if the socket is deleted
    // first. Without a delay the answer is written before the next buffered request is parsed;
    // with one, a later request on the same connection can be answered earlier.
    if (answer.delay.count() > 0)
        QTimer::singleShot(answer.delay, socket, respond);
    else
        respond();
}

} // namespace kalvento::test
